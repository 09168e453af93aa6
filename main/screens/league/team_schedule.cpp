/*
 * Answers questions about one team's day by walking that day's entries in the right schedule.
 * ScheduleOfTeamDay picks the schedule and ForEachEntryOfDay walks it for the flags, the lookup
 * and the toggle. An index from FindTeamGameIndex has meaning just in the schedule picked for the
 * same day and team.
 */
#include "main/screens/league/team_schedule.h"

#include "main/data/team.h"
#include "main/data/universe_files.h"
#include "main/season/schedule.h"

namespace vexo {
namespace {

bool PlaysIn(const ScheduleEntry& entry, uint8_t team) { return entry.visitor == team || entry.home == team; }
bool IsAllStarEntry(const ScheduleEntry& entry) {
  return entry.visitor == kAllStarTeamCode1 || entry.home == kAllStarTeamCode1;
}

uint8_t GameBits(const ScheduleEntry& entry) {
  uint8_t bits = 0;
  if (entry.flags & kPlayed) bits |= kTeamDayPlayed;
  if (entry.flags & kNightGame) bits |= kTeamDayNight;
  if (entry.flags & kFeaturedGame) bits |= kTeamDayFeatured;
  return bits;
}

// Calls visit(index) for every entry of the day in schedule order.
template <typename Visit>
void ForEachEntryOfDay(const LeagueRecord& league, uint16_t day, Visit visit) {
  // The day is tested at the first index too, so a day without entries ends the loop at once.
  // Entries of one day have to stand together.
  for (int i = FirstScheduleIndexOfDay(league, day); i < kScheduleEntries && league.schedule[i].day.get() == day; ++i)
    visit(i);
}

}  // namespace

LeagueRecord& ScheduleOfTeamDay(uint16_t day, uint8_t team) {
  // The final series begins the day after the mark and stands in the first league's schedule.
  const bool beforeFinal = day <= CurrentUniverse->finalSeriesMark.get();
  // With the mark at 180, a second-league team's day 180 is in its own schedule and day 181 in the
  // first league's.
  return (team & kSecondLeagueBit) != 0 && beforeFinal ? *SecondLeague : *FirstLeague;
}

uint8_t TeamDayFlags(uint16_t day, uint8_t team) {
  const LeagueRecord& league = ScheduleOfTeamDay(day, team);
  const uint8_t ownAllStars = (team & kSecondLeagueBit) != 0 ? kAllStarTeamCode2 : kAllStarTeamCode1;
  uint8_t flags = 0;
  bool seen = false;
  ForEachEntryOfDay(league, day, [&](int i) {
    const ScheduleEntry& entry = league.schedule[i];
    if (IsAllStarEntry(entry)) {
      flags |= kTeamDayAllStar | GameBits(entry) | (entry.home == ownAllStars ? kTeamDayHome : kTeamDayAway);
    } else if (PlaysIn(entry, team)) {
      // The second game sets the doubleheader bit; the other bits of both games are merged, so
      // played is set once either game is.
      if (seen) flags |= kTeamDayDoubleheader;
      seen = true;
      flags |= GameBits(entry) | (entry.home == team ? kTeamDayHome : kTeamDayAway);
    }
  });
  return flags;
}

int FindTeamGameIndex(uint16_t day, uint8_t team, int second) {
  const LeagueRecord& league = ScheduleOfTeamDay(day, team);
  int found = -1, games = 0;
  ForEachEntryOfDay(league, day, [&](int i) {
    if (found < 0 && PlaysIn(league.schedule[i], team) && games++ == second) found = i;
  });
  return found;
}

void ToggleFeaturedGame(uint16_t day, uint8_t team, int second) {
  LeagueRecord& league = ScheduleOfTeamDay(day, team);
  int games = 0;
  ForEachEntryOfDay(league, day, [&](int i) {
    ScheduleEntry& entry = league.schedule[i];
    if (!PlaysIn(entry, team)) return;
    // Played games count for the position too: with the first game played, second 0 changes
    // nothing and second 1 still reaches the game after it.
    const bool chosen = second == 0 ? games == 0 : games > 0;
    ++games;
    if (chosen && !IsPlayed(entry)) entry.flags ^= kFeaturedGame;
  });
}

}  // namespace vexo
