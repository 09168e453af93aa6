// The pop-up "Select a Stadium": park names in capitals, ten rows at a time over a
// scroll bar, drawn over the caller's screen. The older editions' park list and the
// older stadium import's pick list are both this pop-up over their own names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "main/ui/screen_table.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

class ScreenLayout;

class ParkListPopup {
 public:
  // A screen's Init: starts over on these names with nothing chosen and draws the pop-up.
  void Enter(std::vector<std::string> names);
  // A screen's CellText: the caption or the name shown on a row.
  void CellText(uint32_t control, CellAttributes& attributes, char* text) const;
  // A screen's Event: a row with a name is chosen (kAccept), the bar scrolls the rows,
  // the menu bar may leave.
  uint32_t Event(uint32_t code);
  // The index of the chosen name, -1 when none was.
  int Chosen() const { return chosen_; }

 private:
  ScrollList List();
  void RedrawRows() const;

  std::vector<std::string> names_;
  ListScrollState scroll_;
  int chosen_ = -1;
};

// The pop-up's picture, rows and caption.
void LayOutParkListPopup(ScreenLayout& layout);

}  // namespace vexo
