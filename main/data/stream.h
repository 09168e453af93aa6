// Size of an open file stream.
#pragma once

#include <cstdint>
#include <cstdio>

namespace vexo {

// Size in bytes of an open stream; the stream is left at its start. A null stream,
// or one whose position cannot be read, gives 0.
uint32_t GetStreamLength(std::FILE* stream);

}  // namespace vexo
