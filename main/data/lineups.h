// Automatic line-ups: for each pitcher hand a batting order of nine roster slots, the
// positions they play and a bench of seven, once without and once with a designated
// hitter (LineupKind). Roster slots refer to block 0 of the team; 255 is an empty
// entry. A named player has a non-empty surname; an active one is not a reserve.
#pragma once

#include <cstdint>

#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

// True when the team's league plays with a designated hitter.
bool TeamUsesDesignatedHitter(const TeamRecord& team);

enum PositionFit : int { kNaturalFit = 0, kAbleFit = 1, kOutOfPosition = 2 };

// How the player suits a position 1..9 (every player is natural at 9).
PositionFit RatePositionFit(const PlayerRecord& player, uint8_t position);

// Chooses the starters of the current line-up for that pitcher hand (0 left, 1
// right), keeps the batting sequence of positions it had, and rebuilds its bench.
void BuildBattingOrder(TeamRecord& team, uint8_t hand);

// Reorders the current line-up for that hand by batting roles and puts the best
// hitter of its bench first.
void ArrangeBattingOrder(TeamRecord& team, uint8_t hand);

// Derives both line-ups of the other designated-hitter rule from the current ones.
void ConvertLineupsForDesignatedHitter(TeamRecord& team);

// Puts every named player who is in no list into one.
void PlaceUnassignedPlayers(TeamRecord& team);

// The whole automatic set-up after a roster change: reserve list, line-ups, benches,
// rotation, relief lists and closer.
void RefreshTeamLineups(TeamRecord& team);

}  // namespace vexo
