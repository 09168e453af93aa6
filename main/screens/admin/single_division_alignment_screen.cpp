/*
 * Sets up the alignment screen for leagues without divisions on top of the shared alignment code.
 * The kSingleDivision table describes this variant and is given to StartAlignment when the screen
 * opens, while events go straight to the shared AlignmentEvent. Only the cell text and the layout
 * are written here: the shared code fills the team cells, and this code adds the universe title,
 * the league names and the two button texts.
 */
#include "main/screens/admin/single_division_alignment_screen.h"

#include <span>

#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/screens/admin/alignment_screen.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/screen_layout.h"

namespace vexo {
namespace {

constexpr uint16_t kAlign3aPicture = 105;  // "align3a.cmp"
constexpr int kSlotTop = 298, kSlotPitch = 14, kSlotHeight = 13, kSlotWidth = 170;
// Left edges of the two leagues' columns, used for both the team slots and the name box above
// them.
constexpr int kLeagueLefts[2] = {118, 355};
constexpr int kListLeft = 209, kListTop = 90, kListPitch = 13, kListWidth = 210;

// The values are given by position, so their order must match the members of AlignmentScreen.
constexpr AlignmentScreen kSingleDivision{kSingleDivisionAlignmentScreen,
                                          kAlign3aPicture,
                                          AlignmentLayout::kSingleDivision,
                                          426,
                                          102,
                                          258,
                                          kSingleRestore,
                                          kThreeDivisionsButton,
                                          3,
                                          kShowDivisionalAlignment,
                                          {"EACH LEAGUE MUST HAVE LESS THAN", "EIGHT TEAMS TO CHANGE STRUCTURE",
                                           "PLEASE REMOVE TEAMS AND TRY AGAIN"}};

void SingleDivisionAlignmentInit() { StartAlignment(kSingleDivision); }

void SingleDivisionAlignmentCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  // Runs first for every control; the branches below then replace its text and attributes for the
  // controls that hold no team.
  AlignmentTeamCell(control, a, text);
  const std::span<char> out(text, kCellTextSize);
  // Without a loaded universe the title is not read, and the cell stays as AlignmentTeamCell left
  // it.
  if (control == kAlignedUniverseName && CurrentUniverse != nullptr) {
    a = CellAttributes{kTeamSlot, 0, 255, 1, 0};
    CopyFieldToCell(CurrentUniverse->universeTitle, text);
  } else if ((control == kFirstLeagueNameBox || control == kSecondLeagueNameBox) && FirstLeague != nullptr) {
    a = CellAttributes{kSubheadSlot, 0, 255, 1, 0};
    CopyFieldToCell((control == kFirstLeagueNameBox ? FirstLeague : SecondLeague)->leagueName, text);
  } else if (control == kSingleRestore || control == kThreeDivisionsButton) {
    a = CellAttributes{kMenuTitleSlot, 0, 255, 1, 0};
    CopyText(control == kSingleRestore ? "RESTORE" : "3 Division Leagues", out);
  }
  // Applies to the team cells as well, and turns "3 Division Leagues" into capitals.
  ToUpperCase(text);
}

void LayOutSingleDivisionAlignment(ScreenLayout& layout) {
  layout.Background(kAlign3aPicture);
  // The whole left column comes before the right one, ten slots each. Slot tops run from 298 to
  // 424, with one pixel between slots as the pitch is 14 and the height 13.
  for (int left : kLeagueLefts)
    for (int row = 0; row < 10; ++row) layout.Box(left, kSlotTop + kSlotPitch * row, kSlotWidth, kSlotHeight);
  for (uint32_t row = 0; row < kAlignmentListRows; ++row)
    layout.Row(kListLeft, kListTop + kListPitch * static_cast<int>(row), kListWidth, {}, kListPitch - 1);
  // The title box, the two buttons and the league name boxes are told apart by control number in
  // the cell text. They follow the slots and list rows in a fixed order, so moving one of these
  // calls would put texts and actions on the wrong boxes.
  layout.Box(kListLeft, 44, kListWidth, 18);
  layout.Button(20, 110, 170);
  for (int left : kLeagueLefts) layout.Box(left, 278, kSlotWidth, 15);
  layout.Button(20, 150, 170);
  // Centred over the list at x 314, which is 209 plus half of 210, and 8 above its first row.
  layout.Label(kListLeft + kListWidth / 2, kListTop - 8, "TEAMS OF THE UNIVERSE");
}

}  // namespace

void RegisterSingleDivisionAlignmentScreen() {
  DefineScreen(kSingleDivisionAlignmentScreen, LayOutSingleDivisionAlignment, SingleDivisionAlignmentInit,
               SingleDivisionAlignmentCellText, AlignmentEvent);
}

}  // namespace vexo
