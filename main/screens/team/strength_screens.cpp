/*
 * Draws the WorkingTeam's ratings as bars on three screens that run through the same functions and
 * differ only in a StrengthScreen table. Opening a screen points `shown` at its table and then
 * calls Build, which sets the menus and redraws with DrawBars as the painter. Cell text, clicks
 * and events read the same pointer, so they work only after a screen has been opened. A click on
 * the switch button returns the menu code of the sibling screen, and choosing another team builds
 * the current screen again.
 */
#include "main/screens/team/strength_screens.h"

#include <cstring>
#include <span>
#include <string>

#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/data/team_strength.h"
#include "main/frontend/team_choosers.h"
#include "main/platform/images.h"
#include "main/screens/team/team_edit_session.h"
#include "main/ui/controls.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {
namespace {

constexpr uint32_t kPitcherStrengthsCode = 58, kPositionalStrengthsCode = 55;  // Manager menu codes

struct StrengthBar {
  const char* label;
  int y;
  // Called with the WorkingTeam at each drawing; the number it returns goes to DrawRatingBar
  // unchanged.
  int (*rate)(const TeamRecord&);
};

struct StrengthScreen {
  int screen;
  uint16_t picture;
  int barX, titleX;
  std::span<const StrengthBar> bars;
  const char* button;  // null: no button
  uint32_t buttonCode;
};

constexpr StrengthBar kPositionBars[] = {
    {"CATCHER", 115, RateTeamAtCatcher},         {"FIRST BASE", 145, RateTeamAtFirstBase},
    {"SECOND BASE", 176, RateTeamAtSecondBase},  {"SHORTSTOP", 207, RateTeamAtShortstop},
    {"THIRD BASE", 237, RateTeamAtThirdBase},    {"LEFT FIELD", 268, RateTeamAtLeftField},
    {"CENTER FIELD", 298, RateTeamAtCenterField}, {"RIGHT FIELD", 328, RateTeamAtRightField},
    {"DESIGNATED HITTER", 359, RateTeamAtDesignatedHitter},
};
constexpr StrengthBar kPitchingBars[] = {
    {"STARTERS", 115, RatePitchingBarFirst},
    {"RELIEVERS", 145, RatePitchingBarSecond},
    {"CLOSER", 176, RatePitchingBarThird},
};
// The rows are not evenly spaced: the gaps after y 174 and y 337 part the bars into three groups,
// so a new row needs its y chosen by hand.
constexpr StrengthBar kAttributeBars[] = {
    {"POWER", 115, RateTeamPower},         {"SPEED", 145, RateTeamSpeed},
    {"BATTING AVERAGE", 174, RateTeamBattingAverage}, {"ENDURANCE", 247, RateTeamEndurance},
    {"EARNED RUN AVERAGE", 277, RateTeamEarnedRunAverage}, {"VELOCITY", 307, RateTeamVelocity},
    {"CONTROL", 337, RateTeamControl},     {"CONTACT", 407, RateTeamContact},
};

constexpr StrengthScreen kPositional{kPositionalStrengthsScreen, 232, 180, 313, kPositionBars, "See Pitchers",
                                     kPitcherStrengthsCode};
constexpr StrengthScreen kPitching{kPitcherStrengthsScreen, 239, 180, 313, kPitchingBars, "See Batters",
                                   kPositionalStrengthsCode};
constexpr StrengthScreen kAttributes{kAttributeStrengthsScreen, 233, 162, 270, kAttributeBars, nullptr, 0};

// Null until the first screen is opened. The functions below use it without a check.
const StrengthScreen* shown = nullptr;

// The ratings are taken afresh from the WorkingTeam at every build.
void DrawBars() {
  for (const StrengthBar& bar : shown->bars) DrawRatingBar(bar.rate(*WorkingTeam), shown->barX, bar.y);
}

// Serves both the opening of a screen and a redraw after a team change; the mode tells
// RedrawScreen which of the two it is.
void Build(int mode) {
  SetManagerMenuMask(kAllEntries);
  // Only "Select New Team(s)...F6" and "Music On/Off...F7".
  SetOptMenuMask(static_cast<uint16_t>(kOptMusicOnly | ~kOptNoTeamChange));
  CurrentControlIndex = kNoControl;
  RedrawScreen(shown->screen, mode, shown->picture, DrawBars);
  PresentRequestFlag = true;
}

void StrengthCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  if (control == kStrengthTitle) {
    a = CellAttributes{5, 6, 255, 1, 1};
    CopyWorkingTeamTitle(text);
  } else if (shown->button != nullptr) {
    // Each control but the title gets the button's caption. On the attribute screen, which has no
    // button, `a` and `text` are left as they came.
    a = CellAttributes{0, 0, 255, 1, 1};
    std::strcpy(text, shown->button);
  }
}

