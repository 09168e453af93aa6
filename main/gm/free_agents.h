// The free-agent pool of a general-manager universe: filling it at a new season, and the
// releases, signings and swaps between a team and the pool, each with its news entry.
#pragma once

#include <cstdint>

#include "main/data/franchise.h"
#include "main/data/team.h"

namespace vexo {

constexpr int kNewFreeAgents = 35;
constexpr uint8_t kNoPoolPlace = 255;

// A place is used when its record's last name is set.
bool IsPoolPlaceUsed(const FreeAgentPool& pool, int place);
// Used places before the first empty one.
int CountPoolPlayers(const FranchiseBlock& franchise);

// Fills places 0..34 with newly generated players without a team.
void GenerateFreeAgentPool(FranchiseBlock& franchise);

// The player of the roster slot is copied into the pool's first free place with a
// released news entry; false (nothing done) with a full pool or an empty slot.
bool MovePlayerToPool(FranchiseBlock& franchise, const TeamRecord& team, uint8_t slot);
// The last used slot moves into the slot, which leaves the line-up, bench, staff and
// reserve lists; unassigned players are placed and the team's file is written with the
// next save.
void CloseRosterGap(TeamRecord& team, uint8_t slot);
// The pool place's player joins the team's first free slot (by the playing copy) with
// the team's code and a signed news entry; the slot, or 255 on a full roster.
uint8_t MovePoolPlayerToRoster(FranchiseBlock& franchise, TeamRecord& team, int place);
// The last used pool place moves into the place.
void ClosePoolGap(FranchiseBlock& franchise, int place);

// The user's moves: a computer-managed team gets the notice "THAT TEAM IS COMPUTER
// MANAGED." and is left alone. True when the move was made.
bool ReleasePlayerToPool(FranchiseBlock& franchise, TeamRecord& team, uint8_t slot);
bool SignPoolPlayer(FranchiseBlock& franchise, TeamRecord& team, int place);
bool SwapPlayerWithPool(FranchiseBlock& franchise, TeamRecord& team, int place, uint8_t slot);

// A computer general manager's free-agent move for the team in the cache slot: may
// release his weakest batter or pitcher and sign the best free agent at the weakest
// position. Marks the cache changed.
void ComputerFreeAgentMove(FranchiseBlock& franchise, int teamSlot, bool maySign, bool forcePitcherRelease,
                           bool forceBatterRelease);

// Worth of a player (batter or pitcher by his position code) against the pool norms.
int PlayerWorth(const PlayerRecord& player);

}  // namespace vexo
