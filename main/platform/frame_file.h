// A presented frame written to a file, so that tests of the whole program can
// see what it showed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vexo {

// Writes the pixels as raw 16-bit little-endian values, replacing the file
// whole (through a temporary file and a rename), so a reader never sees half
// a frame. False when the file could not be written.
bool WriteFrameFile(const std::string& path, const uint16_t* pixels, size_t count);

}  // namespace vexo
