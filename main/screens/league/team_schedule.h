// One team's games day by day, as the team schedule calendar and the watched team's view
// show and mark them. A second-league team's games stand in its own league's schedule
// until the final series, which the first league's schedule holds; every lookup picks
// the schedule by that rule with the game's day. The all-star game counts for every team.
#pragma once

#include <cstdint>

#include "main/data/league.h"

namespace vexo {

// The bits of TeamDayFlags.
enum TeamDayFlag : uint8_t {
  kTeamDayPlayed = 0x01,
  kTeamDayDoubleheader = 0x04,  // the team plays twice
  kTeamDayNight = 0x08,
  kTeamDayFeatured = 0x10,
  kTeamDayHome = 0x20,
  kTeamDayAway = 0x40,
  kTeamDayAllStar = 0x80,
};

// The schedule that holds the team's games of that day.
LeagueRecord& ScheduleOfTeamDay(uint16_t day, uint8_t team);
// The bits above for the team's games of that day (and the all-star game); 0 for a day
// without either.
uint8_t TeamDayFlags(uint16_t day, uint8_t team);
// The index, in ScheduleOfTeamDay, of the team's first game that day (second 0) or of
// its second (second 1); -1 when there is none.
int FindTeamGameIndex(uint16_t day, uint8_t team, int second);
// Flips the featured mark of the team's first unplayed game that day (second 0), or of
// each of its later unplayed games that day (second 1).
void ToggleFeaturedGame(uint16_t day, uint8_t team, int second);

}  // namespace vexo
