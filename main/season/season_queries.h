// Questions about the season's phase that the day loop, the standings and the
// postseason ask of the loaded universe.
#pragma once

#include <cstdint>

#include "main/data/league.h"

namespace vexo {

constexpr uint8_t kEmptySlot = 255;

// Whether the league has a team file for the team number.
inline bool TeamExists(const LeagueRecord& league, int team) {
  return team >= 0 && team < kTeamsPerLeague && league.teamFileStems[team][0] != 0;
}

// How many of the league's three division sizes are not zero.
int CountLeagueDivisions(const LeagueRecord& league);
// The sum of the league's three division sizes is not zero.
bool LeagueHasTeams(const LeagueRecord& league);

// Either league has a division-series pairing (slots 0 and 3, or 1 and 2) set.
bool HasDivisionSeriesPairing(const LeagueRecord& league);
bool HasChampionshipPair(const LeagueRecord& league);
// 1 when either league has a series pairing set, or both leagues' pennant winners.
int IsPostseasonUnderway();

// 1 when every entry of the current day is played (also when the day has none).
int IsLeagueDayComplete(const LeagueRecord& league);
int IsDayComplete();

// 1 when either league's schedule holds an unplayed entry.
int AnyUnplayedGame();

// 1 when the two teams meet, in either orientation, after the day after the last
// regular-season day: in the first league's schedule, or else in the second's.
int PairMeetsInPostseason(uint8_t a, uint8_t b);

}  // namespace vexo
