/*
 * Draws the screen on which a new season is set up and acts on its clicks. DispatchScreenEvent
 * passes a click to ActOnControl, which changes either StartNewSeasonChoices (season type, game
 * count and series lengths) or an option kept in the universe, league or system record.
 * StartNewSeasonCellText reads the same places when the controls are drawn, so no second copy of a
 * setting has to be kept in step. The choices must be prepared before the first drawing, as
 * StartNewSeasonInit does. Control numbers follow from the order of calls in LayOutStartNewSeason
 * and must match the header.
 */
#include "main/screens/league/start_new_season_screen.h"

#include <cstring>
#include <span>
#include <optional>

#include "main/base/le.h"
#include "main/data/text.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/platform/images.h"
#include "main/season/new_season.h"
#include "main/season/season_hooks.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"

namespace vexo {

namespace {

constexpr uint16_t kStartNewSeasonPicture = 13;  // "startnew.cmp"
// Each stepper takes three control numbers in a row, so dividing by this gives the stepper and the
// remainder gives the part of it.
constexpr uint32_t kStepperWidth = 3;            // "-", value, "+"

// Geometry of the steppers: four rows of "-", value and "+".
constexpr int kStepperTops[4] = {301, 341, 362, 400};
constexpr int kDownLeft = 189, kValueLeft = 210, kUpLeft = 246;
constexpr int kStepButtonWidth = 15, kValueWidth = 30, kStepperHeight = 15;
// The type boxes, top to bottom: types 0, 5, 1, 2, 3, 4.
constexpr int kTypeBoxLeft = 360, kTypeBoxWidth = 259, kTypeBoxHeight = 15;
constexpr int kTickSize = 22;

UniverseRecord& Universe() { return *CurrentUniverse; }

void LimitOptMenu() {
  SetOptMenuMasks({kOptNoPlayerInfo, kOptNoPrint, kOptNoStatisticsViews, kOptNoTeamChange, kOptNoHeadToHead});
}

void DrawControls() {
  for (uint32_t c = 0; c < kStartNewSeasonControlCount; ++c) DrawControl(c);
}

// RedrawStartNewSeasonScreen only fills ScreenImage; this also brings it to the display.
void RedrawAndPresent(int mode) {
  RedrawStartNewSeasonScreen(mode);
  PresentScreenImage(0);
}

// The interleague type has control 29, apart from boxes 1 to 5, so a range test alone would miss
// it.
bool IsTypeBox(uint32_t control) {
  return (control >= kFirstSeasonTypeBox && control <= kLastSeasonTypeBox) || control == kInterleagueTypeBox;
}

// Meant only for controls that pass IsTypeBox. Box 3 gives type 3 - 1 = 2, while box 29 gives the
// interleague type, which no subtraction would yield.
int32_t TypeOfBox(uint32_t control) {
  return control == kInterleagueTypeBox ? kSeason162Interleague : static_cast<int32_t>(control - kFirstSeasonTypeBox);
}

void ShowNotFitting() {
  Ui().ShowNoticeBox("THIS SCHEDULE IS NOT", "COMPATIBLE WITH THE CURRENT", "LEAGUE SETUP.", 1);
}

uint32_t ChooseSeasonType(uint32_t control) {
  const int32_t type = TypeOfBox(control);
  // Tested before anything is stored, so a type that does not fit leaves the earlier choice in
  // force.
  if (!SeasonTypeFits(type)) {
    ShowNotFitting();
    return kKeepScreen;
  }
  StartNewSeasonChoices.seasonType = type;
  const auto result = static_cast<uint32_t>(SetSeasonTypeDefaults(type));
  // Any other code leaves this screen, so it goes straight back without a redraw.
  if (result != kKeepScreen) return result;
  // The playoff teams' screen drew over this one.
  RedrawStartNewSeasonScreen(type == kSeasonPlayoffsOnly ? 2 : 1);
  return kKeepScreen;
}

uint32_t ChoiceValue(ChoiceStep which) {
  const NewSeasonChoices& c = StartNewSeasonChoices;
  switch (which) {
    case ChoiceStep::kGameCount: return c.gameCount;
    case ChoiceStep::kDivisionSeries: return c.divisionSeriesLength;
    case ChoiceStep::kChampionshipSeries: return c.championshipSeriesLength;
    case ChoiceStep::kFinalSeries: return c.finalSeriesLength;
  }
  // Reached only by a value that is none of the four steps; the controls 6 to 17 give rows 0 to 3
  // and do not get here.
  return 0;
}

// A step that alters nothing draws nothing; one that does shows its button down for a
// frame and comes back with the new value.
uint32_t StepChoice(uint32_t control) {
  // Control 11, for example, is row (11 - 6) / 3 = 1 and column (11 - 6) % 3 = 2, the "+" of the
  // division series.
  const uint32_t row = (control - kGameCountDown) / kStepperWidth;
  const uint32_t column = (control - kGameCountDown) % kStepperWidth;
  if (column == 1) return kKeepScreen;  // the value cell
  // The cast needs the values of ChoiceStep to run from 0 in the order of the rows on the screen.
  const auto which = static_cast<ChoiceStep>(row);
  const uint32_t before = ChoiceValue(which);
  if (column == 0) StepChoiceDown(which);
  else StepChoiceUp(which);
  // The step functions are not asked whether they changed anything, so the value before and after
  // is compared. The limits of a choice thus need not be known here.
  if (ChoiceValue(which) == before) return kKeepScreen;
  // The down look has to be presented before the button is drawn up again, or it would never be
  // seen. Only the button and its value cell are drawn afterwards; for control 11 the value cell
  // is 6 + 1 * 3 + 1 = 10.
  DrawPressedStepButton(control);
  PresentScreenImage(0);
  DrawControl(control);
  DrawControl(kGameCountDown + row * kStepperWidth + 1);
  return kKeepScreen;
}

// Any nonzero value counts as on and turns to 0, so the option is left as exactly 0 or 1.
void Toggle(uint8_t& option) { option = option != 0 ? 0 : 1; }

uint32_t ToggleAndRedraw(uint8_t& option) {
  Toggle(option);
  RedrawStartNewSeasonScreen(1);
  return kKeepScreen;
}

uint32_t StartSeason() {
  DrawControlHighlighted(kStartSeasonButton);
  PresentScreenImage(0);
  const int32_t type = StartNewSeasonChoices.seasonType;
  // Asked before StartNewSeason runs, because the choice of redraw below must rest on the state
  // before that call.
  const bool buildable = CanStartSeason(type) != 0;
  // Called even when the season cannot be built; the answer above decides only what is drawn
  // afterwards.
  const auto result = static_cast<uint32_t>(StartNewSeason());
  if (!buildable) {
    // A postseason-only season went back to the playoff teams' screen.
    if (type == kSeasonPlayoffsOnly) RedrawStartNewSeasonScreen(2);
    else DrawControl(kStartSeasonButton);
    return result;
  }
  // Any other result leaves the screen, so only a kept screen is drawn again.
  if (result == kKeepScreen) RedrawAndPresent(2);  // "no" to erasing the season
  return result;
}

uint32_t ActOnControl(uint32_t control) {
  UniverseRecord& u = Universe();
  // Type boxes and steppers are ranges of controls and are settled before the switch. The caption,
  // name and division-count boxes fall through to its default and do nothing.
  if (IsTypeBox(control)) return ChooseSeasonType(control);
  if (control >= kGameCountDown && control <= kFinalSeriesUp) return StepChoice(control);
  switch (control) {
    case kFirstLeagueDhTick:
      // Changes the league record at once, not when the season is started, so the new setting
      // stays even if the user leaves without starting one.
      FirstLeague->designatedHitter ^= 1;
      RedrawStartNewSeasonScreen(1);
      return kKeepScreen;
    case kSecondLeagueDhTick:
      SecondLeague->designatedHitter ^= 1;
      RedrawStartNewSeasonScreen(1);
      return kKeepScreen;
    case kInjuriesTick:
      return ToggleAndRedraw(CurrentSystemRecord->injuriesOn);
    case kStartSeasonButton:
      return StartSeason();
    case kHeadToHeadTick:
      return ToggleAndRedraw(u.headToHeadOn);
    case kFirstSituationalTick:
    case kFirstSituationalTick + 1:
    case kFirstSituationalTick + 2:
      // The three ticks exclude one another: control 27 stores mode 1, and the redraw from the
      // background removes the tick of the former mode.
      u.situationalMode = static_cast<uint8_t>(control - kFirstSituationalTick);
      RedrawStartNewSeasonScreen(1);
      return kKeepScreen;
    default:
      return kKeepScreen;
  }
}

void RedrawAfterHelp() { RedrawAndPresent(2); }

constexpr ScreenChrome kChrome{kStartNewSeasonScreen, RedrawAfterHelp};

void LeagueName(const LeagueRecord& league, std::span<char> out) {
  const std::size_t length = FieldLength(league.leagueName);
  std::memcpy(out.data(), league.leagueName, length);
  // The terminator is not part of the copied length, so out needs room for one byte more than the
  // name.
  out[length] = '\0';
}

// Tick boxes carry no text: the tick is drawn when their option is on.
void TickText(uint32_t control, bool on) {
  if (on) DrawStartNewSeasonTick(control);
}

uint32_t StepperValue(uint32_t control) {
  return ChoiceValue(static_cast<ChoiceStep>((control - kGameCountDown) / kStepperWidth));
}

}  // namespace

void StartNewSeasonInit() {
  LimitOptMenu();
  DrawBottomBar();
  CurrentControlIndex = kNoControl;
  // Has to come before DrawControls, since the caption and the stepper values are read from these
  // choices.
  PrepareStartNewSeasonChoices();
  DrawControls();
  DrawMenuBar(ActiveMenuBar);
}

void RedrawStartNewSeasonScreen(int mode) {
  LimitOptMenu();
  // The picture goes down first because it covers what was drawn before. This is also what clears
  // a tick whose option was turned off, as TickText only ever adds one.
  RestoreScreenPicture(kStartNewSeasonScreen, mode, kStartNewSeasonPicture);
  DrawBottomBar();
  DrawMenuBar(ActiveMenuBar);
  DrawControls();
}

void DrawStartNewSeasonTick(uint32_t control) {
  // With no current screen, or a control beyond its descriptor, there is no geometry to read and
  // nothing is drawn.
  if (CurrentScreenDescriptor == nullptr || control >= CountControls(CurrentScreenDescriptor->controls)) return;
  const ControlGeometry g = ReadControlGeometry(*CurrentScreenDescriptor, control);
  DrawTickMark(g.left + 2, g.top + 2);
}

// The framed button's own down look: its "-" or "+" one row lower in the button font.
void DrawPressedStepButton(uint32_t control) { DrawFramedButtonHighlighted(control); }

void StartNewSeasonCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 255, 1, 0};
  // Covers controls 0 to 8 and box 29. The branches below have the last word: the caption, control
  // 0, goes back to 1.
  if (control <= kGameCountDown + 2 || control == kInterleagueTypeBox) a.alignment = 0;
  const std::span<char> out(text, kCellTextSize);
  const UniverseRecord& u = Universe();
  if (control == kSeasonCaptionBox) {
    a.colour = 255;
    a.alignment = 1;
    CopyText(SeasonTypeCaption(StartNewSeasonChoices.seasonType), out);
  } else if (IsTypeBox(control)) {
    a.colour = 255;
    a.shadow = 0;
    CopyText(SeasonTypeCaption(TypeOfBox(control)), out);
  } else if (control >= kGameCountDown && control <= kFinalSeriesUp) {
    const uint32_t column = (control - kGameCountDown) % kStepperWidth;
    if (column == 0) CopyText("-", out);
    else if (column == 2) CopyText("+", out);
    else FormatUnsigned(StepperValue(control), out);
  } else if (control == kFirstLeagueDhTick) {
    TickText(control, FirstLeague->designatedHitter != 0);
  } else if (control == kSecondLeagueDhTick) {
    TickText(control, SecondLeague->designatedHitter != 0);
  } else if (control == kInjuriesTick) {
    TickText(control, CurrentSystemRecord->injuriesOn != 0);
  } else if (control == kStartSeasonButton) {
    a.fontSlot = kMenuTitleSlot;
    CopyText("START NEW SEASON", out);
  } else if (control == kFirstLeagueNameBox || control == kSecondLeagueNameBox) {
    a.colour = 255;
    a.shadow = 0;
    a.alignment = 0;
    LeagueName(control == kFirstLeagueNameBox ? *FirstLeague : *SecondLeague, out);
  } else if (control == kDivisionCountsBox) {
    a.colour = 255;
    a.alignment = 1;
    FormatDivisionCounts(out);
  } else if (control == kHeadToHeadTick) {
    TickText(control, u.headToHeadOn != 0);
  } else if (control >= kFirstSituationalTick && control < kFirstSituationalTick + 3) {
    // Holds for one tick at most: mode 2 ticks control 28 alone.
    TickText(control, u.situationalMode == control - kFirstSituationalTick);
  }
  // Runs for tick boxes too, which write no text, so the buffer has to arrive holding a terminated
  // string.
  ToUpperCase(text);
}

