/*
 * Keeps each league's schedule as a fixed array sorted by day, with the empty entries together at
 * the end. Searching, inserting and deleting all rely on that order, and an empty entry's day is
 * the highest 16-bit value so that it sorts last. Lookups start from FindScheduleIndexForDay,
 * which may land one entry early, and step forward from there. Inserting re-sorts the day
 * concerned, with day games ahead of night games.
 */
#include "main/season/schedule.h"

#include <algorithm>

#include "main/data/universe_files.h"

namespace vexo {

namespace {

constexpr int kLastSlot = kScheduleEntries - 1;

uint16_t DayOf(const LeagueRecord& league, int index) { return league.schedule[index].day.get(); }

bool Names(const ScheduleEntry& entry, uint8_t team) { return entry.home == team || entry.visitor == team; }

// The league's last used day, or kEmptyScheduleDay for an empty schedule.
uint16_t LastDayOfLeague(const LeagueRecord& league) {
  int i = 0;
  while (i + 1 < kScheduleEntries && !IsEmptyEntry(league.schedule[i + 1])) ++i;
  // For an empty schedule this is entry 0, whose day is already the empty mark.
  return DayOf(league, i);
}

}  // namespace

ScheduleEntry& ClearScheduleEntry(ScheduleEntry& entry) {
  entry = ScheduleEntry{};
  entry.day.set(kEmptyScheduleDay);
  entry.visitor = kNoTeamCode;
  entry.home = kNoTeamCode;
  return entry;
}

void ClearSchedule(LeagueRecord& league) {
  for (ScheduleEntry& entry : league.schedule) ClearScheduleEntry(entry);
}

// A binary search for the first entry of the day or later: the days ascend, the empty
// tail's 0xFFFF included, so the entry before it is the last earlier one.
uint16_t FindScheduleIndexForDay(const LeagueRecord& league, uint16_t day) {
  int lo = 0;
  int hi = kScheduleEntries;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (DayOf(league, mid) < day) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  // Steps back one entry: with days 3, 5, 5, 8 a search for 5 ends at index 1 and returns 0.
  return static_cast<uint16_t>(lo > 0 ? lo - 1 : 0);
}

// Without a game on that day this is the index of the next later entry or of the empty tail, so
// callers compare the day again.
int FirstScheduleIndexOfDay(const LeagueRecord& league, uint16_t day) {
  int i = FindScheduleIndexForDay(league, day);
  while (i < kScheduleEntries && DayOf(league, i) < day) ++i;
  return i;
}

int FirstFreeScheduleIndex(const LeagueRecord& league) {
  int i = FindScheduleIndexForDay(league, kEmptyScheduleDay);
  while (i < kScheduleEntries && !IsEmptyEntry(league.schedule[i])) ++i;
  return i;
}

bool InsertScheduleEntry(LeagueRecord& league, const ScheduleEntry& entry) {
  const uint16_t day = entry.day.get();
  if (day == kEmptyScheduleDay) return false;
  if (IsEmptyEntry(league.schedule[0])) {
    league.schedule[0] = entry;
    return true;
  }
  const int free = FirstFreeScheduleIndex(league);
  if (free >= kLastSlot) return false;  // the last slot stays the end marker
  // Moves past the games of the same day, so the new one goes behind them before the day is
  // sorted.
  int pos = FindScheduleIndexForDay(league, day);
  while (pos < free && DayOf(league, pos) <= day) ++pos;
  // Shifts from the back, so no entry is overwritten before it has been copied.
  for (int i = free; i > pos; --i) league.schedule[i] = league.schedule[i - 1];
  league.schedule[pos] = entry;
  SortScheduleDay(league, day);
  return true;
}

void DeleteScheduleEntry(LeagueRecord& league, int index) {
  if (index < 0 || index >= kScheduleEntries) return;
  for (int i = index; i < kLastSlot; ++i) {
    league.schedule[i] = league.schedule[i + 1];
    // Once an empty entry has moved down, the rest is tail and needs no shifting.
    if (IsEmptyEntry(league.schedule[i])) return;
  }
  ClearScheduleEntry(league.schedule[kLastSlot]);
}

// Played games at the head of the day keep their places; behind them day games move ahead of night
// games, each group in its old order. A played game, night A and day B become the played game, B,
// A.
void SortScheduleDay(LeagueRecord& league, uint16_t day) {
  if (day == kEmptyScheduleDay) return;
  int start = FirstScheduleIndexOfDay(league, day);
  while (start < kScheduleEntries && DayOf(league, start) == day && IsPlayed(league.schedule[start])) ++start;
  int end = start;
  while (end < kScheduleEntries && DayOf(league, end) == day) ++end;
  std::stable_partition(league.schedule + start, league.schedule + end,
                        [](const ScheduleEntry& e) { return (e.flags & kNightGame) == 0; });
}

// Orders games within their days only; the days themselves must already ascend.
void SortSchedule(LeagueRecord& league) {
  int i = 0;
  while (i < kScheduleEntries && league.schedule[i].home != kNoTeamCode) {
    const uint16_t day = DayOf(league, i);
    SortScheduleDay(league, day);
    while (i < kScheduleEntries && DayOf(league, i) == day) ++i;
  }
}

int PairMeetsOnDay(const LeagueRecord& league, int32_t day, uint8_t a, uint8_t b) {
  // Checked before the cast to 16 bits, which would turn day 65536 into day 0.
  if (day < 0 || day >= kEmptyScheduleDay) return 0;
  for (int i = FirstScheduleIndexOfDay(league, static_cast<uint16_t>(day));
       i < kScheduleEntries && DayOf(league, i) == day; ++i) {
    const ScheduleEntry& e = league.schedule[i];
    if ((e.home == a && e.visitor == b) || (e.home == b && e.visitor == a)) return 1;
  }
  return 0;
}

bool TeamPlaysOnDay(const LeagueRecord& league, uint8_t team, uint16_t day) {
  if (day == kEmptyScheduleDay) return false;
  for (int i = FirstScheduleIndexOfDay(league, day); i < kScheduleEntries && DayOf(league, i) == day; ++i)
    if (Names(league.schedule[i], team)) return true;
  return false;
}

uint16_t LastScheduledDay() {
  const uint16_t first = LastDayOfLeague(*FirstLeague);
  const uint16_t second = LastDayOfLeague(*SecondLeague);
  // The empty mark is tested first, because as the highest value it would win the comparison
  // below.
  if (first == kEmptyScheduleDay) return second == kEmptyScheduleDay ? 0 : second;
  if (second == kEmptyScheduleDay) return first;
  return std::max(first, second);
}

uint16_t AllStarGameDay() {
  for (int i = 0; i < kScheduleEntries && FirstLeague->schedule[i].home != kNoTeamCode; ++i)
    if (Names(FirstLeague->schedule[i], kAllStarTeamCode1)) return DayOf(*FirstLeague, i);
  return kEmptyScheduleDay;
}

// Gives 255 for an entry without a home team, 0 for the host's single game that day, and for
// several games 1 for a day game and 2 for a night game.
uint8_t ClassifyDoubleheaderGame(const LeagueRecord& league, const ScheduleEntry& entry) {
  if (entry.home == kNoTeamCode) return 255;
  const uint16_t day = entry.day.get();
  int hosted = 0;
  for (int i = FirstScheduleIndexOfDay(league, day); i < kScheduleEntries && DayOf(league, i) == day; ++i)
    if (league.schedule[i].home == entry.home) ++hosted;
  if (hosted == 1) return 0;
  return (entry.flags & kNightGame) ? 2 : 1;
}

}  // namespace vexo
