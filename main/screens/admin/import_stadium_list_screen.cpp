/*
 * Shows the names of OlderBallparkTable in a ParkListPopup and starts the import of the one
 * chosen. The screen handlers only pass their calls on to the one shared Popup, and
 * RunOlderStadiumImport reads the choice back from it once RunScreen returns.
 */
#include "main/screens/admin/import_stadium_list_screen.h"

#include <string>
#include <utility>
#include <vector>

#include "main/admin/import/stadium_import.h"
#include "main/data/screen_numbers.h"
#include "main/screens/admin/park_list_popup.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {
namespace {

ParkListPopup Popup;

void ImportStadiumListInit() {
  std::vector<std::string> names;
  // Every park is added in table order, so the index Chosen() gives is also the park's index in
  // OlderBallparkTable.
  for (const OlderBallpark& park : OlderBallparkTable) names.emplace_back(park.displayName);
  Popup.Enter(std::move(names));
}

void ImportStadiumListCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  Popup.CellText(control, a, text);
}

uint32_t ImportStadiumListEvent(uint32_t code) { return Popup.Event(code); }

}  // namespace

uint32_t RunOlderStadiumImport() {
  const uint32_t result = RunScreen(kImportStadiumListScreen);
  if (result != kAccept || Popup.Chosen() < 0) return result;
  ImportChosenOlderStadium(Popup.Chosen());
  return kOlderStadiumChosen;
}

void RegisterImportStadiumListScreen() {
  DefineScreen(kImportStadiumListScreen, LayOutParkListPopup, ImportStadiumListInit, ImportStadiumListCellText,
               ImportStadiumListEvent);
}

}  // namespace vexo
