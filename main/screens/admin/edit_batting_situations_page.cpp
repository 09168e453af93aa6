// Batting page 3 of the player editor (screen 94): the batting line of one situation.
#include "main/screens/admin/edit_batting_situations_page.h"

#include <string>
#include <utility>

#include "main/data/screen_numbers.h"
#include "main/screens/admin/editor_page.h"

namespace vexo {
namespace {

// The lambda fills the page on the first call and later calls return the same object, so layout
// and init work from one list of cells. The number given to ShowCell is 13 plus the cell's place
// in that list: AVG is cell 0 and gets 13, OBP is cell 2 and gets 15. A cell added in front of
// them would break that match.
const EditorPage& Page() {
  static const EditorPage page = [] {
    EditorPage p{kEditBattingSituationsScreen, 202, kEditBattingSituationsPage, kBattingSituationsCardScreen, 2, {}};
    p.cells.push_back(ShowCell("AVG", 13));
    p.cells.push_back(ShowCell("SLG", 14));
    p.cells.push_back(ShowCell("OBP", 15));
    p.cells.push_back(SituationCountCell("AB", "situationAtBats"));
    p.cells.push_back(SituationCountCell("H", "situationHits"));
    p.cells.push_back(SituationCountCell("2B", "situationDoubles"));
    p.cells.push_back(SituationCountCell("3B", "situationTriples"));
    p.cells.push_back(SituationCountCell("HR", "situationHomeRuns"));
    p.cells.push_back(SituationCountCell("SO", "situationStrikeouts"));
    p.cells.push_back(SituationCountCell("BB", "situationWalks"));
    // p.code is read here, so p must be initialised with its codes before the cells are added.
    for (uint32_t code : {kAccept, kEditPitchingPage, kEditFieldingPage, p.code}) p.cells.push_back(ButtonCell(code));
    for (uint32_t s = 0; s < kSituationCount; ++s) p.cells.push_back(SituationCell(s));
    for (uint32_t mode = 0; mode < 3; ++mode) p.cells.push_back(ModeCell(mode));
    // Counts up from kEditBattingPage, so the three batting page codes must stay consecutive
    // numbers.
    for (uint32_t code = kEditBattingPage; code < kEditBattingPage + 3; ++code) p.cells.push_back(TabCell(code));
    return p;
  }();
  return page;
}

}  // namespace

void RegisterEditBattingSituationsPage() {
  DefineScreen(
      kEditBattingSituationsScreen, [](ScreenLayout& layout) { LayOutEditorPage(Page(), layout); }, [] { EditorPageInit(Page()); },
      EditorPageCellText, EditorPageEvent);
}

}  // namespace vexo
