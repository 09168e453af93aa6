// What the front end keeps for the whole run besides the records of the data layer:
// the user's team in the WorkingTeam, the team lists that choosers fill, and the four
// Play Ball bytes that travel in "game.40".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "main/base/le.h"

namespace vexo {

// 1 once the WorkingTeam holds a chosen team of the universe; it is stored back into
// the cache before another team is loaded and at the end of the run.
extern uint8_t WorkingTeamSelected;

// 60 TeamCodes (255 none); ChooseTeam writes its choice into byte 0.
extern std::array<uint8_t, 60> TeamSelectionList;

// RemoteGameFlag, RemoteChoice, RemoteSetsUpGame, RemoteSubChoice; all 0 at start and
// never cleared during a run.
struct PlayBallOptionBytes {
  uint8_t remoteGameFlag = 0;
  uint8_t remoteChoice = 0;
  uint8_t remoteSetsUpGame = 0;
  uint8_t remoteSubChoice = 0;
};
extern PlayBallOptionBytes PlayBallOptions;
// What PLAY BALL of the remote screen opens when this computer sets the game up:
// 0 an exhibition game, 1 a saved game, 2 the league games.
extern uint32_t RemoteStartChoice;

// Back to the start-of-run state (tests run several sessions in one process).
void ResetFrontendSession();

// The cache slot of the user's team (system record byte 113), or -1 for none.
int UserTeamSlot();

// When a user team is chosen and loaded, copies it from the cache into the WorkingTeam,
// dropping edits that were not stored.
void ReloadUserTeam();
// When the WorkingTeam holds the user's team, stores it into its cache slot.
void StoreUserTeam();

}  // namespace vexo
