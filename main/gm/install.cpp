/*
 * Connects the general manager's functions to the season engine by storing them in the shared hook
 * table, which has to happen before the engine calls those hooks.
 */
#include "main/gm/install.h"

#include "main/data/universe_files.h"
#include "main/gm/computer_moves.h"
#include "main/gm/free_agents.h"
#include "main/gm/general_managers.h"
#include "main/gm/minor_leagues.h"
#include "main/gm/off_season.h"
#include "main/gm/season_honours.h"
#include "main/season/season_hooks.h"

namespace vexo {

namespace {

// The hook takes no argument, so the pool's franchise is looked up at each call; without a current
// franchise nothing is generated.
void GenerateCurrentFreeAgentPool() {
  if (CurrentFranchise != nullptr) GenerateFreeAgentPool(*CurrentFranchise);
}

}  // namespace

// Leaves setMenuMasks and reloadUserTeam alone, though assigning or removing a user's manager
// calls both.
void InstallGeneralManager() {
  SeasonHooks& hooks = SeasonHookTable();
  hooks.runComputerGmMoves = RunComputerGmMoves;
  hooks.generateFreeAgentPool = GenerateCurrentFreeAgentPool;
  hooks.setDefaultScoutingEmphasisAll = SetDefaultScoutingEmphasisAll;
  hooks.refreshMinorsForNewSeason = RefreshMinorsForNewSeason;
  hooks.agePlayers = AgePlayers;
  hooks.deleteRetiredPlayersFile = DeleteRetiredPlayersFile;
  hooks.runRetirements = RunRetirements;
  hooks.runRosterTurnover = RunRosterTurnover;
  hooks.refreshWorkingTeam = RefreshWorkingTeam;
  hooks.assignSeasonAwards = AssignSeasonAwards;
  hooks.checkSeasonRecords = CheckSeasonRecords;
  hooks.updateGeneralManagerHistory = UpdateGeneralManagerHistory;
  hooks.pruneHallOfFame = PruneHallOfFame;
}

}  // namespace vexo
