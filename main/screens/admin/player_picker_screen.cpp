/*
 * Lists the loaded teams beside the players of the selected one and returns the player clicked.
 * PickPlayer puts the caller's team into Picker and runs the screen; PickerInit builds both lists
 * from it, and a click on a team refills the player list. Both lists hold slot numbers, not names,
 * so the cell text looks each record up in the team cache when it is drawn. A click on a player or
 * a menu command ends the screen, and only the player's click changes the caller's values.
 */
#include "main/screens/admin/player_picker_screen.h"

#include <span>
#include <vector>

#include "main/admin/player_edit.h"
#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {
namespace {

constexpr uint16_t kPickPlayPicture = 67;  // "pickplay"
// Controls 0..15 are the team rows and 16..31 the player rows.
constexpr uint32_t kRows = 16, kFirstPlayerRow = 16, kControlCount = 32;
constexpr int kRowTop = 116, kRowPitch = 14, kRowHeight = 13;
constexpr int kTeamLeft = 94, kTeamWidth = 139, kPlayerLeft = 299, kPlayerWidth = 238;
constexpr int kBarTop = 115, kBarBottom = 328, kTeamBarX = 238, kPlayerBarX = 542;

struct PickerState {
  std::vector<uint8_t> teams;    // TeamCache slots
  std::vector<uint8_t> players;  // player slots of the selected team
  ListScrollState teamList, playerList;
  uint8_t selectedTeam = kNoEditorTeam;
  uint32_t clickedTeamRow = 0;  // list row of the team last clicked, kept for the whole run
  uint8_t chosenPlayer = kNoRosterSlot;
};
// Outlives the screen: PickPlayer reads the result from it after RunScreen, and clickedTeamRow
// lets the next run scroll back to the same place.
PickerState Picker;

// The scroll lists keep their highlight apart: the selected team is drawn by hand.
uint8_t unusedHighlight = kNoHighlight;

ScrollList TeamList() {
  return ScrollList(VerticalBar(kBarTop, kBarBottom, kTeamBarX), 0, kRows, static_cast<uint32_t>(Picker.teams.size()),
                    Picker.teamList.firstShown, Picker.teamList.thumbPercent, unusedHighlight);
}
// Its first control is 16, so that its rows do not overlap those of the teams.
ScrollList PlayerList() {
  return ScrollList(VerticalBar(kBarTop, kBarBottom, kPlayerBarX), kFirstPlayerRow, kRows,
                    static_cast<uint32_t>(Picker.players.size()), Picker.playerList.firstShown,
                    Picker.playerList.thumbPercent, unusedHighlight);
}

// The shown row (0..15) of the selected team, or kRows when it is not shown.
uint32_t SelectedTeamRow() {
  for (uint32_t row = 0; row < kRows; ++row) {
    const uint32_t item = Picker.teamList.firstShown + row;
    // Compared by cache slot, not by list position, so the match holds however far the list is
    // scrolled.
    if (item < Picker.teams.size() && Picker.teams[item] == Picker.selectedTeam) return row;
  }
  return kRows;
}

void DrawTeamRows() {
  for (uint32_t row = 0; row < kRows; ++row) DrawControl(row);
  // Drawn after the plain rows, which would otherwise paint over the highlight. Nothing is
  // highlighted while the selected team is scrolled out of view.
  if (const uint32_t row = SelectedTeamRow(); row < kRows) DrawControlHighlighted(row);
  PresentRequestFlag = true;
}

void DrawPlayerRows() {
  for (uint32_t row = 0; row < kRows; ++row) DrawControl(kFirstPlayerRow + row);
  PresentRequestFlag = true;
}

void FillPlayers() {
  Picker.players = ListTeamPlayers(Picker.selectedTeam);
  // The position of the previous team's list could lie past the end of a shorter one.
  Picker.playerList.Rewind();
}

uint32_t Leave(uint32_t code) {
  // Both ways out, a chosen player and a menu command, pass through here, so the help menu's mask
  // is set to all entries each time.
  SetHelpMenuMask(kAllEntries);
  return code;
}

void PickerInit() {
  CurrentControlIndex = kNoControl;
  Picker.chosenPlayer = kNoRosterSlot;
  SetOptMenuMask(kOptMusicOnly);
  Picker.teams = ListLoadedTeams();
  Picker.players.clear();
  if (!Picker.teams.empty()) {
    // A team handed in by PickPlayer is kept; only 255 falls back to the first listed team.
    if (Picker.selectedTeam == kNoEditorTeam) Picker.selectedTeam = Picker.teams[0];
    FillPlayers();
  } else {
    // With no teams loaded the slot is reset, so no old team is left selected beside an empty
    // list.
    Picker.selectedTeam = kNoEditorTeam;
  }
  Picker.teamList.Rewind();
  // Scrolls just far enough to show the team clicked last. For list row 20 firstShown stops at 5,
  // which puts the team on the bottom row, 15. A remembered row beyond the present list is
  // ignored.
  if (Picker.selectedTeam != kNoEditorTeam && Picker.clickedTeamRow < Picker.teams.size()) {
    while (Picker.clickedTeamRow >= Picker.teamList.firstShown + kRows) ++Picker.teamList.firstShown;
  }
  Picker.playerList.Rewind();
  DrawBottomBar();
  TeamList().Draw();
  PlayerList().Draw();
  DrawTeamRows();
  DrawPlayerRows();
  DrawMenuBar(ActiveMenuBar);
}

void PickerCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0};
  const std::span<char> out(text, kCellTextSize);
  if (control < kRows) {
    const uint32_t item = Picker.teamList.firstShown + control;
    if (item >= Picker.teams.size()) return;
    // A slot without a cached team gets no name.
    if (const TeamRecord* team = CachedTeam(Picker.teams[item])) CopyText(FieldString(team->header.teamName).c_str(), out);
  } else if (control < kControlCount) {
    // Control 18 with firstShown 4 gives item 6. That is a place in Picker.players, whose value is
    // the player's slot in the block.
    const uint32_t item = Picker.playerList.firstShown + control - kFirstPlayerRow;
    const TeamRecord* team = CachedTeam(Picker.selectedTeam);
    if (item >= Picker.players.size() || team == nullptr) return;
    CopyText(PickerPlayerText(team->historicalBlock().players[Picker.players[item]]).c_str(), out);
  }
  ToUpperCase(text);
}

