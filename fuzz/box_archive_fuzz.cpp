// Reads arbitrary bytes as the games-of-note archive of a small universe: counts,
// reads and describes its first records, searches it for today's game, then plays on.
#include "fuzz/fuzz_files.h"
#include "fuzz/play_on.h"
#include "fuzz/small_universe.h"
#include "main/season/box_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  if (size == 0) return 0;
  fuzz::SetUpSmallUniverse();
  // Whole records are what the reader takes: a first byte of 0 keeps the rest as it
  // is, any other fits it to one to three records.
  const std::size_t records = 1 + data[0] % 3;
  fuzz::WriteFile("teams40/fz/special.b40",
                  data[0] == 0 ? std::vector<uint8_t>(data + 1, data + size)
                               : fuzz::Fitted(data + 1, size - 1, records * kGameRecordSize));
  auto game = std::make_unique<GameRecord>();
  const int count = CountArchivedGames(0);
  for (int i = 0; i < std::min(count, 4); ++i) {
    if (!ReadArchivedGame(*game, i, 0)) continue;
    ArchivedGameSummary summary;
    SummarizeArchivedGame(*game, summary);
    DescribeArchivedGame(*game);
    IsBoxScoreFromCurrentUniverse(*game);
  }
  const ScheduleEntry& today = FirstLeague->schedule[0];
  FindArchivedBoxScore(today, 0);
  FindArchivedBoxScoreByDate(today);
  fuzz::PlayOn();  // games of note land behind what the archive held
  return 0;
}
