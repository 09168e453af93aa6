/*
 * Shows one player on a set of pop-up pages, each a screen of its own described by one row of a
 * table. ShowPlayerCard puts the team and slot into globals, then keeps running pages for as long
 * as a page ends with the code of another page; any other code ends the card. An opening page
 * becomes `current`, and the shared text, click and redraw handlers read it to tell buttons, tabs,
 * situations and values apart by control number. FrontImage holds the screen beneath during the
 * whole run, and each page is drawn over a fresh copy of it.
 */
#include "main/screens/team/player_card.h"

#include <array>
#include <vector>

#include "main/data/screen_numbers.h"
#include "main/data/stats.h"
#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/screens/team/card_texts.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/portraits.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {

TeamRecord* PlayerPageTeam = nullptr;
uint8_t PlayerPageIndex = 0;
uint8_t PopupPictureIndex = 0;
// Reset when a card opens and then kept from page to page, so switching tabs does not change which
// copy is shown.
uint8_t CardShowsPlayingCopy = 0;
uint32_t BattingCardSituation = 0;
uint32_t PitchingCardSituation = 0;

namespace {

// Codes a page leaves with to show another page.
constexpr uint32_t kBattingPage1 = 257, kPitchingPage1 = 260, kFieldingPage = 263;
// LayOutPage lays two boxes before the identity boxes, so PORT, the second of those, is control 2
// + 1 = 3.
constexpr uint32_t kPortraitNumberCell = 3;
constexpr uint8_t kButtonFont = 4, kButtonColour = 82;

// One page: its screen and picture, where its buttons, tabs and situation labels start
// (0 none), the codes of its three buttons and tabs, and the labels of its value cells
// from cell 12 on (empty where cell 12 is the name header or for the buttons and tabs
// among the cells).
struct CardPage {
  int screen;
  uint8_t picture;
  // One past the last control number: with 53, DrawCells draws controls 0..52.
  uint32_t controls;
  // Left out of the value count in LayOutPage. It is cell 12 on five pages but follows the values
  // on the first two (46 and 42).
  uint32_t nameHeader;
  uint32_t firstButton;
  std::array<uint32_t, 3> buttonCodes;
  uint32_t firstTab;
  // The other tabs count up from this code: the third batting tab leaves with 257 + 2 = 259, which
  // RunPage turns into row 2 of the table.
  uint32_t firstTabCode;
  // The tab that stands for the page itself and stays highlighted; the batting statistics page is
  // second in its group, so 46 + 1 = 47.
  uint32_t ownTab;
  uint32_t firstSituation;
  // Indexed by control number minus 12, so a cell that is no value still needs its empty entry
  // when values follow it. The six blanks on the pitching statistics page cover controls 43..48
  // and bring VELOCITY to cell 49.
  std::vector<const char*> labels;
};

// The row order is tied to the page codes: row n is reached by code 257 + n. Being a
// function-local static, the table is built on first use, so `current` can be initialized from it
// and pointers into it stay valid.
const std::array<CardPage, 7>& Pages() {
  static const std::array<CardPage, 7> pages = {{
      {kBattingCardScreen, 72, 53, 46, 47, {kAccept, kPitchingPage1, kFieldingPage}, 50, 257, 50, 0,
       {"AVG", "SLG", "OBP", "AVG L", "SLG L", "OBP L", "AVG R", "SLG R", "OBP R", "AB", "H", "2B", "3B", "HR", "SO",
        "BB", "AB L", "H L", "2B L", "3B L", "HR L", "SO L", "BB L", "AB R", "H R", "2B R", "3B R", "HR R", "SO R",
        "BB R", "SPEED", "POWER", "BUNT", "CONTACT"}},
      {kBattingStatsCardScreen, 210, 49, 42, 43, {kAccept, kPitchingPage1, kFieldingPage}, 46, 257, 47, 0,
       {"APR", "MAY", "JUN", "JUL", "AUG", "SEP", "G", "R", "RBI", "SF", "SH", "IBB", "HBP", "SB", "CS", "GB", "GBP",
        "GBO", "FBP", "FBO", "PAB", "PH", "PHR", "GIDP", "LATE&CLOSE", "SCOR POS", "STREAK", "DAY/NIGHT",
        "HOME/AWAY", "TURF/GRASS"}},
      {kBattingSituationsCardScreen, 211, 43, 12, 23, {kAccept, kPitchingPage1, kFieldingPage}, 40, 257, 42, 26,
       {"", "AVG", "SLG", "OBP", "AB", "H", "2B", "3B", "HR", "SO", "BB"}},
      {kPitchingCardScreen, 73, 61, 12, 55, {kAccept, kBattingPage1, kFieldingPage}, 58, 260, 58, 0,
       {"", "ERA", "ER", "IP", "END", "PITCH 1", "PITCH 2", "PITCH 3", "PITCH 4", "QUAL 1", "QUAL 2", "QUAL 3",
        "QUAL 4", "AVG", "SLG", "OBP", "AVG L", "SLG L", "OBP L", "AVG R", "SLG R", "OBP R", "BF", "H", "2B", "3B",
        "HR", "SO", "BB", "BF L", "H L", "2B L", "3B L", "HR L", "SO L", "BB L", "BF R", "H R", "2B R", "3B R",
        "HR R", "SO R", "BB R"}},
      {kPitchingStatsCardScreen, 213, 51, 12, 43, {kAccept, kBattingPage1, kFieldingPage}, 46, 260, 47, 0,
       {"", "G", "W", "L", "CG", "GS", "SHO", "SAVES", "R", "WP", "HB", "IDP", "IGB", "IGBP", "IGBO", "IFBP",
        "IFBO", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "LATE/CLOSE", "SCOR POS", "STREAK", "DAY/NIGHT",
        "HOME/AWAY", "TURF/GRASS", "PICKOFF", "HOLD", "", "", "", "", "", "", "VELOCITY", "CONTROL"}},
      {kPitchingSituationsCardScreen, 214, 43, 12, 23, {kAccept, kBattingPage1, kFieldingPage}, 40, 260, 42, 26,
       {"", "AVG", "SLG", "OBP", "BF", "H", "2B", "3B", "HR", "BB", "SO"}},
      {kFieldingCardScreen, 74, 38, 12, 35, {kAccept, kBattingPage1, kPitchingPage1}, 0, 0, 0, 0,
       {"", "PO", "A", "E", "DP", "PB", "CS", "PO 1", "A 1", "E 1", "DP 1", "PB 1", "CS 1", "FPCT 1", "PO 2", "A 2",
        "E 2", "DP 2", "PB 2", "CS 2", "FPCT 2", "ARM", "RANGE"}},
  }};
  return pages;
}

// The page whose handlers run.
const CardPage* current = &Pages()[0];

bool IsButton(const CardPage& page, uint32_t c) { return c >= page.firstButton && c < page.firstButton + 3; }
// Without the test for 0, a page that has no tabs, such as the fielding page, would take its cells
// 0..2 for tabs.
bool IsTab(const CardPage& page, uint32_t c) { return page.firstTab != 0 && c >= page.firstTab && c < page.firstTab + 3; }
bool IsSituation(const CardPage& page, uint32_t c) {
  return page.firstSituation != 0 && c >= page.firstSituation && c < page.firstSituation + kCardSituations;
}
// Only the batting situations page uses the batting variable. The other pages get the pitching
// one, even those without situation labels, because CardPageCellText passes a situation for every
// value cell.
uint32_t& Situation(const CardPage& page) {
  return page.screen == kBattingSituationsCardScreen ? BattingCardSituation : PitchingCardSituation;
}

// A page opened without a team (as the screen pictures are taken) shows a blank record.
const PlayerRecord& ShownPlayer() {
  static const PlayerRecord kBlank{};
  if (PlayerPageTeam == nullptr) return kBlank;
  const TeamRecord& team = *PlayerPageTeam;
  const PlayerBlock* block = CardShowsPlayingCopy == 1 ? &team.blocks[kPlayingBlock] : SelectStatsBlock(team, StatisticsView);
  // SelectStatsBlock can come back empty-handed for the chosen view; the historical block is shown
  // then.
  if (block == nullptr) block = &team.historicalBlock();
  return block->players[PlayerPageIndex < kPlayersPerBlock ? PlayerPageIndex : 0];
}

// Has to run after the plain drawing of all controls, which would otherwise paint over the
// highlights. Situation 3 on a page whose labels start at 26 highlights control 29.
void DrawMarks() {
  if (current->firstTab != 0) DrawControlHighlighted(current->ownTab);
  if (current->firstSituation != 0) DrawControlHighlighted(current->firstSituation + Situation(*current));
}

void DrawCells() {
  for (uint32_t c = 0; c < current->controls; ++c) DrawControl(c);
  DrawMarks();
  PresentRequestFlag = true;
}

void DrawPage() {
  DrawPopupImage(current->picture);
  DrawCells();
  if (PlayerPageTeam != nullptr) {
    // The portrait number is read from the historical block whatever copy or view the cells show,
    // so DrawCells alone is enough when either changes.
    const PlayerRecord& historical = PlayerPageTeam->historicalBlock().players[PlayerPageIndex % kPlayersPerBlock];
    DrawPortraitDuplicate(historical.portraitNumber.get(), 42, 34);
  }
  DrawMenuBar(ActiveMenuBar);
}

void CardInit(const CardPage& page) {
  // Set before anything is drawn, since DrawPage and the cell text handler find their page through
  // this pointer.
  current = &page;
  if (page.firstSituation != 0) Situation(page) = 0;
  SetOptMenuMasks({kOptNoPlayerInfo, kOptNoTeamChange});
  DrawPage();
  // ClickOnShownPage ignores a click while this value stands, so a control number left over from
  // the previous page cannot act on this one.
  CurrentControlIndex = kNoControl;
}

// After the print box: the saved screen beneath and the page again.
void RestorePage() {
  CopyBytes(ScreenImage, FrontImage, kImageBytes);
  DrawPage();
  PresentScreenImage(0);
}

// Redraws the cells only: ShownPlayer looks up the block again on each call, so the new statistics
// view shows up without repainting picture or portrait.
void ViewChanged() {
  DrawCells();
  PresentScreenImage(0);
}

const char* ButtonName(uint32_t code) {
  switch (code) {
    case kAccept: return "DONE";
    case kBattingPage1: return "BATTING";
    case kPitchingPage1: return "PITCHING";
    default: return "FIELDING";
  }
}

// Buttons and situation labels get fixed texts and attributes; everything else goes through
// CardCellText, which also decides font and alignment. The order of the tests matters, because
// whatever is not caught earlier is treated as a player value.
void CardPageCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  const CardPage& page = *current;
  a = CellAttributes{kButtonFont, kButtonColour, 0, 1, 0};
  const std::span<char> out(text, kCellTextSize);
  if (IsButton(page, control)) {
    if (page.screen == kPitchingStatsCardScreen) a.fontSlot = 7;
    CopyText(ButtonName(page.buttonCodes[control - page.firstButton]), out);
    return;
  }
  // Tabs keep the default attributes and no text is written for them here.
  if (IsTab(page, control)) return;
  if (IsSituation(page, control)) {
    a.fontSlot = 7;
    a.colour = 0;
    CopyText(CardSituationName(static_cast<int>(control - page.firstSituation)), out);
    return;
  }
  const int situation = static_cast<int>(Situation(page));
  const CardCell cell = CardCellText(page.screen, control, ShownPlayer(), situation);
  a = CellAttributes{cell.font, 0, 255, cell.alignment, cell.alignment};
  CopyText(cell.text.c_str(), out);
  ToUpperCase(text);
}

