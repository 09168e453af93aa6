/*
 * Runs the editing of players from the first pick to the saving of the team cache. RunPlayerEditor
 * owns the team copy and both player copies and lends them to the pages through global pointers,
 * which are valid only while it runs. Each page returns the code of the next page, and the loop
 * ends at the first code outside the page range. PickNextPlayerToEdit refills the same copies for
 * another player.
 */
#include "main/screens/admin/player_editor.h"

#include <memory>

#include "main/admin/player_edit.h"
#include "main/data/team_cache.h"
#include "main/frontend/session.h"
#include "main/screens/admin/edit_batting_page.h"
#include "main/screens/admin/edit_batting_situations_page.h"
#include "main/screens/admin/edit_batting_stats_page.h"
#include "main/screens/admin/edit_fielding_page.h"
#include "main/screens/admin/edit_pitching_page.h"
#include "main/screens/admin/edit_pitching_situations_page.h"
#include "main/screens/admin/edit_pitching_stats_page.h"
#include "main/screens/admin/editor_page.h"
#include "main/screens/admin/player_picker_screen.h"
#include "main/screens/team/player_card.h"
#include "main/ui/screen_table.h"

namespace vexo {

uint8_t EditorTeamSlot = kNoEditorTeam;
PlayerRecord* EditedPlayer = nullptr;
PlayerRecord* SavedPlayer = nullptr;
uint8_t RecalculateRatings = 0;

namespace {

// The chosen team and player taken afresh from the cache into the copies.
void TakeChosenPlayer(uint8_t teamSlot) {
  // The team copy must be refreshed first, as the player is taken out of it. The remainder by
  // kPlayersPerBlock keeps the index inside the block.
  CopyTeamFromCache(teamSlot, *PlayerPageTeam);
  *EditedPlayer = PlayerPageTeam->historicalBlock().players[PlayerPageIndex % kPlayersPerBlock];
  *SavedPlayer = *EditedPlayer;
}

uint32_t FirstPage() { return IsPitcher(*EditedPlayer) ? kEditPitchingPage : kEditBattingPage; }

uint32_t Finish(uint32_t code) {
  // The user's team is loaded again on every way out, even when the first picker was left without
  // a choice.
  ReloadUserTeam();
  // A kAccept is turned into kKeepScreen, which sends the caller to the main menu; menu codes pass
  // through unchanged.
  return code == kAccept ? kKeepScreen : code;
}

}  // namespace

uint32_t PickNextPlayerToEdit(uint8_t& teamSlot) {
  const uint32_t result = PickPlayer(teamSlot, PlayerPageIndex);
  // PickPlayer reports a choice as kKeepScreen. Any other code leaves the copies and
  // RecalculateRatings as they were.
  if (result != kKeepScreen) return result;
  TakeChosenPlayer(teamSlot);
  RecalculateRatings = AskRecalculateRatings();
  return result;
}

uint32_t RunPlayerEditor() {
  EditorTeamSlot = kNoEditorTeam;
  const uint32_t picked = PickPlayer(EditorTeamSlot, PlayerPageIndex);
  if (picked != kKeepScreen) return Finish(picked);
  auto team = std::make_unique<TeamRecord>();
  auto edited = std::make_unique<PlayerRecord>();
  auto saved = std::make_unique<PlayerRecord>();
  PlayerPageTeam = team.get();
  EditedPlayer = edited.get();
  SavedPlayer = saved.get();
  TakeChosenPlayer(EditorTeamSlot);
  RecalculateRatings = AskRecalculateRatings();
  uint32_t code = FirstPage();
  while (code >= kEditBattingPage && code <= kEditFieldingPage) code = RunEditorPage(code);
  // The copies are freed when this function returns, so the globals are cleared before they could
  // dangle.
  PlayerPageTeam = nullptr;
  EditedPlayer = SavedPlayer = nullptr;
  SaveTeamCache();
  return Finish(code);
}

void RegisterPlayerEditorScreens() {
  RegisterPlayerPickerScreen();
  RegisterEditBattingPage();
  RegisterEditBattingStatsPage();
  RegisterEditBattingSituationsPage();
  RegisterEditPitchingPage();
  RegisterEditPitchingStatsPage();
  RegisterEditPitchingSituationsPage();
  RegisterEditFieldingPage();
}

}  // namespace vexo
