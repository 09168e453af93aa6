/*
 * Shows an archived game's box score on two pages, batters and pitchers, which share most of their
 * code through a Page. ShowBoxScore moves between them by their result codes; ShowPage loads the
 * record, points CurrentGame and the two team pointers at its own copies, runs the screen and puts
 * the caller's pointers back. The page's init function builds BoxScoreList for the side in
 * BoxScoreSide, and the cell-text functions read that list from the position in BoxScoreScroll. A
 * change of side or position therefore shows only once the controls are drawn again.
 */
#include "main/screens/league/box_score_screens.h"

#include <cstring>
#include <memory>
#include <span>

#include "main/base/le.h"
#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/season/box_archive.h"
#include "main/ui/controls.h"
#include "main/ui/dialogs.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {

// 0 shows the visitors, 1 the home team; it also indexes the per-side counts of GameState.
uint8_t BoxScoreSide = 0;
BoxList BoxScoreList;
// Shared by both pages, which is why InitPage rewinds it.
ListScrollState BoxScoreScroll;

namespace {

constexpr uint16_t kBattersPicture = 18;   // "batbox.cmp"
constexpr uint16_t kPitchersPicture = 19;  // "pitbox.cmp"

// Screen 19.
constexpr uint32_t kBatterRows = 16, kBatterTotals = 16, kBattersScoreLine = 17, kBattersTeamName = 18,
                   kBattersDone = 19, kSeePitchers = 20, kBattersOtherTeam = 21, kBattersSave = 22,
                   kBattersControls = 23;
// Screen 20.
constexpr uint32_t kPitcherRows = 9, kPitcherTotals = 9, kPitchersScoreLine = 10, kWinnerLine = 11,
                   kLoserLine = 12, kSaveLine = 13, kTimeLine = 14, kAttendanceLine = 15, kHomeTeamLine = 16,
                   kVisitorsLineScore = 17, kHomeLineScore = 18, kVisitorsTotals = 19, kHomeTotals = 20,
                   kPitchersDone = 21, kSeeBatters = 22, kPitchersOtherTeam = 23, kPitchersSave = 24,
                   kPitchersTeamName = 25, kLeftOnBaseLine = 26, kDoublePlaysLine = 27, kPitchersControls = 28;

// The game kinds and archive tags SAVE deals with.
constexpr uint8_t kExhibitionGame = 2, kAllStarGame = 3;
// Both differ from 0, the value SaveShownGame takes as not yet saved.
constexpr int16_t kSavedSeasonGame = 14, kSavedExhibition = 15;

// What sets one page apart from the other for the shared functions. DrawControls draws the
// controls below the number in controls, so it must match the layout.
struct Page {
  int screen;
  uint16_t picture;
  uint32_t controls;
  ScrollList List() const;
};

constexpr Page kBattersPage{kBoxScoreBattersScreen, kBattersPicture, kBattersControls};
constexpr Page kPitchersPage{kBoxScorePitchersScreen, kPitchersPicture, kPitchersControls};

ScrollList Page::List() const {
  // The pitchers' bar pages by five though nine rows show.
  if (screen == kBoxScoreBattersScreen)
    return {VerticalBar(109, 310, 557), 0, kBatterRows, static_cast<uint32_t>(BoxScoreList.count), BoxScoreScroll};
  return {VerticalBar(109, 213, 561), 0, 5, static_cast<uint32_t>(BoxScoreList.count), BoxScoreScroll};
}

TeamRecord& SideTeam(int side) { return side == 1 ? *GameHomeTeam : *GameVisitingTeam; }

void BuildList(const Page& page) {
  if (page.screen == kBoxScoreBattersScreen) BuildBatterBoxList();
  else BuildPitcherBoxList();
}

void DrawControls(const Page& page) {
  for (uint32_t c = 0; c < page.controls; ++c) DrawControl(c);
}

// The rewind comes before the bar and the rows are drawn, because both take their position from
// BoxScoreScroll. Presenting is left to the caller.
void Redraw(const Page& page, bool reset, int mode) {
  RestoreScreenPicture(page.screen, mode, page.picture);
  DrawBottomBar();
  if (reset) BoxScoreScroll.Rewind();
  page.List().Draw();
  DrawControls(page);
  DrawMenuBar(ActiveMenuBar);
}

// Needs CurrentGame, both team pointers and BoxScoreSide set beforehand, since the list and the
// cells are made from them. The list has to be built before the bar is drawn, which takes its
// length from BoxScoreList.count.
void InitPage(const Page& page) {
  CurrentControlIndex = kNoControl;
  SetOptMenuMask(kAllEntries);
  DrawBottomBar();
  BuildList(page);
  BoxScoreScroll.Rewind();
  page.List().Draw();
  DrawControls(page);
  DrawMenuBar(ActiveMenuBar);
}

// Shows the button pressed and hands back the result it was given, so that a switch case can do
// both in one return. ShowOtherTeam and Save use it just for the highlight.
uint32_t PressButton(uint32_t control, uint32_t result) {
  DrawControlHighlighted(control);
  PresentScreenImage(0);
  return result;
}

// 1 - BoxScoreSide swaps 0 and 1. The list is rebuilt before the controls are drawn, since the
// former side's entries would otherwise be looked up in the other team. Drawing every control also
// takes away the button's highlight.
uint32_t ShowOtherTeam(const Page& page, uint32_t control) {
  PressButton(control, kKeepScreen);
  BoxScoreSide = static_cast<uint8_t>(1 - BoxScoreSide);
  BuildList(page);
  DrawControls(page);
  PresentScreenImage(0);
  return kKeepScreen;
}

// A season game is kept by marking the shown copy; an exhibition is added to the
// all-time archive. Nothing is written twice.
void SaveShownGame() {
  GameRecord& game = *CurrentGame;
  if (game.state.gameOver == 0 || game.state.gameKind == kAllStarGame) {
    ShowNotice("ONLY A FINISHED GAME", "OTHER THAN AN ALL-STAR GAME", "CAN BE SAVED", 1);
  } else if (game.noteCategory.get() != 0) {
    ShowNotice("THE BOX SCORE FOR", "FOR THIS GAME", "HAS ALREADY BEEN SAVED", 1);
  } else if (game.state.gameKind == kExhibitionGame) {
    // Marked before it is appended, so that the record handed to the archive already carries the
    // mark.
    game.noteCategory.set(kSavedExhibition);
    AppendGameToAllTimeArchive(game);
  } else {
    game.noteCategory.set(kSavedSeasonGame);
  }
}

uint32_t Save(uint32_t control) {
  PressButton(control, kKeepScreen);
  SaveShownGame();
  DrawControl(control);
  PresentScreenImage(0);
  return kKeepScreen;
}

uint32_t Scroll(const Page& page, uint32_t code) {
  page.List().Apply(code, false);
  DrawControls(page);
  PresentScreenImage(0);
  return kKeepScreen;
}

// The help covers the page; the list keeps its place, which the help does not touch.
uint32_t ShowPageHelp(const Page& page) {
  // This chrome names no redraw function, so the page is put back below, and only if the help ends
  // with kKeepScreen; any other result is passed on.
  const ScreenChrome chrome{.screen = page.screen};
  const uint32_t result = ShowScreenHelp(chrome);
  if (result == kKeepScreen) {
    Redraw(page, false, kRedrawReload);
    PresentScreenImage(0);
  }
  return result;
}

// What a menu choice or a command key does to a page: the Opt commands keep it (print
// is off here and only brings the list back to its top), Help shows the page's help.
uint32_t SettleCommand(const Page& page, uint32_t code) {
  switch (code) {
    case kCommandPlayerInfo:
    case kCommandHistoricalView:
    case kCommandSimulatedView:
    case kCommandCareerView:
    case kCommandSelectTeam:
      return kKeepScreen;
    case kCommandPrint:
      Redraw(page, true, kRedrawOver);
      PresentScreenImage(0);
      return kKeepScreen;
    case kCommandHelp:
      return ShowPageHelp(page);
    default:
      return code;
  }
}

// Gives the menu bar the first claim on a held button. Off the menu bar, a hit on the scroll bar
// turns into a click and a miss into kEventNone, which HandlePageEvent answers with kKeepScreen.
uint32_t OfferToScrollBar(const Page& page, uint32_t code) {
  if (code != kEventButtonHeld || HitTestMenuBar(ActiveMenuBar) != 0) return code;
  return page.List().HitTest() ? kEventClick : kEventNone;
}

// After OfferToScrollBar a held button can only mean the menu bar. Scroll codes arrive in
// CurrentControlIndex just as control numbers do, so they are sorted out before act, whose switch
// knows only the page's buttons.
uint32_t HandlePageEvent(const Page& page, uint32_t code, uint32_t (*act)(uint32_t)) {
  code = OfferToScrollBar(page, code);
  if (code == kEventButtonHeld || code == kEventEscape) return SettleCommand(page, OpenMenuBar(code));
  if (code == kCommandPrint || code == kCommandHelp) return SettleCommand(page, code);
  if (code != kEventClick) return kKeepScreen;
  if (IsScrollCode(CurrentControlIndex)) return Scroll(page, CurrentControlIndex);
  return act(CurrentControlIndex);
}

// Runs one page over record `index`, with the caller's game and teams put back after.
// The shown side's team is read through GameHomeTeam or GameVisitingTeam: WorkingTeam is
// the cache's own buffer, which a page must not point at a record it frees.
uint32_t ShowPage(const Page& page, uint8_t flag, int index) {
  GameRecord* const callerGame = CurrentGame;
  TeamRecord* const callerHome = GameHomeTeam;
  TeamRecord* const callerVisitors = GameVisitingTeam;
  TeamRecord* const callerWorking = WorkingTeam;

  auto game = std::make_unique<GameRecord>();
  std::memset(game.get(), 0, sizeof(GameRecord));
  ReadArchivedGame(*game, index, flag);
  CurrentGame = game.get();
  uint32_t result = kKeepScreen;
  // A record of another universe is not shown: the result stays kKeepScreen, which the archive
  // screen's OpenRow takes as the cue to offer deletion.
  if (IsBoxScoreFromCurrentUniverse(*game)) {
    auto home = std::make_unique<TeamRecord>();
    auto visitors = std::make_unique<TeamRecord>();
    CopyBoxScoreTeam(FieldString(game->state.homeTeamStem), *home);
    CopyBoxScoreTeam(FieldString(game->state.visitorTeamStem), *visitors);
    GameHomeTeam = home.get();
    GameVisitingTeam = visitors.get();
    // The pitchers page opens on the home side. The batters page takes the side as it stands, so
    // SEE BATTERS stays with the team last shown.
    if (page.screen == kBoxScorePitchersScreen) BoxScoreSide = 1;
    result = RunScreen(page.screen);
  }

  // home and visitors are freed at the end of the block above, and game on return, so the globals
  // must be put back before anything reads through them.
  CurrentGame = callerGame;
  GameHomeTeam = callerHome;
  GameVisitingTeam = callerVisitors;
  WorkingTeam = callerWorking;
  return result;
}

// The cells both pages share: the score line and the shown team's name.
void ScoreLineText(CellAttributes& a, char* text) {
  a = CellAttributes{kTeamSlot, 0, 255, 1, 1};
  FormatBoxScoreLine(*CurrentGame, *GameHomeTeam, *GameVisitingTeam, CellOut(text));
}

void ShownTeamText(CellAttributes& a, char* text) {
  a = CellAttributes{kTeamSlot, 0, 255, 0, 0};
  CopyText(FieldString(SideTeam(BoxScoreSide).header.teamName).c_str(), CellOut(text));
  ToUpperCase(text);
}

void ButtonText(const char* label, CellAttributes& a, char* text) {
  a = CellAttributes{kMenuTitleSlot, 0, 255, 1, 1};
  CopyText(label, CellOut(text));
}

// A list row's entry, or kBoxListEnd below the last.
uint8_t ListedEntry(uint32_t row) {
  // With firstShown at 3, row 2 shows entries[5]. From count on, the caller gets kBoxListEnd and
  // leaves the cells empty.
  const uint32_t i = BoxScoreScroll.firstShown + row;
  return i < static_cast<uint32_t>(BoxScoreList.count) ? BoxScoreList.entries[i] : kBoxListEnd;
}

// Cell 0 is the wide first column, which has no heading, and differs from the number cells in one
// setting.
CellAttributes RowAttributes(uint32_t cell) { return CellAttributes{kScreenTextSlot, 0, 255, uint8_t(cell == 0 ? 0 : 1), 1}; }

// DONE ends the loop in ShowBoxScore, while kShowPitchersPage makes it open the other page.
uint32_t ActOnBattersControl(uint32_t control) {
  switch (control) {
    case kBattersDone: return PressButton(control, kAccept);
    case kSeePitchers: return PressButton(control, kShowPitchersPage);
    case kBattersOtherTeam: return ShowOtherTeam(kBattersPage, control);
    case kBattersSave: return Save(control);
    default: return kKeepScreen;
  }
}

uint32_t ActOnPitchersControl(uint32_t control) {
  switch (control) {
    case kPitchersDone: return PressButton(control, kAccept);
    case kSeeBatters: return PressButton(control, kShowBattersPage);
    case kPitchersOtherTeam: return ShowOtherTeam(kPitchersPage, control);
    case kPitchersSave: return Save(control);
    default: return kKeepScreen;
  }
}

void SmallText(CellAttributes& a) { a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0}; }

