// The two sides of the game in progress and the situation tests that several
// parts of the simulation share.
#pragma once

#include "main/data/league.h"
#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

// The leagues of the home and the visiting team (SetGameLeaguePointers).
extern LeagueRecord* GameHomeLeague;
extern LeagueRecord* GameVisitingLeague;

// The team of a side: 1 the home team, 0 the visitors.
TeamRecord& SideTeam(int side);
// A player of a side in the playing copy (block 4) and in the historical block.
PlayerRecord& PlayingCopyOf(int side, int slot);
PlayerRecord& HistoricalOf(int side, int slot);

// LacksBattedBallProfile under the universe's mode and this game's kind.
bool LacksProfile(const PlayerRecord& player);

int BattingSideNow();
int FieldingSideNow();

// Seventh inning or later with the batting side tied or 1..3 behind, or 4 behind
// with two runners on.
bool IsLateAndClose();
// A runner on second or third.
bool HasRunnersInScoringPosition();
// Bases value 3, 5, 6 or 7.
bool HasTwoRunnersOn();

}  // namespace vexo
