#include "main/gm/install.h"

#include "main/data/universe_files.h"
#include "main/gm/computer_moves.h"
#include "main/gm/free_agents.h"
#include "main/gm/general_managers.h"
#include "main/season/season_hooks.h"

namespace vexo {

namespace {

void GenerateCurrentFreeAgentPool() {
  if (CurrentFranchise != nullptr) GenerateFreeAgentPool(*CurrentFranchise);
}

}  // namespace

void InstallGeneralManager() {
  SeasonHooks& hooks = SeasonHookTable();
  hooks.runComputerGmMoves = RunComputerGmMoves;
  hooks.generateFreeAgentPool = GenerateCurrentFreeAgentPool;
  hooks.setDefaultScoutingEmphasisAll = SetDefaultScoutingEmphasisAll;
}

}  // namespace vexo
