#include "main/screens/team/managed_team.h"

#include <memory>

#include "main/data/lineups.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/frontend/team_choosers.h"
#include "main/ui/screen_table.h"

namespace vexo {
namespace {

// Owned by the screen from entry to exit: a team is 85 KB, kept off the stack.
std::unique_ptr<TeamRecord> restoreCopy;

}  // namespace

void TakeTeamRestoreCopy() { restoreCopy = std::make_unique<TeamRecord>(*WorkingTeam); }

void RestoreWorkingTeam() {
  if (restoreCopy) *WorkingTeam = *restoreCopy;
}

uint32_t ChangeManagedTeam() {
  const uint32_t result = ChooseTeam("CHOOSE A TEAM");
  if (result == kAccept) TakeTeamRestoreCopy();
  return result;
}

uint32_t LeaveManagedTeam(uint32_t code, bool convertLineups) {
  if (convertLineups) ConvertLineupsForDesignatedHitter(*WorkingTeam);
  StoreTeamInCache(*WorkingTeam);
  restoreCopy.reset();
  return code;
}

void CopyManagedTeamTitle(char* text) {
  CopyFieldToCell(WorkingTeam->header.teamName, text);
  ToUpperCase(text);
}

}  // namespace vexo
