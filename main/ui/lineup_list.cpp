#include "main/ui/lineup_list.h"

#include "main/ui/controls.h"
#include "main/ui/drag_tracking.h"
#include "main/ui/screen_runner.h"

namespace vexo {

uint32_t LineupList::ClickRow(uint32_t row, const uint8_t* roles) {
  if (roles[row] == kDragNone) return kKeepScreen;
  DrawControlHighlighted(row);
  rules_.showHighlight();
  if (selection == kNoControl) {
    selection = static_cast<uint8_t>(row);
  } else if (row == selection) {
    DrawControl(row);
    selection = kNoControl;
    CurrentControlIndex = kNoControl;
  } else if (rules_.mayExchange(selection, row)) {
    const uint32_t from = selection;
    selection = kNoControl;
    rules_.exchange(from, row);
  } else {
    DrawControl(selection);
    selection = static_cast<uint8_t>(row);
  }
  return kKeepScreen;
}

std::optional<uint32_t> LineupList::Drag(const uint8_t* roles) {
  const uint8_t before = selection;
  if (TrackDragBetweenControls(selection, roles) != 1) return std::nullopt;
  if (CurrentControlIndex >= rules_.rows) {
    if (!rules_.dropOffKeepsSource) selection = before;
    return kKeepScreen;
  }
  if (CurrentControlIndex == selection) selection = before;  // released where it began: a click
  return ClickRow(CurrentControlIndex, roles);
}

}  // namespace vexo
