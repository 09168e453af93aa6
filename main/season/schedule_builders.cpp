#include "main/season/schedule_builders.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "main/base/file_status.h"
#include "main/data/calendar.h"
#include "main/data/random.h"
#include "main/base/record_file.h"
#include "main/data/roster.h"
#include "main/data/text.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/season/schedule.h"
#include "main/season/season_choices.h"
#include "main/season/season_hooks.h"
#include "main/season/season_queries.h"
#include "main/season/season_reset.h"
#include "main/season/standings.h"

namespace vexo {

uint8_t GamesDueTable[kTeamsPerLeague][kTeamsPerLeague];
uint8_t HomeBalanceTable[kTeamsPerLeague][kTeamsPerLeague];

namespace {

constexpr uint16_t kFirstSeasonDay = 2;
constexpr int kMaxGamesInARow = 12;

bool AllStarGameWanted() { return CurrentUniverse->allStarScheduled == 1; }

void ResetHomeBalance() { std::memset(HomeBalanceTable, 100, sizeof HomeBalanceTable); }

// The numbers of the league's existing teams in ascending order: the due table's walks
// over pairs visit only these, in the order a walk over all numbers would.
class ExistingTeams {
 public:
  explicit ExistingTeams(const LeagueRecord& league) {
    for (int t = 0; t < kTeamsPerLeague; ++t)
      if (TeamExists(league, t)) numbers_[count_++] = t;
  }
  const int* begin() const { return numbers_; }
  const int* end() const { return numbers_ + count_; }
  int size() const { return count_; }

 private:
  int numbers_[kTeamsPerLeague] = {};
  int count_ = 0;
};

uint32_t MinPairDue(const ExistingTeams& teams) {
  uint32_t least = 0xFFFFFFFF;
  for (int a : teams)
    for (int b : teams)
      if (a != b) least = std::min<uint32_t>(least, GamesDueTable[a][b]);
  return least == 0xFFFFFFFF ? 0 : least;
}

uint32_t MinTeamCount(const ExistingTeams& teams, const uint32_t (&counts)[kTeamsPerLeague]) {
  uint32_t least = 0xFFFFFFFF;
  for (int t : teams) least = std::min(least, counts[t]);
  return least == 0xFFFFFFFF ? 0 : least;
}

void ShowSchedulingProgress(const LeagueRecord& league, uint16_t day) {
  std::string line1(league.leagueName, FieldLength(league.leagueName));
  line1 += " LEAGUE";
  char date[24];
  FormatSeasonDate(day, date);
  Ui().ShowNoticeBox(line1, "SCHEDULING GAMES FOR THE WEEK OF", date, 0);
}

// Inserts the series that PickSeries finds for the day until it finds none.
void ScheduleSeriesOfDay(LeagueRecord& league, uint16_t day, uint32_t allStarDay) {
  for (;;) {
    uint16_t pair = 0;
    const int length = PickSeries(league, day, pair, allStarDay);
    if (length == 0) return;
    for (int j = 0; j < length; ++j) {
      ScheduleEntry entry;
      ClearScheduleEntry(entry);
      entry.day.set(static_cast<uint16_t>(day + j));
      entry.home = static_cast<uint8_t>(pair & 0xFF);
      entry.visitor = static_cast<uint8_t>(pair >> 8);
      InsertScheduleEntry(league, entry);
    }
  }
}

// The teams that play on the days a series starting on a day is checked against: the
// twelve days before it (the run of games in a row), the day itself and the next, and
// the pairs that met on either of the two days before it. One walk over those days'
// entries answers every pair PickSeries tries, where a search of the schedule for each
// team and day would repeat the same look-ups thousands of times. Teams are the
// league's plain numbers, a bit each.
class TeamsAroundDay {
 public:
  TeamsAroundDay(const LeagueRecord& league, uint16_t day) : day_(day), first_(std::max(0, day - kMaxGamesInARow)) {
    for (int i = FirstScheduleIndexOfDay(league, static_cast<uint16_t>(first_)); i < kScheduleEntries; ++i) {
      const ScheduleEntry& e = league.schedule[i];
      if (IsEmptyEntry(e) || e.day.get() > day + 1) break;
      for (uint8_t team : {e.home, e.visitor})
        if (IsPlainNumber(team)) teams_[e.day.get() - first_] |= Bit(team);
      if (IsPlainNumber(e.home) && IsPlainNumber(e.visitor) && e.day.get() + 2 >= day && e.day.get() < day) {
        metLately_[e.home] |= Bit(e.visitor);
        metLately_[e.visitor] |= Bit(e.home);
      }
    }
  }
  // Whether the team plays on a day from twelve days before the day to the day after.
  bool Plays(int team, int day) const { return (teams_[day - first_] >> team) & 1; }
  // The days in a row, up to twelve, that the team played right before the day.
  int GamesInARow(int team) const {
    int days = 0;
    while (days < kMaxGamesInARow && day_ > days && Plays(team, day_ - days - 1)) ++days;
    return days;
  }
  // Whether the two teams met on one of the two days before the day.
  bool MetLately(int a, int b) const { return (metLately_[a] >> b) & 1; }