uint32_t StartNewSeasonEvent(uint32_t code) {
  // From a challenge's second season on the settings are the first season's: any input
  // leaves, and the off-season that follows builds the season.
  const UniverseRecord& u = Universe();
  // An idle poll must keep the screen here, otherwise it would close before the user had pressed
  // anything.
  if (u.generalManagerMode != 0 && u.gamesPerTeam != 0) return code == kEventNone ? kKeepScreen : kAccept;
  return DispatchScreenEvent(kChrome, {.click = ActOnControl}, code);
}

namespace {

void AddLabels(ScreenLayout& layout) {
  constexpr int kOptionsLeft = 384;  // the options' names, clear of their ticks
  layout.Label(kTypeBoxLeft + kTypeBoxWidth / 2, 97, "SEASON TYPE");
  layout.LabelFrom(32, 97, "LEAGUE ALIGNMENT");
  layout.LabelFrom(36, 140, "SELECTED SCHEDULE");
  layout.LabelFrom(32, 186, "LEAGUES");
  layout.Label(kDownLeft + kTickSize / 2, 186, "DESIGNATED HITTER");
  layout.LabelFrom(32, 261, "INJURIES");
  const int rowNamesLeft = kUpLeft + kStepButtonWidth + 8;
  const char* rows[4] = {"GAMES", "DIVISION SERIES", "LEAGUE CHAMPIONSHIP SERIES", "FINAL SERIES"};
  for (int row = 0; row < 4; ++row) layout.LabelFrom(rowNamesLeft, kStepperTops[row] + 7, rows[row]);
  layout.LabelFrom(kDownLeft, 328, "POSTSEASON, BEST OF");
  layout.LabelFrom(kOptionsLeft, 261, "SIMULATION USES");
  const char* modes[3] = {"PLAIN RATINGS", "SITUATIONAL RATINGS", "SITUATIONAL STATS"};
  // The names stand at 285, 310 and 335, each 11 pixels below the top of its tick box, half of
  // kTickSize.
  for (int mode = 0; mode < 3; ++mode) layout.LabelFrom(kOptionsLeft, 285 + 25 * mode, modes[mode]);
  layout.LabelFrom(kOptionsLeft, 402, "HEAD-TO-HEAD STATS");
}

// The order "-", value, "+" gives the columns 0, 1 and 2 that StepChoice works out. The value is
// laid out as a button too, though a click on it changes nothing.
void AddStepperRow(ScreenLayout& layout, int top) {
  layout.Button(kDownLeft, top, kStepButtonWidth, 1, kStepperHeight);
  layout.Button(kValueLeft, top, kValueWidth, 1, kStepperHeight);
  layout.Button(kUpLeft, top, kStepButtonWidth, 1, kStepperHeight);
}

void LayOutStartNewSeason(ScreenLayout& layout) {
  layout.Background(kStartNewSeasonPicture);
  layout.Box(35, 151, 289, 16);
  // Controls 1 to 5. The gap between 108 and 146 is left for the interleague box, which is added
  // last.
  for (int top : {108, 146, 165, 184, 203}) layout.Box(kTypeBoxLeft, top, kTypeBoxWidth, kTypeBoxHeight);
  for (int top : kStepperTops) AddStepperRow(layout, top);
  for (int top : {198, 224, 250}) layout.Box(kDownLeft, top, kTickSize, kTickSize);
  layout.Button(240, 451, 160);
  layout.Box(32, 204, 110, 15);
  layout.Box(32, 230, 110, 15);
  layout.Box(31, 109, 208, 16);
  layout.Box(548, 391, kTickSize, kTickSize);
  for (int top : {274, 299, 324}) layout.Box(547, top, kTickSize, kTickSize);
  // Second from the top on the screen but last in the order of controls, which makes it 29. Moved
  // into the loop above, it would shift the number of each control after it.
  layout.Box(kTypeBoxLeft, 127, kTypeBoxWidth, kTypeBoxHeight);
  AddLabels(layout);
}

}  // namespace

void RegisterStartNewSeasonScreen() {
  DefineScreen(kStartNewSeasonScreen, LayOutStartNewSeason, StartNewSeasonInit, StartNewSeasonCellText,
               StartNewSeasonEvent);
}

}  // namespace vexo
