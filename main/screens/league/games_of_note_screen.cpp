/*
 * Lets the user switch on or off the criteria by which the season keeps box scores, and pick one
 * team to watch. Clicks go through ActOnControl, which changes CurrentSystemRecord directly; there
 * is no separate copy to confirm or cancel. The ticks are then drawn from that record, so they
 * show what is stored. Choosing a team and viewing the box scores run other screens, whose result
 * codes are passed on unless a team was chosen.
 */
#include "main/screens/league/games_of_note_screen.h"

#include <array>
#include <span>
#include <string>

#include "main/data/system.h"
#include "main/data/team_names.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/frontend/session.h"
#include "main/frontend/team_choosers.h"
#include "main/platform/images.h"
#include "main/season/games_of_note.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_drawing.h"

namespace vexo {
namespace {

constexpr uint16_t kGamesOfNotePicture = 16;  // "setbox.cmp"
// Choices are named by byte number, with 64 for the first element of gamesOfNoteChoices; 76 is
// element 12.
constexpr int kFirstChoiceByte = 64;
constexpr int kTeamScoresByte = 76;
constexpr uint8_t kTeamNameColour = 24;

// The boxes in screen order: three columns, the middle one higher up.
constexpr std::array<int, kGamesOfNoteBoxes> kBoxBytes{64, 65, 66, 67, 68, 73, 70, 71, 72, 69, 74, 75, 76, 77};

struct Place {
  int x, y;
};
// Boxes 0..4 stand in the left column, 5..8 in the middle and those from 9 in the right, 27 pixels
// apart: box 6 is at (182, 126).
Place BoxPlace(uint32_t k) {
  if (k < 5) return {34, 242 + 27 * static_cast<int>(k)};
  if (k < 9) return {182, 99 + 27 * static_cast<int>(k - 5)};
  return {330, 242 + 27 * static_cast<int>(k - 9)};
}
Place LabelPlace(uint32_t k) {
  if (k < 5) return {58, 259 + 27 * static_cast<int>(k)};
  if (k < 9) return {211, 105 + 27 * static_cast<int>(k - 5)};
  return {356, 259 + 27 * static_cast<int>(k - 9)};
}
// Three pixels right of and below the box's corner, with the column's first index folded into the
// constant: for box 5, 27 * 5 - 33 = 102, against 99 in BoxPlace. A box moved there must be moved
// here too.
Place TickPlace(uint32_t k) {
  const int n = static_cast<int>(k);
  if (k < 5) return {37, 245 + 27 * n};
  if (k < 9) return {185, 27 * n - 33};
  return {333, 2 + 27 * n};
}

uint8_t& ChoiceByte(int byte) { return CurrentSystemRecord->gamesOfNoteChoices[byte - kFirstChoiceByte]; }
bool TeamWatched() { return CurrentSystemRecord->watchedTeam != kNoTeamCode; }

// The criterion a click names: its box or its label; the watched team's are apart.
int ClickedBox(uint32_t control) {
  if (control < kGamesOfNoteBoxes) return static_cast<int>(control);
  // Label fields follow the boxes in the same order, so LayOutGamesOfNote has to lay them out in
  // that sequence.
  if (control < 2 * kGamesOfNoteBoxes) return static_cast<int>(control - kGamesOfNoteBoxes);
  if (control == kGamesOfNoteTeamField) return kGamesOfNoteTeamBox;
  return -1;
}

void Redraw(int mode) {
  SetOptMenuMask(kOptMusicOnly);
  CurrentControlIndex = kNoControl;
  RedrawScreen(kGamesOfNoteScreen, mode, kGamesOfNotePicture, DrawGamesOfNoteMarks);
  PresentScreenImage(0);
}

uint32_t FlipCriterion(int box) {
  uint8_t& choice = ChoiceByte(kBoxBytes[box]);
  choice = choice != 0 ? 0 : 1;
  // This restores the background first, so a criterion switched off loses its tick.
  DrawGamesOfNoteMarks();
  PresentScreenImage(0);
  return kKeepScreen;
}

// Without a watched team the chooser picks one, and the screen opens anew to show it;
// with one, the click lets it go.
uint32_t ToggleWatchedTeam() {
  if (TeamWatched()) {
    // The choice byte and the team code change together here and below; the tick and the name go
    // by the team code alone.
    ChoiceByte(kTeamScoresByte) = 0;
    CurrentSystemRecord->watchedTeam = kNoTeamCode;
    Redraw(kRedrawRestore);
    return kKeepScreen;
  }
  uint32_t result = ChooseTeams(1, TeamSelectionList, "CHOOSE A TEAM");
  // A chooser left through the menu bar chose nobody, whatever the list still holds.
  if (result == kAccept && TeamSelectionList[0] != kNoTeamCode) {
    ChoiceByte(kTeamScoresByte) = 1;
    CurrentSystemRecord->watchedTeam = TeamSelectionList[0];
    result = kReopenGamesOfNote;
  }
  // Done whether or not a team was chosen, since the chooser has had the screen.
  Redraw(kRedrawReload);
  return result;
}

uint32_t SeeBoxScores() {
  // Presented before RunScreen so that the button looks pressed until the archive screen takes
  // over.
  DrawControlHighlighted(kGamesOfNoteSeeBoxScores);
  PresentScreenImage(0);
  return RunScreen(kBoxScoreArchiveScreen);
}

uint32_t ActOnControl(uint32_t control) {
  if (control == kGamesOfNoteSeeBoxScores) return SeeBoxScores();
  const int box = ClickedBox(control);
  if (box < 0) return kKeepScreen;
  return box == static_cast<int>(kGamesOfNoteTeamBox) ? ToggleWatchedTeam() : FlipCriterion(box);
}

void RedrawAfterHelp() { Redraw(kRedrawReload); }

constexpr ScreenChrome kChrome{.screen = kGamesOfNoteScreen, .redraw = RedrawAfterHelp};

void LayOutGamesOfNote(ScreenLayout& layout) {
  layout.Background(kGamesOfNotePicture);
  for (uint32_t k = 0; k < kGamesOfNoteBoxes; ++k) layout.Box(BoxPlace(k).x, BoxPlace(k).y, 22, 22);
  for (uint32_t k = 0; k < kGamesOfNoteBoxes; ++k) {
    const Place at = LabelPlace(k);
    layout.Box(at.x, at.y, 257, 25).Bare();
    // The criterion's words beside its box (category n is switched by byte 63 + n); the
    // watched team's name completes its words.
    const std::string words =
        k == kGamesOfNoteTeamBox ? "SCORES FOR" : GameOfNoteLabel(kBoxBytes[k] - (kFirstChoiceByte - 1));
    layout.LabelFrom(BoxPlace(k).x + 28, BoxPlace(k).y + 11, words);
  }
  layout.Box(472, 327, 115, 13).Bare();
  layout.Button(225, 451, 190);
  layout.Label(320, 60, "GAMES OF NOTE");
  layout.Label(320, 76, "TICK THE GAMES WHOSE BOX SCORES THE SEASON KEEPS");
}

}  // namespace

void DrawGamesOfNoteMarks() {
  // Covers x 30 to 384 and y 92 to 436, which takes in the three columns of ticks; a tick placed
  // outside it would stay after being switched off.
  RestoreRect(30, 92, 384 - 30, 436 - 92);
  for (uint32_t k = 0; k < kGamesOfNoteBoxes; ++k) {
    const bool on = k == kGamesOfNoteTeamBox ? TeamWatched() : ChoiceByte(kBoxBytes[k]) != 0;
    if (on) DrawTickMark(TickPlace(k).x, TickPlace(k).y);
  }
}

void GamesOfNoteInit() {
  SetOptMenuMask(kOptMusicOnly);
  // Passing the marks along puts the stored choices on the screen as it opens.
  DrawScreenFrame(DrawGamesOfNoteMarks);
  CurrentControlIndex = kNoControl;
}

void GamesOfNoteCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  const std::span<char> out(text, kCellTextSize);
  a = CellAttributes{kScreenTextSlot, 0, 0, 0, 0};
  if (control == kGamesOfNoteTeamField && TeamWatched()) {
    a.colour = kTeamNameColour;
    CopyText(TeamNameOfCode(CurrentSystemRecord->watchedTeam).c_str(), out);
  } else if (control == kGamesOfNoteSeeBoxScores) {
    a = CellAttributes{kMenuTitleSlot, 0, 0, 1, 1};
    CopyText("SEE BOX SCORES", out);
  }
  ToUpperCase(text);
}

uint32_t GamesOfNoteEvent(uint32_t code) {
  return DispatchScreenEvent(kChrome, {.click = ActOnControl}, code);
}

void RegisterGamesOfNoteScreen() {
  DefineScreen(kGamesOfNoteScreen, LayOutGamesOfNote, GamesOfNoteInit, GamesOfNoteCellText, GamesOfNoteEvent);
}

}  // namespace vexo
