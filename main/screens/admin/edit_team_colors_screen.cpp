/*
 * Lets the user pick a team from a scrolling list and give it two colour schemes by clicking
 * swatches, with a uniform preview that follows the choice. Edits go to a working copy in State,
 * which is written back to the team cache when another team is chosen or the screen is left. State
 * lives from init until the screen is left, and the event and text handlers do nothing useful
 * without it. The colour boxes get their colour by reading pixels of the drawn swatches, so the
 * swatches must be on the screen image first.
 */
#include "main/screens/admin/edit_team_colors_screen.h"

#include <memory>
#include <span>
#include <vector>

#include "main/data/colour_presets.h"
#include "main/data/league.h"
#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/frontend/session.h"
#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/screens/admin/uniform_preview.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/widget_drawing.h"

namespace vexo {
namespace {

constexpr uint16_t kBatterViewPicture = 69;   // "editcolo.cmp"
constexpr uint16_t kPitcherViewPicture = 78;  // "editcol2.cmp"
// These numbers are the order in which LayOutEditTeamColors adds its controls: two colour boxes (0
// and 1), two rows of 20 swatches (2 to 41), twelve list rows (42 to 53), then the team name and
// two buttons. Layout and numbers must change together.
constexpr uint32_t kFirstSwatchA = 2, kFirstSwatchB = 22, kFirstRow = 42, kRows = 12;
constexpr uint32_t kTeamName = 54, kRestore = 55, kViewButton = 56;
constexpr int kSwatchLeft = 42, kSwatchPitch = 28, kSwatchTopA = 360, kSwatchTopB = 409, kSwatchWidth = 24,
              kSwatchHeight = 18, kColourBoxSize = 24;
// Utilities > "Edit Team Colors": the help leaves with it, so the screen starts afresh.
constexpr uint32_t kEditTeamColorsCode = 0x42;

// team is the copy being edited and backup the same team as it was when chosen, which RestoreTeam
// puts back. slots holds cache slot numbers, so a list entry must go through it to reach a team.
struct ColoursState {
  TeamRecord team{}, backup{};
  bool teamShown = false;
  std::vector<int> slots;
  int view = 0;  // 0 batter view, 1 pitcher view
  PreviewPalette palette{};
  bool paletteRead = false;  // no palette, no preview
  uint16_t boxA = 0, boxB = 0;
  ListScrollState scroll;
};
// Made in init and freed in Leave. The helpers below use it without a check, so they may run only
// between those two.
std::unique_ptr<ColoursState> State;

uint16_t Picture() { return State->view == 0 ? kBatterViewPicture : kPitcherViewPicture; }

// The list object is made anew for each use. The scroll position survives because it is kept in
// State.
ScrollList List() {
  return ScrollList(VerticalBar(120, 251, 186), kFirstRow, kRows, static_cast<uint32_t>(State->slots.size()),
                    State->scroll);
}

// The cache slots whose league names a team, first league first.
std::vector<int> ListLeagueTeamSlots() {
  std::vector<int> slots;
  if (CurrentUniverse == nullptr) return slots;
  for (int j = 0; j < kTeamCacheSlots; ++j) {
    // The cache holds the first league's teams and then the second's, so slot kTeamsPerLeague + 3
    // is entry 3 of the second league. An empty file stem marks an entry without a team.
    const LeagueRecord& league = j < kTeamsPerLeague ? *FirstLeague : *SecondLeague;
    if (league.teamFileStems[j % kTeamsPerLeague][0] != 0) slots.push_back(j);
  }
  return slots;
}

// The swatches in the picture's swatch rows: each scheme's middle shade.
void DrawSwatches() {
  for (int n = 0; n < kColourSchemeCount; ++n) {
    // A shade takes three bytes, so this is the third shade of a first-set scheme. The second set
    // starts after all the first-set schemes, and its second shade is used. Shifting left by 2
    // multiplies a component by 4, so 63 becomes 252.
    const uint8_t* a = &ColourPresetTable[n * kColourSetASize + 2 * 3];
    const uint8_t* b = &ColourPresetTable[kColourSchemeCount * kColourSetASize + n * kColourSetBSize + 1 * 3];
    FillRect(kSwatchLeft + kSwatchPitch * n, kSwatchTopA, kSwatchWidth, kSwatchHeight,
             PackRgbColour(a[0] << 2, a[1] << 2, a[2] << 2));
    FillRect(kSwatchLeft + kSwatchPitch * n, kSwatchTopB, kSwatchWidth, kSwatchHeight,
             PackRgbColour(b[0] << 2, b[1] << 2, b[2] << 2));
  }
}

void DrawColourBoxes() {
  FillRect(70, 303, kColourBoxSize, kColourBoxSize, State->boxA);
  FillRect(98, 303, kColourBoxSize, kColourBoxSize, State->boxB);
}

// Reads from the screen image, so DrawSwatches must have run before. The 20 moves the second
// scheme's number on to the second row of swatches.
void TakeBoxColours() {
  State->boxA = ReadSwatchColour(FindColourSchemeA(State->team.header));
  State->boxB = ReadSwatchColour(20 + FindColourSchemeB(State->team.header));
}

// The request to present is made even if no preview can be drawn, as callers have just drawn the
// colour boxes too.
void DrawPreview() {
  if (State->teamShown && State->paletteRead) DrawUniformPreview(State->team.header, State->palette);
  PresentRequestFlag = true;
}

// The order matters: the box colours are picked up from the swatches, and the boxes are then
// filled with them.
void DrawOwn() {
  List().Draw();
  DrawSwatches();
  TakeBoxColours();
  DrawColourBoxes();
  DrawPreview();
}

void Redraw(int mode) {
  RedrawScreen(kEditTeamColorsScreen, mode, Picture(), DrawOwn);
  PresentScreenImage(0);
}

void RedrawAfterHelp() { Redraw(kRedrawReload); }
void RedrawAfterPrint() { Redraw(kRedrawRestore); }

constexpr ScreenChrome kChrome{kEditTeamColorsScreen, RedrawAfterHelp, RedrawAfterPrint};

void EditTeamColorsInit() {
  CurrentControlIndex = kNoControl;
  SetOptMenuMask(kOptMusicOnly);
  State = std::make_unique<ColoursState>();
  State->slots = ListLeagueTeamSlots();
  // With an empty list or a failed copy teamShown stays false, and swatch clicks, the preview and
  // storing are then skipped.
  if (!State->slots.empty() && CopyTeamFromCache(State->slots.front(), State->team) == 1) {
    State->backup = State->team;
    State->teamShown = true;
  }
  State->paletteRead = LoadPreviewPalette(State->palette);
  DrawScreenFrame(DrawOwn);
}

void EditTeamColorsCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0};
  const std::span<char> out(text, kCellTextSize);
  if (!State) return;
  // Rows past the end of the list get no text. The entry is the row's offset plus the first shown
  // entry: control 45 with firstShown 5 is entry 8.
  if (control >= kFirstRow && control < kFirstRow + kRows) {
    const uint32_t entry = State->scroll.firstShown + control - kFirstRow;
    if (entry < State->slots.size())
      if (const TeamRecord* team = CachedTeam(State->slots[entry])) CopyFieldToCell(team->header.teamName, text);
  } else if (control == kTeamName) {
    a.fontSlot = kTeamSlot;
    if (State->teamShown) CopyFieldToCell(State->team.header.teamName, text);
  } else if (control == kRestore || control == kViewButton) {
    a = CellAttributes{kMenuTitleSlot, 0, 255, 1, 0};
    // The button names the view it leads to, not the one on screen.
    CopyText(control == kRestore ? "RESTORE" : State->view == 0 ? "PITCHER VIEW" : "BATTER VIEW", out);
  } else {
    a.fontSlot = 255;  // boxes and swatches are colours, not texts
  }
  ToUpperCase(text);
}

