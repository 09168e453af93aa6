// Reads arbitrary bytes as a stored ".SCH" schedule; a schedule taken is then given
// its day and night games and searched by day, as a season built from it would be.
#include "fuzz/fuzz_files.h"
#include "main/data/universe_files.h"
#include "main/season/schedule.h"
#include "main/season/schedule_builders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  fuzz::WriteFile("fz.sch", data, size);
  static UniverseRecord* universe = new UniverseRecord{};
  CurrentUniverse = universe;
  CurrentUniverse->year.set(1997);
  LeagueRecord& league = CurrentUniverse->firstLeague;
  if (ReadStoredSchedule("fz.sch", league)) {
    AssignNightGames(league);
    FindScheduleIndexForDay(league, size >= 2 ? static_cast<uint16_t>(data[0] | data[1] << 8) : 0);
  }
  CurrentUniverse = nullptr;
  return 0;
}
