// Pitching page 1 of the player editor (screen 95): earned runs, innings, endurance, the
// four pitches and the counts against each hand.
#include "main/screens/admin/edit_pitching_page.h"

#include <string>
#include <utility>

#include "main/data/screen_numbers.h"
#include "main/screens/admin/editor_page.h"

namespace vexo {
namespace {

// Built once, on the first call. The ShowCell numbers equal 13 plus the cell's place in the list,
// which ties them to the order of the calls below.
const EditorPage& Page() {
  static const EditorPage page = [] {
    EditorPage p{kEditPitchingScreen, 203, kEditPitchingPage, kPitchingCardScreen, 3, {}};
    p.cells.push_back(ShowCell("ERA", 13));
    p.cells.push_back(NumberCell("ER", {"earnedRuns", 0}));
    p.cells.push_back(NumberCell("IP", {"inningsPitched", 0, EditPart::kWhole, 4, 0, EditRule::kInnings}));
    p.cells.push_back(NumberCell("END", {"endurance", 0, EditPart::kWhole, 2, 12}));
    for (uint8_t k = 0; k < 4; ++k)
      p.cells.push_back(StepCell("PITCH " + std::to_string(k + 1), Stepper::kPitchType, k));
    // Two qualities share one item of pitchQualities, the odd-numbered label in the low nibble and
    // the even-numbered one in the high nibble. QUAL 3 has k = 2, so it is the low nibble of item
    // 1.
    for (uint32_t k = 0; k < 4; ++k) {
      const EditPart part = k % 2 == 0 ? EditPart::kLowNibble : EditPart::kHighNibble;
      p.cells.push_back(NumberCell("QUAL " + std::to_string(k + 1), {"pitchQualities", k / 2, part, 2, 12}));
    }
    const char* averages[9] = {"AVG", "SLG", "OBP", "AVG L", "SLG L", "OBP L", "AVG R", "SLG R", "OBP R"};
    // Twelve cells come before these: ERA, ER, IP, END, four pitches and four qualities. The first
    // average therefore gets 13 + 12 = 25 and the last 33.
    for (uint32_t k = 0; k < 9; ++k) p.cells.push_back(ShowCell(averages[k], 25 + k));
    const std::pair<const char*, const char*> counts[7] = {
        {"BF", "battersFaced"},   {"H", "hitsAllowed"},      {"2B", "doublesAllowed"}, {"3B", "triplesAllowed"},
        {"HR", "homeRunsAllowed"}, {"BB", "walksAllowed"}, {"SO", "strikeoutsPitched"}};
    // The sums and the two splits below run over the same table, so the three groups keep the same
    // order and field names.
    for (const auto& [label, field] : counts) p.cells.push_back(SumCell(label, field));
    // Split 0 is labelled L and split 1 R, and the split is also the index into the field.
    for (uint32_t split = 0; split < 2; ++split)
      for (const auto& [label, field] : counts)
        p.cells.push_back(NumberCell(std::string(label) + (split == 0 ? " L" : " R"), {field, split}));
    AddButtonsAndModes(p, kEditBattingPage, kEditFieldingPage);
    AddTabs(p, kEditPitchingPage);
    return p;
  }();
  return page;
}

}  // namespace

void RegisterEditPitchingPage() {
  DefineScreen(
      kEditPitchingScreen, [](ScreenLayout& layout) { LayOutEditorPage(Page(), layout); }, [] { EditorPageInit(Page()); },
      EditorPageCellText, EditorPageEvent);
}

}  // namespace vexo
