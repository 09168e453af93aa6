/*
 * Shows a team's strategy tendencies as four slider rows over a scrolling list and writes each
 * change straight into the WorkingTeam. Row number plus scroll.firstShown picks the tendency, so
 * texts, bars, knobs and hit tests agree because they share that one position. Press drags a knob
 * or works the scroll bar; Click moves a value by one or restores the team. Both redraw only the
 * rows, while entry and a team change go through Rebuild. The restore copy is taken on entry,
 * before any edit.
 */
#include "main/screens/team/manager_profile_screen.h"

#include <cstdio>
#include <cstring>

#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/window.h"
#include "main/screens/team/team_edit_session.h"
#include "main/screens/team/manager_tendencies.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/text_format.h"
#include "main/ui/widget_art.h"
#include "main/ui/widget_drawing.h"

namespace vexo {
namespace {

// The team as it was on entry or at the last team change, for RESTORE.
TeamRestoreCopy restoreCopy;

constexpr uint16_t kPicture = 59;  // "profile.cmp"
constexpr int kRows = 4, kRowStep = 86;
constexpr int kBarLeft = kTendencyTrackLeft;

ListScrollState scroll;
uint8_t noHighlight = kNoControl;

// Built anew for each call; the position that must last between events lives in `scroll`.
ScrollList Scroll() {
  return {VerticalBar(94, 406, 539), 0, kRows, kTendencyCount, scroll.firstShown, scroll.thumbPercent, noHighlight};
}

// Returns a reference into the team, so an assignment edits it at once. There is no range check:
// with fifteen tendencies firstShown may be at most 11, as 11 + 3 = 14 is the last.
uint8_t& Tendency(int row) { return WorkingTeam->header.managerSettings[scroll.firstShown + row]; }
int CapWidth() { return WidgetArt[kSliderLeftEnd].Width(); }

// BlendPicture also gets the entry after `picture`, so each pair must stay adjacent in WidgetArt.
void Blend(WidgetPicture picture, int x, int y) {
  BlendPicture(WidgetArt[picture], WidgetArt[picture + 1], x, y);
}

// The strip is restored first, or a shortened bar would leave old tiles behind. Value 50 gives 46
// units, 0 to 45, and the end cap is chosen by unit 46, a plain one.
void DrawTendencyBar(int row) {
  const int y = TendencyRowTop(row);
  RestoreRect(kBarLeft, y, 320, 25);
  int x = kBarLeft;
  Blend(kSliderLeftEnd, x, y);
  x += CapWidth();
  const int units = TendencyBarUnits(Tendency(row));
  for (int unit = 0; unit < units; ++unit) {
    switch (TendencyUnitTile(unit)) {
      case TendencyTile::kTenTick: Blend(kSliderLarge, x, y + 1); x += WidgetArt[kSliderLarge].Width(); break;
      case TendencyTile::kFiveTick: Blend(kSliderMiddle, x, y); x += WidgetArt[kSliderMiddle].Width(); break;
      case TendencyTile::kPlain: Blend(kSliderSmall, x, y); x += WidgetArt[kSliderSmall].Width(); break;
    }
  }
  // The end cap overlaps the last three columns drawn; at value 0 those belong to the left cap.
  x -= 3;
  switch (TendencyUnitTile(units)) {
    case TendencyTile::kPlain: Blend(kSliderEndSmall, x, y - 1); break;
    case TendencyTile::kFiveTick: Blend(kSliderEndMiddle, x, y); break;
    case TendencyTile::kTenTick: Blend(kSliderEndLarge, x, y); break;
  }
}

void DrawTendencyKnob(int row) { Blend(kSliderPointer, TendencyKnobX(Tendency(row)), TendencyRowTop(row) + 1); }

bool HitTestTendencyKnob(int row) {
  // The target is centred 4 columns right of the knob's x, with exclusive bounds: a knob at 200 is
  // hit from 198 to 210.
  const int c = TendencyKnobX(Tendency(row)) + 4;
  const int top = TendencyRowTop(row);
  return c - 7 < PointerX && PointerX < c + 7 && top < PointerY && PointerY < top + 16;
}

// Leaves the knob out. DrawRowWithKnob adds it afterwards, on top of the bar; during a drag only
// the bar shows the value.
void DrawRow(int row) {
  DrawTendencyBar(row);
  for (uint32_t cell = 0; cell < kProfileRowCells; ++cell) DrawControl(kProfileRowCells * row + cell);
}

void DrawRowWithKnob(int row) {
  DrawRow(row);
  DrawTendencyKnob(row);
  PresentScreenImage(0);
}

void DrawRows() {
  for (int row = 0; row < kRows; ++row) DrawTendencyBar(row);
  for (uint32_t control = 0; control <= kProfileTitle; ++control) DrawControl(control);
  for (int row = 0; row < kRows; ++row) DrawTendencyKnob(row);
}

void SetMenuMasks() {
  SetManagerMenuMask(kAllEntries);
  // Only "Select New Team(s)...F6" and "Music On/Off...F7".
  SetOptMenuMask(static_cast<uint16_t>(kOptMusicOnly | ~kOptNoTeamChange));
}

void Rebuild(int mode, bool reset) {
  SetMenuMasks();
  // Has to precede the redraw, whose callback reads scroll.firstShown.
  if (reset) scroll.Rewind();
  CurrentControlIndex = kNoControl;
  RedrawScreen(kManagerProfileScreen, mode, kPicture, [] {
    Scroll().Draw();
    DrawRows();
  });
  PresentRequestFlag = true;
}

void ProfileInit() {
  restoreCopy.Take();
  Rebuild(kRedrawOver, true);
}

// The knob follows the pointer while a button is held and the pointer stays over the track.
void DragTendencyKnob(int row) {
  DrawRow(row);
  PresentScreenImage(0);
  int lastX = PointerX;
  while (GetMouseButtonState() != 0 && PointerX >= kBarLeft && PointerX <= kBarLeft + 300) {
    if (!PumpMessages()) IdleSleep();
    PollCursorPosition();
    // A press without sideways movement must not convert the column: TendencyAtColumn cannot
    // produce every value, so merely touching a knob could change its tendency.
    if (PointerX == lastX) continue;
    lastX = PointerX;
    Tendency(row) = TendencyAtColumn(PointerX, CapWidth());
    DrawRow(row);
    PresentScreenImage(0);
  }
  // Puts the knob back where the final value places it, which need not be under the pointer.
  DrawRowWithKnob(row);
}

void ProfileCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  std::span<char> out(text, kCellTextSize);
  // The button and title are handled before the division below, since 24 / 6 would give row 4,
  // past the last row.
  if (control == kProfileRestoreButton) {
    a = CellAttributes{0, 0, 255, 1, 1};
    std::strcpy(text, "RESTORE");
    return;
  }
  if (control == kProfileTitle) {
    a = CellAttributes{5, 6, 255, 1, 1};
    CopyWorkingTeamTitle(text);
    return;
  }
  const int row = static_cast<int>(control / kProfileRowCells);
  const TendencyText& t = kTendencyTexts[scroll.firstShown + row];
  a = CellAttributes{2, 6, 255, 1, 1};
  switch (control % kProfileRowCells) {
    case 0: FormatPercent(Tendency(row), out); break;
    case 1: CopyText(t.first, out); break;
    case 2: CopyText(t.second, out); break;
    case 3: FormatPercent(100 - Tendency(row), out); break;
    default:
      a = CellAttributes{4, 6, 255, 0, 0};
      CopyText(control % kProfileRowCells == 4 ? t.line1 : t.line2, out);
      break;
  }
}

uint32_t ChangeTeam() {
  return ChangeWorkingTeam(restoreCopy, [] { Rebuild(kRedrawReload, true); });
}

constexpr ScreenChrome kChrome{kManagerProfileScreen, [] { Rebuild(kRedrawReload, true); }, nullptr, nullptr,
                               nullptr, ChangeTeam};

uint32_t ApplyScroll(uint32_t code) {
  Scroll().Apply(code, false);
  DrawRows();
  PresentRequestFlag = true;
  return kKeepScreen;
}

uint32_t Click(uint32_t control) {
  TeamCache.changed = true;
  // Only cells 0 and 3 of a row react. Control 9 is row 1, cell 3: it lowers the value, so the
  // remainder shown there goes up.
  if (control < kProfileRowCells * kRows && (control % kProfileRowCells == 0 || control % kProfileRowCells == 3)) {
    const int row = static_cast<int>(control / kProfileRowCells);
    Tendency(row) = control % kProfileRowCells == 0 ? RaiseTendency(Tendency(row)) : LowerTendency(Tendency(row));
    DrawRowWithKnob(row);
  } else if (control == kProfileRestoreButton) {
    restoreCopy.Restore();
    DrawRows();
    PresentRequestFlag = true;
  }
  return kKeepScreen;
}

uint32_t Press() {
  for (int row = 0; row < kRows; ++row) {
    if (!HitTestTendencyKnob(row)) continue;
    DragTendencyKnob(row);
    TeamCache.changed = true;
    return kKeepScreen;
  }
  // CurrentControlIndex is read only after the hit test succeeds, and serves as the scroll code.
  return Scroll().HitTest() ? ApplyScroll(CurrentControlIndex) : kKeepScreen;
}

uint32_t HandleEvent(uint32_t code) { return DispatchScreenEvent(kChrome, {Press, Click}, code); }

// Every way out stores the team first.
uint32_t ProfileEvent(uint32_t code) {
  const uint32_t result = HandleEvent(code);
  return LeaveTeamScreen(result, false, restoreCopy);
}

void LayOutProfile(ScreenLayout& layout) {
  layout.Background(kPicture);
  // The six boxes of a row are added in the order ProfileCellText numbers its cells; the button
  // and title follow the rows.
  for (int row = 0; row < kRows; ++row) {
    const int dy = kRowStep * row;
    layout.Box(148, 93 + dy, 33, 33).Box(181, 88 + dy, 130, 20).Bare().Box(351, 88 + dy, 130, 20).Bare();
    layout.Box(486, 93 + dy, 33, 33).Box(180, 134 + dy, 318, 25).Bare().Box(180, 146 + dy, 318, 25).Bare();
    layout.Plate(180, 109 + dy, 320, 20, PlateLook::kTrack);
  }
  layout.Button(250, 451, 139);
  layout.Box(270, 46, 325, 29).Bare();
}

}  // namespace

// Counts each unit at the width of a plain tile. Value 0 puts the knob directly after the left
// cap, value 50 puts it 46 tiles further.
int TendencyKnobX(uint8_t value) {
  return kBarLeft + CapWidth() + WidgetArt[kSliderSmall].Width() * TendencyBarUnits(value);
}
int TendencyRowTop(int row) { return 106 + kRowStep * row; }

void RegisterManagerProfileScreen() {
  DefineScreen(kManagerProfileScreen, LayOutProfile, ProfileInit, ProfileCellText, ProfileEvent);
}

}  // namespace vexo
