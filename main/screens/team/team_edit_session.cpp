/*
 * Holds the state and steps shared by the screens that edit the WorkingTeam. A screen takes a
 * TeamRestoreCopy on entry, edits the WorkingTeam in place, and passes its result codes through
 * LeaveTeamScreen, which stores the team once a code really leaves. The pitcher hand and the store
 * step are kept for the whole program, so they outlast a single screen.
 */
#include "main/screens/team/team_edit_session.h"

#include <span>
#include <string>

#include "main/data/lineups.h"
#include "main/data/roster.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/frontend/services.h"
#include "main/frontend/team_choosers.h"
#include "main/ui/fonts.h"
#include "main/ui/menus.h"
#include "main/ui/screen_table.h"

namespace vexo {

uint32_t PitcherHandShown = 0;

namespace {

void StoreInTeamCache(const TeamRecord& team) { StoreTeamInCache(team); }

TeamStoreStep StoreStep = StoreInTeamCache;

}  // namespace

TeamStoreStep SetTeamStoreStep(TeamStoreStep step) {
  const TeamStoreStep previous = StoreStep;
  // The step is never null, so LeaveTeamScreen calls it unchecked and the returned one can be
  // handed back here later.
  StoreStep = step != nullptr ? step : StoreInTeamCache;
  return previous;
}

uint8_t ShownPitcherHand() {
  // The correction is written back, so a stored 2 reads as 0 from then on, also for code that
  // looks at the variable directly.
  if (PitcherHandShown > 1) PitcherHandShown = 0;
  return static_cast<uint8_t>(PitcherHandShown);
}

LineupKind ShownLineupForm() { return LineupKindFor(TeamUsesDesignatedHitter(*WorkingTeam), ShownPitcherHand()); }

void TeamRestoreCopy::Take() { copy_ = std::make_unique<TeamRecord>(*WorkingTeam); }

void TeamRestoreCopy::Restore() const {
  // The copy is kept, so RESTORE can be used again after further edits.
  if (copy_ != nullptr) *WorkingTeam = *copy_;
}

uint32_t LeaveTeamScreen(uint32_t code, bool convertLineups, TeamRestoreCopy& copy) {
  if ((code & kKeepScreen) != 0) return code;
  // Comes before the store step, so that the stored team already has the rewritten line-ups.
  if (convertLineups) ConvertLineupsForDesignatedHitter(*WorkingTeam);
  StoreStep(*WorkingTeam);
  copy.Release();
  return code;
}

void SetTeamScreenMenuMasks() {
  SetManagerMenuMask(kAllEntries);
  SetOptMenuMask(kAllEntries);
  EnablePrintOption();
  SetOptMenuMask(kOptNoHeadToHead);
}

void MarkTeamCacheChanged() { TeamCache.changed = true; }

uint32_t ChangeWorkingTeam(TeamRestoreCopy& copy, void (*redraw)()) {
  const uint32_t result = ChooseTeam("CHOOSE A TEAM");
  if (result != kAccept && result != kKeepScreen) return result;
  // Taken only for a newly chosen team, so RESTORE cannot bring back the former one. With
  // kKeepScreen the team is the same and its copy from entry stays valid.
  if (result == kAccept) copy.Take();
  redraw();
  return kKeepScreen;
}

void CopyWorkingTeamTitle(char* text) {
  CopyFieldToCell(WorkingTeam->header.teamName, text);
  ToUpperCase(text);
}

void CopyLineupTitle(char* text) {
  const std::string title = FieldString(WorkingTeam->header.teamName) + (ShownPitcherHand() == 1 ? " =" : " <");
  CopyText(title.c_str(), CellOut(text));
  ToUpperCase(text);
}

// Names the hand the button leads to, which is the opposite of the one shown.
const char* HandSwitchCaption() { return ShownPitcherHand() == 1 ? "SEE VS LEFTIES" : "SEE VS RIGHTIES"; }

void LineupButtonText(const char* otherScreen, uint32_t button, CellAttributes& a, char* text) {
  const char* const texts[] = {otherScreen, HandSwitchCaption(), "ADVISE", "RESTORE"};
  a = CellAttributes{kMenuTitleSlot, 0, 255, 1, 1};
  // `button` is not checked and must be 0 to 3.
  CopyText(texts[button], CellOut(text));
}

void LineupTitleText(CellAttributes& a, char* text) {
  a = CellAttributes{kTeamSlot, 0, 255, 1, 1};
  CopyLineupTitle(text);
}

bool CanMoveRowPlayer(uint8_t player) {
  // The order matters: the slot range and the universe are checked before CanMovePlayer gets them.
  // Without a universe no player can be moved.
  return player < kPlayersPerBlock && CurrentUniverse != nullptr && CanMovePlayer(*CurrentUniverse, *WorkingTeam, player);
}

uint32_t ShowRowPlayerCard(uint8_t player, void (*redraw)()) {
  if (player == kNoRosterSlot) return kKeepScreen;
  const uint32_t result = FrontendServiceTable().showPlayerCard(*WorkingTeam, player);
  if (result == kKeepScreen) redraw();
  return result;
}

const PlayerRecord& ShownStatistics(const TeamRecord& team, uint8_t slot) {
  // The historical block is the fallback, also for view 2 outside general-manager mode. `slot` is
  // used as an index unchecked, so an empty row must be caught by the caller.
  uint8_t block = kHistoricalBlock;
  if (StatisticsView == 1) block = kSeasonBlock;
  if (StatisticsView == 2 && CurrentUniverse != nullptr && CurrentUniverse->generalManagerMode == 1)
    block = kCareerBlock;
  return team.blocks[block].players[slot];
}

}  // namespace vexo
