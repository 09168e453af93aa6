// Pitching page 3 of the player editor (screen 97): the pitching line of one situation.
#include "main/screens/admin/edit_pitching_situations_page.h"

#include <string>
#include <utility>

#include "main/data/screen_numbers.h"
#include "main/screens/admin/editor_page.h"

namespace vexo {
namespace {

// Built on the first call and shared by layout and init from then on. AVG, SLG and OBP must stay
// the first three cells, because their ShowCell numbers are 13 plus their place in the list.
const EditorPage& Page() {
  static const EditorPage page = [] {
    EditorPage p{kEditPitchingSituationsScreen, 205, kEditPitchingSituationsPage, kPitchingSituationsCardScreen, 2, {}};
    p.cells.push_back(ShowCell("AVG", 13));
    p.cells.push_back(ShowCell("SLG", 14));
    p.cells.push_back(ShowCell("OBP", 15));
    p.cells.push_back(SituationCountCell("BF", "situationBattersFaced"));
    p.cells.push_back(SituationCountCell("H", "situationHitsAllowed"));
    p.cells.push_back(SituationCountCell("2B", "situationDoublesAllowed"));
    p.cells.push_back(SituationCountCell("3B", "situationTriplesAllowed"));
    p.cells.push_back(SituationCountCell("HR", "situationHomeRunsAllowed"));
    p.cells.push_back(SituationCountCell("BB", "situationWalksAllowed"));
    p.cells.push_back(SituationCountCell("SO", "situationStrikeoutsPitched"));
    // The braced list needs one common type, so p.code has to have the same type as the code
    // constants beside it.
    for (uint32_t code : {kAccept, kEditBattingPage, kEditFieldingPage, p.code}) p.cells.push_back(ButtonCell(code));
    // One cell for each situation, numbered from 0, so a change of kSituationCount changes the
    // length of the list and moves the mode and tab cells behind it.
    for (uint32_t s = 0; s < kSituationCount; ++s) p.cells.push_back(SituationCell(s));
    for (uint32_t mode = 0; mode < 3; ++mode) p.cells.push_back(ModeCell(mode));
    // Relies on the three pitching page codes being consecutive, starting at kEditPitchingPage.
    for (uint32_t code = kEditPitchingPage; code < kEditPitchingPage + 3; ++code) p.cells.push_back(TabCell(code));
    return p;
  }();
  return page;
}

}  // namespace

void RegisterEditPitchingSituationsPage() {
  DefineScreen(
      kEditPitchingSituationsScreen, [](ScreenLayout& layout) { LayOutEditorPage(Page(), layout); }, [] { EditorPageInit(Page()); },
      EditorPageCellText, EditorPageEvent);
}

}  // namespace vexo
