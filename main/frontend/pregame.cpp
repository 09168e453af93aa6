/*
 * Gives the pre-game screens one way to reach the two sides of CurrentGame, where side 1 is the
 * home team and 0 the visitors. The WorkingTeam is matched to a side by its file stem, while
 * line-ups and pitchers are returned as pointers or references into the game record, so a screen
 * that writes through them changes the game itself.
 */
#include "main/frontend/pregame.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/frontend/head_to_head_screen.h"
#include "main/sim/game_record.h"
#include "main/ui/menus.h"
#include "main/ui/screen_table.h"

namespace vexo {

// The build fails if a change to GameRecord moves one of these fields.
static_assert(offsetof(GameRecord, battingOrder) == 20458);
static_assert(offsetof(GameRecord, orderPosition) == 20476);
static_assert(offsetof(GameRecord, state.benchList) == 20494);
static_assert(offsetof(GameRecord, state.startingPitcher) == 20836);
static_assert(offsetof(GameRecord, state.currentPitcher) == 21117);
static_assert(offsetof(GameRecord, state.starterList) == 20538);
static_assert(offsetof(GameRecord, state.closer) == 20590);

// A team that matches neither side also gives 0. The size limit keeps the comparison inside the
// field when a stem fills it completely.
int WorkingTeamSide() {
  return strncasecmp(WorkingTeam->header.fileStem, GameHomeTeam->header.fileStem, sizeof WorkingTeam->header.fileStem) == 0
             ? 1
             : 0;
}

// Replaces the whole WorkingTeam record. A team that is not the visitors' is replaced by the
// visitors.
void SwitchWorkingTeamSide() {
  const bool showsVisitors = strncasecmp(WorkingTeam->header.fileStem, GameVisitingTeam->header.fileStem,
                                         sizeof WorkingTeam->header.fileStem) == 0;
  *WorkingTeam = showsVisitors ? *GameHomeTeam : *GameVisitingTeam;
}

const PlayerRecord* ShownPlayer(int side, uint8_t slot) {
  if (slot >= kPlayersPerBlock) return nullptr;
  const TeamRecord& team = SideTeam(side);
  const PlayerBlock* block = SelectStatsBlock(team, StatisticsView == 1 || StatisticsView == 2 ? StatisticsView : 0);
  const PlayerRecord& player = block->players[slot];
  return player.lastName[0] != 0 ? &player : nullptr;
}

uint8_t* BattingOrder(int side) { return CurrentGame->battingOrder[side]; }
uint8_t* BattingPositions(int side) { return CurrentGame->orderPosition[side]; }
uint8_t& CurrentPitcher(int side) { return CurrentGame->state.currentPitcher[side]; }
bool DesignatedHitterUsed() { return CurrentGame->state.designatedHitter != 0; }

// For side 0 this pairs the first entry of side 0's order with side 1's pitcher.
uint32_t ShowFirstBatterHeadToHead(int battingSide) {
  return ShowHeadToHead(SideTeam(battingSide), SideTeam(1 - battingSide), BattingOrder(battingSide)[0],
                        CurrentPitcher(1 - battingSide));
}

// The source field need not end in a zero: strnlen stops at its size. The target must hold
// kCellTextSize characters, and longer text is cut to fit.
void CopyCellText(std::span<const char> from, char* text) {
  std::snprintf(text, kCellTextSize, "%.*s", static_cast<int>(strnlen(from.data(), from.size())), from.data());
}

void FormatNumber(uint32_t value, char* text) { std::snprintf(text, kCellTextSize, "%u", value); }

}  // namespace vexo