void PitchersOfRecordText(uint32_t control, char* text) {
  // Worked out afresh for each of the three lines. name refers into record, so record has to live
  // until the copy is made.
  const PitchersOfRecord record = FindPitchersOfRecord(*CurrentGame, *GameHomeTeam, *GameVisitingTeam);
  const auto& name = control == kWinnerLine ? record.winner : control == kLoserLine ? record.loser : record.save;
  CopyText(name.data(), CellOut(text));
}

void SideCountText(uint32_t control, char* text) {
  const GameState& s = CurrentGame->state;
  FormatUnsigned(control == kLeftOnBaseLine ? s.leftOnBase[BoxScoreSide] : s.doublePlaysTurned[BoxScoreSide], CellOut(text));
}

void BuildSideList(bool batters) {
  if (batters) vexo::BuildBatterBoxList(*CurrentGame, BoxScoreSide, BoxScoreList);
  else vexo::BuildPitcherBoxList(*CurrentGame, BoxScoreSide, BoxScoreList);
}

}  // namespace

void BuildBatterBoxList() { BuildSideList(true); }
void BuildPitcherBoxList() { BuildSideList(false); }

uint32_t ShowBoxScoreBatters(uint8_t flag, int index) { return ShowPage(kBattersPage, flag, index); }
uint32_t ShowBoxScorePitchers(uint8_t flag, int index) { return ShowPage(kPitchersPage, flag, index); }

