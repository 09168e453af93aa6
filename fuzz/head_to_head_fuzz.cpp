// Reads arbitrary bytes as "stats40\hhstats.40" and looks up cells whose indexes the
// input's first bytes give, with the places next to the file's end; then plays on with
// the file in use.
#include "fuzz/fuzz_files.h"
#include "fuzz/play_on.h"
#include "fuzz/small_universe.h"
#include "main/sim/head_to_head.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  fuzz::WriteFile("stats40/hhstats.40", data, size);
  if (!OpenHeadToHeadFile()) std::abort();
  const uint32_t lastRow = static_cast<uint32_t>(size / 6144);
  uint32_t word = 0;
  for (size_t i = 0; i < std::min<size_t>(size, 4); ++i) word = word << 8 | data[i];
  for (uint32_t batter : {0u, lastRow, lastRow + 1, word, word & 0xFFFF})
    for (uint32_t pitcher : {0u, 15u, 1895u, 1896u, word >> 16, word})
      ReadHeadToHeadCell(batter, pitcher);
  fuzz::SetUpSmallUniverse();
  CurrentUniverse->headToHeadOn = 1;
  fuzz::PlayOn();
  CloseHeadToHeadFile();
  return 0;
}
