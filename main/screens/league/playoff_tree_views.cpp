/*
 * Shows the two playoff trees as read-only views drawn from both leagues' postseason slots and
 * series records. Each tree is a table of cells whose index is the control number, so the table
 * and the layout function must list their boxes in the same order. The Show functions pass the
 * caller's league and view through shared variables, run one step of the progress view and hand
 * the values back. During that step the Init draws the picture and the controls, the cell text
 * functions look up a table entry, and the poll function ignores clicks on the boxes.
 */
#include "main/screens/league/playoff_tree_views.h"

#include <array>
#include <string>

#include "main/base/le.h"
#include "main/data/screen_numbers.h"
#include "main/data/team_names.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/screens/league/season_progress_views.h"
#include "main/screens/league/watch_league_view.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {

namespace {

constexpr uint16_t kTwoTeamTreePicture = 37;   // "tree2.cmp"
constexpr uint16_t kFourTeamTreePicture = 38;  // "tree4.cmp"
constexpr uint8_t kEmptySlot = 255;
// The first league's slots 7 and 8 hold the second pennant winner's final-series record
// and the champion.
constexpr uint8_t kPennantSlot = 6, kFinalRecordSlot = 7, kChampionSlot = 8;
constexpr uint8_t kAlignLeft = 0, kAlignCentre = 1, kOwnColours = 255;

// Any number other than 0 means the second league.
const LeagueRecord& LeagueAt(int league) { return league == 0 ? *FirstLeague : *SecondLeague; }

using L = TreeLine;
// These two helpers keep the tables below readable; a place in the tree is a Team cell followed by
// its Record cell.
constexpr TreeCell Team(uint8_t league, uint8_t slot) { return {L::kTeam, league, slot}; }
constexpr TreeCell Record(uint8_t league, uint8_t slot) { return {L::kRecord, league, slot}; }

// Screen 37: each series' pair of places top to bottom, then the league series, then
// the pennant winners.
constexpr std::array<TreeCell, 31> kFourTeamCells = {
    Team(0, 0), Record(0, 0), Team(0, 3), Record(0, 3), Team(0, 1), Record(0, 1), Team(0, 2), Record(0, 2),
    Team(1, 0), Record(1, 0), Team(1, 3), Record(1, 3), Team(1, 1), Record(1, 1), Team(1, 2), Record(1, 2),
    Team(0, 4), Record(0, 4), Team(0, 5), Record(0, 5), Team(1, 4), Record(1, 4), Team(1, 5), Record(1, 5),
    Team(0, kPennantSlot), Record(0, kPennantSlot), Team(1, kPennantSlot), Record(0, kFinalRecordSlot),
    TreeCell{L::kChampion, 0, kChampionSlot}, TreeCell{L::kLeagueName, 0, 0}, TreeCell{L::kLeagueName, 1, 0}};
// Index of the champion cell: 14 places of two cells each come before it, and the two league names
// follow as 29 and 30.
constexpr uint32_t kFourTeamFirstWideBox = 28;

constexpr std::array<TreeCell, 15> kTwoTeamCells = {
    Team(0, 4), Record(0, 4), Team(0, 5), Record(0, 5), Team(1, 4), Record(1, 4), Team(1, 5), Record(1, 5),
    Team(0, kPennantSlot), Record(0, kPennantSlot), Team(1, kPennantSlot), Record(0, kFinalRecordSlot),
    TreeCell{L::kChampion, 0, kChampionSlot}, TreeCell{L::kLeagueName, 0, 0}, TreeCell{L::kLeagueName, 1, 0}};
// Six places of two cells make 12, so the champion is control 12 and the league names are 13 and
// 14.
constexpr uint32_t kTwoTeamChampionBox = 12;

// Shared by both trees. Controls from firstWide on are the wide boxes, which use the team font and
// start at the left; lower ones use the screen font and are centred.
void TreeCellText(std::span<const TreeCell> cells, uint32_t firstWide, uint32_t control, CellAttributes& a,
                  char* text) {
  const std::span<char> out(text, kCellTextSize);
  // Emptied first, so a control past the table leaves an empty text; its attributes are then left
  // as the caller set them.
  CopyText("", out);
  if (control >= cells.size()) return;
  const bool wide = control >= firstWide;
  a = CellAttributes{uint8_t(wide ? kTeamSlot : kScreenTextSlot), kOwnColours, 0, wide ? kAlignLeft : kAlignCentre,
                     wide ? kAlignLeft : kAlignCentre};
  FormatTreeCell(cells[control], out);
}

uint32_t IgnoreClick(uint32_t) { return kKeepScreen; }

// The picture is restored before the controls are drawn on it, and the menu bar is drawn last.
void InitTree(int screen) {
  RestoreScreenPicture(screen, kRedrawRestore, 0);
  SetOptMenuMask(kOptMusicOnly);
  DrawBottomBar();
  // The tree's own cells name their league themselves, so this choice does not alter what they
  // show.
  ShownLeagueRecord = &LeagueAt(WatchedLeague == 0 ? 0 : 1);
  // The count comes from the cell table, so a cell added there needs a matching box in the layout.
  const uint32_t count = screen == kFourTeamPlayoffTreeScreen ? kFourTeamCells.size() : kTwoTeamCells.size();
  for (uint32_t c = 0; c < count; ++c) DrawControl(c);
  DrawMenuBar(ActiveMenuBar);
}

// league and view are both input and output: they are loaded into the shared variables before the
// step and read back after it, so a choice made while the view is up reaches the caller.
int ShowTree(int screen, uint8_t* league, uint8_t* view, int flags, uint32_t (*poll)()) {
  WatchedLeague = *league;
  RequestedProgressView = *view;
  const uint32_t result = RunProgressViewStep(screen, flags, poll);
  *league = WatchedLeague;
  *view = RequestedProgressView;
  return static_cast<int>(result);
}

}  // namespace

