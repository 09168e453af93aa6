// Pitching page 2 of the player editor (screen 96): season counts, batted-ball rates
// allowed, availability, situational pitching ratings, velocity and control.
#include "main/screens/admin/edit_pitching_stats_page.h"

#include <string>
#include <utility>

#include "main/data/screen_numbers.h"
#include "main/screens/admin/editor_page.h"

namespace vexo {
namespace {

// Built once, on the first call, and returned by const reference afterwards.
const EditorPage& Page() {
  static const EditorPage page = [] {
    EditorPage p{kEditPitchingStatsScreen, 204, kEditPitchingStatsPage, kPitchingStatsCardScreen, 3, {}};
    // Has no column for a limit, because the loop below passes 0 for the whole table. The cells
    // with a limit of 12 are added separately.
    struct Entry {
      const char* label;
      const char* field;
      uint8_t digits;
      EditRule rule;
    };
    const Entry entries[] = {
        {"G", "gamesPitched", 4, EditRule::kPlain},
        {"W", "wins", 4, EditRule::kPlain},
        {"L", "losses", 4, EditRule::kPlain},
        {"CG", "completeGames", 3, EditRule::kPlain},
        {"GS", "gamesStarted", 3, EditRule::kPlain},
        {"SHO", "shutouts", 2, EditRule::kPlain},
        {"SAVES", "saves", 2, EditRule::kPlain},
        {"R", "runsAllowed", 4, EditRule::kPlain},
        {"WP", "wildPitches", 4, EditRule::kPlain},
        {"HB", "hitBatsmen", 4, EditRule::kPlain},
        {"IDP", "inducedDoublePlays", 4, EditRule::kPlain},
        {"IGB", "groundBallsInduced", 3, EditRule::kBallsInPlayAllowedRate},
        {"IGBP", "groundBallsInducedPulled", 4, EditRule::kGroundBallAllowedShare},
        {"IGBO", "groundBallsInducedOpposite", 4, EditRule::kGroundBallAllowedShare},
        {"IFBP", "flyBallsInducedPulled", 4, EditRule::kFlyBallAllowedShare},
        {"IFBO", "flyBallsInducedOpposite", 4, EditRule::kFlyBallAllowedShare},
    };
    // Puts the entry's values into the order NumberCell takes. IGB, for example, becomes
    // {"groundBallsInduced", 0, kWhole, 3, 0, kBallsInPlayAllowedRate}.
    for (const Entry& e : entries) p.cells.push_back(NumberCell(e.label, {e.field, 0, EditPart::kWhole, e.digits, 0, e.rule}));
    const char* months[6] = {"APR", "MAY", "JUN", "JUL", "AUG", "SEP"};
    // The bit number follows the order of the labels, from 0 for APR to 5 for SEP, so the months
    // can't be reordered without changing which bit they step.
    for (uint8_t bit = 0; bit < 6; ++bit) p.cells.push_back(StepCell(months[bit], Stepper::kAvailability, bit));
    const char* situational[6] = {"LATE/CLOSE", "SCOR POS", "STREAK", "DAY/NIGHT", "HOME/AWAY", "TURF/GRASS"};
    // The six ratings are packed two to an item, low nibble first. DAY/NIGHT has k = 3 and so is
    // the high nibble of item 1, while HOME/AWAY with k = 4 is the low nibble of item 2.
    for (uint32_t k = 0; k < 6; ++k) {
      const EditPart part = k % 2 == 0 ? EditPart::kLowNibble : EditPart::kHighNibble;
      p.cells.push_back(NumberCell(situational[k], {"pitchingSituationRatings", k / 2, part, 2, 12}));
    }
    p.cells.push_back(NumberCell("PICKOFF", {"pickoff", 0, EditPart::kWhole, 2, 12}));
    p.cells.push_back(NumberCell("HOLD", {"hold", 0, EditPart::kWhole, 2, 12}));
    AddButtonsAndModes(p, kEditBattingPage, kEditFieldingPage);
    AddTabs(p, kEditPitchingPage);
    // These two come after the buttons, modes and tabs, at the end of the list. Moving them up
    // beside HOLD would shift the place of the cells added in between.
    p.cells.push_back(NumberCell("VELOCITY", {"velocity", 0, EditPart::kWhole, 2, 12}));
    p.cells.push_back(NumberCell("CONTROL", {"control", 0, EditPart::kWhole, 2, 12}));
    return p;
  }();
  return page;
}

}  // namespace

// Text and events go to the shared functions directly, without a page. Only layout and init are
// handed the one built here.
void RegisterEditPitchingStatsPage() {
  DefineScreen(
      kEditPitchingStatsScreen, [](ScreenLayout& layout) { LayOutEditorPage(Page(), layout); }, [] { EditorPageInit(Page()); },
      EditorPageCellText, EditorPageEvent);
}

}  // namespace vexo
