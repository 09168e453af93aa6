/*
 * Supplies the shared name form with a screen number, a picture and a save function that passes
 * the entered names on to ApplyUniverseNames.
 */
#include "main/screens/admin/edit_universe_screen.h"

#include "main/data/screen_numbers.h"
#include "main/data/ui_services.h"
#include "main/screens/admin/name_form_screen.h"

namespace vexo {
namespace {

constexpr uint16_t kEditMajPicture = 77;  // "editmaj.cmp"

// A failed write is reported in a notice and the same code is returned as after a good one.
uint32_t SaveNames(const UniverseNameBuffers& names) {
  if (!ApplyUniverseNames(names)) Ui().ShowNoticeBox("THE UNIVERSE FILE", "CANNOT BE WRITTEN.", "", 1);
  return kNamesSaved;
}

constexpr NameFormScreen kEditUniverse{kEditUniverseScreen, kEditMajPicture, SaveNames};

void EditUniverseInit() { StartNameForm(kEditUniverse); }

void LayOutEditUniverse(ScreenLayout& layout) { LayOutNameForm(layout, kEditMajPicture); }

}  // namespace

void RegisterEditUniverseScreen() {
  DefineScreen(kEditUniverseScreen, LayOutEditUniverse, EditUniverseInit, NameFormCellText, NameFormEvent);
}

}  // namespace vexo
