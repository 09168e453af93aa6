/*
 * Lets the user drag eleven knobs that set the scouting weights in a working copy of a team. Press
 * finds the knob under the pointer by itself, because the sliders are drawn plates and not
 * numbered controls, and DragKnob then follows the mouse in a loop of its own. Each change goes
 * straight into the copy; RESTORE puts the copy back, and leaving the screen stores it in the team
 * cache.
 */
#include "main/screens/gm/scouting_emphasis_screen.h"

#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/frontend/session.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/window.h"
#include "main/screens/gm/gm_screen_kit.h"
#include "main/screens/gm/scouting_knobs.h"
#include "main/screens/gm/value_bars.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/hooks.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_art.h"
#include "main/ui/widget_drawing.h"

namespace vexo {

namespace {

constexpr uint16_t kScoutingPicture = 50;  // "scouting.cmp"
constexpr int kKnobDrawnRight = 1;
constexpr int kKnobDrop = 2;

TeamCopies Copies;

// The check for a team comes first because the header is read through the working copy.
bool Editable() { return Copies.Present() && Copies.working->header.userManaged == 1; }
// Returns a reference into the working copy, so assigning to it edits the team. It may be called
// only while a team is present.
uint8_t& Weight(int kind) { return Copies.working->header.generalManager.scoutingWeights[kind]; }

void DrawSlider(int kind) {
  const SliderPlace place = ScoutingSliderPlace(kind);
  // Wipes the old bar and knob before the new ones are drawn; without a team the empty track is
  // what remains.
  RestoreBarBackground(place.barX, place.rowY);
  if (!Copies.Present()) return;
  DrawValueBar(ScoutingBarUnits(Weight(kind)), place.barX, place.rowY);
  BlendPicture(WidgetArt[kSmallPointer], WidgetArt[kSmallPointerMask],
               KnobX(place.knobBase, Weight(kind)) + kKnobDrawnRight, place.rowY + kKnobDrop);
}

void DrawSliders() {
  for (int kind = 0; kind < kScoutingSliders; ++kind) DrawSlider(kind);
}

void Redraw(int mode) {
  CurrentControlIndex = kNoControl;
  RedrawScreen(kScoutingEmphasisScreen, mode, kScoutingPicture, DrawSliders);
  PresentRequestFlag = true;
}

// Follows the held button along the knob's track; the weight follows the pointer and
// the drag ends at the release or where the pointer leaves the track.
void DragKnob(int kind) {
  const SliderPlace place = ScoutingSliderPlace(kind);
  TeamCache.changed = true;
  // The screen's event handling is held up until this loop ends, so it pumps messages itself to
  // learn of the release. A posted quit ends it too, or closing the program during a drag would
  // hang here.
  while ((MouseButtonFlags & kLeftButton) != 0 && !QuitMessagePosted()) {
    PumpMessages();
    PollCursorPosition();
    // Only the horizontal position is tested, so moving up or down does not end the drag. Past
    // either end the last weight stays.
    if (!OnKnobTrack(PointerX, place.knobBase)) break;
    const uint8_t weight = WeightAtKnobX(PointerX, place.knobBase);
    // Draws and presents only when the weight changes, so a pointer held still costs no drawing.
    if (weight != Weight(kind)) {
      Weight(kind) = weight;
      DrawSlider(kind);
      PresentScreenImage(0);
    }
    InputIdleHook();
    IdleSleep();
  }
  DrawSliders();
  PresentRequestFlag = true;
}

// A held button on a knob drags it; the screen stays either way.
uint32_t Press() {
  if (!Editable()) return kKeepScreen;
  PollCursorPosition();
  for (int kind = 0; kind < kScoutingSliders; ++kind) {
    const SliderPlace place = ScoutingSliderPlace(kind);
    // The knob's place follows from its current weight, so the test needs the weight as well as
    // the track. The first knob hit is dragged and the search stops.
    if (!PointerOnKnob(PointerX, PointerY, place.knobBase, place.rowY, Weight(kind))) continue;
    DragKnob(kind);
    break;
  }
  return kKeepScreen;
}

uint32_t OtherTeam() {
  const uint32_t result = ChooseAnotherUserTeam(Copies);
  if (result != kAccept) return result;
  Redraw(kRedrawReload);
  return kKeepScreen;
}

uint32_t Click(uint32_t control) {
  switch (control) {
    case kEmphasisOtherTeam: return OtherTeam();
    case kEmphasisRestore:
      Copies.Restore();
      Redraw(kRedrawOver);
      return kKeepScreen;
    default: return kKeepScreen;
  }
}

// Leaving: the team goes into the cache, and the user's loaded team is read again when
// it is this one.
uint32_t Leave(uint32_t code) {
  if (Copies.Present()) {
    StoreTeamInCache(*Copies.working);
    const int user = UserTeamSlot();
    // The loaded team is read after the store, so it gets the new weights. Testing for a slot of 0
    // or more keeps two negative slots from counting as the same team.
    if (WorkingTeamSelected == 1 && user >= 0 && user == TeamSlotFromCode(*Copies.working)) ReloadUserTeam();
  }
  // Comes last because the store and the slot comparison still read the working copy.
  Copies.Release();
  return code;
}

constexpr ScreenChrome kChrome{.screen = kScoutingEmphasisScreen,
                               .redraw = [] { Redraw(kRedrawReload); },
                               .changeTeam = OtherTeam};

}  // namespace

void ScoutingEmphasisInit() {
  Copies.OpenFirstUserTeam();
  CurrentControlIndex = kNoControl;
  SetOptMenuMasks({kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoPrint, kOptNoHeadToHead});
  DrawScreenFrame(DrawSliders);
}

void ScoutingEmphasisCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kMenuTitleSlot, 0, 0, 1, 1};
  switch (control) {
    case kEmphasisTeamName:
      a.fontSlot = kTeamSlot;
      CopyTeamTitle(Copies.working.get(), text);
      break;
    case kEmphasisOtherTeam:
      // Without a team the button stays blank, as does RESTORE.
      if (Copies.Present()) CopyText("OTHER TEAM", CellOut(text));
      break;
    case kEmphasisRestore:
      if (Copies.Present()) CopyText("RESTORE", CellOut(text));
      break;
    default: break;
  }
}

