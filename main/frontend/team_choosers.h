// The team choosers: a pop-up grid of the universe's teams, one column per division and
// league (screens 2 and 5) or one per league in a single-division universe (79 and 81).
// ChooseTeam makes one team the WorkingTeam; ChooseTeams picks one or two TeamCodes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vexo {

inline constexpr int kChooserCellsPerColumn = 8;
inline constexpr int kSingleDivisionCellsPerColumn = 10;

// Cells hold team numbers 0..29 of the cell's league, 255 empty; marks are 1 for a
// user-managed team of a general-manager universe.
struct ChooserGrid {
  std::array<uint8_t, 48> cells;
  std::array<uint8_t, 48> marks;
};
extern ChooserGrid TeamChooserGrid;             // cells 0..23 first league, 24..47 second
extern ChooserGrid SingleDivisionChooserGrid;   // cells 0..9 first league, 10..19 second

void BuildTeamChooserGrid();
void BuildSingleDivisionChooserGrid();

// 256 when a team was chosen (TeamSelectionList[0], system record byte 113 and the
// WorkingTeam hold it); otherwise the MenuCode chosen instead.
uint32_t ChooseTeam(const std::string& caption);
// 256 when `count` (1 or 2) teams were picked; `out` then holds their codes in the
// order picked, 255 after them. Any other result leaves `out` as it was.
uint32_t ChooseTeams(int count, std::array<uint8_t, 60>& out, const std::string& caption);

int IsInSelectionList(uint8_t code, const std::array<uint8_t, 60>& list);
void RemoveFromSelectionList(uint8_t code, std::array<uint8_t, 60>& list);

// Puts the choosers (2, 5, 79 and 81) into the screen table.
void RegisterTeamChooserScreens();

}  // namespace vexo
