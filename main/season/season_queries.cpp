/*
 * Answers questions about the season's phase by reading the loaded leagues' schedules and
 * postseason slots; nothing is stored or changed. Schedule scans rely on entries standing in day
 * order with the empty ones at the end, and both league records and, for day questions, the
 * universe must be loaded.
 */
#include "main/season/season_queries.h"

#include "main/data/universe_files.h"
#include "main/season/schedule.h"

namespace vexo {

namespace {

bool SlotSet(const LeagueRecord& league, int k) { return league.postseasonSlots[k] != kEmptySlot; }

bool MeetInPostseason(const LeagueRecord& league, uint8_t a, uint8_t b, uint16_t after) {
  for (const ScheduleEntry& e : league.schedule) {
    if (IsEmptyEntry(e)) break;
    if (e.day.get() <= after) continue;
    if ((e.home == a && e.visitor == b) || (e.home == b && e.visitor == a)) return true;
  }
  return false;
}

}  // namespace

int CountLeagueDivisions(const LeagueRecord& league) {
  int divisions = 0;
  for (uint8_t size : league.divisionTeamCounts) divisions += size != 0 ? 1 : 0;
  return divisions;
}

bool LeagueHasTeams(const LeagueRecord& league) {
  return league.divisionTeamCounts[0] + league.divisionTeamCounts[1] + league.divisionTeamCounts[2] != 0;
}

bool HasDivisionSeriesPairing(const LeagueRecord& league) {
  // A pairing counts only with both places filled; a single seed is not yet a series.
  return (SlotSet(league, 0) && SlotSet(league, 3)) || (SlotSet(league, 1) && SlotSet(league, 2));
}

bool HasChampionshipPair(const LeagueRecord& league) { return SlotSet(league, 4) && SlotSet(league, 5); }

int IsPostseasonUnderway() {
  for (const LeagueRecord* league : {FirstLeague, SecondLeague})
    if (HasDivisionSeriesPairing(*league) || HasChampionshipPair(*league)) return 1;
  // One pennant winner alone is not enough, as the final needs one from each league.
  return SlotSet(*FirstLeague, 6) && SlotSet(*SecondLeague, 6) ? 1 : 0;
}

int IsLeagueDayComplete(const LeagueRecord& league) {
  const uint16_t day = CurrentUniverse->currentDay.get();
  // The index test comes first, so a completely filled schedule is not read past its end.
  for (int i = FirstScheduleIndexOfDay(league, day); i < kScheduleEntries && league.schedule[i].day.get() == day; ++i)
    if (!IsPlayed(league.schedule[i])) return 0;
  return 1;
}

int IsDayComplete() { return IsLeagueDayComplete(*FirstLeague) && IsLeagueDayComplete(*SecondLeague) ? 1 : 0; }

int AnyUnplayedGame() {
  for (const LeagueRecord* league : {FirstLeague, SecondLeague})
    for (const ScheduleEntry& e : league->schedule) {
      if (IsEmptyEntry(e)) break;
      if (!IsPlayed(e)) return 1;
    }
  return 0;
}

int PairMeetsInPostseason(uint8_t a, uint8_t b) {
  // The comparison is strict: with last regular day 180, after is 181 and day 182 is the first
  // that counts.
  const uint16_t after = static_cast<uint16_t>(CurrentUniverse->lastRegularDay.get() + 1);
  return MeetInPostseason(*FirstLeague, a, b, after) || MeetInPostseason(*SecondLeague, a, b, after) ? 1 : 0;
}

}  // namespace vexo
