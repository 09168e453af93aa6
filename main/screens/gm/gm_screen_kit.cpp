/*
 * Keeps the edited team and its backup in step with the team cache when a screen opens or changes
 * teams.
 */
#include "main/screens/gm/gm_screen_kit.h"

#include <array>

#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/frontend/team_choosers.h"
#include "main/ui/screen_table.h"
#include "main/gm/general_managers.h"

namespace vexo {

// Reads into a local record first, so both members are replaced together or, when the count is 0,
// emptied together.
int TeamCopies::OpenFirstUserTeam() {
  auto team = std::make_unique<TeamRecord>();
  const int count = FindUserManagedTeam(team.get());
  if (count == 0) {
    Release();
    return 0;
  }
  working = std::move(team);
  backup = std::make_unique<TeamRecord>(*working);
  return count;
}

uint32_t ChooseAnotherUserTeam(TeamCopies& copies) {
  std::array<uint8_t, 60> chosen;
  chosen.fill(kNoTeamSlot);
  const uint32_t result = ChooseTeams(1, chosen, "CHOOSE A TEAM");
  if (result != 256 || !copies.Present()) return result;
  // The current edits are stored before the choice is examined, so they survive a refused team,
  // and choosing the same team again reads them back.
  StoreTeamInCache(*copies.working);
  copies.TakeBackup();
  auto team = std::make_unique<TeamRecord>();
  const int slot = TeamSlotFromCodeByte(chosen[0]);
  // Both a successful copy and the user-managed flag are needed; failing either shows the same
  // notice.
  if (CopyTeamFromCache(slot, *team) == 1 && team->header.userManaged == 1) {
    copies.working = std::move(team);
    copies.TakeBackup();
  } else {
    Ui().ShowNoticeBox("", "THAT TEAM IS COMPUTER MANAGED.", "", 1);
    copies.Restore();
  }
  return result;
}

void CopyTeamTitle(const TeamRecord* team, char* text) {
  if (team == nullptr) return;
  CopyText(FieldString(team->header.teamName).c_str(), CellOut(text));
  ToUpperCase(text);
}

bool IsGeneralManagerUniverse() { return CurrentUniverse != nullptr && CurrentUniverse->generalManagerMode != 0; }

}  // namespace vexo