// Starts with the batters and goes on while a page asks for itself or the other one. Each pass
// goes through ShowPage, which reads the record again; any other result ends the loop and goes to
// the caller.
uint32_t ShowBoxScore(uint8_t flag, int index) {
  uint32_t result = kShowBattersPage;
  while (result == kShowBattersPage || result == kShowPitchersPage)
    result = result == kShowBattersPage ? ShowBoxScoreBatters(flag, index) : ShowBoxScorePitchers(flag, index);
  return result;
}

void RedrawBoxScoreBatters(bool reset) { Redraw(kBattersPage, reset, kRedrawReload); }
void RedrawBoxScorePitchers(bool reset) { Redraw(kPitchersPage, reset, kRedrawReload); }

void BoxScoreBattersInit() { InitPage(kBattersPage); }
void BoxScorePitchersInit() { InitPage(kPitchersPage); }

void BoxScoreBattersCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  const GameRecord& game = *CurrentGame;
  // Empties the cell first, so that rows below the end of the list stay blank.
  CopyText("", CellOut(text));
  if (control < kBatterRows) {
    a = RowAttributes(cell);
    const uint8_t entry = ListedEntry(control);
    if (entry != kBoxListEnd) FormatBatterBoxCell(game, BoxScoreSide, SideTeam(BoxScoreSide), entry, cell, CellOut(text));
  } else if (control == kBatterTotals) {
    // The totals row starts at the AB column and has no name cell, so its cell 0 corresponds to
    // cell 1 of a list row.
    a = RowAttributes(cell + 1);
    FormatBatterTotalsCell(game, BoxScoreSide, BoxScoreList, cell + 1, CellOut(text));
  } else if (control == kBattersScoreLine) {
    ScoreLineText(a, text);
  } else if (control == kBattersTeamName) {
    ShownTeamText(a, text);
  } else if (control >= kBattersDone && control <= kBattersSave) {
    const char* labels[] = {"DONE", "SEE PITCHERS", "OTHER TEAM", "SAVE"};
    ButtonText(labels[control - kBattersDone], a, text);
  }
}

void BoxScorePitchersCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  const GameRecord& game = *CurrentGame;
  CopyText("", CellOut(text));
  // The setting for lines that stand alone, such as the winner or the game time; the branches for
  // rows, scores, buttons and the team name replace it.
  SmallText(a);
  if (control < kPitcherRows) {
    a = RowAttributes(cell);
    const uint8_t entry = ListedEntry(control);
    if (entry != kBoxListEnd) FormatPitcherBoxCell(game, BoxScoreSide, SideTeam(BoxScoreSide), entry, cell, CellOut(text));
  } else if (control == kPitcherTotals) {
    a = RowAttributes(cell + 1);
    FormatPitcherTotalsCell(game, BoxScoreSide, cell + 1, CellOut(text));
  } else if (control == kPitchersScoreLine) {
    ScoreLineText(a, text);
  } else if (control >= kWinnerLine && control <= kSaveLine) {
    PitchersOfRecordText(control, text);
  } else if (control == kTimeLine) {
    FormatGameTime(game, CellOut(text));
  } else if (control == kAttendanceLine) {
    FormatAttendance(game, CellOut(text));
  } else if (control == kHomeTeamLine) {
    FormatHomeTeamLine(game, *GameHomeTeam, CellOut(text));
  } else if (control == kVisitorsLineScore || control == kHomeLineScore) {
    // Both teams' lines show at once, so the side comes from the control and not from
    // BoxScoreSide.
    const int side = control == kHomeLineScore ? 1 : 0;
    a = RowAttributes(cell);
    FormatLineScoreCell(game, side, SideTeam(side), cell, CellOut(text));
    ToUpperCase(text);
  } else if (control == kVisitorsTotals || control == kHomeTotals) {
    a = RowAttributes(1);
    FormatRunsHitsErrorsCell(game, control == kHomeTotals ? 1 : 0, cell, CellOut(text));
  } else if (control >= kPitchersDone && control <= kPitchersSave) {
    const char* labels[] = {"DONE", "SEE BATTERS", "OTHER TEAM", "SAVE"};
    ButtonText(labels[control - kPitchersDone], a, text);
  } else if (control == kPitchersTeamName) {
    ShownTeamText(a, text);
  } else if (control == kLeftOnBaseLine || control == kDoublePlaysLine) {
    SideCountText(control, text);
  }
}

