// Where the season engine calls into subsystems that are built elsewhere: the front
// end, the league screens, the platform's music, the general-manager features, the
// off-season and the universe administration. Each owner installs its operation into
// SeasonHookTable() at start-up; until then each entry does the least it can.
#pragma once

#include <cstdint>

#include "main/base/scoped_seam.h"
#include "main/data/league.h"
#include "main/data/screen_numbers.h"

namespace vexo {

struct SeasonHooks {
  // Front end. storeUserTeam puts a chosen user team from the WorkingTeam back into
  // the cache; reloadUserTeam copies it out again. Default: nothing.
  void (*storeUserTeam)();
  void (*reloadUserTeam)();
  // Hands a featured league game to the action program; never returns 0x4000.
  // Default: nothing is handed over and 257 comes back.
  int (*handOverScheduledGame)(const ScheduleEntry& entry, int postseason);

  // League and season screens. showSeasonView shows view `view` once and polls the
  // input once: 0x4000 goes on, anything else is the command picked. Default: 0x4000
  // while the current day is below the target day, else 0x05 (Main > Main Menu).
  int (*showSeasonView)(uint8_t view, uint8_t* leagueIndex, uint8_t* choice, uint8_t* viewByte, int flags);
  // Resets the shared list scroll state. Default: nothing.
  void (*resetListScroll)();
  // Runs a screen modally and returns its leaving code. Default: 256 for every screen.
  int (*runScreen)(int screen);
  // Installs the menu masks of a general-manager (true) or normal universe. Default: nothing.
  void (*setMenuMasks)(bool generalManager);

  // Platform music. Default: nothing (no music plays).
  void (*startMusic)();
  void (*stopMusic)();

  // General-manager features. Default: nothing.
  void (*runComputerGmMoves)();
  void (*generateFreeAgentPool)();
  void (*setDefaultScoutingEmphasisAll)();
  void (*refreshMinorsForNewSeason)();

  // Off-season of a general-manager universe and its season end. Default: nothing.
  void (*agePlayers)();
  void (*deleteRetiredPlayersFile)();
  void (*runRetirements)();
  void (*runRosterTurnover)();
  void (*refreshWorkingTeam)();
  void (*assignSeasonAwards)();
  void (*checkSeasonRecords)();
  void (*updateGeneralManagerHistory)();
  void (*pruneHallOfFame)();
};

// The table in use; owners assign their entries.
SeasonHooks& SeasonHookTable();
// The table with every default, for tests and for owners that withdraw.
SeasonHooks DefaultSeasonHooks();

// Puts the table back as it was when the guard was made; entries changed meanwhile
// (by a test, or by an owner's Install...) last as long as the guard.
using ScopedSeasonHooks = ScopedTable<SeasonHookTable>;

}  // namespace vexo
