/*
 * Defines the variables that last for the whole run and moves the user's team between the
 * WorkingTeam and the team cache. Both directions do nothing until WorkingTeamSelected is 1.
 */
#include "main/frontend/session.h"

#include <algorithm>
#include <cstring>

#include "main/data/system.h"
#include "main/data/team.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"

namespace vexo {

uint8_t WorkingTeamSelected = 0;
// Filled with 255 because 0 is a real TeamCode.
std::array<uint8_t, 60> TeamSelectionList = [] {
  std::array<uint8_t, 60> list;
  list.fill(255);
  return list;
}();
PlayBallOptionBytes PlayBallOptions;
uint32_t RemoteStartChoice = 0;

void ResetFrontendSession() {
  // The flag drops without storing the WorkingTeam, so edits to keep must be stored first.
  WorkingTeamSelected = 0;
  TeamSelectionList.fill(255);
  PlayBallOptions = {};
  RemoteStartChoice = 0;
}

int UserTeamSlot() {
  if (CurrentSystemRecord == nullptr || CurrentSystemRecord->userTeam == 255) return -1;
  return TeamSlotFromCodeByte(CurrentSystemRecord->userTeam);
}

void ReloadUserTeam() {
  int slot = UserTeamSlot();
  if (slot < 0 || WorkingTeamSelected != 1 || WorkingTeam == nullptr) return;
  CopyTeamFromCache(slot, *WorkingTeam);
}

void StoreUserTeam() {
  if (WorkingTeamSelected == 1 && WorkingTeam != nullptr) StoreTeamInCache(*WorkingTeam);
}

}  // namespace vexo
