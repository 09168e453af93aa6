/*
 * Decides whether a season can go on, or a new one begin, before it is played or built. Schedule
 * checks return a fault as text, with an empty string for none, and team searches return a cache
 * slot, or -1 when no team is missing. The public checks turn the first fault or missing team into
 * a notice box and a false result. Stored schedule files are tried out in a copy of the universe,
 * so a refusal leaves the current season as it was. The walks that stop at the first empty entry
 * rely on the day-order check, which proves that no game lies behind one.
 */
#include "main/season/season_checks.h"

#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "main/base/file_status.h"
#include "main/base/paths.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/season/schedule.h"
#include "main/season/schedule_builders.h"
#include "main/season/season_choices.h"
#include "main/season/season_queries.h"

namespace vexo {
namespace {

// Of the days above this limit, 0xFFFF marks an empty entry, so 0xFFFE is the one value a used
// entry can be refused for.
constexpr uint16_t kLastValidDay = 0xFFFD;
// The calendars run from April 1 (day 0) to the end of November.
constexpr uint16_t kLastCalendarDay = 243;

bool IsAllStarCode(uint8_t code) { return code == kAllStarTeamCode1 || code == kAllStarTeamCode2; }

bool UniverseHasTeam(const UniverseRecord& universe, uint8_t code) {
  // Bits outside the league bit and the team number would be lost in the masking below, and a bad
  // code would pass as a real team.
  if (code & ~(kSecondLeagueBit | kTeamNumberMask)) return false;
  const LeagueRecord& league = (code & kSecondLeagueBit) ? universe.secondLeague : universe.firstLeague;
  const int t = code & kTeamNumberMask;
  return t < kTeamsPerLeague && league.teamFileStems[t][0] != 0;
}

// The first day is written only by the builders that generate a season; a stored
// season keeps whatever the last one left there.
bool HasOwnFirstDay(const UniverseRecord& universe) {
  return universe.seasonType == kSeason81Games || universe.seasonType == kSeasonRoundRobin ||
         universe.seasonType == kSeasonGenerated;
}

// Checks one used entry. All-star codes are settled before the team look-up and never reach it: a
// game with only one of them, or with the same one twice, is a fault even on the right day.
std::string EntryFault(const UniverseRecord& universe, const ScheduleEntry& e) {
  const uint16_t day = e.day.get();
  if (day > kLastValidDay) return "A GAME HAS NO VALID DAY";
  if (HasOwnFirstDay(universe) && day < universe.firstDay.get()) return "A GAME LIES BEFORE THE FIRST DAY";
  if (IsAllStarCode(e.home) || IsAllStarCode(e.visitor)) {
    const bool pair = IsAllStarCode(e.home) && IsAllStarCode(e.visitor) && e.home != e.visitor;
    return pair && day == universe.allStarDay.get() ? "" : "AN ALL-STAR GAME IS OFF ITS DAY";
  }
  if (!UniverseHasTeam(universe, e.home) || !UniverseHasTeam(universe, e.visitor))
    return "A GAME NAMES A TEAM THAT IS NOT THERE";
  if (e.home == e.visitor) return "A TEAM PLAYS ITSELF";
  return "";
}

std::string LeagueScheduleFault(const UniverseRecord& universe, const LeagueRecord& league) {
  uint16_t previous = 0;
  for (int i = 0; i < kScheduleEntries; ++i) {
    const ScheduleEntry& e = league.schedule[i];
    // An empty entry's day is 0xFFFF, so a game behind it, say on day 50, is out of order. This is
    // why the walk goes on past empty entries: it proves they form the tail. Several games on one
    // day pass.
    if (e.day.get() < previous) return "ITS GAMES ARE OUT OF DAY ORDER";
    previous = e.day.get();
    if (IsEmptyEntry(e)) continue;
    // The last slot must stay empty, because scans for the end of the schedule stop only at an
    // empty entry.
    if (i == kScheduleEntries - 1) return "IT HAS NO EMPTY ENTRY LEFT";
    if (std::string fault = EntryFault(universe, e); !fault.empty()) return fault;
  }
  return "";
}

std::string UniverseName(const UniverseRecord& universe) {
  std::string name = FieldString(universe.universeFolder);
  return IsValidFileName(name) ? name : "IN THIS FOLDER";
}

// Days ascend, so the last used entry has the latest day. An empty schedule gives 0.
uint16_t LastDayOfSchedule(const LeagueRecord& league) {
  uint16_t last = 0;
  for (const ScheduleEntry& e : league.schedule) {
    if (IsEmptyEntry(e)) break;
    last = e.day.get();
  }
  return last;
}

std::string Capitals(const std::string& text) {
  std::string upper;
  // The cast matters because toupper is undefined for negative char values other than EOF.
  for (char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// A slot outside the cache counts as not missing, and the range is tested before the cache is
// asked.
bool SlotMissing(int slot) { return slot >= 0 && slot < kTeamCacheSlots && CachedTeam(slot) == nullptr; }

// The cache slot of the code's team when it is not loaded. All-star and no-team codes need no team
// and give -1, just as a loaded team does.
int MissingOfCode(uint8_t code) {
  if (IsAllStarCode(code) || code == kNoTeamCode) return -1;
  const int slot = TeamSlotFromCodeByte(code);
  return SlotMissing(slot) ? slot : -1;
}

int MissingOfBracket(const uint8_t (&places)[kPostseasonSlots]) {
  for (uint8_t code : places)
    if (int slot = MissingOfCode(code); slot >= 0) return slot;
  return -1;
}

// A team number is division x 10 + place. With sizes 5, 4, 5, number 13 is place 3 of division 1
// and fits (3 < 4), while 14 does not. Only the sizes count here, not whether the team has a file.
bool InLayout(const UniverseRecord& universe, uint8_t code) {
  if (IsAllStarCode(code)) return true;
  const uint8_t* sizes = (code & kSecondLeagueBit) ? universe.divisionSizes2 : universe.divisionSizes1;
  const int t = code & kTeamNumberMask;
  return t < kTeamsPerLeague && t % 10 < sizes[t / 10];
}

// The stored files are chosen by the division sizes: their games are between teams of
// those divisions.
std::string LayoutFault(const UniverseRecord& universe, const LeagueRecord& league) {
  for (const ScheduleEntry& e : league.schedule) {
    if (IsEmptyEntry(e)) break;
    if (!InLayout(universe, e.home) || !InLayout(universe, e.visitor)) return "A GAME NAMES NO TEAM OF ITS LAYOUT";
  }
  return "";
}

// Every team of the layout plays the stored season's games in the two schedules
// together (an interleague game lies in the schedule of one league only).
constexpr int kStoredSeasonGames = 162;

std::string ShortOfGamesFault(const UniverseRecord& universe, int leagueIndex) {
  std::map<uint8_t, int> games;
  for (const LeagueRecord* league : {&universe.firstLeague, &universe.secondLeague})
    for (const ScheduleEntry& e : league->schedule) {
      if (IsEmptyEntry(e)) break;
      // One side is enough to test: an entry with a single all-star code has already been refused
      // by the schedule check.
      if (IsAllStarCode(e.home)) continue;
      ++games[e.home];
      ++games[e.visitor];
    }
  const uint8_t* sizes = leagueIndex == 0 ? universe.divisionSizes1 : universe.divisionSizes2;
  const uint8_t bit = leagueIndex == 0 ? 0 : kSecondLeagueBit;
  for (int division = 0; division < 3; ++division)
    for (int k = 0; k < sizes[division] && k < 10; ++k) {
      // Place 3 of division 1 in the second league is 13 with bit 0x20, code 45. A team without a
      // game gets a new map entry of 0 and is reported too.
      const int played = games[static_cast<uint8_t>((division * 10 + k) | bit)];
      // Too many games are refused as well as too few.
      if (played != kStoredSeasonGames)
        return "A TEAM HAS " + std::to_string(played) + " GAMES, NOT " + std::to_string(kStoredSeasonGames);
    }
  return "";
}

}  // namespace

std::string FindScheduleFault(const UniverseRecord& universe, int leagueIndex) {
  return LeagueScheduleFault(universe, leagueIndex == 0 ? universe.firstLeague : universe.secondLeague);
}

bool CheckSchedulesCanBePlayed() {
  for (int index = 0; index < 2; ++index) {
    const std::string fault = FindScheduleFault(*CurrentUniverse, index);
    if (fault.empty()) continue;
    Ui().ShowNoticeBox("THE SCHEDULE OF THE UNIVERSE " + UniverseName(*CurrentUniverse) + " IS DAMAGED:", fault,
                       "START A NEW SEASON TO BUILD IT AGAIN.", 1);
    return false;
  }
  return true;
}

int FindMissingSeasonTeam() {
  for (const LeagueRecord* league : {FirstLeague, SecondLeague}) {
    for (const ScheduleEntry& e : league->schedule) {
      if (IsEmptyEntry(e)) break;
      for (uint8_t code : {e.visitor, e.home})
        if (int slot = MissingOfCode(code); slot >= 0) return slot;
    }
  }
  if (CurrentUniverse->seasonType != kSeasonPlayoffsOnly) return -1;
  for (const LeagueRecord* league : {FirstLeague, SecondLeague})
    if (int slot = MissingOfBracket(league->postseasonSlots); slot >= 0) return slot;
  return -1;
}

// A playoffs-only season needs just the teams chosen for its brackets; other types need each team
// that has a file stem. Slots run through the first league and then the second, so slot 35 is the
// second league's team 5.
int FindMissingTeamForNewSeason(int32_t type) {
  if (type == kSeasonPlayoffsOnly) {
    for (const auto& bracket : PlayoffTeamsChoice)
      if (int slot = MissingOfBracket(bracket); slot >= 0) return slot;
    return -1;
  }
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const LeagueRecord& league = slot < kTeamsPerLeague ? *FirstLeague : *SecondLeague;
    if (league.teamFileStems[slot % kTeamsPerLeague][0] != 0 && SlotMissing(slot)) return slot;
  }
  return -1;
}

// Returns false so that a check can return the call directly. The slot must be a valid one, as it
// indexes the refusals and the stems.
bool TellMissingTeam(int slot) {
  const std::optional<std::string> file = TeamFileOfSlot(slot);
  const LeagueRecord& league = slot < kTeamsPerLeague ? *FirstLeague : *SecondLeague;
  const std::string name = file ? *file : FieldString(league.teamFileStems[slot % kTeamsPerLeague]);
  std::string reason = TeamCache.refusals[slot];
  if (reason.empty()) reason = "IT IS NOT LOADED";
  Ui().ShowNoticeBox("THE SEASON CANNOT GO ON WITHOUT " + Capitals(name), reason, "", 1);
  return false;
}

bool CheckSeasonCanBePlayed() {
  // The schedules come first, so the team search meets only codes that name teams of the universe
  // or the all-star sides.
  if (!CheckSchedulesCanBePlayed()) return false;
  const int slot = FindMissingSeasonTeam();
  return slot < 0 || TellMissingTeam(slot);
}

bool CheckStoredScheduleFiles(int32_t type) {
  if (type != kSeason162Games && type != kSeason162Interleague) return true;
  const std::optional<std::pair<std::string, std::string>> files = StoredScheduleFiles(*CurrentUniverse, type);
  if (!files) return true;  // no layout of its own: both schedules stay empty, as they always did
  auto trial = std::make_unique<UniverseRecord>(*CurrentUniverse);
  // The entry checks read the season type. With a stored type they skip the first-day test, which
  // would otherwise measure the file against the current season's first day.
  trial->seasonType = static_cast<uint8_t>(type);
  const std::pair<const std::string*, LeagueRecord*> leagues[] = {{&files->first, &trial->firstLeague},
                                                                  {&files->second, &trial->secondLeague}};
  const auto refuse = [](const std::string& file, const std::string& fault) {
    Ui().ShowNoticeBox("THE STORED SCHEDULE " + Capitals(file), fault, "THE CURRENT SEASON IS KEPT.", 1);
    return false;
  };
  bool both = true;
  for (int index = 0; index < 2; ++index) {
    const auto [file, league] = leagues[index];
    // A missing file leaves its schedule empty, as a layout without files does.
    if (InspectFile(*file).kind == FileKind::kMissing) {
      ClearSchedule(*league);
      both = false;
      continue;
    }
    std::string fault;
    // A failed read puts its reason in fault, and the later tests are then skipped. After a good
    // read the full schedule check sets fault instead.
    if (ReadStoredSchedule(*file, *league, &fault)) fault = FindScheduleFault(*trial, index);
    if (fault.empty()) fault = LayoutFault(*trial, *league);
    // A file of zero bytes reads well, since 0 is a multiple of the entry size, so a league with
    // teams needs this test.
    if (fault.empty() && LeagueHasTeams(*league) && IsEmptyEntry(league->schedule[0])) fault = "IT HOLDS NO GAMES";
    // The season would run to the last game's day: one past every calendar is damage.
    if (fault.empty() && LastDayOfSchedule(*league) > kLastCalendarDay) fault = "ITS GAMES RUN PAST THE SEASON";
    if (!fault.empty()) return refuse(*file, fault);
  }
  // Games from both files count towards a team's total, so the totals mean something only when
  // both were read.
  if (!both) return true;
  // A file cut short at a game's end reads well; its teams are short of games.
  for (int index = 0; index < 2; ++index)
    if (std::string fault = ShortOfGamesFault(*trial, index); !fault.empty()) return refuse(*leagues[index].first, fault);
  return true;
}

}  // namespace vexo