 private:
  static bool IsPlainNumber(uint8_t code) { return code < kTeamsPerLeague; }
  static uint32_t Bit(uint8_t team) { return uint32_t{1} << team; }

  int day_;
  int first_;
  uint32_t teams_[kMaxGamesInARow + 2] = {};
  uint32_t metLately_[kTeamsPerLeague] = {};
};

// What decides whether a pair may start a series on the day, taken once per pick: the
// tries go round the same pairs up to six times, and nothing they read changes before
// one of them is accepted. A team is free when it exists, plays neither on the day nor
// the next and has not played the twelve days before in a row.
class SeriesCandidates {
 public:
  SeriesCandidates(const LeagueRecord& league, uint16_t day) : playing_(league, day) {
    const uint32_t most = MaxGamesDue(league);
    for (int t = 0; t < kTeamsPerLeague; ++t) {
      if (!TeamExists(league, t) || playing_.Plays(t, day) || playing_.Plays(t, day + 1) ||
          playing_.GamesInARow(t) >= kMaxGamesInARow)
        continue;
      free_ |= uint32_t{1} << t;
      group_[t] = LastGameGroup(league, t, day);
      mostDue_[t] = GamesDueForTeam(t) == most;
    }
    for (int a = 0; a < kTeamsPerLeague; ++a)
      for (int b = 0; b < kTeamsPerLeague; ++b)
        if (a != b && IsFree(a) && IsFree(b) && GamesDueTable[a][b] != 0) partners_[a] |= uint32_t{1} << b;
  }
  // The teams that the team may meet, a bit each: two free teams with games still due
  // against each other.
  uint32_t OpenPartners(int team) const { return partners_[team]; }
  // Whether an open pair is taken after that many tries: the longer the search, the
  // fewer of the wishes (no rematch, the same group, the most games due) it must meet.
  bool Accepted(int a, int b, int tries) const {
    const bool rematch = playing_.MetLately(a, b);
    const bool group = group_[a] == group_[b];
    const bool dueA = mostDue_[a];
    const bool dueB = mostDue_[b];
    return (!rematch && group && dueA && dueB) || (!rematch && group && dueA && tries > 900) ||
           (!rematch && group && dueB && tries > 900) || (!rematch && dueA && dueB && tries > 1800) ||
           (!rematch && dueA && tries > 2700) || (!rematch && dueB && tries > 2700) || (!rematch && tries > 3600) ||
           (dueA && tries > 4500) || (dueB && tries > 4500) || tries > 5400;
  }

 private:
  bool IsFree(int team) const { return (free_ >> team) & 1; }