// Changes the working copy and marks the cache as changed, but the team is stored later. Both rows
// are read with kFirstSwatchA as base, since ReadSwatchColour counts through the two: control 25
// is swatch 23, and scheme 25 - 22 = 3 of the second set.
uint32_t ChooseScheme(uint32_t control) {
  if (!State->teamShown) return kKeepScreen;
  if (control < kFirstSwatchB) {
    State->boxA = ReadSwatchColour(static_cast<int>(control - kFirstSwatchA));
    ApplyColourPresetA(State->team.header, static_cast<int>(control - kFirstSwatchA));
  } else {
    State->boxB = ReadSwatchColour(static_cast<int>(control - kFirstSwatchA));
    ApplyColourPresetB(State->team.header, static_cast<int>(control - kFirstSwatchB));
  }
  DrawColourBoxes();
  DrawPreview();
  TeamCache.changed = true;
  return kKeepScreen;
}

void StoreShownTeam() {
  if (State->teamShown && State->team.header.fileStem[0] != 0) StoreTeamInCache(State->team);
}

uint32_t ChooseTeam(uint32_t row) {
  const uint32_t entry = State->scroll.firstShown + row - kFirstRow;
  if (entry >= State->slots.size()) return kKeepScreen;
  DrawControlHighlighted(row);
  // Must come before the copy below, which overwrites the working copy and would lose the edits.
  // The new copy also becomes the backup, so RestoreTeam can't go back beyond this click.
  StoreShownTeam();
  if (CopyTeamFromCache(State->slots[entry], State->team) == 1) {
    State->backup = State->team;
    State->teamShown = true;
  }
  TakeBoxColours();
  DrawColourBoxes();
  DrawControl(kTeamName);
  DrawPreview();
  return kKeepScreen;
}

