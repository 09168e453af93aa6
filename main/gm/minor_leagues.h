// The minor leagues of a general-manager universe across the off-season: every team's
// prospects refreshed for the new season, and the computer-managed rosters rebuilt from
// them (missing positions and roles filled, the roster topped up, weak players replaced
// by clearly better prospects, the most valuable of the rest kept for another year).
#pragma once

#include <array>
#include <cstdint>

#include "main/data/honours.h"
#include "main/data/minors.h"
#include "main/data/team.h"

namespace vexo {

// Prospects kept last season play a new season a year older; every other slot gets a
// new prospect of the kind the team's scouting emphasis draws. "cant update minors" in
// the debug log when the file cannot be read.
void RefreshMinorsForNewSeason();

// The turnover of every computer-managed cached team; replaced players go to
// "retired.pla" and, when they qualify, to the hall of fame.
void RunRosterTurnover();

// Roster groups: field positions 1..8 and the pitcher roles 16..18, each with its count
// and the lowest value among its players (65,535 while empty).
inline constexpr int kRosterGroups = 19;
inline constexpr uint32_t kNoGroupValue = 65535;
struct RosterGroups {
  std::array<uint8_t, kRosterGroups> count{};
  std::array<uint32_t, kRosterGroups> lowestValue{};
};
RosterGroups CountRosterGroups(const TeamRecord& team);

// The working state of one team's turnover.
struct TeamTurnover {
  TeamRecord& team;
  MinorsFile& file;
  LeavingPlayerLists& lists;
  MinorsLists minors;
};

// The available prospect of the group with the greatest value (the earliest of a tie;
// a value of 0 never wins); kNoMinorsSlot when none.
uint16_t FindBestMinorLeaguer(const TeamTurnover& turnover, int group);
void TurnOverTeamRoster(TeamTurnover& turnover);
void FillRosterFromMinors(TeamTurnover& turnover);
void UpgradeRosterFromMinors(TeamTurnover& turnover);
void KeepValuableProspects(TeamTurnover& turnover);

}  // namespace vexo
