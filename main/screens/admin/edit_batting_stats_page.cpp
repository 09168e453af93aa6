// Batting page 2 of the player editor (screen 93): season counts, batted-ball rates,
// situational ratings and the availability flags.
#include "main/screens/admin/edit_batting_stats_page.h"

#include <string>
#include <utility>

#include "main/data/screen_numbers.h"
#include "main/screens/admin/editor_page.h"

namespace vexo {
namespace {

// The page is built on the first call and kept for the life of the program. Callers get a const
// reference to it, so the cells can't change after the lambda returns.
const EditorPage& Page() {
  static const EditorPage page = [] {
    EditorPage p{kEditBattingStatsScreen, 201, kEditBattingStatsPage, kBattingStatsCardScreen, 3, {}};
    // Holds just the parts that differ between the number cells. The loop below supplies the rest,
    // an index of 0 and EditPart::kWhole.
    struct Entry {
      const char* label;
      const char* field;
      uint8_t digits;
      uint8_t limit;
      EditRule rule;
    };
    // The six ratings at the end take two digits and a limit of 12, while the counts and rates
    // above them pass a limit of 0.
    const Entry entries[] = {
        {"G", "games", 4, 0, EditRule::kPlain},
        {"R", "runs", 4, 0, EditRule::kPlain},
        {"RBI", "runsBattedIn", 4, 0, EditRule::kPlain},
        {"SF", "sacrificeFlies", 3, 0, EditRule::kPlain},
        {"SH", "sacrificeHits", 3, 0, EditRule::kPlain},
        {"IBB", "intentionalWalks", 2, 0, EditRule::kPlain},
        {"HBP", "hitByPitch", 4, 0, EditRule::kPlain},
        {"SB", "stolenBases", 2, 0, EditRule::kPlain},
        {"CS", "caughtStealing", 2, 0, EditRule::kPlain},
        {"GB", "groundBalls", 3, 0, EditRule::kBallsInPlayRate},
        {"GBP", "groundBallsPulled", 4, 0, EditRule::kGroundBallShare},
        {"GBO", "groundBallsOpposite", 4, 0, EditRule::kGroundBallShare},
        {"FBP", "flyBallsPulled", 4, 0, EditRule::kFlyBallShare},
        {"FBO", "flyBallsOpposite", 4, 0, EditRule::kFlyBallShare},
        {"PAB", "pinchAtBats", 4, 0, EditRule::kPlain},
        {"PH", "pinchHits", 4, 0, EditRule::kPlain},
        {"PHR", "pinchHomeRuns", 4, 0, EditRule::kPlain},
        {"GIDP", "groundedIntoDoublePlays", 4, 0, EditRule::kPlain},
        {"LATE&CLOSE", "lateCloseRating", 2, 12, EditRule::kPlain},
        {"SCOR POS", "scoringPositionRating", 2, 12, EditRule::kPlain},
        {"STREAK", "streak", 2, 12, EditRule::kPlain},
        {"DAY/NIGHT", "dayNight", 2, 12, EditRule::kPlain},
        {"HOME/AWAY", "homeAway", 2, 12, EditRule::kPlain},
        {"TURF/GRASS", "turfGrass", 2, 12, EditRule::kPlain},
    };
    // The order of the arguments differs from the order in Entry. GB, for example, becomes
    // {"groundBalls", 0, kWhole, 3, 0, kBallsInPlayRate}.
    for (const Entry& e : entries)
      p.cells.push_back(NumberCell(e.label, {e.field, 0, EditPart::kWhole, e.digits, e.limit, e.rule}));
    const char* months[6] = {"APR", "MAY", "JUN", "JUL", "AUG", "SEP"};
    // The label and the bit come from the same counter, so the order of the months decides which
    // bit a label steps: JUN goes with bit 2.
    for (uint8_t bit = 0; bit < 6; ++bit) p.cells.push_back(StepCell(months[bit], Stepper::kAvailability, bit));
    AddButtonsAndModes(p, kEditPitchingPage, kEditFieldingPage);
    AddTabs(p, kEditBattingPage);
    return p;
  }();
  return page;
}

}  // namespace

// The lambdas call Page() when they run, so registering the screen does not build the cells yet.
void RegisterEditBattingStatsPage() {
  DefineScreen(
      kEditBattingStatsScreen, [](ScreenLayout& layout) { LayOutEditorPage(Page(), layout); }, [] { EditorPageInit(Page()); },
      EditorPageCellText, EditorPageEvent);
}

}  // namespace vexo