uint32_t ScoutingEmphasisEvent(uint32_t code) {
  const uint32_t result = DispatchScreenEvent(kChrome, {Press, Click}, code);
  // A result without the kKeepScreen bit closes the screen, and Leave stores the team on the way
  // out.
  return (result & kKeepScreen) != 0 ? result : Leave(result);
}

namespace {

void LayOutScoutingEmphasis(ScreenLayout& layout) {
  // The order is that of the scoutingWeights entries: a name's index is the slider's kind, so
  // moving a name would label another weight.
  static const char* const kKinds[kScoutingSliders] = {
      "STARTING PITCHERS", "RELIEF PITCHERS", "CLOSERS",     "LEFT FIELD", "CENTER FIELD", "RIGHT FIELD",
      "CATCHER",           "FIRST BASE",      "SECOND BASE", "THIRD BASE", "SHORTSTOP"};
  layout.Background(kScoutingPicture);
  // The box and the two buttons come in the order of their control numbers 0, 1 and 2, and must
  // stay so.
  layout.Box(269, 45, 325, 25);
  layout.Button(75, 451, 120);
  layout.Button(445, 451, 120);
  for (int kind = 0; kind < kScoutingSliders; ++kind) {
    // Drawing and the press test take their places from the same function, so plate, bar and knob
    // stay aligned.
    const SliderPlace place = ScoutingSliderPlace(kind);
    layout.Plate(place.barX, place.rowY, kValueBarAreaWidth, kValueBarAreaHeight, PlateLook::kTrack);
    layout.LabelFrom(place.barX + 4, place.rowY - 10, kKinds[kind]);
  }
}

}  // namespace

void RegisterScoutingEmphasisScreen() {
  DefineScreen(kScoutingEmphasisScreen, LayOutScoutingEmphasis, ScoutingEmphasisInit, ScoutingEmphasisCellText,
               ScoutingEmphasisEvent);
}

}  // namespace vexo
