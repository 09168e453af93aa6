#include "main/screens/league/statistical_leaders_screen.h"

#include <array>
#include <memory>
#include <span>
#include <string>

#include "main/base/le.h"
#include "main/base/paths.h"
#include "main/data/leader_rules.h"
#include "main/data/player.h"
#include "main/data/player_sort.h"
#include "main/data/roster.h"
#include "main/data/team.h"
#include "main/data/team_cache.h"
#include "main/data/team_names.h"
#include "main/data/text.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/frontend/services.h"
#include "main/frontend/team_choosers.h"
#include "main/platform/images.h"
#include "main/screens/league/leader_list.h"
#include "main/screens/league/team_calendar.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/text_format.h"

namespace vexo {
namespace {

constexpr uint16_t kLeadersPicture = 39;  // "statlead.cmp"
constexpr uint8_t kButtonSlot = 3, kButtonColour = 82;
constexpr uint8_t kClearedCentre = 100;
constexpr uint32_t kFirstGroupChoice = 1000, kGroupChoices = 16, kCancelGroupChoice = 1016;
// The leaders' position group of each button of the position filter pop-up, in the
// pop-up's control order: its four columns, one a line, each read down.
constexpr std::array<uint8_t, kGroupChoices> kGroupOfChoice{
    kAllBattersGroup,  kStarterRole,  kFirstBase,  kLeftField,
    kAllPitchersGroup, kCloserRole,   kSecondBase, kCenterField,
    kInfieldGroup,     kRelieverRole, kThirdBase,  kRightField,
    kOutfieldGroup,    kCatcher,      kShortstop,  kDesignatedHitter};

enum Control : uint32_t {
  kMost = 19, kLeast, kBothLeagues, kFirstLeagueButton, kSecondLeagueButton, kBatting, kPitching, kFielding,
  kAllPlayers, kOneTeam, kByTeam, kByPosition, kBothSides, kVsLeft, kVsRight, kHistSeason, kSimSeason,
  kSimPlayoffs, kSimChamps, kCareer, kQualify, kSitStats, kControlCount
};

struct ButtonPlace {
  int left, top;
};
constexpr std::array<ButtonPlace, kControlCount - kMost> kButtons{{
    {16, 327}, {16, 351}, {117, 327}, {117, 351}, {117, 375}, {218, 327}, {218, 351}, {218, 375},
    {319, 327}, {319, 351}, {319, 375}, {319, 399}, {420, 327}, {420, 351}, {420, 375},
    {521, 327}, {521, 351}, {521, 375}, {521, 399}, {521, 423}, {16, 375}, {16, 399},
}};

ScrollList RowList() {
  static uint8_t noHighlight = kNoHighlight;
  return {VerticalBar(90, 243, 605), 0, kLeaderRows, static_cast<uint32_t>(LeaderList.size()), Leaders.firstRow,
          Leaders.rowThumb, noHighlight};
}
ScrollList ColumnList() {
  static uint8_t noHighlight = kNoHighlight;
  return {HorizontalBar(297, 585, 266), kLeaderFirstHeader, kLeaderHeaders, Leaders.columnCount, Leaders.firstColumn,
          Leaders.columnThumb, noHighlight};
}

bool GeneralManagerUniverse() { return CurrentUniverse->generalManagerMode == 1; }

void LimitOptMenu() { SetOptMenuMasks({kAllEntries, kOptNoStatisticsViews, kOptNoTeamChange, kOptNoHeadToHead}); }

void SelectButton(uint32_t control) { DrawFramedButtonHighlighted(control); }

void DrawSelectedButtons() {
  SelectButton(Leaders.descending ? kMost : kLeast);
  SelectButton(Leaders.league == kLeaderBothLeagues ? kBothLeagues
               : Leaders.league == kLeaderFirstLeague ? kFirstLeagueButton
                                                      : kSecondLeagueButton);
  if (Leaders.qualify) SelectButton(kQualify);
  SelectButton(kBatting + Leaders.kind);
  SelectButton(kAllPlayers + Leaders.filter);
  SelectButton(Leaders.split == 2 ? kBothSides : Leaders.split == 0 ? kVsLeft : kVsRight);
  constexpr std::array<uint32_t, 5> kSeasonButtons{kHistSeason, kSimSeason, kCareer, kSimPlayoffs, kSimChamps};
  SelectButton(kSeasonButtons[Leaders.season < 5 ? Leaders.season : 0]);
}

void DrawOwn() {
  RowList().Draw();
  ColumnList().Draw();
  DrawSelectedButtons();
}

void Build() {
  BuildLeaderList();
  SortLeaderList();
}

std::string ButtonText(uint32_t control) {
  static const std::array<const char*, kControlCount - kMost> texts{
      "MOST",        "LEAST",    "BOTH LG",     "",           "",           "BATTING",   "PITCHING",    "FIELDING",
      "ALL PLAYERS", "ONE TEAM", "BY TEAM",     "BY POSITION", "BOTH SIDES", "VS LEFT",   "VS RIGHT",    "HIST SEASON",
      "SIM SEASON",  "SIM PLAYOFFS", "SIM CHAMPS", "CAREER",   "QUALIFY",    "SIT STATS"};
  if (control == kFirstLeagueButton) return FieldString(FirstLeague->leagueShortName);
  if (control == kSecondLeagueButton) return FieldString(SecondLeague->leagueShortName);
  if (control == kHistSeason && GeneralManagerUniverse()) return "LAST SEASON";
  if (control == kSimSeason && GeneralManagerUniverse()) return "THIS SEASON";
  return texts[control - kMost];
}

void SetKind(uint8_t kind) {
  Leaders.sortColumn = 0;
  ResetLeaderScroll();
  Leaders.kind = kind;
  Leaders.columnCount = kind == kLeaderPitching ? kPitchingColumns : kind == kLeaderFielding ? kFieldingColumns : kBattingColumns;
  Leaders.playerClass = kind == kLeaderPitching ? kLeaderPitchers : kLeaderBatters;
  if (kind == kLeaderPitching) Leaders.savedFilter = Leaders.filter;
  Build();
}

void SetSeason(uint8_t season) {
  Leaders.previousSeason = Leaders.season;
  Leaders.season = season;
  Build();
}

// A post-season view needs the files the season wrote; one team needs to have played.
void ChoosePostseason(uint8_t season) {
  const int first = CountPostseasonFiles(0, season), second = CountPostseasonFiles(1, season);
  const bool none = (Leaders.league == kLeaderFirstLeague && first == 0) ||
                    (Leaders.league == kLeaderSecondLeague && second == 0) ||
                    (Leaders.league == kLeaderBothLeagues && first == 0 && second == 0);
  if (none) {
    Ui().ShowNoticeBox("THERE AREN'T ANY POST SEASON", "TEAMS IN THE CURRENT DATABASE.", "", 1);
    return;
  }
  if (Leaders.filter == kLeaderOneTeam && FindPostseasonFile(season) == kNoPostseasonFile) {
    Ui().ShowNoticeBox("", "THAT TEAM DID NOT MAKE THE PLAYOFFS.", "", 1);
    return;
  }
  Leaders.previousSeason = Leaders.season;
  Leaders.season = season;
  ResetLeaderRowScroll();
  Build();
}

uint32_t KindColumns(uint8_t kind) { return kind == kLeaderPitching ? kPitchingColumns : kBattingColumns; }

uint32_t OneTeam() {
  const uint32_t result = ChooseLeaderTeam();
  if (result != kAccept) return result;
  if (Leaders.season >= kLeaderPlayoffs && FindPostseasonFile(Leaders.season) == kNoPostseasonFile) {
    Ui().ShowNoticeBox("THAT TEAM DID NOT PLAY", "IN THE POST SEASON.", "", 1);
  } else {
    ResetLeaderScroll();
    Leaders.savedFilter = Leaders.filter;
    Leaders.filter = kLeaderOneTeam;
    Build();
  }
  RedrawStatisticalLeaders(kRedrawReload, false);
  return kKeepScreen;
}

void SetStatisticsView(uint8_t view, uint8_t season) {
  StatisticsView = view;
  SetOptMenuMask(kAllEntries);
  SetSeason(season);
}

uint32_t Act(uint32_t control) {
  if (control >= kLeaderFirstHeader && control < kLeaderFirstHeader + kLeaderHeaders) {
    const uint32_t column = Leaders.firstColumn + control - kLeaderFirstHeader;
    if (column < Leaders.columnCount) Leaders.sortColumn = static_cast<uint8_t>(column);
    SortLeaderList();
    return kKeepScreen;
  }
  switch (control) {
    case kMost:
    case kLeast:
      Leaders.descending = control == kMost ? 1 : 0;
      SortLeaderList();
      break;
    case kBothLeagues:
    case kFirstLeagueButton:
    case kSecondLeagueButton:
      Leaders.league = control == kBothLeagues ? kLeaderBothLeagues : control == kFirstLeagueButton ? 0 : 1;
      ResetLeaderRowScroll();
      Build();
      break;
    case kBatting:
    case kPitching:
    case kFielding:
      SetKind(static_cast<uint8_t>(control - kBatting));
      break;
    case kAllPlayers:
      Leaders.savedFilter = Leaders.filter;
      Leaders.filter = kLeaderAllPlayers;
      Build();
      break;
    case kOneTeam:
      return OneTeam();
    case kByTeam:
      Leaders.qualify = 0;
      ResetLeaderRowScroll();
      Leaders.filter = kLeaderByTeam;
      Build();
      break;
    case kByPosition:
      return ChooseLeaderPosition(KindColumns, SortLeaderList);
    case kBothSides:
    case kVsLeft:
    case kVsRight:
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
      return kShowSituationalLeaders;
    default:
      if (IsVerticalScrollCode(control)) {
        RowList().Apply(control, false);
      } else if (IsScrollCode(control)) {
        ColumnList().Apply(control, false);
      }
      break;
  }
  return kKeepScreen;
}

uint32_t ActOnClick(uint32_t control) {
  const uint32_t result = Act(control);
  if (result == kKeepScreen && control != kOneTeam) RedrawStatisticalLeaders(kRedrawRestore, false);
  return result;
}

void RedrawAfterHelp() { RedrawStatisticalLeaders(kRedrawReload, true); }
void RestoreAfterPrint() { RedrawStatisticalLeaders(kRedrawRestore, false); }
void RedrawAfterCard() { RedrawStatisticalLeaders(kRedrawReload, false); }
uint32_t PlayerCard(uint32_t) { return ShowLeaderPlayerCard(CurrentControlIndex, RedrawAfterCard); }

constexpr ScreenChrome kChrome{.screen = kStatisticalLeadersScreen,
                               .redraw = RedrawAfterHelp,
                               .restore = RestoreAfterPrint,
                               .playerCard = PlayerCard};

uint32_t OfferToScrollBars(uint32_t code) {
  if (code != kEventButtonHeld || HitTestMenuBar(ActiveMenuBar) != 0) return code;
  return RowList().HitTest() || ColumnList().HitTest() ? kEventClick : kEventNone;
}

void LayOutLeaders(ScreenLayout& layout) {
  layout.Background(kLeadersPicture);
  for (int k = 0; k < static_cast<int>(kLeaderRows); ++k)
    layout.Row(23, 94 + 14 * k, 577, {49, 197, 245, 286, 331, 376, 421, 466, 511, 556});
  for (int k = 0; k < static_cast<int>(kLeaderHeaders); ++k) layout.Button(287 + 45 * k, 77, 42, 2, 15);
  // Wider than the 90 pixels of the old art: the framed buttons' font runs wider, and
  // the columns leave room up to the next one (the last to the screen's edge).
  for (const ButtonPlace& b : kButtons) layout.Button(b.left, b.top, b.left == 521 ? 110 : 100, 2, 15);
  layout.Label(160, 60, "STATISTICAL LEADERS");
}

}  // namespace

uint32_t RunLeadersScreens() {
  uint32_t result = kShowStatisticalLeaders;
  while (result == kShowStatisticalLeaders || result == kShowSituationalLeaders)
    result = RunScreen(result == kShowStatisticalLeaders ? kStatisticalLeadersScreen : kSituationalLeadersScreen);
  return result == kAccept ? kKeepScreen : result;
}

void StatisticalLeadersInit() {
  LimitOptMenu();
  Leaders = LeaderSettings{};
  if (CurrentUniverse->currentDay.get() >= 10) Leaders.season = Leaders.previousSeason = kSimulatedSeason;
  Leaders.previousSeason = 0;
  LeaderList.clear();
  Build();
  ResetLeaderScroll();
  RedrawStatisticalLeaders(kRedrawRestore, false);
  CurrentControlIndex = kNoControl;
}

void RedrawStatisticalLeaders(int kind, bool resetRows) {
  LimitOptMenu();
  if (resetRows) ResetLeaderRowScroll();
  CurrentControlIndex = kNoControl;
  RedrawScreen(kStatisticalLeadersScreen, kind, kLeadersPicture, DrawOwn);
  PresentScreenImage(0);
}

void LeaderEntryCell(uint32_t row, uint32_t cell, CellAttributes& a, char* text) {
  const std::span<char> out(text, kCellTextSize);
  a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0};
  const uint32_t e = Leaders.firstRow + row;
  if (e >= LeaderList.size()) return;
  const PlayerRecord& entry = LeaderList[e];
  const bool byTeam = Leaders.filter == kLeaderByTeam;
  if (cell >= 2) a.alignment = 1;
  switch (cell) {
    case 0:
      FormatUnsigned(e + 1, out);
      break;
    case 1:
      if (byTeam) {
        CopyText(TeamNameOfCode(entry.teamCode).c_str(), out);
      } else {
        FormatPlayerShortName(entry, out);
      }
      break;
    case 2:
      if (!byTeam) CopyText(TeamAbbreviationOfCode(entry.teamCode).c_str(), out);
      break;
    case 3:
      if (byTeam) break;
      if (IsPitcher(entry)) {
        CopyHandLetter(ThrowsHand(entry), out);
      } else {
        CopyPositionAbbreviation(entry.position1, out);
      }
      break;
    default:
      break;
  }
}

