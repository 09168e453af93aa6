// Batting page 1 of the player editor (screen 92): averages, ratings and the counts
// against each hand.
#include "main/screens/admin/edit_batting_page.h"

#include <string>
#include <utility>

#include "main/data/screen_numbers.h"
#include "main/screens/admin/editor_page.h"

namespace vexo {
namespace {

// Builds the page on the first call and returns the same object from then on, so layout and init
// work on one list of cells.
const EditorPage& Page() {
  static const EditorPage page = [] {
    EditorPage p{kEditBattingScreen, 200, kEditBattingPage, kBattingCardScreen, 3, {}};
    const char* averages[9] = {"AVG", "SLG", "OBP", "AVG L", "SLG L", "OBP L", "AVG R", "SLG R", "OBP R"};
    // The nine averages take the consecutive numbers 12 to 20, so the labels must stay in this
    // order.
    for (uint32_t k = 0; k < 9; ++k) p.cells.push_back(ShowCell(averages[k], 12 + k));
    p.cells.push_back(NumberCell("SPEED", {"speed", 0, EditPart::kWhole, 2, 12}));
    p.cells.push_back(NumberCell("POWER", {"power", 0, EditPart::kWhole, 2, 12}));
    p.cells.push_back(NumberCell("BUNT", {"bunt", 0, EditPart::kWhole, 2, 12}));
    p.cells.push_back(NumberCell("CONTACT", {"contact", 0, EditPart::kWhole, 2, 12}));
    const std::pair<const char*, const char*> counts[7] = {{"AB", "atBats"},   {"H", "hits"},         {"2B", "doubles"},
                                                           {"3B", "triples"},  {"HR", "homeRuns"},    {"SO", "strikeouts"},
                                                           {"BB", "walks"}};
    // Each count gives three cells, for example "HR" for the sum, "HR L" for element 0 of homeRuns
    // and "HR R" for element 1. The seven counts make 21 cells, after 9 averages and 4 ratings.
    for (const auto& [label, field] : counts) {
      p.cells.push_back(SumCell(label, field));
      p.cells.push_back(NumberCell(std::string(label) + " L", {field, 0}));
      p.cells.push_back(NumberCell(std::string(label) + " R", {field, 1}));
    }
    AddButtonsAndModes(p, kEditPitchingPage, kEditFieldingPage);
    AddTabs(p, kEditBattingPage);
    return p;
  }();
  return page;
}

}  // namespace

// The lambdas tie this page to the shared layout and init. The shared text and event handlers are
// not given a page, so they depend on EditorPageInit having run for this one first.
void RegisterEditBattingPage() {
  DefineScreen(
      kEditBattingScreen, [](ScreenLayout& layout) { LayOutEditorPage(Page(), layout); }, [] { EditorPageInit(Page()); },
      EditorPageCellText, EditorPageEvent);
}

}  // namespace vexo