uint32_t ClickTeam(uint32_t row) {
  const uint32_t item = Picker.teamList.firstShown + row;
  if (item >= Picker.teams.size()) return kKeepScreen;
  // Must come before selectedTeam changes, since SelectedTeamRow looks for the old team. Its
  // highlight is removed only if it is in view.
  if (const uint32_t shown = SelectedTeamRow(); shown < kRows) DrawControl(shown);
  DrawControlHighlighted(row);
  PresentScreenImage(0);
  // The position in the whole list, not the row on screen, so that it still holds after scrolling.
  Picker.clickedTeamRow = item;
  Picker.selectedTeam = Picker.teams[item];
  FillPlayers();
  PlayerList().Draw();
  DrawPlayerRows();
  return kKeepScreen;
}

uint32_t ClickPlayer(uint32_t row) {
  const uint32_t item = Picker.playerList.firstShown + row;
  if (item >= Picker.players.size()) return kKeepScreen;
  DrawControlHighlighted(kFirstPlayerRow + row);
  PresentScreenImage(0);
  // Stored before leaving, because PickPlayer reads it as soon as RunScreen returns kAccept.
  Picker.chosenPlayer = Picker.players[item];
  return Leave(kAccept);
}

uint32_t MenuChoice(uint32_t code) {
  const uint32_t result = OpenMenuBar(code);
  // Help and the commands from kCommandPlayerInfo to kCommandSelectTeam keep the picker open; the
  // rest leave with their own code.
  if (result == kKeepScreen || result == kCommandHelp || (result >= kCommandPlayerInfo && result <= kCommandSelectTeam))
    return kKeepScreen;
  return Leave(result);
}

uint32_t PickerEvent(uint32_t code) {
  if (code == kEventEscape) return MenuChoice(code);
  if (code == kEventButtonHeld) {
    // The menu bar is asked first, then the team bar, then the player bar; the first one hit takes
    // the button.
    if (HitTestMenuBar(ActiveMenuBar) != 0) return MenuChoice(code);
    if (TeamList().HitTest()) {
      TeamList().Apply(CurrentControlIndex, false);
      // The rows are redrawn by hand because the selected team's highlight must move with its row,
      // or vanish when the row scrolls out.
      DrawTeamRows();
    } else if (PlayerList().HitTest()) {
      PlayerList().Apply(CurrentControlIndex, true);
    }
    return kKeepScreen;
  }
  if (code != kEventClick) return kKeepScreen;
  const uint32_t control = CurrentControlIndex;
  if (control < kRows) return ClickTeam(control);
  if (control < kControlCount) return ClickPlayer(control - kFirstPlayerRow);
  return kKeepScreen;
}

void LayOutPicker(ScreenLayout& layout) {
  layout.Background(kPickPlayPicture);
  // The teams must be laid out before the players, as this order gives them controls 0..15. Tops
  // run from 116 to 326.
  for (uint32_t row = 0; row < kRows; ++row)
    layout.Row(kTeamLeft, kRowTop + kRowPitch * static_cast<int>(row), kTeamWidth, {}, kRowHeight);
  for (uint32_t row = 0; row < kRows; ++row)
    layout.Row(kPlayerLeft, kRowTop + kRowPitch * static_cast<int>(row), kPlayerWidth, {}, kRowHeight);
  layout.Label(kTeamLeft + kTeamWidth / 2, kRowTop - 14, "TEAMS");
  layout.Label(kPlayerLeft + kPlayerWidth / 2, kRowTop - 14, "PLAYERS");
  layout.Label(320, 370, "CHOOSE A TEAM, THEN THE PLAYER TO EDIT");
}

}  // namespace

uint32_t PickPlayer(uint8_t& team, uint8_t& player) {
  // Set before RunScreen, because PickerInit reads it to fill the player list.
  Picker.selectedTeam = team;
  const uint32_t result = RunScreen(kPlayerPickerScreen);
  // Here kAccept means a player was clicked, and the caller gets kKeepScreen for it; other codes
  // go back with both arguments untouched.
  if (result != kAccept) return result;
  team = Picker.selectedTeam;
  player = Picker.chosenPlayer;
  return kKeepScreen;
}

void RegisterPlayerPickerScreen() {
  DefineScreen(kPlayerPickerScreen, LayOutPicker, PickerInit, PickerCellText, PickerEvent);
}

}  // namespace vexo
