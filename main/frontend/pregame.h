// What the pre-game screens (line-up exchange, batting order, defense, pitchers) share:
// the two sides of the CurrentGame, their teams, the players shown and the menu-bar and
// command handling common to them.
#pragma once

#include <cstdint>
#include <span>

#include "main/data/player.h"
#include "main/data/team.h"
#include "main/sim/game_situation.h"

namespace vexo {

// Side of the WorkingTeam: 1 when its file stem equals the home team's (ignoring case).
int WorkingTeamSide();
// OTHER TEAM: the other side's team copied into the WorkingTeam.
void SwitchWorkingTeamSide();
// A side's player in the block of the statistics view (1 season, 2 career, else
// historical); null for slot 255 or an empty record.
const PlayerRecord* ShownPlayer(int side, uint8_t slot);
// Battting order, position codes and current pitcher of a side in CurrentGame.
uint8_t* BattingOrder(int side);
uint8_t* BattingPositions(int side);
uint8_t& CurrentPitcher(int side);
bool DesignatedHitterUsed();

// Head-to-head of the side's first batter against the other side's current pitcher.
uint32_t ShowFirstBatterHeadToHead(int battingSide);

// Text helpers of the cells.
void CopyCellText(std::span<const char> from, char* text);
void FormatNumber(uint32_t value, char* text);

}  // namespace vexo
