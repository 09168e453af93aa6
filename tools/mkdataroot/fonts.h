// The stand-in data root's fonts: the twelve font slots and the general manager's menu
// font, rendered from DejaVu with FreeType into "newfonts\" in the game's font format
// (glyph sheet, 8-bit alpha sheet, kerning files).
#pragma once

#include <string>

namespace vexo::mkdataroot {

// Writes every font file into folder + "\newfonts\"; false (with a message on stderr)
// when a face cannot be read or a file cannot be written.
bool WriteFonts(const std::string& folder);

}  // namespace vexo::mkdataroot
