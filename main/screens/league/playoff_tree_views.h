// The playoff trees shown while the postseason plays: screen 37 when a league has
// division series (four teams a league), screen 36 when the postseason begins with the
// league series. Each shows the teams of every series with their records in it, both
// pennant winners and the champion. They have no buttons: only the menu bar leaves them.
#pragma once

#include <cstdint>
#include <span>

#include "main/ui/screen_table.h"

namespace vexo {

// "WON 3, LOST 1"; empty before the series' first game.
void FormatSeriesRecordLine(uint8_t wins, uint8_t losses, std::span<char> out);
// The team of a postseason slot by the league its code names; empty for an empty slot.
void FormatPlayoffTeamLine(uint8_t code, std::span<char> out);
// The champion's name in small letters; empty while there is none.
void FormatChampionLine(uint8_t code, std::span<char> out);

// What a control of a tree shows.
enum class TreeLine : uint8_t { kTeam, kRecord, kChampion, kLeagueName };
struct TreeCell {
  TreeLine line;
  uint8_t league;  // 0 the first, 1 the second
  uint8_t slot;    // postseason slot of that league
};
// The text of a tree cell from the two leagues' postseason slots and records.
void FormatTreeCell(const TreeCell& cell, std::span<char> out);

int ShowFourTeamPlayoffTreeView(uint8_t* league, uint8_t* view, int flags);
int ShowTwoTeamPlayoffTreeView(uint8_t* league, uint8_t* view, int flags);

void FourTeamPlayoffTreeInit();
void FourTeamPlayoffTreeCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t FourTeamPlayoffTreeEvent(uint32_t code);
void TwoTeamPlayoffTreeInit();
void TwoTeamPlayoffTreeCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t TwoTeamPlayoffTreeEvent(uint32_t code);
uint32_t PollFourTeamPlayoffTreeView();
uint32_t PollTwoTeamPlayoffTreeView();

void RegisterPlayoffTreeViews();

}  // namespace vexo
