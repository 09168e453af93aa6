// Unpacks arbitrary bytes as an implode stream, and checks that packing the same bytes
// and unpacking them gives them back.
#include <cstdlib>

#include "main/ui/implode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> input(data, size);
  std::vector<uint8_t> out;
  vexo::Explode(input, out, 1 << 16);
  if (out.size() > (1 << 16)) std::abort();

  auto literals = size % 2 ? vexo::ImplodeLiterals::kAscii : vexo::ImplodeLiterals::kBinary;
  std::vector<uint8_t> packed = vexo::Implode(input, literals, 4 + size % 3);
  std::vector<uint8_t> back;
  if (vexo::Explode(packed, back, size) != vexo::ExplodeStatus::kDone) std::abort();
  if (back != std::vector<uint8_t>(input.begin(), input.end())) std::abort();
  return 0;
}
