// What the general-manager screens that edit a user-managed team share: the working copy
// and the copy RESTORE puts back, choosing another user-managed team, and the team's
// title cell.
#pragma once

#include <cstdint>
#include <memory>

#include "main/data/team.h"

namespace vexo {

// A screen's working copy and its backup; both empty while no team is user-managed.
struct TeamCopies {
  std::unique_ptr<TeamRecord> working;
  std::unique_ptr<TeamRecord> backup;

  bool Present() const { return working != nullptr; }
  // The first user-managed team of the cache into both copies; empty copies when there
  // is none. The number of user-managed teams.
  int OpenFirstUserTeam();
  void Restore() const {
    if (Present()) *working = *backup;
  }
  void TakeBackup() const {
    if (Present()) *backup = *working;
  }
  void Release() {
    working.reset();
    backup.reset();
  }
};

// "OTHER TEAM" and "Select New Team(s)": one team chosen with "CHOOSE A TEAM". On 256
// the working copy goes into the cache and a chosen user-managed team becomes the
// working copy and the backup; a computer-managed one is refused with "THAT TEAM IS
// COMPUTER MANAGED." and the working copy is its backup again. Without copies the
// choice changes nothing. The chooser's result.
uint32_t ChooseAnotherUserTeam(TeamCopies& copies);

// The team's name in capitals; nothing without a team.
void CopyTeamTitle(const TeamRecord* team, char* text);

bool IsGeneralManagerUniverse();

}  // namespace vexo