uint32_t ShowLeaderPlayerCard(uint32_t row, void (*redraw)()) {
  const uint32_t e = Leaders.firstRow + row;
  if (row >= kLeaderRows || Leaders.filter == kLeaderByTeam || e >= LeaderList.size()) return kKeepScreen;
  const PlayerRecord& entry = LeaderList[e];
  if (!IsSlotInUse(entry)) return kKeepScreen;
  auto team = std::make_unique<TeamRecord>();
  if (CopyTeamFromCache(TeamSlotFromCodeByte(entry.teamCode), *team) == 0) return kKeepScreen;
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    const PlayerRecord& p = team->blocks[0].players[slot];
    if (!EqualIgnoringCase(FieldString(p.lastName), FieldString(entry.lastName)) ||
        !EqualIgnoringCase(FieldString(p.firstName), FieldString(entry.firstName)))
      continue;
    const uint32_t result = FrontendServiceTable().showPlayerCard(*team, slot);
    if (result == kKeepScreen) redraw();
    return result;
  }
  return kKeepScreen;
}

uint32_t ChooseLeaderPosition(uint32_t (*columns)(uint8_t kind), void (*sort)()) {
  CopyBytes(FrontImage, BackgroundImage, kImageBytes);
  const uint32_t result = RunScreen(kPositionFilterScreen);
  CopyBytes(BackgroundImage, FrontImage, kImageBytes);
  if (result == kCancelGroupChoice) return kKeepScreen;
  if (result < kFirstGroupChoice || result >= kFirstGroupChoice + kGroupChoices) return result;
  Leaders.positionGroup = kGroupOfChoice[result - kFirstGroupChoice];
  const bool pitchers = IsPitcherGroup(Leaders.positionGroup);
  if (pitchers != (Leaders.playerClass == kLeaderPitchers)) {
    Leaders.sortColumn = 1;
    Leaders.kind = pitchers ? kLeaderPitching : kLeaderBatting;
    Leaders.playerClass = pitchers ? kLeaderPitchers : kLeaderBatters;
    Leaders.columnCount = columns(Leaders.kind);
  }
  Leaders.savedFilter = Leaders.filter;
  Leaders.filter = kLeaderByPosition;
  ResetLeaderRowScroll();
  BuildLeaderList();
  sort();
  return kKeepScreen;
}

