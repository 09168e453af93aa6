// The manager profile screen (56): the WorkingTeam's fifteen strategy tendencies as
// sliders, four at a time with a scroll bar; a knob is dragged, or a percentage cell
// clicked (the left one raises the value a point, the right one lowers it).
#pragma once

#include <cstdint>

namespace vexo {

// Cells of tendency row r (0..3): 6r the value, 6r + 3 the rest to 100.
inline constexpr uint32_t kProfileRowCells = 6, kProfileRestoreButton = 24, kProfileTitle = 25;
// Where a row's knob stands for `value`, and the row's top: a drag starts there.
int TendencyKnobX(uint8_t value);
int TendencyRowTop(int row);

void RegisterManagerProfileScreen();

}  // namespace vexo
