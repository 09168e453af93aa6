// The fielding page of the player editor (screen 98): the counts at both positions, the
// catcher's counts where he catches, arm and range.
#include "main/screens/admin/edit_fielding_page.h"

#include <string>
#include <utility>

#include "main/data/screen_numbers.h"
#include "main/screens/admin/editor_page.h"

namespace vexo {
namespace {

// Built once, on the first call. The numbers given to ShowCell keep step with the list, 13 plus
// the cell's place in it, so adding or moving a cell means renumbering those behind it.
const EditorPage& Page() {
  static const EditorPage page = [] {
    EditorPage p{kEditFieldingScreen, 206, kEditFieldingPage, kFieldingCardScreen, 3, {}};
    const char* totals[6] = {"PO", "A", "E", "DP", "PB", "CS"};
    for (uint32_t k = 0; k < 6; ++k) p.cells.push_back(ShowCell(totals[k], 13 + k));
    // Adds seven cells for each position, and the position also serves as the index into the
    // fielding counts.
    for (uint32_t position = 0; position < 2; ++position) {
      const std::string n = position == 0 ? " 1" : " 2";
      const OnlyWhen catcher = position == 0 ? OnlyWhen::kCatcherFirst : OnlyWhen::kCatcherSecond;
      p.cells.push_back(NumberCell("PO" + n, {"putouts", position}));
      p.cells.push_back(NumberCell("A" + n, {"assists", position}));
      p.cells.push_back(NumberCell("E" + n, {"fieldingErrors", position}));
      p.cells.push_back(NumberCell("DP" + n, {"doublePlays", position}));
      // Both positions name item 0 of the catcher's counts, so the two cells stand for the same
      // number. The catcher condition tells them apart.
      p.cells.push_back(NumberCell("PB" + n, {"passedBalls", 0}, catcher));
      p.cells.push_back(NumberCell("CS" + n, {"runnersCaughtStealing", 0}, catcher));
      // Six totals and six counts come before the first FPCT, so it is cell 12 and gets 13 + 12 =
      // 25. The second follows seven cells later, at 32.
      p.cells.push_back(ShowCell("FPCT" + n, position == 0 ? 25 : 32));
    }
    p.cells.push_back(NumberCell("ARM", {"arm", 0, EditPart::kWhole, 2, 12}));
    p.cells.push_back(NumberCell("RANGE", {"range", 0, EditPart::kWhole, 2, 12}));
    for (uint32_t code : {kAccept, kEditBattingPage, kEditPitchingPage, p.code}) p.cells.push_back(ButtonCell(code));
    return p;
  }();
  return page;
}

}  // namespace

void RegisterEditFieldingPage() {
  DefineScreen(
      kEditFieldingScreen, [](ScreenLayout& layout) { LayOutEditorPage(Page(), layout); }, [] { EditorPageInit(Page()); },
      EditorPageCellText, EditorPageEvent);
}

}  // namespace vexo