// Presents the highlight at once, so it is seen before the returned code makes the page give way.
uint32_t Press(uint32_t control, uint32_t code) {
  DrawControlHighlighted(control);
  PresentScreenImage(0);
  return code;
}

uint32_t Click(const CardPage& page, uint32_t control) {
  if (control == kPortraitNumberCell) {
    // Flips between 1, the playing copy, and 0, the block of the statistics view.
    CardShowsPlayingCopy ^= 1;
    DrawCells();
    return kKeepScreen;
  }
  if (IsButton(page, control)) return Press(control, page.buttonCodes[control - page.firstButton]);
  if (IsTab(page, control)) {
    if (control == page.ownTab) {
      DrawControlHighlighted(control);
      return kKeepScreen;
    }
    // The highlight moves to the new tab before the page is left, and the control index is cleared
    // so that the click is not carried along.
    DrawControl(page.ownTab);
    DrawControlHighlighted(control);
    CurrentControlIndex = kNoControl;
    return page.firstTabCode + (control - page.firstTab);
  }
  if (IsSituation(page, control)) {
    Situation(page) = control - page.firstSituation;
    DrawCells();
  }
  return kKeepScreen;
}

// Handlers receive a control number but no page, so the page is taken from `current`.
uint32_t ClickOnShownPage(uint32_t control) { return control == kNoControl ? kKeepScreen : Click(*current, control); }

