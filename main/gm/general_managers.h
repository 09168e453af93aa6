// The general managers of a general-manager universe: each team's record, which teams
// the user runs, the managers' score, and the scouting emphasis that decides what kind
// of player a team's new minor leaguers are.
#pragma once

#include <array>
#include <cstdint>

#include "main/data/team.h"

namespace vexo {

constexpr uint8_t kNoListedTeam = 255;
constexpr int kScoutingKinds = 11;

// Cache slots of the user-managed and the computer-managed teams in slot order, 255
// for a free place, kept without gaps. The count of user-managed teams that the menus
// read is the front end's; it takes it from ListUserManagedTeams.
extern std::array<uint8_t, 64> UserManagedTeamList;
extern std::array<uint8_t, kTeamCacheSlots> ComputerManagedTeamList;

// Fill their list from the loaded cache slots; the number listed.
int ListUserManagedTeams();
int ListComputerManagedTeams();

// A computer manager takes the team's name; seasons 0, best and worst seasons none,
// counters and score 0; the scouting emphasis stays.
void ResetGeneralManager(TeamRecord& team);
// Every cached team's manager reset (the general-manager challenge starts).
void ResetAllGeneralManagers();

// Makes the computer list's team user-managed under the name the user gives; nothing
// changes unless the name entry returns 0x4000, which is returned.
int AssignUserGeneralManager(int computerIndex, int userIndex);
// Hands the user list's team back to a computer manager at the computer index.
void RemoveUserGeneralManager(int userIndex, int computerIndex);

// The manager's score: the regular-season winning share in thousandths, raised by the
// pennants and titles won per season.
uint32_t ComputeGeneralManagerScore(const GeneralManagerRecord& record);

// Copies the first user-managed cached team into out (untouched when there is none);
// the number of user-managed teams.
int FindUserManagedTeam(TeamRecord* out);

// Scales the weights to sum 100, the rounding spread by random single steps.
void NormalizeScoutingEmphasis(TeamRecord& team);
// The player generator kind of the team's next minor leaguer, drawn by its weights.
uint8_t ChooseMinorLeaguerKind(const TeamRecord& team);
// Weights from the roster's weaknesses: a kind the roster lacks gets 100.
void ComputeDefaultScoutingEmphasis(TeamRecord& team);
// The default weights for every computer-managed cached team.
void SetDefaultScoutingEmphasisAll();

}  // namespace vexo
