/*
 * Turns clicks and drags on rows into selecting, unselecting or exchanging, with the one selection
 * as the state they share. A drag that ends on a row is handed to ClickRow, so both ways follow
 * the same rules.
 */
#include "main/ui/lineup_list.h"

#include "main/ui/controls.h"
#include "main/ui/drag_tracking.h"
#include "main/ui/screen_runner.h"

namespace vexo {

bool LineupList::TakesClick(uint32_t row, const uint8_t* roles) const {
  if (rules_.maySelect == nullptr) return roles[row] != kDragNone;
  return selection != kNoControl || rules_.maySelect(row);
}

void LineupList::Highlight(uint32_t row) {
  DrawControlHighlighted(row);
  rules_.showHighlight();
}

void LineupList::Select(uint32_t row) {
  selection = static_cast<uint8_t>(row);
  if (rules_.highlightsSelectionOnly) Highlight(row);
}

void LineupList::Unselect(uint32_t row) {
  DrawControl(row);
  selection = kNoControl;
  CurrentControlIndex = kNoControl;
  if (rules_.highlightsSelectionOnly) rules_.showHighlight();
}

uint32_t LineupList::ClickRow(uint32_t row, const uint8_t* roles) {
  if (selection != kNoControl && rules_.maySelect != nullptr && !rules_.maySelect(selection)) selection = kNoControl;
  if (!TakesClick(row, roles)) return kKeepScreen;
  if (!rules_.highlightsSelectionOnly) Highlight(row);
  if (selection == kNoControl) {
    Select(row);
  } else if (row == selection) {
    Unselect(row);
  } else if (rules_.mayExchange(selection, row)) {
    // The selection is cleared before the callback runs, so a redraw made there finds none; the
    // local copy still names the first row.
    const uint32_t from = selection;
    selection = kNoControl;
    rules_.exchange(from, row);
  } else {
    DrawControl(selection);
    Select(row);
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
  // With the drag's source still selected, ClickRow would take this as a second click and unselect
  // the row at once.
  if (CurrentControlIndex == selection) selection = before;  // released where it began: a click
  return ClickRow(CurrentControlIndex, roles);
}

}  // namespace vexo