uint32_t CardEvent(uint32_t code) {
  const CardPage& page = *current;
  const ScreenChrome chrome{.screen = page.screen, .restore = RestorePage, .viewChanged = ViewChanged,
                            .helpTopic = kNoHelp};
  return DispatchScreenEvent(chrome, {.click = ClickOnShownPage}, code);
}

// Identity cells over the portrait's right, the value cells in columns of labelled boxes
// (two beside the situation labels), the buttons along the foot, the tabs at the
// top right.
void LayOutPage(const CardPage& page, ScreenLayout& layout) {
  layout.PopupPicture(page.picture);
  // These two boxes and the ten identity boxes take controls 0..11, which is why the loops below
  // start at 12. The boxes must be laid in the order of the control numbers in Pages().
  layout.Box(270, 62, 150, 13).Box(170, 62, 95, 13);
  constexpr const char* kIdentity[10] = {"NO", "PORT", "YEAR", "AGE", "EXP", "BATS", "THRW", "", "POS", "POS2"};
  for (int k = 0; k < 10; ++k) {
    layout.Box(170 + 44 * k, 110, 40, 13);
    if (kIdentity[k][0] != 0) layout.Label(190 + 44 * k, 100, kIdentity[k]);
  }
  const int columns = page.firstSituation != 0 ? 2 : 3;
  int values = 0;
  for (uint32_t c = 12; c < page.controls; ++c) {
    values += !IsButton(page, c) && !IsTab(page, c) && !IsSituation(page, c) && c != page.nameHeader;
  }
  // Rounded up so that no value falls outside the columns: the 34 values of the first batting page
  // in 3 columns need (34 + 2) / 3 = 12 rows.
  const int rows = (values + columns - 1) / columns;
  int value = 0;
  for (uint32_t c = 12; c < page.controls; ++c) {
    if (IsButton(page, c)) {
      layout.Button(120 + 150 * static_cast<int>(c - page.firstButton), 445, 110, 2, 15);
    } else if (IsTab(page, c)) {
      layout.Box(470 + 50 * static_cast<int>(c - page.firstTab), 42, 44, 18, kBoxRestore, kBoxBlue);
    } else if (IsSituation(page, c)) {
      layout.Box(470, 185 + 16 * static_cast<int>(c - page.firstSituation), 120, 14, kBoxRestore, kBoxBlue);
    } else if (c == page.nameHeader) {
      layout.Box(170, 40, 290, 18);
    } else {
      // Columns fill downwards first. With 12 rows, value 13 lands in column 1, row 1, at x = 225
      // and y = 201.
      const int x = 20 + 205 * (value / rows), y = 185 + 16 * (value % rows);
      layout.Box(x + 125, y, 75, 14);
      if (c - 12 < page.labels.size()) layout.LabelUpTo(x + 120, y + 7, page.labels[c - 12]);
      ++value;
    }
  }
}

