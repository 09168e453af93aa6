/*
 * Shows a pop-up list of parks and turns the row picked into a file stem. Each start of the screen
 * lists the files afresh into Parks and hands their names, in the same order, to Popup, which
 * answers for cell text and events. After the run Popup's chosen index is looked up in Parks, so
 * the two must keep the same order.
 */
#include "main/screens/admin/stadium_list_screen.h"

#include <utility>
#include <vector>

#include "main/admin/stadium_assignment.h"
#include "main/data/screen_numbers.h"
#include "main/screens/admin/park_list_popup.h"
#include "main/screens/team/stadium_viewer_screen.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {
namespace {

StadiumList Parks;
ParkListPopup Popup;

void StadiumListInit() {
  Parks = ListOlderStadiumFiles();
  std::vector<std::string> names;
  for (const StadiumListEntry& park : Parks) names.push_back(park.name);
  Popup.Enter(std::move(names));
}

void StadiumListCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) { Popup.CellText(control, a, text); }

uint32_t StadiumListEvent(uint32_t code) { return Popup.Event(code); }

}  // namespace

uint32_t ChooseStadiumFile(std::string& stem) {
  const uint32_t result = RunScreen(kStadiumListScreen);
  const int chosen = Popup.Chosen();
  // A result other than kAccept, or an index outside Parks, leaves the caller's `stem` as it was.
  if (result == kAccept && chosen >= 0 && static_cast<std::size_t>(chosen) < Parks.size()) stem = Parks[chosen].stem;
  return result;
}

void RegisterStadiumListScreen() {
  DefineScreen(kStadiumListScreen, LayOutParkListPopup, StadiumListInit, StadiumListCellText, StadiumListEvent);
  ChooseStadiumFileHook = ChooseStadiumFile;
}

}  // namespace vexo