uint32_t BoxScoreBattersEvent(uint32_t code) { return HandlePageEvent(kBattersPage, code, ActOnBattersControl); }
uint32_t BoxScorePitchersEvent(uint32_t code) { return HandlePageEvent(kPitchersPage, code, ActOnPitchersControl); }

namespace {

constexpr int kListRowPitch = 14, kListTop = 95, kHeadingY = 88;

// Added from left to right as DONE, the other page, OTHER TEAM and SAVE, the order of the labels
// in both cell-text functions.
void AddBarButtons(ScreenLayout& layout) {
  layout.Button(30, 451, 100);
  layout.Button(175, 451, 122);
  layout.Button(342, 451, 123);
  layout.Button(510, 451, 100);
}

// Column headings centred over the cells that begin at starts[k] and end at starts[k + 1].
void AddHeadings(ScreenLayout& layout, std::span<const uint16_t> starts, int end, std::span<const char* const> words,
                 int y) {
  for (std::size_t k = 0; k < words.size(); ++k) {
    // The last cell has no following start and runs to end: for the batters, AB is centred at (235
    // + 266) / 2 = 250 and R at (516 + 554) / 2 = 535.
    const int right = k + 1 < starts.size() ? starts[k + 1] : end;
    layout.Label((starts[k] + right) / 2, y, words[k]);
  }
}

// Left edges of the cells after the first. The rows and AddHeadings use the same numbers, which
// keeps each heading above its column.
constexpr uint16_t kBatterCells[] = {235, 266, 297, 321, 345, 369, 400, 424, 448, 472, 496, 516};
constexpr const char* kBatterHeadings[] = {"AB", "H", "2B", "3B", "HR", "RBI", "K", "BB", "SB", "CS", "E", "R"};

void LayOutBatters(ScreenLayout& layout) {
  layout.Background(kBattersPicture);
  for (uint32_t k = 0; k < kBatterRows; ++k)
    layout.Row(64, kListTop + kListRowPitch * static_cast<int>(k), 490, std::span<const uint16_t>(kBatterCells));
  // One pitch below the last row, at 95 + 14 * 16 = 319. The left edge 235 stands in for the first
  // start, which subspan(1) drops.
  layout.Row(235, 319, 315, std::span<const uint16_t>(kBatterCells).subspan(1));
  layout.Box(160, 33, 350, 27);
  layout.Box(26, 70, 210, 26);
  AddBarButtons(layout);
  AddHeadings(layout, kBatterCells, 554, kBatterHeadings, kHeadingY);
  layout.LabelUpTo(228, 325, "TOTALS");
}

constexpr uint16_t kPitcherCells[] = {235, 278, 309, 340, 371, 402, 426, 450, 474, 505, 525};
constexpr const char* kPitcherHeadings[] = {"IP", "ER", "K", "BB", "H", "2B", "3B", "HR", "R", "BK", "WP"};
constexpr uint16_t kLineScoreCells[] = {190, 214, 238, 262, 286, 310, 334, 358, 382, 406};
constexpr const char* kInningHeadings[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "X"};
constexpr uint16_t kTotalsCells[] = {464, 494, 525};
constexpr const char* kTotalsHeadings[] = {"R", "H", "E"};

// Here too the order gives the control numbers, 0..27. The team name and the two count lines are
// added after the buttons and so are 25, 26 and 27.
void LayOutPitchers(ScreenLayout& layout) {
  layout.Background(kPitchersPicture);
  for (uint32_t k = 0; k < kPitcherRows; ++k)
    layout.Row(64, kListTop + kListRowPitch * static_cast<int>(k), 492, std::span<const uint16_t>(kPitcherCells));
  layout.Row(235, 221, 317, std::span<const uint16_t>(kPitcherCells).subspan(1));
  layout.Box(160, 33, 350, 27);
  for (int k = 0; k < 3; ++k) layout.Box(89, 311 + 14 * k, 215, 13);
  for (int k = 0; k < 3; ++k) layout.Box(407, 311 + 14 * k, 148, 13);
  layout.Row(63, 386, 391, std::span<const uint16_t>(kLineScoreCells));
  layout.Row(63, 400, 391, std::span<const uint16_t>(kLineScoreCells));
  // The left edge 464 is given directly, so Row needs just the inner edges 494 and 525 to make
  // three cells.
  layout.Row(464, 386, 91, std::span<const uint16_t>(kTotalsCells).subspan(1));
  layout.Row(464, 400, 91, std::span<const uint16_t>(kTotalsCells).subspan(1));
  AddBarButtons(layout);
  // Narrower than the batters' box so that the innings heading beside it stays clear.
  layout.Box(56, 69, 175, 25);
  layout.Box(89, 259, 215, 13);
  layout.Box(89, 273, 215, 13);
  AddHeadings(layout, kPitcherCells, 556, kPitcherHeadings, kHeadingY);
  layout.LabelUpTo(228, 227, "TOTALS");
  const char* factLabels[] = {"WIN", "LOSS", "SAVE"};
  const char* gameLabels[] = {"TIME", "ATT", "HOME"};
  for (int k = 0; k < 3; ++k) {
    layout.LabelUpTo(84, 317 + 14 * k, factLabels[k]);
    layout.LabelUpTo(402, 317 + 14 * k, gameLabels[k]);
  }
  layout.LabelUpTo(84, 265, "LOB");
  layout.LabelUpTo(84, 279, "DP");
  AddHeadings(layout, kLineScoreCells, 454, kInningHeadings, 378);
  AddHeadings(layout, kTotalsCells, 555, kTotalsHeadings, 378);
}

}  // namespace

void RegisterBoxScoreScreens() {
  DefineScreen(kBoxScoreBattersScreen, LayOutBatters, BoxScoreBattersInit, BoxScoreBattersCellText,
               BoxScoreBattersEvent);
  DefineScreen(kBoxScorePitchersScreen, LayOutPitchers, BoxScorePitchersInit, BoxScorePitchersCellText,
               BoxScorePitchersEvent);
}

}  // namespace vexo