uint32_t ChooseLeaderTeam() { return ChooseTeam("CHOOSE A TEAM"); }

void StatisticalLeadersCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  const std::span<char> out(text, kCellTextSize);
  if (control < kLeaderRows) {
    LeaderEntryCell(control, cell, a, text);
    if (cell < 4 || Leaders.firstRow + control >= LeaderList.size()) return;
    const uint32_t column = Leaders.firstColumn + cell - 4;
    if (column >= Leaders.columnCount) return;
    LeaderValueOfKind(Leaders.kind)(LeaderList[Leaders.firstRow + control], static_cast<int>(column), Leaders.split,
                                    out);
    if (column == Leaders.sortColumn) a.alignment = kClearedCentre;
    return;
  }
  a = CellAttributes{kButtonSlot, kButtonColour, 0, 1, 1};
  if (control < kLeaderFirstHeader + kLeaderHeaders) {
    CopyText(LeaderCategoryTitle(Leaders.kind, static_cast<int>(Leaders.firstColumn + control - kLeaderFirstHeader)),
             out);
  } else if (control < kControlCount) {
    a.alignment = 0;
    CopyText(ButtonText(control).c_str(), out);
  }
}

uint32_t StatisticalLeadersEvent(uint32_t code) {
  code = OfferToScrollBars(code);
  uint32_t result = kKeepScreen;
  if (std::optional<uint32_t> common = HandleCommonCode(kChrome, code)) {
    result = *common;
  } else if (code == kEventClick) {
    result = ActOnClick(CurrentControlIndex);
  }
  if (result != kKeepScreen) LeaderList = {};
  return result;
}

void RegisterStatisticalLeadersScreen() {
  DefineScreen(kStatisticalLeadersScreen, LayOutLeaders, StatisticalLeadersInit, StatisticalLeadersCellText,
               StatisticalLeadersEvent);
}

}  // namespace vexo
