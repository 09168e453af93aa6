// Reads arbitrary bytes as a stored ".SCH" schedule; a schedule taken is then given
// its day and night games and searched by day, as a season built from it would be, and
// a day of it is played in a small universe.
#include "fuzz/fuzz_files.h"
#include "fuzz/play_on.h"
#include "fuzz/small_universe.h"
#include "main/data/universe_files.h"
#include "main/season/schedule.h"
#include "main/season/schedule_builders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  fuzz::WriteFile("fz.sch", data, size);
  fuzz::SetUpSmallUniverse();
  LeagueRecord& league = CurrentUniverse->firstLeague;
  if (ReadStoredSchedule("fz.sch", league)) {
    AssignNightGames(league);
    FindScheduleIndexForDay(league, size >= 2 ? static_cast<uint16_t>(data[0] | data[1] << 8) : 0);
    fuzz::PlayOn();
  }
  FreeTeamCache();
  FreeUniverse();
  return 0;
}