uint32_t RestoreTeam() {
  State->team = State->backup;
  Redraw(kRedrawRestore);
  return kKeepScreen;
}

uint32_t SwitchView() {
  // Set before the redraw, because Picture() picks the background from it. The background changes,
  // hence the reload.
  State->view = 1 - State->view;
  Redraw(kRedrawReload);
  return kKeepScreen;
}

// Help leaves with the screen's own menu code, so it is opened afresh.
uint32_t HelpAndStartAgain() {
  const uint32_t result = ShowScreenHelp(kChrome);
  // Turning kKeepScreen into the screen's own code makes Leave store the team and free State
  // before the screen is opened again.
  return result == kKeepScreen ? kEditTeamColorsCode : result;
}

uint32_t Leave(uint32_t code) {
  if (code == kKeepScreen) return code;
  // Storing needs State, so it comes before the reset, and the user's team is reloaded after the
  // edited team has been stored.
  StoreShownTeam();
  State.reset();
  ReloadUserTeam();
  return code;
}

uint32_t MenuResult(uint32_t code) {
  const uint32_t result = OpenMenuBar(code);
  if (result == kCommandHelp) return HelpAndStartAgain();
  // These commands are swallowed and the screen stays. The test needs their codes to form one
  // unbroken range.
  if (result >= kCommandPlayerInfo && result <= kCommandSelectTeam) return kKeepScreen;
  return result;
}

uint32_t EditTeamColorsEvent(uint32_t code) {
  if (!State) return kKeepScreen;
  if (code == kEventButtonHeld) {
    // A held button on the menu bar opens the menu. Elsewhere it can only scroll the list, and the
    // other controls wait for a click. State may be gone once Leave returns, so its result is
    // returned at once.
    if (HitTestMenuBar(ActiveMenuBar) != 0) return Leave(MenuResult(code));
    if (List().HitTest()) List().Apply(CurrentControlIndex, true);
    return kKeepScreen;
  }
  if (code == kEventEscape) return Leave(MenuResult(code));
  if (code == kCommandHelp) return Leave(HelpAndStartAgain());
  if (code != kEventClick) return kKeepScreen;
  const uint32_t control = CurrentControlIndex;
  if (IsVerticalScrollCode(control)) {
    List().Apply(control, true);
    return kKeepScreen;
  }
  if (control >= kFirstSwatchA && control < kFirstRow) return ChooseScheme(control);
  if (control >= kFirstRow && control < kFirstRow + kRows) return ChooseTeam(control);
  if (control == kRestore) return RestoreTeam();
  if (control == kViewButton) return SwitchView();
  return kKeepScreen;
}

// The order of the calls gives the controls their numbers, which the constants at the top repeat.
void LayOutEditTeamColors(ScreenLayout& layout) {
  layout.Background(kBatterViewPicture).ViewPicture(kPitcherViewPicture);
  layout.Box(70, 303, kColourBoxSize, kColourBoxSize).Bare();
  layout.Box(98, 303, kColourBoxSize, kColourBoxSize).Bare();
  for (int top : {kSwatchTopA, kSwatchTopB})
    for (int n = 0; n < kColourSchemeCount; ++n)
      layout.Box(kSwatchLeft + kSwatchPitch * n, top, kSwatchWidth, kSwatchHeight).Bare();
  for (uint32_t k = 0; k < kRows; ++k) layout.Row(39, 107 + 14 * static_cast<int>(k), 140, {});
  layout.Box(405, 45, 200, 16);
  layout.Button(120, 451, 120).Button(400, 451, 120);
  layout.LabelFrom(42, 292, "COLORS");
  layout.LabelFrom(42, 349, "FIRST COLOR SCHEME");
  layout.LabelFrom(42, 398, "SECOND COLOR SCHEME");
  layout.Label(109, 92, "TEAMS");
}

}  // namespace

// Samples the middle of a swatch, 12 pixels right of its left edge and 9 below its top. Swatch 23
// is n = 3 in the second row, so x = 54 + 28 * 3 = 138 and y = 418.
uint16_t ReadSwatchColour(int swatch) {
  const int n = swatch % kColourSchemeCount;
  return ReadPixel(ScreenImage, 54 + kSwatchPitch * n, swatch < kColourSchemeCount ? 369 : 418, kImageWidth);
}

void RegisterEditTeamColorsScreen() {
  DefineScreen(kEditTeamColorsScreen, LayOutEditTeamColors, EditTeamColorsInit, EditTeamColorsCellText,
               EditTeamColorsEvent);
}

}  // namespace vexo
