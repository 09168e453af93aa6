/*
 * Runs seven option pages through one shared set of handlers. PageInit corrects option bytes that
 * no longer fit the game and then draws. A click passes through PageEvent to Click, which handles
 * tabs and buttons itself and gives other controls to the page's entry in kPages. The choice is
 * written straight into CurrentGame, or into the system record for the announcer voice, and the
 * page is redrawn from those bytes. Any result that leaves the page copies the options into the
 * system record. Control numbers follow the order in which the layout functions add areas, so
 * layouts, handlers and table must change together.
 */
#include "main/frontend/game_options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "main/base/record_file.h"
#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/frontend/services.h"
#include "main/frontend/session.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/pixels.h"
#include "main/platform/sound.h"
#include "main/platform/window.h"
#include "main/sim/game_record.h"
#include "main/ui/controls.h"
#include "main/ui/help.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_art.h"
#include "main/ui/widget_drawing.h"

namespace vexo {

// The build stops when a change to GameRecord moves one of these fields away from its fixed byte
// offset.
static_assert(offsetof(GameRecord, state.nightGame) == 20840);
static_assert(offsetof(GameRecord, state.designatedHitter) == 20911);
static_assert(offsetof(GameRecord, state.gameKind) == 20858);
static_assert(offsetof(GameRecord, state.gameOver) == 21156);
static_assert(offsetof(GameRecord, state.stadiumDetail) == 22845);
static_assert(offsetof(GameRecord, state.playBallOptions) == 22850);

// PageEvent calls this each time a page is left. Both record pointers must be set beforehand, as
// neither is tested.
void StoreGameOptionDefaults() {
  const GameState& game = CurrentGame->state;
  SystemRecord& system = *CurrentSystemRecord;
  system.exhibitionDesignatedHitter = game.designatedHitter;
  system.exhibitionNightGame = game.nightGame;
  system.gameOption17 = game.ruleOption648;
  system.gameOption19 = game.ruleOption650;
  system.gameOption30 = game.ruleOption647;
  // These six bytes gather values from four different fields. The third sound level does not fit
  // in this run and goes to gameOptions138[0] below.
  system.gameOptions20[0] = game.ruleOptions651[0];
  system.gameOptions20[1] = game.ruleOptions651[1];
  system.gameOptions20[2] = game.soundLevels[0];
  system.gameOptions20[3] = game.soundLevels[1];
  system.gameOptions20[4] = game.soundLevel4;
  system.gameOptions20[5] = game.option656;
  std::copy_n(game.animationSettings, 3, system.gameOptions27);
  std::copy_n(game.controlSettings, 6, system.gameOptions31);
  system.gameOptions31[6] = game.ruleOption661;
  system.gameOption109 = game.viewChoice;
  system.gameOption132 = game.reserved362;
  std::copy_n(game.stadiumDetail, 5, system.stadiumDetail);
  system.gameOptions138[0] = game.soundLevels[2];
  // The three bytes behind the sound level are cleared and not taken from the game.
  std::memset(system.gameOptions138 + 1, 0, 3);
}

// A number outside 0..2 counts as missing and never reaches the table. The file is looked up again
// on every call, so the answer follows the disk.
int IsAnnouncerVoicePresent(int voice) {
  static const char* const kVoiceFiles[3] = {"snds40\\kem\\kem8.all", "snds40\\hobb\\hobb8.all",
                                             "snds40\\lud\\lud8.all"};
  if (voice < 0 || voice > 2) return 0;
  return FileExists(kVoiceFiles[voice]) ? 1 : 0;
}

// The lowest present number wins. The choice is written to the system record at once, not to the
// game.
void ChooseFirstPresentVoice() {
  for (int voice = 0; voice < 3; ++voice) {
    if (IsAnnouncerVoicePresent(voice)) {
      CurrentSystemRecord->announcerVoice = static_cast<uint8_t>(voice);
      return;
    }
  }
}

namespace {

// The tabs are controls 0 to 6 on every page, so a page's own controls begin at 7.
constexpr uint32_t kTabCount = 7;
// A clicked tab leaves the page with this code plus its number: tab 3 gives 303, which belongs to
// page 133.
constexpr uint32_t kFirstTabCode = 300;
constexpr int kOptionHelpTopic = 6;

// The options of the game record that the pages change.
GameState& Options() { return CurrentGame->state; }
// The same byte is control 14 of the general page. It can be switched on only while neither side
// has control mode 0.
uint8_t& TwoPlayerOption() { return Options().ruleOptions651[0]; }
uint8_t& AnnouncerLevel() { return Options().soundLevels[1]; }
// Holds 0 or 1 from controls 14 and 15 of page 133. Like the two-player option, 1 requires both
// sides to have a control mode other than 0.
uint8_t& DetailChoice() { return Options().stadiumDetail[4]; }

// What differs between the pages. drawMarks is null for the animation page, which has no tick
// marks, and choose is null for the audio page, whose sliders are dragged.
struct OptionPage {
  int screen;
  uint16_t picture;
  uint32_t done;     // control
  uint32_t stadium;  // control
  void (*drawMarks)();
  void (*choose)(uint32_t control);  // a choice control was clicked
};
const OptionPage* CurrentPage();

bool RemoteGame() { return PlayBallOptions.remoteGameFlag != 0; }

// ---- page 130: control modes, input devices, switches

// Visitors first: each side's control mode, input device, then switches.
uint8_t& ControlMode(int side) { return Options().controlSettings[side ? 1 : 0]; }
// The six control bytes are stored in pairs: modes at 0 and 1, devices at 2 and 3, switches at 4
// and 5, with the visitors first in each pair.
uint8_t& Device(int side) { return Options().controlSettings[side ? 3 : 2]; }
uint8_t& Switches(int side) { return Options().controlSettings[side ? 5 : 4]; }

// Device 0 may serve both sides. Devices 1 to 3 belong to one side at a time unless the game is
// remote: with the home side on 1, the visitors are refused 1. Device 3 also needs control mode 1.
bool DeviceAllowed(int side, uint8_t device) {
  if (device == 1 && CurrentSystemRecord->joystick1Present == 0) return false;
  if (device == 2 && CurrentSystemRecord->joystick2Present == 0) return false;
  if (device == 3 && ControlMode(side) != 1) return false;
  return device == 0 || RemoteGame() || Device(1 - side) != device;
}

void ChooseControl(uint32_t control) {
  if (control >= 7 && control <= 12) {
    const int side = control >= 10 ? 1 : 0;
    // Three modes per side, visitors first: control 11 is side 1 and (11 - 7) % 3 = mode 1.
    const uint8_t mode = static_cast<uint8_t>((control - 7) % 3);
    // A remote game has no mode 2; PrepareControlPage also removes it from a record that arrives
    // with it.
    if (mode == 2 && RemoteGame()) return;
    ControlMode(side) = mode;
    // Mode 0 on either side ends the two options that need both sides played. Without this they
    // would stay set, although their own pages would refuse to set them.
    if (mode == 0) {
      TwoPlayerOption() = 0;
      if (DetailChoice() == 1) DetailChoice() = 0;
    }
  } else if (control >= 13 && control <= 20) {
    const int side = control >= 17 ? 1 : 0;
    // Four devices per side: control 18 is side 1 and (18 - 13) % 4 = device 1.
    const uint8_t device = static_cast<uint8_t>((control - 13) % 4);
    if (DeviceAllowed(side, device)) Device(side) = device;
  } else if (control >= 21 && control <= 26) {
    const int side = control >= 24 ? 1 : 0;
    // Each switch is one bit and is flipped without touching the other two: control 25 is side 1,
    // bit 1, so the byte is XORed with 2.
    Switches(side) ^= static_cast<uint8_t>(1 << ((control - 21) % 3));
  }
}

// The marks use the same coordinates as the areas of LayOutControlPage. Mode 2 is marked at 115 +
// 50 = 165, the third area. A mode or device outside its range gets no mark.
void DrawControlMarks() {
  for (int side = 0; side < 2; ++side) {
    const int x = side ? 441 : 221;
    if (ControlMode(side) <= 2) DrawTickMark(x, 115 + 25 * ControlMode(side));
    if (Device(side) <= 3) DrawTickMark(x, 201 + 25 * Device(side));
    const uint8_t switches = Switches(side);
    for (int bit = 0; bit < 3; ++bit) {
      if (switches & (1 << bit)) DrawTickMark(x, 312 + 25 * bit);
    }
  }
}

// The announcer level goes to 0 while the chosen voice is missing.
void CheckAnnouncerVoice() {
  // The first test tries to replace a missing voice. The second is needed because
  // ChooseFirstPresentVoice keeps the old number when it finds none, and only then is the level
  // set to 0.
  if (!IsAnnouncerVoicePresent(CurrentSystemRecord->announcerVoice)) ChooseFirstPresentVoice();
  if (!IsAnnouncerVoicePresent(CurrentSystemRecord->announcerVoice)) AnnouncerLevel() = 0;
}

// Runs when the page opens, before the marks are drawn, because the record may hold choices that
// this kind of game does not allow.
void PrepareControlPage() {
  if (!RemoteGame()) {
    // Two sides on the same device both fall back to device 0, the one they may share.
    if (Device(0) == Device(1) && Device(0) != 0) Device(0) = Device(1) = 0;
  } else {
    for (int side = 0; side < 2; ++side) {
      if (ControlMode(side) == 2) ControlMode(side) = 0;
    }
    // Injuries stay off in a remote game; Click refuses the switch on the general page for the
    // same reason.
    Options().injuriesOption = 0;
  }
  CheckAnnouncerVoice();
}

// ---- page 131: rule and game switches

// The page's switches in control order: six down the left, three down the right.
constexpr int kGeneralSwitches = 9, kLeftSwitches = 6;
// Entry k belongs to control 7 + k, so control 10 is the injuries switch. The order must match the
// boxes of LayOutGeneralPage, and k must be 0 to 8, as it is not checked.
uint8_t& GeneralSwitch(int k) {
  GameState& s = Options();
  uint8_t* const switches[kGeneralSwitches] = {
      &s.designatedHitter, &s.nightGame,    &s.ruleOption648,     &s.injuriesOption,    &s.ruleOption647,
      &s.ruleOption650,    &s.ruleOption661, &s.ruleOptions651[0], &s.ruleOptions651[1]};
  return *switches[k];
}

void ChooseGeneral(uint32_t control) {
  if (control < 7 || control > 15) return;
  uint8_t& value = GeneralSwitch(static_cast<int>(control - 7));
  const uint8_t kind = CurrentGame->state.gameKind;
  // The designated hitter can be changed only in games of kind 2 or 3.
  if (control == 7 && kind != 2 && kind != 3) return;
  // Switching on needs both sides to have a mode other than 0. Switching off is always allowed,
  // hence the test of the present value.
  if (control == 14 && value == 0 && (ControlMode(0) == 0 || ControlMode(1) == 0)) return;
  // Any nonzero value becomes 0, so after a click the byte is exactly 0 or 1.
  value = value ? 0 : 1;
}

void DrawGeneralMarks() {
  for (int i = 0; i < kLeftSwitches; ++i) {
    if (GeneralSwitch(i)) DrawTickMark(159, 127 + 31 * i);
  }
  // The last switch is marked like its neighbours, so that its state can be seen.
  for (int i = kLeftSwitches; i < kGeneralSwitches; ++i) {
    if (GeneralSwitch(i)) DrawTickMark(388, 127 + 31 * (i - kLeftSwitches));
  }
}

// ---- page 132: four sliders

constexpr int kSliderX = 209;
constexpr int kSliderRight = 536;
constexpr int kSliders = 4;

// The sliders' levels, top to bottom.
uint8_t& SliderLevel(int slider) {
  // The order follows the screen, not the record: soundLevel4 comes second and the announcer,
  // soundLevels[1], third. SliderEnabled and the names in LayOutAudioPage rely on it.
  GameState& s = Options();
  uint8_t* const levels[kSliders] = {&s.soundLevels[0], &s.soundLevel4, &s.soundLevels[1], &s.soundLevels[2]};
  return *levels[slider];
}

int SliderY(int slider) { return 156 + 50 * slider; }
int BarCap() { return WidgetArt[kSmallBarLeft].Width(); }
int BarColumn() { return WidgetArt[kSmallBar1].Width(); }
// The value is turned into whole bar columns behind the left cap: 50 gives 1.55 * 50 = 77.5, cut
// to 77 columns.
int KnobX(int value) { return kSliderX + BarCap() + BarColumn() * static_cast<int>(std::trunc(1.55 * value)); }

// The background comes back first so that the knob's old place is wiped, and the knob goes on last
// so that it lies over the bar.
void DrawSlider(int slider) {
  const int value = SliderLevel(slider);
  RestoreRatingBarArea(kSliderX, SliderY(slider));
  DrawRatingBar(value, kSliderX, SliderY(slider));
  BlendPicture(WidgetArt[kSmallPointer], WidgetArt[kSmallPointerMask], KnobX(value) - 1, SliderY(slider));
}

void DrawSliders() {
  for (int slider = 0; slider < kSliders; ++slider) DrawSlider(slider);
}

// Slider 2 is the announcer. Without the chosen voice's file it is still drawn but cannot be
// dragged.
bool SliderEnabled(int slider) {
  return slider != 2 || IsAnnouncerVoicePresent(CurrentSystemRecord->announcerVoice);
}

// With sound disabled the levels themselves become 0 in the game record, so leaving the page
// stores zeros in the system record too.
void ForceSoundOffLevels() {
  if (SoundEnabled != 0) return;
  for (int slider = 0; slider < kSliders; ++slider) SliderLevel(slider) = 0;
}

// A press on a slider's knob drags it.
void DragSlider() {
  for (int slider = 0; slider < kSliders; ++slider) {
    if (!SliderEnabled(slider)) continue;
    const int k = KnobX(SliderLevel(slider));
    const int y = SliderY(slider);
    // The grip is the knob's column and 3 pixels to either side, within 15 rows of the bar. A
    // press elsewhere on the bar does nothing.
    if (!(k - 4 < PointerX && PointerX < k + 4 && y < PointerY && PointerY < y + 16)) continue;
    DrawSlider(slider);
    PresentScreenImage(0);
    int value = SliderLevel(slider);
    int lastX = PointerX;
    // The drag ends when the button is released or the pointer leaves the bar sideways. Moving up
    // or down does not end it.
    while (GetMouseButtonState() != 0 && PointerX >= kSliderX && PointerX <= kSliderRight) {
      // Messages must be handled here because the loop holds up the normal event flow. It sleeps
      // when none was handled, so as not to spin.
      if (!PumpMessages()) IdleSleep();
      PollCursorPosition();
      if (PointerX == lastX) continue;
      lastX = PointerX;
      // Keeping x between the two caps makes the offset below start at 0 and never go negative.
      const int x = std::clamp<int>(PointerX, kSliderX + BarCap(), kSliderRight - BarCap());
      // The reverse of KnobX, as 0.6451 is about 1 / 1.55. An offset of 200 pixels gives 100 *
      // 0.6451 + 0.5 = 65.01, so 65, and KnobX turns 65 back into 100 columns.
      value = static_cast<int>(((x - kSliderX - BarCap()) / 2) * 0.6451 + 0.5);
    }
    // The level is written once, after the drag, so the record and the drawn knob keep the old
    // value until then.
    SliderLevel(slider) = static_cast<uint8_t>(value);
    // Takes the new level back to 0 when sound is disabled, before the slider is redrawn.
    ForceSoundOffLevels();
    DrawSlider(slider);
    PresentScreenImage(0);
    return;
  }
}

// A missing voice only silences the announcer here; unlike CheckAnnouncerVoice, this does not pick
// another one.
void PrepareAudioPage() {
  if (!IsAnnouncerVoicePresent(CurrentSystemRecord->announcerVoice)) AnnouncerLevel() = 0;
  ForceSoundOffLevels();
}

// ---- page 133: stadium details

void ChooseStadiumDetail(uint32_t control) {
  if (control >= 7 && control <= 9) {
    uint8_t& value = Options().stadiumDetail[control - 7];
    value = value ? 0 : 1;
  } else if (control >= 10 && control <= 13) {
    // The highest level is at the top: control 10 stores 3 and control 13 stores 0.
    Options().stadiumDetail[3] = static_cast<uint8_t>(13 - control);
  } else if (control == 14) {
    DetailChoice() = 0;
  } else if (control == 15 && ControlMode(0) != 0 && ControlMode(1) != 0) {
    // The same condition that ChooseControl restores by clearing this choice when a side goes to
    // mode 0.
    DetailChoice() = 1;
  }
}

void DrawStadiumDetailMarks() {
  // The nine tops must equal those of the areas in LayOutStadiumPage.
  static constexpr int kY[9] = {118, 143, 169, 203, 228, 253, 278, 314, 339};
  for (int i = 0; i < 3; ++i) {
    if (Options().stadiumDetail[i]) DrawTickMark(332, kY[i]);
  }
  const uint8_t level = Options().stadiumDetail[3];
  // Turns the level back into its row: 3 is marked at kY[3] = 203 and 0 at kY[6] = 278. A level
  // above 3 gets no mark.
  if (level <= 3) DrawTickMark(332, kY[3 + (3 - level)]);
  if (DetailChoice() <= 1) DrawTickMark(332, kY[7 + DetailChoice()]);
}

// ---- page 134: animation levels

void ChooseAnimation(uint32_t control) {
  if (control < 7 || control > 15) return;
  // Each row has three controls: number, minus, plus. Control 12 is 5 / 3 = row 1 and 5 % 3 = 2,
  // the plus of the second row.
  const uint32_t row = (control - 7) / 3, kind = (control - 7) % 3;
  uint8_t& level = Options().animationSettings[row];
  if (kind == 0) return;
  // Shows the button pressed; the redraw that Click makes afterwards removes the highlight.
  DrawControlHighlighted(control);
  PresentScreenImage(0);
  // The level stays within 0..9, which PageCellText shows as 1..10. At either end the click
  // changes nothing.
  if (kind == 1 && level > 0) --level;
  if (kind == 2 && level < 9) ++level;
}

// ---- page 135: view

constexpr uint8_t kViewOfControl[4] = {0, 1, 3, 2};

// The last two views are crossed over: the third control stores 3 and the fourth stores 2.
void ChooseView(uint32_t control) {
  if (control >= 7 && control <= 10) Options().viewChoice = kViewOfControl[control - 7];
}

// Searches the same table backwards, so view 3 is marked in the third row, at 118 + 50 = 168.
void DrawViewMark() {
  for (int i = 0; i < 4; ++i) {
    if (Options().viewChoice == kViewOfControl[i]) DrawTickMark(229, 118 + 25 * i);
  }
}

// ---- page 136: announcer voice

constexpr int kVoiceX[3] = {157, 302, 446};

void ShadeVoicePortrait(int voice) {
  AlphaBlitDescriptor shade;
  shade.x0 = 0;
  shade.y0 = 0;
  shade.x1 = 125;
  shade.y1 = 128;
  // The shade covers the voice's plate from LayOutAnnouncerPage, 125 by 128 pixels: voice 2 starts
  // at 158 + 288 = 446.
  shade.destinationX = 158 + 144 * voice;
  shade.destinationY = 167;
  shade.colour = PackRgbColour(255, 255, 225);
  shade.alpha = 187;
  shade.destination = ScreenImage;
  AlphaBlit(shade);
}

void ShadeMissingVoices() {
  for (int voice = 0; voice < 3; ++voice) {
    if (IsAnnouncerVoicePresent(voice)) continue;
    // Drawing can therefore change the system record: a chosen voice whose file is gone gives way
    // to the first present one.
    if (CurrentSystemRecord->announcerVoice == voice) ChooseFirstPresentVoice();
    ShadeVoicePortrait(voice);
  }
}

void DrawAnnouncerMarks() {
  ShadeMissingVoices();
  // Read only after the shading, which may have replaced the voice. The presence test covers the
  // case where no voice could be found.
  const int voice = CurrentSystemRecord->announcerVoice;
  if (voice <= 2 && IsAnnouncerVoicePresent(voice)) DrawTickMark(kVoiceX[voice], 302);
}

void ChooseVoice(uint32_t control) {
  if (control >= 7 && control <= 9 && IsAnnouncerVoicePresent(static_cast<int>(control - 7))) {
    CurrentSystemRecord->announcerVoice = static_cast<uint8_t>(control - 7);
  }
}

// In screen order, 130 to 136. The index is also the tab number and the index into descriptors and
// kLayOutPage. The two button numbers count the areas before them: the control page has 22 after
// the tabs, so Done is 7 + 22 = 29.
constexpr OptionPage kPages[7] = {
    {kControlOptionsScreen, 240, 29, 30, DrawControlMarks, ChooseControl},
    {kGeneralOptionsScreen, 241, 16, 17, DrawGeneralMarks, ChooseGeneral},
    {kAudioOptionsScreen, 242, 7, 8, DrawSliders, nullptr},
    {kStadiumDetailOptionsScreen, 243, 16, 17, DrawStadiumDetailMarks, ChooseStadiumDetail},
    {kAnimationOptionsScreen, 244, 16, 17, nullptr, ChooseAnimation},
    {kViewOptionsScreen, 245, 11, 12, DrawViewMark, ChooseView},
    {kAnnouncerOptionsScreen, 246, 10, 11, DrawAnnouncerMarks, ChooseVoice},
};

// Filled by RegisterOptionPages. Until then CurrentPage skips the null entries and answers with
// the control page.
const ScreenDescriptor* descriptors[7] = {};

// The shared handlers get no page argument, so they find their page by comparing the running
// screen with the registered ones.
const OptionPage* CurrentPage() {
  for (int i = 0; i < 7; ++i) {
    if (descriptors[i] != nullptr && SameScreen(descriptors[i])) return &kPages[i];
  }
  return &kPages[0];
}

void LimitOptMenu() {
  SetOptMenuMasks({kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoPrint, kOptNoHeadToHead});
}

void DrawPage(const OptionPage& page) { DrawScreenFrame(page.drawMarks); }

// The picture must come back before the frame and marks, or marks of earlier choices would remain
// visible.
void RedrawPage(int mode) {
  const OptionPage& page = *CurrentPage();
  CurrentControlIndex = kNoControl;
  RestoreScreenPicture(page.screen, mode, page.picture);
  DrawPage(page);
  PresentRequestFlag = true;
}

void PageInit() {
  const OptionPage& page = *CurrentPage();
  LimitOptMenu();
  // Corrections come before DrawPage, so that the marks show the corrected bytes.
  if (page.screen == kControlOptionsScreen) PrepareControlPage();
  if (page.screen == kAudioOptionsScreen) PrepareAudioPage();
  DrawPage(page);
  CurrentControlIndex = kNoControl;
  DrawMenuBar(ActiveMenuBar);
}

// Controls not handled here keep font slot 255 and get no text.
void PageCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  const OptionPage& page = *CurrentPage();
  a = CellAttributes{};
  a.shadow = 255;
  a.fontSlot = 255;
  if (control == page.done || control == page.stadium) {
    a.fontSlot = 0;
    std::strcpy(text, control == page.done ? "Done" : "Select Stadium");
  } else if (page.screen == 130 && (control == 27 || control == 28)) {
    a.fontSlot = 11;
    // Codes 253 and 254 stand for the two leagues' own names. Any other code is looked up as a
    // team in the cache, and no name is copied when the team is not there.
    const uint8_t code = control == 27 ? CurrentGame->state.visitorCode : CurrentGame->state.homeCode;
    const char* name = nullptr;
    if (code == 253) name = FirstLeague->leagueName;
    else if (code == 254) name = SecondLeague->leagueName;
    else if (const TeamRecord* team = CachedTeam(TeamSlotFromCodeByte(code))) name = team->header.teamName;
    if (name != nullptr) std::snprintf(text, kCellTextSize, "%.15s", name);
    ToUpperCase(text);
  } else if (page.screen == 134 && control >= 7 && control <= 15) {
    const uint32_t kind = (control - 7) % 3;
    if (kind == 0) {
      a.fontSlot = 4;
      a.alignment = 1;
      std::snprintf(text, kCellTextSize, "%d", Options().animationSettings[(control - 7) / 3] + 1);
    } else {
      a.fontSlot = 6;
      a.alignment = 1;
      std::strcpy(text, kind == 1 ? "-" : "+");
    }
  }
}

// Every page shows the one help topic of the options; the pages take no Opt command.
constexpr ScreenChrome kChrome{.redraw = [] { RedrawPage(2); }, .helpTopic = kOptionHelpTopic};

// An accepted stadium returns the code of the page's own tab, for example 303 from page 133. Any
// other result goes to the caller unchanged.
uint32_t SelectStadium(const OptionPage& page) {
  DrawControlHighlighted(page.stadium);
  PresentScreenImage(0);
  const uint32_t result = RunScreen(kStadiumSelectionScreen);
  if (result == kAccept) return kFirstTabCode + static_cast<uint32_t>(page.screen - 130);
  return result;
}

uint32_t Click(uint32_t control) {
  const OptionPage& page = *CurrentPage();
  // Tabs are tested first, since their numbers mean the same on every page.
  if (control < kTabCount) return kFirstTabCode + control;
  if (control == page.done) {
    DrawControlHighlighted(control);
    PresentScreenImage(0);
    return kAccept;
  }
  if (control == page.stadium) return SelectStadium(page);
  // Refuses the injuries switch in a remote game, without a redraw.
  if (page.screen == kGeneralOptionsScreen && control == 10 && RemoteGame()) return kKeepScreen;
  if (page.choose != nullptr && control != kNoControl) page.choose(control);
  // Redraws even when the choice was refused, which also clears a highlight drawn by the handler.
  RedrawPage(kRedrawRestore);
  return kKeepScreen;
}

// The audio page's sliders follow a held button; the other pages have nothing to drag.
uint32_t Press() {
  if (CurrentPage()->screen == kAudioOptionsScreen) DragSlider();
  return kKeepScreen;
}

uint32_t PageEventResult(uint32_t code) { return DispatchScreenEvent(kChrome, {Press, Click}, code); }

uint32_t PageEvent(uint32_t code) {
  uint32_t result = PageEventResult(code);
  // Tab changes count as leaving too, so the options are stored on each change of page and not
  // only after Done.
  if (result != kKeepScreen) StoreGameOptionDefaults();
  return result;
}

// The seven tabs; the page's own tab is gold in its picture (the hot areas are the
// same on every page).
void LayOutTabs(ScreenLayout& layout, int page) {
  static constexpr int kTops[7] = {90, 127, 162, 195, 245, 296, 345};
  static constexpr int kHeights[7] = {30, 30, 30, 40, 40, 40, 30};
  static constexpr const char* kNames[7] = {"CONTROLS", "GENERAL", "AUDIO", "STADIUM", "ANIMATION", "VIEWS",
                                            "ANNOUNCER"};
  constexpr int kRing = 2;  // the panel's own margin
  // The tab boxes have to be the first areas of each page; this is what gives them controls 0 to
  // 6.
  for (int tab = 0; tab < 7; ++tab) {
    const int left = tab == 5 ? 10 : 40;
    if (tab == page)
      layout.Plate(left - kRing, kTops[tab] - kRing, 100 + 2 * kRing, kHeights[tab] + 2 * kRing, PlateLook::kSelected);
    layout.Box(left, kTops[tab], 100, kHeights[tab]);
    layout.Label(left + 50, kTops[tab] + kHeights[tab] / 2, kNames[tab]);
  }
}

// The order of ys decides the control numbers, one for each square.
void Areas(ScreenLayout& layout, int x, std::initializer_list<int> ys, int size) {
  for (int y : ys) layout.Box(x, y, size, size);
}

// Names beside a column of choice areas, starting at x, each on its area's middle row.
void Names(ScreenLayout& layout, int x, std::initializer_list<int> ys, int size,
           std::initializer_list<const char*> names) {
  // There must be at least one name for each y, because the name iterator is not checked.
  auto name = names.begin();
  for (int y : ys) layout.LabelFrom(x, y + size / 2, *name++);
}

// A switch of page 131: its name inside its area, right of the marker and level with it,
// on one line or two.
void Switch(ScreenLayout& layout, int x, int y, const char* line1, const char* line2 = nullptr) {
  constexpr int kTextX = 13, kFirstRow = 8, kSecondRow = 22;
  layout.LabelFrom(x + kTextX, y + kFirstRow, line1);
  if (line2 != nullptr) layout.LabelFrom(x + kTextX, y + kSecondRow, line2);
}

void LayOutControlPage(ScreenLayout& control) {
  static constexpr int kColumns[2] = {221, 441};
  // Both columns of one group come before the next group. That gives 7 to 12 for modes, 13 to 20
  // for devices and 21 to 26 for switches, as ChooseControl expects.
  for (int x : kColumns) Areas(control, x, {115, 140, 165}, 22);
  for (int x : kColumns) Areas(control, x, {201, 226, 251, 276}, 22);
  for (int x : kColumns) Areas(control, x, {312, 337, 362}, 22);
  // Controls 27 and 28, where PageCellText writes the visitors' and the home team's names.
  control.Box(221, 82, 200, 17).Box(441, 82, 190, 17);
  control.Button(175, 451, 120).Button(375, 451, 120);
  control.Label(321, 66, "VISITORS").Label(536, 66, "HOME");
  control.LabelFrom(147, 126, "CONTROL").LabelFrom(147, 212, "DEVICE").LabelFrom(147, 323, "AIDS");
  for (int x : kColumns) {
    Names(control, x + 29, {115, 140, 165}, 22, {"COMPUTER", "PLAYER", "MANAGER ONLY"});
    Names(control, x + 29, {201, 226, 251, 276}, 22, {"KEYBOARD", "JOYSTICK 1", "JOYSTICK 2", "MOUSE"});
    Names(control, x + 29, {312, 337, 362}, 22, {"AUTO FIELDING", "AUTO RUNNING", "BATTING AID"});
  }
  control.LabelFrom(147, 402, "MARKED AIDS ARE ON");
}

void LayOutGeneralPage(ScreenLayout& general) {
  for (int y : {127, 158, 189, 220, 251, 282}) general.Box(159, y, 100, 30);
  for (int y : {127, 158, 189}) general.Box(388, y, 100, 30);
  general.Button(180, 451, 120).Button(380, 451, 120);
  general.Label(209, 110, "GAME RULES").Label(438, 110, "PLAY OPTIONS");
  Switch(general, 159, 127, "DESIGNATED", "HITTER");
  Switch(general, 159, 158, "NIGHT GAME");
  Switch(general, 159, 189, "FATIGUE");
  Switch(general, 159, 220, "INJURIES");
  Switch(general, 159, 251, "MERCY RULE");
  Switch(general, 159, 282, "QUICK GAME");
  Switch(general, 388, 127, "REPLAYS");
  Switch(general, 388, 158, "HIDDEN", "PITCHES");
  Switch(general, 388, 189, "STRIKE", "ZONE");
  general.LabelFrom(159, 335, "MARKED SWITCHES ARE ON");
}

void LayOutAudioPage(ScreenLayout& audio) {
  static constexpr const char* kNames[4] = {"SOUND EFFECTS", "CROWD", "ANNOUNCER", "MUSIC"};
  // The buttons are the only controls here besides the tabs, hence 7 and 8. The sliders are plates
  // without a control, and DragSlider tests the pointer itself.
  audio.Button(180, 451, 120).Button(380, 451, 120);
  audio.LabelFrom(209, 108, "SOUND LEVELS");
  for (int slider = 0; slider < kSliders; ++slider) {
    const int y = SliderY(slider);
    audio.Plate(kSliderX, y + 2, kSliderRight - kSliderX + 1, 17, PlateLook::kTrack);
    audio.LabelFrom(kSliderX, y - 9, kNames[slider]);
    audio.Label(178, y + 10, "LOW").LabelFrom(kSliderRight + 12, y + 10, "HIGH");
  }
}

void LayOutStadiumPage(ScreenLayout& detail) {
  Areas(detail, 332, {118, 143, 169, 203, 228, 253, 278, 314, 339}, 20);
  detail.Button(180, 451, 120).Button(380, 451, 120);
  detail.LabelFrom(160, 128, "STADIUM DETAILS").LabelFrom(160, 213, "DETAIL LEVEL").LabelFrom(160, 324, "SCREEN");
  Names(detail, 360, {118, 143, 169}, 20, {"CROWD", "PLAYER SHADOWS", "SCOREBOARD"});
  Names(detail, 360, {203, 228, 253, 278}, 20, {"HIGH", "MEDIUM", "LOW", "LOWEST"});
  Names(detail, 360, {314, 339}, 20, {"FULL SCREEN", "SPLIT SCREEN (TWO PLAYERS)"});
  detail.LabelFrom(160, 385, "MARKED DETAILS ARE SHOWN");
}

void LayOutAnimationPage(ScreenLayout& animation) {
  static constexpr const char* kNames[3] = {"PLAYER SPEED", "BALL SPEED", "CAMERA SPEED"};
  for (int row = 0; row < 3; ++row) {
    // The number box comes before its two buttons, because ChooseAnimation takes the remainders 0,
    // 1 and 2 in that order.
    animation.Box(466, 119 + 24 * row, 40, 13);
    animation.Button(397, 118 + 24 * row, 28, 1, 15);
    animation.Button(428, 118 + 24 * row, 28, 1, 15);
    animation.LabelFrom(200, 126 + 24 * row, kNames[row]);
  }
  animation.Button(180, 451, 120).Button(380, 451, 120);
  animation.LabelFrom(200, 98, "ANIMATION SPEEDS");
  animation.LabelFrom(200, 200, "1 SLOWEST ... 10 FASTEST");
}

void LayOutViewPage(ScreenLayout& view) {
  Areas(view, 229, {118, 143, 168, 193}, 22);
  view.Button(180, 451, 120).Button(380, 451, 120);
  view.LabelFrom(229, 100, "BATTING VIEW");
  Names(view, 258, {118, 143, 168, 193}, 22,
        {"BEHIND HOME PLATE", "BEHIND THE PITCHER", "HIGH ABOVE THE INFIELD", "FROM THE SIDE"});
}

void LayOutAnnouncerPage(ScreenLayout& announcer) {
  static constexpr const char* kNames[3] = {"VOICE 1", "VOICE 2", "VOICE 3"};
  for (int x : kVoiceX) announcer.Box(x, 302, 20, 20);
  announcer.Button(180, 451, 120).Button(380, 451, 120);
  announcer.Label(364, 140, "ANNOUNCER VOICE");
  for (int voice = 0; voice < 3; ++voice) {
    announcer.Plate(158 + 144 * voice, 167, 125, 128);
    announcer.Label(220 + 144 * voice, 231, kNames[voice]);
    announcer.LabelFrom(kVoiceX[voice] + 27, 312, "SELECT");
  }
}

void (*const kLayOutPage[7])(ScreenLayout&) = {LayOutControlPage,   LayOutGeneralPage, LayOutAudioPage,
                                               LayOutStadiumPage,   LayOutAnimationPage, LayOutViewPage,
                                               LayOutAnnouncerPage};

}  // namespace

void RegisterOptionPages() {
  for (int i = 0; i < 7; ++i) {
    auto layOut = [i](ScreenLayout& layout) {
      // The tabs go first to keep their numbers. The index is captured by value, so each layout
      // keeps its own page.
      LayOutTabs(layout, i);
      layout.Background(kPages[i].picture);
      kLayOutPage[i](layout);
    };
    descriptors[i] = &DefineScreen(kPages[i].screen, layOut, PageInit, PageCellText, PageEvent);
  }
}

}  // namespace vexo
