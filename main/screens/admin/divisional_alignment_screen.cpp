/*
 * Describes the three-division screen to the shared alignment code and adds the switch between the
 * two leagues. The handlers deal with the league name, the buttons and OTHER LEAGUE themselves and
 * leave the rest to StartAlignment, AlignmentTeamCell and AlignmentEvent. The league on view is
 * held twice, in ShownAlignmentView for this screen and in ShownLeague for the others, and both
 * are set together.
 */
#include "main/screens/admin/divisional_alignment_screen.h"

#include <span>

#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/platform/images.h"
#include "main/screens/admin/alignment_screen.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/shown_league.h"

namespace vexo {
namespace {

constexpr uint16_t kAlign3Picture = 42;  // "align3.cmp"
constexpr int kSlotTop = 298, kSlotPitch = 14, kSlotHeight = 13, kSlotWidth = 160;
constexpr int kColumnLefts[3] = {29, 240, 451};
constexpr int kListLeft = 209, kListTop = 96, kListPitch = 12, kListWidth = 210;

// The values follow the member order of AlignmentScreen: the scroll bar at x 426 from y 110 to
// 254, the RESTORE and conversion controls, the target 1, the code for the single-division screen
// and the refusal's lines. StartAlignment keeps a pointer to this object, which its static storage
// makes valid for the whole run.
constexpr AlignmentScreen kDivisional{kDivisionalAlignmentScreen,
                                      kAlign3Picture,
                                      AlignmentLayout::kThreeDivisions,
                                      426,
                                      110,
                                      254,
                                      kDivisionRestore,
                                      kOneDivisionButton,
                                      1,
                                      kShowSingleDivisionAlignment,
                                      {"EACH LEAGUE MUST HAVE NO TEAMS", "IN THE WEST OR CENTRAL DIVISIONS",
                                       "PLEASE REMOVE TEAMS AND TRY AGAIN"}};

// The screen opens on the first league; OTHER LEAGUE moves the league the league
// screens show with it.
void DivisionalAlignmentInit() {
  // Both must be set before StartAlignment, which draws the slots at once.
  ShownLeague = 0;
  ShownAlignmentView.shownLeague = 0;
  StartAlignment(kDivisional);
}

void DivisionalAlignmentCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  // Has to come first: it sets the attributes and an empty text for controls that are neither
  // slots nor list rows, and the branches below then replace these for the league name and the
  // buttons.
  AlignmentTeamCell(control, a, text);
  const std::span<char> out(text, kCellTextSize);
  if (control == kShownLeagueName) {
    a = CellAttributes{kTeamSlot, 0, 255, 1, 0};
    const LeagueRecord* league = ShownAlignmentView.shownLeague == 0 ? FirstLeague : SecondLeague;
    // Without a league record the name stays empty.
    if (league != nullptr) CopyFieldToCell(league->leagueName, text);
  } else if (control == kOtherLeagueButton || control == kDivisionRestore || control == kOneDivisionButton) {
    a = CellAttributes{kMenuTitleSlot, 0, 255, 1, 0};
    CopyText(control == kOtherLeagueButton ? "OTHER LEAGUE" : control == kDivisionRestore ? "RESTORE" : "1 DIVISION ONLY",
             out);
  }
  ToUpperCase(text);
}

uint32_t DivisionalAlignmentEvent(uint32_t code) {
  if (code == kEventClick && CurrentControlIndex == kOtherLeagueButton) {
    // Flips between 0 and 1. Only the view changes, so edits made to the league just left are kept
    // and nothing is stored.
    ShownAlignmentView.shownLeague ^= 1;
    ShownLeague = ShownAlignmentView.shownLeague;
    RedrawAlignment();
    return kKeepScreen;
  }
  return AlignmentEvent(code);
}

void LayOutDivisionalAlignment(ScreenLayout& layout) {
  layout.Background(kAlign3Picture);
  // The slots are laid out column by column, eight to a division, so the first 24 controls run
  // down West, then Central, then East. The last slot of a column stands at 298 + 14 * 7 = 396.
  for (int left : kColumnLefts)
    for (int row = 0; row < 8; ++row) layout.Box(left, kSlotTop + kSlotPitch * row, kSlotWidth, kSlotHeight);
  // Each row is 11 high at a pitch of 12, which leaves a one-pixel gap between rows.
  for (uint32_t row = 0; row < kAlignmentListRows; ++row)
    layout.Row(kListLeft, kListTop + kListPitch * static_cast<int>(row), kListWidth, {}, kListPitch - 1);
  layout.Button(30, 110, 150);
  layout.Box(451, 110, 160, 18);
  layout.Button(30, 150, 150).Button(30, 190, 150);
  const char* divisions[3] = {"WEST", "CENTRAL", "EAST"};
  // Centred over its column: Central starts at 240 and is 160 wide, so its label stands at 320.
  for (int d = 0; d < 3; ++d) layout.Label(kColumnLefts[d] + kSlotWidth / 2, kSlotTop - 14, divisions[d]);
  layout.Label(kListLeft + kListWidth / 2, kListTop - 14, "TEAMS OF THE UNIVERSE");
}

}  // namespace

void RegisterDivisionalAlignmentScreen() {
  DefineScreen(kDivisionalAlignmentScreen, LayOutDivisionalAlignment, DivisionalAlignmentInit,
               DivisionalAlignmentCellText, DivisionalAlignmentEvent);
}

}  // namespace vexo