  TeamsAroundDay playing_;
  uint32_t free_ = 0;
  uint32_t partners_[kTeamsPerLeague] = {};
  uint8_t group_[kTeamsPerLeague] = {};
  bool mostDue_[kTeamsPerLeague] = {};
};

bool CodeOfLeagueTeam(uint8_t code) { return (code & ~kSecondLeagueBit) < kTeamsPerLeague; }

void SetSeasonFields() {
  UniverseRecord& u = *CurrentUniverse;
  u.gamesPerTeam = static_cast<uint8_t>(StartNewSeasonChoices.gameCount);
  u.lastRegularDay.set(LastScheduledDay());
  u.divisionSeriesLength = StartNewSeasonChoices.divisionSeriesLength;
  u.championshipSeriesLength = StartNewSeasonChoices.championshipSeriesLength;
  u.finalSeriesLength = StartNewSeasonChoices.finalSeriesLength;
  u.divisionSeriesDay.set(static_cast<uint16_t>(u.lastRegularDay.get() + 2));
  u.championshipSeriesDay.set(
      static_cast<uint16_t>(u.divisionSeriesLength * 4 / 3 + u.divisionSeriesDay.get() + 2));
  u.finalSeriesMark.set(
      static_cast<uint16_t>(u.championshipSeriesLength * 4 / 3 + u.championshipSeriesDay.get() + 2));
}

void BuildStoredSeason(int32_t type) {
  if (auto files = StoredScheduleFiles(*CurrentUniverse, type)) {
    ReadStoredSchedule(files->first, *FirstLeague);
    ReadStoredSchedule(files->second, *SecondLeague);
  }
  SetSeasonFields();
  if (AllStarGameWanted()) {
    uint16_t day = 103;
    if (type == kSeason162Interleague) {
      day = 99;
    } else if (CountLeagueDivisions(*FirstLeague) == 2) {
      day = 107;
    }
    AddAllStarGame(day);
  }
  SortSchedule(*FirstLeague);
  SortSchedule(*SecondLeague);
}

void MarkSecondLeagueCodes() {
  for (ScheduleEntry& entry : SecondLeague->schedule) {
    if (entry.home == kNoTeamCode) break;
    entry.home |= kSecondLeagueBit;
    entry.visitor |= kSecondLeagueBit;
  }
}

}  // namespace

void BuildSeasonSchedule(int32_t type) {
  SeasonHooks& hooks = SeasonHookTable();
  hooks.storeUserTeam();
  ResetSeason();
  const uint32_t games = StartNewSeasonChoices.gameCount;
  UniverseRecord& u = *CurrentUniverse;
  switch (type) {
    case kSeason162Games:
    case kSeason162Interleague:
      BuildStoredSeason(type);
      break;
    case kSeasonRoundRobin:
      u.gamesPerTeam = static_cast<uint8_t>(games);
      u.firstDay.set(kFirstSeasonDay);
      for (LeagueRecord* league : {FirstLeague, SecondLeague})
        if (CountLeagueTeams(*league) >= 1) BuildRoundRobin(*league, games);
      SetSeasonFields();
      break;
    case kSeason81Games:
    case kSeasonGenerated:
      u.gamesPerTeam = static_cast<uint8_t>(games);
      u.firstDay.set(kFirstSeasonDay);
      u.currentDay.set(kFirstSeasonDay);
      for (LeagueRecord* league : {FirstLeague, SecondLeague})
        if (CountLeagueTeams(*league) > 1) GenerateSchedule(*league, games);
      SetSeasonFields();
      break;
    case kSeasonPlayoffsOnly:
      SetUpPlayoffsOnlySeason();
      EndRegularSeason();
      break;
    default:
      break;
  }
  if (type == kSeason81Games || type == kSeasonRoundRobin || type == kSeasonGenerated) MarkSecondLeagueCodes();
  if (type != kSeason162Games) {
    AssignNightGames(*FirstLeague);
    AssignNightGames(*SecondLeague);
  }
  hooks.reloadUserTeam();
}

std::optional<std::pair<std::string, std::string>> StoredScheduleFiles(const UniverseRecord& universe, int32_t type) {
  auto sizes = [&](std::initializer_list<uint8_t> first, std::initializer_list<uint8_t> second) {
    return std::equal(first.begin(), first.end(), universe.divisionSizes1) &&
           std::equal(second.begin(), second.end(), universe.divisionSizes2);
  };
  if (sizes({7, 7, 0}, {6, 6, 0})) return std::pair<std::string, std::string>("extras40\\0A.SCH", "extras40\\0N.SCH");
  if (sizes({7, 7, 0}, {7, 7, 0})) return std::pair<std::string, std::string>("extras40\\1A.SCH", "extras40\\1N.SCH");
  if (sizes({5, 4, 5}, {5, 4, 5})) {
    if (type == kSeason162Interleague)
      return std::pair<std::string, std::string>("extras40\\3AIP.SCH", "extras40\\3NIP.SCH");
    return std::pair<std::string, std::string>("extras40\\2A.SCH", "extras40\\2N.SCH");
  }
  return std::nullopt;
}

bool ReadStoredSchedule(const std::string& path, LeagueRecord& league, std::string* refusal) {
  ClearSchedule(league);
  const auto refuse = [&](const char* reason) {
    ClearSchedule(league);
    if (refusal) *refusal = reason;
    return false;
  };
  const FileStatus status = InspectFile(path);
  if (status.kind == FileKind::kMissing) return refuse("IT IS MISSING");
  if (status.kind == FileKind::kNotAFile) return refuse("IT IS NOT A FILE");
  std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
  if (!bytes) return refuse("IT CANNOT BE READ");
  if (bytes->size() % sizeof(ScheduleEntry) != 0) return refuse("IT IS NOT MADE OF WHOLE GAMES");
  const std::size_t whole = std::min<std::size_t>(bytes->size() / sizeof(ScheduleEntry), kScheduleEntries - 1);
  uint16_t previousDay = 0;
  for (std::size_t i = 0; i < whole; ++i) {
    ScheduleEntry entry;
    std::memcpy(&entry, bytes->data() + i * sizeof(ScheduleEntry), sizeof entry);
    if (IsEmptyEntry(entry)) break;
    if (entry.day.get() < previousDay) return refuse("ITS GAMES ARE OUT OF DAY ORDER");
    // A schedule to be played: no game of it is played yet or kept as a box score.
    if (entry.flags & ~(kNightGame | kFeaturedGame)) return refuse("A GAME IS MARKED AS PLAYED");
    if (!CodeOfLeagueTeam(entry.home) || !CodeOfLeagueTeam(entry.visitor))
      return refuse("A GAME NAMES A TEAM THAT IS NOT THERE");
    previousDay = entry.day.get();
    league.schedule[i] = entry;
  }
  return true;
}

void BuildRoundRobin(LeagueRecord& league, uint32_t meetings) {
  uint16_t day = kFirstSeasonDay;
  ResetHomeBalance();
  std::memset(GamesDueTable, 0, sizeof GamesDueTable);
  for (int a = 0; a < kTeamsPerLeague; ++a)
    for (int b = 0; b < kTeamsPerLeague; ++b)
      if (a != b && TeamExists(league, a) && TeamExists(league, b))
        GamesDueTable[a][b] = static_cast<uint8_t>(meetings);
  do {
    if (day % 7 == 0) ShowSchedulingProgress(league, day);
    ScheduleSeriesOfDay(league, day, kNoAllStarBreak);
    ++day;
  } while (MaxGamesDue(league) != 0);
}

uint16_t GenerateSchedule(LeagueRecord& league, uint32_t games) {
  uint16_t day = kFirstSeasonDay;
  if (!BuildDueTable(league, games)) return day;
  ResetHomeBalance();
  uint32_t allStarDay = (games / 2) * 7 / 6;
  if (allStarDay < 4) allStarDay = 6;
  do {
    if (day % 7 == 0) ShowSchedulingProgress(league, day);
    ScheduleSeriesOfDay(league, day, allStarDay);
    ++day;
    if (day == allStarDay - 2 && AllStarGameWanted()) {
      CurrentUniverse->allStarDay.set(static_cast<uint16_t>(allStarDay));
      if (&league == FirstLeague) AddAllStarGame(static_cast<uint16_t>(allStarDay));
      day = static_cast<uint16_t>(allStarDay + 2);
    }
  } while (MaxGamesDue(league) != 0);
  return day;
}

bool BuildDueTable(const LeagueRecord& league, uint32_t games) {
  std::memset(GamesDueTable, 0, sizeof GamesDueTable);
  // Pairs form only among the teams with the fewest games, so an odd league would
  // leave one team waiting for ever.
  const ExistingTeams existing(league);
  const int teams = existing.size();
  if (teams % 2 != 0) return false;
  const uint32_t total = games * teams / 2;
  uint32_t counts[kTeamsPerLeague] = {};
  uint32_t misses = 0, minPair = 0, minCount = 0, made = 0;
  while (made < total) {
    bool anyEligible = false;
    for (int a : existing) {
      for (int b : existing) {
        const bool eligible = a != b && counts[a] == minCount && counts[b] == minCount && counts[a] < games &&
                              counts[b] < games;
        if (!eligible) continue;
        anyEligible = true;
        if (misses == 30 || GamesDueTable[a][b] == minPair) {
          misses = 0;
          ++made;
          ++GamesDueTable[a][b];
          ++GamesDueTable[b][a];
          ++counts[a];
          ++counts[b];
          minPair = MinPairDue(existing);
          minCount = MinTeamCount(existing, counts);
        } else {
          ++misses;
        }
      }
    }
    if (!anyEligible) break;
  }
  return true;
}

int SeriesLength(int weekday, int due) {
  int length = due;
  const bool fourGameDay = weekday == 0 || weekday == 1 || weekday == 4;
  if (fourGameDay && due >= 4) {
    length = 4;
  } else if (!fourGameDay && due >= 3) {
    length = 3;
  }
  if (due == 8) length = 4;
  if (due == 6 || due == 5) length = 3;
  if (due == 4) length = 2;
  return length;
}

int PickSeries(const LeagueRecord& league, uint16_t day, uint16_t& pair, uint32_t allStarDay) {
  pair = 0xFFFF;
  int a = RandomBelow(kTeamsPerLeague);
  int b = RandomBelow(kTeamsPerLeague);
  int tries = 0;
  bool seen = false;
  const SeriesCandidates candidates(league, day);
  for (;;) {
    const uint32_t partners = candidates.OpenPartners(a);
    if (partners == 0) {
      // The tries left with this team meet nothing open: on to the next team at once.
      const int left = kTeamsPerLeague - tries % kTeamsPerLeague;
      if (!seen && tries + left > 900) return 0;
      tries += left;
      b = (b + left) % kTeamsPerLeague;
      a = (a + 1) % kTeamsPerLeague;
      continue;
    }
    if ((partners >> b) & 1) {
      if (candidates.Accepted(a, b, tries)) {
        const int due = GamesDueTable[a][b];
        int length = SeriesLength(DayOfWeek(day, CurrentUniverse->year.get()), due);
        if (AllStarGameWanted() && day < allStarDay)
          while (day + static_cast<uint32_t>(length) > allStarDay - 1 && length > 0) --length;
        GamesDueTable[a][b] = static_cast<uint8_t>(GamesDueTable[a][b] - length);
        GamesDueTable[b][a] = static_cast<uint8_t>(GamesDueTable[b][a] - length);
        int home = a, visitor = b;
        if (HomeBalanceTable[b][a] > HomeBalanceTable[a][b]) std::swap(home, visitor);
        HomeBalanceTable[home][visitor] = static_cast<uint8_t>(HomeBalanceTable[home][visitor] - length);
        HomeBalanceTable[visitor][home] = static_cast<uint8_t>(HomeBalanceTable[visitor][home] + length);
        pair = static_cast<uint16_t>(visitor * 256 + home);
        return length;
      }
      seen = true;
    }
    b = (b + 1) % kTeamsPerLeague;
    ++tries;
    if (tries % kTeamsPerLeague == 0) a = (a + 1) % kTeamsPerLeague;
    if (tries > 900 && !seen) return 0;
  }
}

void AddAllStarGame(uint16_t day) {
  CurrentUniverse->allStarDay.set(day);
  ScheduleEntry entry;
  ClearScheduleEntry(entry);
  entry.day.set(day);
  entry.flags = kNightGame | kFeaturedGame;
  const bool oddYear = CurrentUniverse->year.get() % 2 != 0;
  entry.home = oddYear ? kAllStarTeamCode1 : kAllStarTeamCode2;
  entry.visitor = oddYear ? kAllStarTeamCode2 : kAllStarTeamCode1;
  InsertScheduleEntry(*FirstLeague, entry);
  InsertScheduleEntry(*SecondLeague, entry);
}

void AssignNightGames(LeagueRecord& league) {
  const int year = CurrentUniverse->year.get();
  for (int x = 0; x < kScheduleEntries && !IsEmptyEntry(league.schedule[x]); ++x) {
    ScheduleEntry& entry = league.schedule[x];
    const uint8_t kind = ClassifyDoubleheaderGame(league, entry);
    if (entry.home == kAllStarTeamCode1 || entry.visitor == kAllStarTeamCode1) {
      entry.flags |= kNightGame;
      continue;
    }
    if (kind == 255) continue;
    entry.flags &= static_cast<uint8_t>(~kNightGame);
    bool night = kind == 2;
    if (kind == 0) {
      switch (DayOfWeek(entry.day.get(), year)) {
        case 1:
        case 4:
        case 5:
          night = true;
          break;
        case 2:
          night = !(RandomBelow(1000) < 200);
          break;
        case 3:
          night = !(RandomBelow(1000) < 333);
          break;
        default:
          break;
      }
    }
    if (night) entry.flags |= kNightGame;
    SortScheduleDay(league, entry.day.get());
  }
}

uint32_t GamesDueForTeam(int team) {
  uint32_t sum = 0;
  for (int b = 0; b < kTeamsPerLeague; ++b) sum += GamesDueTable[team][b];
  return sum;
}

uint32_t MaxGamesDue(const LeagueRecord& league) {
  uint32_t most = 0;
  for (int t = 0; t < kTeamsPerLeague; ++t)
    if (TeamExists(league, t)) most = std::max(most, GamesDueForTeam(t));
  return most;
}

uint8_t LastGameGroup(const LeagueRecord& league, int team, uint16_t day) {
  for (int i = FindScheduleIndexForDay(league, day); i >= 0; --i) {
    const ScheduleEntry& e = league.schedule[i];
    if (e.home != team && e.visitor != team) continue;
    const int v = e.home & ~0x10;
    return v < 10 ? 0 : v < 20 ? 1 : 2;
  }
  return 255;
}

int ConsecutiveGameDays(const LeagueRecord& league, int team, uint16_t day) {
  return TeamsAroundDay(league, day).GamesInARow(team);
}

}  // namespace vexo
