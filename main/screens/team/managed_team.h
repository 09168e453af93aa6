// What the Manager screens that edit the WorkingTeam share: the whole-team copy that
// RESTORE puts back, the team change of "Select New Team(s)...F6", storing the team when
// a screen is left, and the team name shown as a screen's title.
#pragma once

#include <cstdint>

namespace vexo {

// Taken on entry and at each team change; RESTORE copies it back.
void TakeTeamRestoreCopy();
void RestoreWorkingTeam();

// "CHOOSE A TEAM": on 256 the chosen team is the WorkingTeam and a new restore copy is
// taken (changes to the previous team not yet stored are dropped); any other result is
// the chooser's, which the screen leaves with.
uint32_t ChangeManagedTeam();

// Leaving a screen: the line-ups converted for the designated hitter when asked, the
// team stored in the TeamCache, the restore copy released. Returns `code`.
uint32_t LeaveManagedTeam(uint32_t code, bool convertLineups);

// The WorkingTeam's name in capitals, as a title cell shows it.
void CopyManagedTeamTitle(char* text);

}  // namespace vexo
