// Standings order and the end of the regular season: ties for a division lead or for
// the wild card are played off in short rounds of tie-break games inserted after the
// last regular-season day; when none is left the postseason starts.
#pragma once

#include <cstdint>

#include "main/data/league.h"

namespace vexo {

// Days the current round of tie-break games needs (the largest of its rounds).
extern uint8_t TieBreakExtraDays;

// Orders each division list by winning percentage (then W - L, then team number) and
// sets every team's games behind, for FirstLeague and then SecondLeague.
void SortAllStandings();
void SortLeagueStandings(LeagueRecord& league);

// Winning percentage x 1000 of team number t, 0 without a decision.
uint32_t WinningPercentage(const LeagueRecord& league, int team);

void EndRegularSeason();
int ScheduleDivisionTieBreaks(LeagueRecord& league);
int ScheduleWildCardTieBreak(LeagueRecord& league);
// Inserts the round for the listed team numbers (255 unused places); false when no
// game was inserted (fewer than 2 or more than 8 teams, or a full schedule).
bool ScheduleTieBreakGames(LeagueRecord& league, const uint8_t (&list)[10]);
void ExtendSeasonDayMarks(uint8_t days);

}  // namespace vexo
