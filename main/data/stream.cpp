/*
 * Measures a stream by seeking to its end, then rewinds, which also clears its error flag.
 */
#include "main/data/stream.h"

namespace vexo {

uint32_t GetStreamLength(std::FILE* stream) {
  if (stream == nullptr) return 0;
  long size = -1;
  if (std::fseek(stream, 0, SEEK_END) == 0) size = std::ftell(stream);
  std::rewind(stream);
  return size > 0 ? static_cast<uint32_t>(size) : 0;
}

}  // namespace vexo
