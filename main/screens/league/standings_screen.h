// The standings ("Season" > "Standings"): screen 0 shows one league's three divisions,
// eight places each, with a button to the other league; screen 78 shows both leagues of
// a universe without divisions, ten places each. Every row gives a team's won and lost,
// percentage, games behind or its leader's magic number, last ten, streak, and home and
// road records; a leader that has clinched its division is drawn red.
#pragma once

#include <cstdint>

#include "main/data/screen_numbers.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_table.h"
#include "main/ui/shown_league.h"

namespace vexo {

// Screen 0's controls in descriptor order: three blocks of eight rows, top to bottom
// the divisions 0, 2 and 1.
inline constexpr uint32_t kStandingsRowsPerBlock = 8;
inline constexpr uint32_t kStandingsDateBox = 24;
inline constexpr uint32_t kOtherLeagueButton = 25;
inline constexpr uint32_t kStandingsLeagueNameBox = 26;
inline constexpr uint32_t kStandingsControlCount = 27;

// Screen 78's controls: ten rows of the first league, ten of the second.
inline constexpr uint32_t kSingleDivisionRowsPerLeague = 10;
inline constexpr uint32_t kSingleDivisionDateBox = 20;
inline constexpr uint32_t kSingleDivisionUniverseNameBox = 21;
inline constexpr uint32_t kFirstLeagueStandingsNameBox = 22;
inline constexpr uint32_t kSecondLeagueStandingsNameBox = 23;
inline constexpr uint32_t kSingleDivisionControlCount = 24;

// Shows the standings of the loaded universe, screen 78 when it has no divisions and
// screen 0 otherwise, starting on the league *league names; the league last shown goes
// back into *league. Returns the screen's LeavingCode.
uint32_t RunStandingsScreen(uint8_t* league);

void StandingsInit();
void StandingsCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t StandingsEvent(uint32_t code);
// Draws the whole screen into ScreenImage without presenting: kind 1 restores it from
// the BackgroundImage first, kind 2 reloads the background picture.
void RedrawStandings(int kind);

void SingleDivisionStandingsInit();
void SingleDivisionStandingsCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t SingleDivisionStandingsEvent(uint32_t code);
void RedrawSingleDivisionStandings(int kind);

// Puts both screens into the screen table.
void RegisterStandingsScreens();

}  // namespace vexo
