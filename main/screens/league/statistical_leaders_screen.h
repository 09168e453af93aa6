// The statistical leaders (screen 35, Season > Statistical Leaders): the players of the
// universe, of one team or of one position group, or the teams themselves, in the order
// of any of 75 batting, pitching and fielding categories, for the historical or
// simulated season, the career or the simulated post-season, both leagues or one,
// against all pitchers or one hand. SIT STATS switches to the situational leaders.
#pragma once

#include <cstdint>

#include "main/data/screen_numbers.h"
#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kLeaderRows = 12;
inline constexpr uint32_t kLeaderFirstHeader = 12;
inline constexpr uint32_t kLeaderHeaders = 7;
inline constexpr uint32_t kShowStatisticalLeaders = 257, kShowSituationalLeaders = 258;

// Season > Statistical Leaders: screen 35 and screen 99 in turn as each asks, until one
// leaves otherwise; DONE gives 0x4000.
uint32_t RunLeadersScreens();

void StatisticalLeadersInit();
void StatisticalLeadersCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t StatisticalLeadersEvent(uint32_t code);
// Kind 0 over the image, 1 from the picture's copy, 2 reloading it; presents.
void RedrawStatisticalLeaders(int kind, bool resetRows);

// What both leader screens share beside the list: the row cells naming the entry, the
// player card of a row, the position filter and the team chooser.
void LeaderEntryCell(uint32_t row, uint32_t cell, CellAttributes& a, char* text);
uint32_t ShowLeaderPlayerCard(uint32_t row, void (*redraw)());
// Screen 38's choice applied: the class switched to the group's, sorted by column 1;
// `columns` the column count of the screen (0: by kind). 0x4000, or screen 38's result.
uint32_t ChooseLeaderPosition(uint32_t (*columns)(uint8_t kind), void (*sort)());
// The team chooser for ONE TEAM: 256 when a team was chosen.
uint32_t ChooseLeaderTeam();

void RegisterStatisticalLeadersScreen();

}  // namespace vexo