uint32_t ChangeTeam() {
  const uint32_t result = ChooseTeam("CHOOSE A TEAM");
  // Without an accepted team the chooser's own code goes back to the caller and nothing is rebuilt
  // here, since the ratings are still those of the same team.
  if (result != kAccept) return result;
  Build(kRedrawReload);
  return kKeepScreen;
}

uint32_t Click(uint32_t control) {
  // Every click marks the cache changed, as the Manager screens' clicks do.
  TeamCache.changed = true;
  // The null check covers the attribute screen, whose buttonCode of 0 must not be returned as a
  // menu code.
  if (control != kStrengthSwitchButton || shown->button == nullptr) return kKeepScreen;
  // The highlighted button is presented before the code is returned, so the user sees the press
  // before the other screen replaces this one.
  DrawControlHighlighted(kStrengthSwitchButton);
  PresentScreenImage(0);
  return shown->buttonCode;
}

constexpr ScreenChrome kChrome{0,       [] { Build(kRedrawReload); }, nullptr, nullptr, nullptr, ChangeTeam,
                               nullptr, kManagerProfileScreen};

uint32_t StrengthEvent(uint32_t code) {
  // kChrome is constant and shared, so a copy takes the number of the screen shown now.
  ScreenChrome chrome = kChrome;
  chrome.screen = shown->screen;
  return DispatchScreenEvent(chrome, {.click = Click}, code);
}

// Where a bar of the rating ends: the rating-bar art's columns, two pixels each, follow
// its cap, which the pen overlaps by three pixels.
int RatingBarEnd(int rating, int barX) {
  constexpr int kCapWidth = 8, kColumnPixels = 2;
  // With barX 180 the fixed part is 180 + 4 + 8 - 3 = 189, and a rating that fills 30 columns ends
  // at 189 + 60 = 249.
  return barX + 4 + kCapWidth - 3 + kColumnPixels * RatingBarColumns(rating);
}

// The ratings run from 20 to 100: a scale over the first bar marks every twentieth.
void LayOutScale(ScreenLayout& layout, const StrengthScreen& s) {
  // Labels are placed with the same column count as the rating art, so 20, 40, 60, 80 and 100 need
  // not be equally far apart. They stand four pixels above the first bar: y 111 for a bar at 115.
  for (int rating = 20; rating <= 100; rating += 20)
    layout.Label(RatingBarEnd(rating, s.barX), s.bars.front().y - 4, std::to_string(rating));
}

void LayOut(ScreenLayout& layout, const StrengthScreen& s) {
  layout.Background(s.picture);
  layout.Box(s.titleX, 45, 325, 25).Bare();
  if (s.button != nullptr) layout.Button(250, 451, 139);
  // The label's x is 12 pixels left of the bars: 168 on the screens with barX 180, 150 on the
  // attribute screen.
  for (const StrengthBar& bar : s.bars) layout.LabelUpTo(s.barX - 12, bar.y + 10, bar.label);
  LayOutScale(layout, s);
}

// The table is a template argument, so the lambdas reach it without a capture and each screen gets
// its own pair.
template <const StrengthScreen& S>
void Define() {
  DefineScreen(
      S.screen, [](ScreenLayout& layout) { LayOut(layout, S); },
      [] {
        // Must come before Build, which reads the screen number, the picture and the bars through
        // this pointer.
        shown = &S;
        Build(kRedrawOver);
      },
      StrengthCellText, StrengthEvent);
}

}  // namespace

void RegisterStrengthScreens() {
  Define<kPositional>();
  Define<kPitching>();
  Define<kAttributes>();
}

}  // namespace vexo