void FormatSeriesRecordLine(uint8_t wins, uint8_t losses, std::span<char> out) {
  CopyText("", out);
  // A series not yet begun leaves the line empty, while 0 wins and 2 losses still give "WON 0,
  // LOST 2".
  if (wins + losses == 0) return;
  const std::string line = "WON " + std::to_string(wins) + ", LOST " + std::to_string(losses);
  CopyText(line.c_str(), out);
}

void FormatPlayoffTeamLine(uint8_t code, std::span<char> out) {
  CopyText(code == kEmptySlot ? "" : TeamNameOfCode(code).c_str(), out);
}

void FormatChampionLine(uint8_t code, std::span<char> out) {
  // The name is written first and then changed in place, so out must have room for at least the
  // terminator.
  FormatPlayoffTeamLine(code, out);
  ToLowerCase(out.data());
}

// The slot's team code decides which league's team is named; cell.league only says whose record
// holds the slot. That is how the first league's champion slot can show a winner from either
// league.
void FormatTreeCell(const TreeCell& cell, std::span<char> out) {
  const LeagueRecord& league = LeagueAt(cell.league);
  switch (cell.line) {
    case L::kTeam: return FormatPlayoffTeamLine(league.postseasonSlots[cell.slot], out);
    case L::kRecord: return FormatSeriesRecordLine(league.seriesWins[cell.slot], league.seriesLosses[cell.slot], out);
    case L::kChampion: return FormatChampionLine(league.postseasonSlots[cell.slot], out);
    // The slot number plays no part for a league name, so the tables leave it 0.
    case L::kLeagueName: CopyText(FieldString(league.leagueName).c_str(), out); return;
  }
}

int ShowFourTeamPlayoffTreeView(uint8_t* league, uint8_t* view, int flags) {
  return ShowTree(kFourTeamPlayoffTreeScreen, league, view, flags, PollFourTeamPlayoffTreeView);
}
int ShowTwoTeamPlayoffTreeView(uint8_t* league, uint8_t* view, int flags) {
  return ShowTree(kTwoTeamPlayoffTreeScreen, league, view, flags, PollTwoTeamPlayoffTreeView);
}

void FourTeamPlayoffTreeInit() { InitTree(kFourTeamPlayoffTreeScreen); }
void TwoTeamPlayoffTreeInit() { InitTree(kTwoTeamPlayoffTreeScreen); }

void FourTeamPlayoffTreeCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  // Champion and league names form the wide group here, and all three stay left-aligned.
  TreeCellText(kFourTeamCells, kFourTeamFirstWideBox, control, a, text);
}

void TwoTeamPlayoffTreeCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  TreeCellText(kTwoTeamCells, kTwoTeamChampionBox, control, a, text);
  // Its champion stands centred under the tree; the league names start at the left.
  if (control == kTwoTeamChampionBox) a.alignment = a.printAlignment = kAlignCentre;
}

// The code is handed back unchanged, as there is no control to act on.
uint32_t FourTeamPlayoffTreeEvent(uint32_t code) { return code; }
uint32_t TwoTeamPlayoffTreeEvent(uint32_t code) { return code; }

// The poll gets a click handler that keeps the screen, so pressing a box does nothing.
uint32_t PollFourTeamPlayoffTreeView() { return PollProgressViewInput(IgnoreClick); }
uint32_t PollTwoTeamPlayoffTreeView() { return PollProgressViewInput(IgnoreClick); }

namespace {

// A team line and its record line below it.
void AddPlace(ScreenLayout& layout, int x, int y, int width, int height, int pitch) {
  // Adds two controls, team then record, which is the order of the cell tables.
  layout.Box(x, y, width, height, kBoxRestore);
  layout.Box(x, y + pitch, width, height, kBoxRestore);
}

void LayOutFourTeamTree(ScreenLayout& layout) {
  layout.Background(kFourTeamTreePicture);
  // Eight places give controls 0 to 15, the first league's four above the second's. The record box
  // lies 15 below its team box, so the first pair stands at 91 and 106.
  for (int y : {91, 135, 175, 219, 283, 327, 367, 411}) AddPlace(layout, 30, y, 94, 14, 15);
  for (int y : {113, 198, 305, 389}) AddPlace(layout, 149, y, 94, 14, 15);
  AddPlace(layout, 282, 155, 94, 14, 15);
  AddPlace(layout, 282, 347, 94, 14, 15);
  // The champion's box comes before the league names, although the first league's name stands
  // higher on the screen, because the table has the champion at 28.
  layout.Box(413, 270, 185, 25, kBoxRestore);
  layout.Box(384, 111, 240, 25, kBoxRestore);
  layout.Box(384, 409, 240, 25, kBoxRestore);
  layout.Label(77, 80, "DIVISION SERIES");
  layout.Label(196, 80, "LEAGUE SERIES");
  layout.Label(329, 140, "PENNANT");
  layout.Label(505, 259, "CHAMPION");
}

void LayOutTwoTeamTree(ScreenLayout& layout) {
  layout.Background(kTwoTeamTreePicture);
  // Four places give controls 0 to 7 and the two pennant places 8 to 11, so the champion's box
  // below becomes control 12.
  for (int y : {112, 196, 304, 388}) AddPlace(layout, 80, y, 92, 13, 14);
  AddPlace(layout, 213, 154, 92, 13, 14);
  AddPlace(layout, 213, 347, 92, 13, 14);
  layout.Box(364, 281, 185, 22, kBoxRestore);
  layout.Box(248, 85, 257, 27, kBoxRestore);
  layout.Box(248, 404, 257, 27, kBoxRestore);
  layout.Label(126, 100, "LEAGUE SERIES");
  layout.Label(259, 142, "PENNANT");
  layout.Label(456, 270, "CHAMPION");
}

}  // namespace

void RegisterPlayoffTreeViews() {
  DefineScreen(kFourTeamPlayoffTreeScreen, LayOutFourTeamTree, FourTeamPlayoffTreeInit, FourTeamPlayoffTreeCellText,
               FourTeamPlayoffTreeEvent);
  DefineScreen(kTwoTeamPlayoffTreeScreen, LayOutTwoTeamTree, TwoTeamPlayoffTreeInit, TwoTeamPlayoffTreeCellText,
               TwoTeamPlayoffTreeEvent);
}

}  // namespace vexo
