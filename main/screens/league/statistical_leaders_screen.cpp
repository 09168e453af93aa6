/*
 * Runs the statistical leaders screen, where buttons choose which players are listed and how they
 * are ranked. Act turns a button into a change of the shared Leaders settings and has the list
 * built or sorted again. DrawSelectedButtons reads the same settings back, so the highlighted
 * buttons follow from Leaders and need no state of their own. kScreen hands these functions to the
 * shared leader kit, which calls them for drawing and input. RunLeadersScreens is the way in and
 * switches between this screen and the situational one.
 */
#include "main/screens/league/statistical_leaders_screen.h"

#include <array>
#include <string>

#include "main/base/le.h"
#include "main/data/leader_rules.h"
#include "main/data/player.h"
#include "main/data/team.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/platform/images.h"
#include "main/screens/league/leader_list.h"
#include "main/screens/league/leader_screen_kit.h"
#include "main/screens/league/team_calendar.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {
namespace {

constexpr uint16_t kLeadersPicture = 39;  // "statlead.cmp"

// The order carries meaning. kButtons and the texts of ButtonText are indexed by control - kMost,
// and the kind and filter buttons are reached by adding a setting to the first of their group. A
// new button needs its entry at the same place in both tables.
enum Control : uint32_t {
  kMost = kLeaderMost, kLeast, kBothLeagues, kFirstLeagueButton, kSecondLeagueButton, kBatting, kPitching,
  kFielding, kAllPlayers, kOneTeam, kByTeam, kByPosition, kBothSides, kVsLeft, kVsRight, kHistSeason, kSimSeason,
  kSimPlayoffs, kSimChamps, kCareer, kQualify, kSitStats, kControlCount
};
// kLeast gets its number by counting on from kMost, so the build stops if the shared kLeaderLeast
// is not the next number.
static_assert(kLeast == kLeaderLeast);

struct ButtonPlace {
  int left, top;
};
// One place for each Control from kMost on, 22 in all. An entry left out would still compile and
// leave the last button at 0, 0.
constexpr std::array<ButtonPlace, kControlCount - kMost> kButtons{{
    {16, 327}, {16, 351}, {117, 327}, {117, 351}, {117, 375}, {218, 327}, {218, 351}, {218, 375},
    {319, 327}, {319, 351}, {319, 375}, {319, 399}, {420, 327}, {420, 351}, {420, 375},
    {521, 327}, {521, 351}, {521, 375}, {521, 399}, {521, 423}, {16, 375}, {16, 399},
}};

bool GeneralManagerUniverse() { return CurrentUniverse->generalManagerMode == 1; }

void SelectButton(uint32_t control) { DrawFramedButtonHighlighted(control); }

void DrawSelectedButtons() {
  SelectButton(Leaders.descending ? kMost : kLeast);
  SelectButton(Leaders.league == kLeaderBothLeagues ? kBothLeagues
               : Leaders.league == kLeaderFirstLeague ? kFirstLeagueButton
                                                      : kSecondLeagueButton);
  if (Leaders.qualify) SelectButton(kQualify);
  // The reverse of the subtraction in Act: FIELDING is stored as kind 2 and found again as
  // kBatting + 2. The filter values must likewise run in the order of their buttons.
  SelectButton(kBatting + Leaders.kind);
  SelectButton(kAllPlayers + Leaders.filter);
  SelectButton(Leaders.split == 2 ? kBothSides : Leaders.split == 0 ? kVsLeft : kVsRight);
  // Ordered by season number, not by button: 2 is the career, whose button comes after both
  // postseason ones. A number of 5 or more falls back to the first entry.
  constexpr std::array<uint32_t, 5> kSeasonButtons{kHistSeason, kSimSeason, kCareer, kSimPlayoffs, kSimChamps};
  SelectButton(kSeasonButtons[Leaders.season < 5 ? Leaders.season : 0]);
}

std::string ButtonText(uint32_t control) {
  static const std::array<const char*, kControlCount - kMost> texts{
      "MOST",        "LEAST",    "BOTH LG",     "",           "",           "BATTING",   "PITCHING",    "FIELDING",
      "ALL PLAYERS", "ONE TEAM", "BY TEAM",     "BY POSITION", "BOTH SIDES", "VS LEFT",   "VS RIGHT",    "HIST SEASON",
      "SIM SEASON",  "SIM PLAYOFFS", "SIM CHAMPS", "CAREER",   "QUALIFY",    "SIT STATS"};
  // The league names come from the loaded records, so their entries in the table are empty and
  // must be caught before the lookup at the end.
  if (control == kFirstLeagueButton) return FieldString(FirstLeague->leagueShortName);
  if (control == kSecondLeagueButton) return FieldString(SecondLeague->leagueShortName);
  if (control == kHistSeason && GeneralManagerUniverse()) return "LAST SEASON";
  if (control == kSimSeason && GeneralManagerUniverse()) return "THIS SEASON";
  return texts[control - kMost];
}

void SetKind(uint8_t kind) {
  // The sort column and scroll position belong to the columns of the former kind, so both start
  // over before the list is built.
  Leaders.sortColumn = 0;
  ResetLeaderScroll();
  Leaders.kind = kind;
  Leaders.columnCount = kind == kLeaderPitching ? kPitchingColumns : kind == kLeaderFielding ? kFieldingColumns : kBattingColumns;
  // Fielding has columns of its own but lists the same class of players as batting.
  Leaders.playerClass = kind == kLeaderPitching ? kLeaderPitchers : kLeaderBatters;
  if (kind == kLeaderPitching) Leaders.savedFilter = Leaders.filter;
  BuildLeaderScreenList();
}

void SetSeason(uint8_t season) {
  // Must come before the new season is stored, or the old one would be lost.
  Leaders.previousSeason = Leaders.season;
  Leaders.season = season;
  BuildLeaderScreenList();
}

// A post-season view needs the files the season wrote; one team needs to have played.
void ChoosePostseason(uint8_t season) {
  // The files are counted for each league, because a single league is refused on its own count,
  // but both together only when neither has a file. With counts of 0 and 4, the first league is
  // refused and BOTH LG is allowed.
  const int first = CountPostseasonFiles(0, season), second = CountPostseasonFiles(1, season);
  const bool none = (Leaders.league == kLeaderFirstLeague && first == 0) ||
                    (Leaders.league == kLeaderSecondLeague && second == 0) ||
                    (Leaders.league == kLeaderBothLeagues && first == 0 && second == 0);
  if (none) {
    Ui().ShowNoticeBox("THERE AREN'T ANY POST SEASON", "TEAMS IN THE CURRENT DATABASE.", "", 1);
    return;
  }
  // Both refusals come before Leaders is changed, so the view on the screen stays valid after the
  // notice.
  if (Leaders.filter == kLeaderOneTeam && FindPostseasonFile(season) == kNoPostseasonFile) {
    Ui().ShowNoticeBox("", "THAT TEAM DID NOT MAKE THE PLAYOFFS.", "", 1);
    return;
  }
  Leaders.previousSeason = Leaders.season;
  Leaders.season = season;
  ResetLeaderRowScroll();
  BuildLeaderScreenList();
}

uint32_t KindColumns(uint8_t kind) { return kind == kLeaderPitching ? kPitchingColumns : kBattingColumns; }

uint32_t OneTeam() {
  const uint32_t result = ChooseLeaderTeam();
  if (result != kAccept) return result;
  // The postseason views have the highest season numbers, so one comparison covers playoffs and
  // series. A team without a file there leaves the filter as it was.
  if (Leaders.season >= kLeaderPlayoffs && FindPostseasonFile(Leaders.season) == kNoPostseasonFile) {
    Ui().ShowNoticeBox("THAT TEAM DID NOT PLAY", "IN THE POST SEASON.", "", 1);
  } else {
    ResetLeaderScroll();
    Leaders.savedFilter = Leaders.filter;
    Leaders.filter = kLeaderOneTeam;
    BuildLeaderScreenList();
  }
  // Follows the notice as well as the new list, which is why RedrawAfter reports this button as
  // drawn already.
  RedrawLeaderScreen(kRedrawReload, false);
  return kKeepScreen;
}

// Serves the historical, simulated and career buttons. The postseason buttons go through
// ChoosePostseason and leave StatisticsView and the menu mask alone.
void SetStatisticsView(uint8_t view, uint8_t season) {
  StatisticsView = view;
  SetOptMenuMask(kAllEntries);
  SetSeason(season);
}

uint32_t Act(uint32_t control) {
  switch (control) {
    case kBothLeagues:
    case kFirstLeagueButton:
    case kSecondLeagueButton:
      ChooseLeaderLeague(control == kBothLeagues         ? kLeaderBothLeagues
                         : control == kFirstLeagueButton ? kLeaderFirstLeague
                                                         : kLeaderSecondLeague);
      break;
    case kBatting:
    case kPitching:
    case kFielding:
      SetKind(static_cast<uint8_t>(control - kBatting));
      break;
    case kAllPlayers:
      ShowAllLeaderPlayers();
      break;
    case kOneTeam:
      return OneTeam();
    case kByTeam:
      // BY TEAM also turns QUALIFY off, so that button loses its highlight until it is pressed
      // again.
      Leaders.qualify = 0;
      ResetLeaderRowScroll();
      Leaders.filter = kLeaderByTeam;
      BuildLeaderScreenList();
      break;
    case kByPosition:
      return ChooseLeaderPosition(KindColumns, SortLeaderList);
    case kBothSides:
    case kVsLeft:
    case kVsRight:
      // A split does not change who is listed, so the list is sorted again and not rebuilt.
      Leaders.split = control == kBothSides ? 2 : control == kVsLeft ? 0 : 1;
      SortLeaderList();
      break;
    case kHistSeason:
      SetStatisticsView(0, 0);
      break;
    case kSimSeason:
      SetStatisticsView(1, 1);
      break;
    case kCareer:
      SetStatisticsView(2, kLeaderCareer);
      break;
    case kSimPlayoffs:
    case kSimChamps:
      ChoosePostseason(control == kSimPlayoffs ? kLeaderPlayoffs : kLeaderSeries);
      break;
    case kQualify:
      Leaders.qualify ^= 1;
      SortLeaderList();
      break;
    case kSitStats:
      // Leaves this screen; the loop in RunLeadersScreens takes the code as a request for the
      // situational one.
      return kShowSituationalLeaders;
    default:
      break;
  }
  return kKeepScreen;
}

// ONE TEAM redraws the screen itself.
int RedrawAfter(uint32_t control) { return control == kOneTeam ? kLeaderRedrawnAlready : kRedrawRestore; }

void SortByKind() { SortLeaderList(); }
LeaderValue ValueOfKind() { return LeaderValueOfKind(Leaders.kind); }

constexpr LeaderScreen kScreen{kStatisticalLeadersScreen, kLeadersPicture, VerticalBar(90, 243, 605), kControlCount,
                               SortByKind, ValueOfKind, LeaderCategoryTitle, ButtonText, DrawSelectedButtons, Act,
                               RedrawAfter};

// Opened before day 10 the screen orders the historical season, from day 10 on the simulated one.
void OpeningSettings() {
  if (CurrentUniverse->currentDay.get() >= 10) Leaders.season = Leaders.previousSeason = kSimulatedSeason;
  Leaders.previousSeason = 0;
}

void Init() { StartLeaderScreen(kScreen, OpeningSettings, kRedrawRestore); }

void LayOutLeaders(ScreenLayout& layout) {
  layout.Background(kLeadersPicture);
  // Rows, then headers, then buttons: the numbers in Control count on from the rows and headers,
  // so this order must stay.
  for (int k = 0; k < static_cast<int>(kLeaderRows); ++k)
    layout.Row(23, 94 + 14 * k, 577, {49, 197, 245, 286, 331, 376, 421, 466, 511, 556});
  // Headers start at 287, 332, 377 and so on, one pixel right of the row cells at 286, 331 and
  // 376, and their width of 42 leaves a gap of 3.
  for (int k = 0; k < static_cast<int>(kLeaderHeaders); ++k) layout.Button(287 + 45 * k, 77, 42, 2, 15);
  // Wider than the 90 pixels of the old art: the framed buttons' font runs wider, and
  // the columns leave room up to the next one (the last to the screen's edge).
  for (const ButtonPlace& b : kButtons) layout.Button(b.left, b.top, b.left == 521 ? 110 : 100, 2, 15);
  layout.Label(160, 60, "STATISTICAL LEADERS");
}

}  // namespace

uint32_t RunLeadersScreens() {
  // Starting with this code makes the loop open the statistical screen first. Either screen can
  // then ask for the other, and any other code ends the loop.
  uint32_t result = kShowStatisticalLeaders;
  while (result == kShowStatisticalLeaders || result == kShowSituationalLeaders)
    result = RunScreen(result == kShowStatisticalLeaders ? kStatisticalLeadersScreen : kSituationalLeadersScreen);
  // Accepting only closes the leaders, so the caller is told to keep its own screen. Other codes
  // are passed on unchanged.
  return result == kAccept ? kKeepScreen : result;
}

void RegisterStatisticalLeadersScreen() {
  DefineScreen(kStatisticalLeadersScreen, LayOutLeaders, Init, LeaderScreenCellText, LeaderScreenEvent);
}

}  // namespace vexo