// With the index as a template argument the lambdas reach their page without capturing anything.
template <int kIndex>
void RegisterPage() {
  const CardPage& page = Pages()[kIndex];
  DefineScreen(
      page.screen, [](ScreenLayout& layout) { LayOutPage(Pages()[kIndex], layout); }, [] { CardInit(Pages()[kIndex]); },
      CardPageCellText, CardEvent);
}

// Opens the page of `code` (257..263) and returns its result.
uint32_t RunPage(uint32_t code) {
  // The code is not checked here; the loop in ShowPlayerCard admits only 257..263.
  const CardPage& page = Pages()[code - kBattingPage1];
  PopupPictureIndex = page.picture;
  return RunScreen(page.screen);
}

}  // namespace

uint32_t ShowPlayerCard(TeamRecord& team, uint8_t slot) {
  CardShowsPlayingCopy = 0;
  // The view can be changed while the card is open, so it is kept here and put back at the end.
  const uint8_t view = StatisticsView;
  PlayerPageTeam = &team;
  PlayerPageIndex = slot;
  const bool pitcher = team.historicalBlock().players[slot % kPlayersPerBlock].position1 == kPitcher;
  uint32_t code = pitcher ? kPitchingPage1 : kBattingPage1;
  // The caller's picture must be saved before the first page draws; the loop copies it back ahead
  // of each page, so no page shows through the next.
  CopyBytes(FrontImage, ScreenImage, kImageBytes);
  while (code >= kBattingPage1 && code <= kFieldingPage) {
    CopyBytes(ScreenImage, FrontImage, kImageBytes);
    code = RunPage(code);
  }
  StatisticsView = view;
  // DONE becomes "keep the screen" for the caller, while a menu code passes through unchanged.
  return code == kAccept ? kKeepScreen : code;
}

void RegisterPlayerCardPages() {
  RegisterPage<0>();
  RegisterPage<1>();
  RegisterPage<2>();
  RegisterPage<3>();
  RegisterPage<4>();
  RegisterPage<5>();
  RegisterPage<6>();
}

}  // namespace vexo
