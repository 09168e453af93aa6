/*
 * Gives every callback in the season table a default, so the engine can call through it without
 * testing for null before an owner has installed anything. The one table starts as a copy of these
 * defaults, and owners overwrite its entries through the returned reference.
 */
#include "main/season/season_hooks.h"

#include "main/data/universe_files.h"

namespace vexo {

namespace {

constexpr int kGoOnCode = 0x4000;
constexpr int kMainMenuCode = 0x05;
constexpr int kCancelCode = 257;
constexpr int kAcceptCode = 256;

void Nothing() {}
void NoMenuMasks(bool) {}
int HandNothingOver(const ScheduleEntry&, int) { return kCancelCode; }
int AcceptScreen(int) { return kAcceptCode; }

// Goes on until the target day is reached, then leaves to the main menu, so that the
// day loop ends where the user asked it to.
int PlayToTargetDay(uint8_t, uint8_t*, uint8_t*, uint8_t*, int) {
  // Also leaves when no universe is loaded. With target day 5, day 4 goes on and day 5 leaves.
  if (CurrentUniverse && CurrentUniverse->currentDay.get() < CurrentUniverse->targetDay.get()) return kGoOnCode;
  return kMainMenuCode;
}

}  // namespace

SeasonHooks DefaultSeasonHooks() {
  // Value initialisation leaves every pointer null, so an entry added to SeasonHooks needs its own
  // line below, or calling it by default is undefined.
  SeasonHooks defaults{};
  defaults.storeUserTeam = Nothing;
  defaults.reloadUserTeam = Nothing;
  defaults.handOverScheduledGame = HandNothingOver;
  defaults.showSeasonView = PlayToTargetDay;
  defaults.resetListScroll = Nothing;
  defaults.runScreen = AcceptScreen;
  defaults.setMenuMasks = NoMenuMasks;
  defaults.startMusic = Nothing;
  defaults.stopMusic = Nothing;
  defaults.runComputerGmMoves = Nothing;
  defaults.generateFreeAgentPool = Nothing;
  defaults.setDefaultScoutingEmphasisAll = Nothing;
  defaults.refreshMinorsForNewSeason = Nothing;
  defaults.agePlayers = Nothing;
  defaults.deleteRetiredPlayersFile = Nothing;
  defaults.runRetirements = Nothing;
  defaults.runRosterTurnover = Nothing;
  defaults.refreshWorkingTeam = Nothing;
  defaults.assignSeasonAwards = Nothing;
  defaults.checkSeasonRecords = Nothing;
  defaults.updateGeneralManagerHistory = Nothing;
  defaults.pruneHallOfFame = Nothing;
  return defaults;
}

SeasonHooks& SeasonHookTable() {
  static SeasonHooks table = DefaultSeasonHooks();
  return table;
}

}  // namespace vexo
