// Where the front end calls into parts of the program that are built elsewhere: the
// player card and player list, the universe picker, and the functions that the menus
// start in the general-manager, draft, team, league and administration subsystems. Each owner installs its
// operation into FrontendServiceTable() at start-up; until then each entry does the
// least it can (described beside it), so every menu entry leads somewhere safe.
#pragma once

#include <cstdint>

#include "main/base/scoped_seam.h"
#include "main/data/team.h"
#include "main/gm/gm_challenge.h"

namespace vexo {

struct FrontendServices {
  // Player card of a team's slot: 0x4000 when closed normally, else a code. Default 0x4000.
  uint32_t (*showPlayerCard)(TeamRecord& team, int slot);
  // Select-a-player list (kind 0 pitchers, else the game line-up); 256 with the choice in
  // *slot, else a code. Default 0x4000 (nothing chosen).
  uint32_t (*selectPlayerFromTeam)(int kind, TeamRecord& team, uint32_t* slot);
  // Universe picker (screen 42): folder and display name (15 bytes each) and the source
  // (0 hard disk, 1 or 2 data disc, 255 none). Default: source 255, 0x4000.
  uint32_t (*pickUniverse)(char* folder, char* display, uint8_t* source);

  // Functions started from the menus; each returns a LeavingCode. Default 0x4000.
  uint32_t (*runFantasyDraft)();
  uint32_t (*runMinorsScreen)();
  uint32_t (*runStandingsScreen)(uint8_t* league);
  uint32_t (*runLeadersScreens)();
  uint32_t (*runAllStarMatchup)();
  uint32_t (*runRosterEditor)();
  uint32_t (*createNewTeam)();
  uint32_t (*runPlayerEditor)();
  uint32_t (*exportUniverseText)();
  uint32_t (*exportTeamText)(TeamRecord& team);

  // General-manager features. Default: the user-managed teams counted from the cache;
  // the rest nothing.
  int (*listUserManagedTeams)();
  // Main > "GM Challenge" once there is room: BeginGmChallenge. Default: kNoFolder, nothing
  // changed.
  GmUniverseStart (*beginGmChallenge)(int users);
  // Rebuilds the WorkingTeam from the running draft. Default: nothing.
  void (*buildWorkingTeamFromDraft)(int rebuildLineups);
};

// The table in use; owners assign their entries.
FrontendServices& FrontendServiceTable();
// The table with every default, for tests and for owners that withdraw.
FrontendServices DefaultFrontendServices();

// Puts the table back as it was when the guard was made; entries changed meanwhile
// (by a test, or by an owner's Install...) last as long as the guard.
using ScopedFrontendServices = ScopedTable<FrontendServiceTable>;

}  // namespace vexo
