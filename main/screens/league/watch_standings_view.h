// The standings while the season plays: screen 30 shows the watched league's three
// divisions, eight places each, screen 80 both leagues of a universe without divisions,
// ten places each, with the rows of the standings screens. Their buttons ask for the
// league's results or the watched team, and screen 30's for the other league.
#pragma once

#include <cstdint>

#include "main/data/screen_numbers.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_table.h"

namespace vexo {

// Screen 30's controls: three blocks of eight rows, top to bottom the divisions 0, 2, 1.
inline constexpr uint32_t kWatchStandingsRowsPerBlock = 8;
inline constexpr uint32_t kWatchStandingsDateBox = 24;
inline constexpr uint32_t kWatchLeagueButton = 25;
inline constexpr uint32_t kWatchOtherLeagueButton = 26;
inline constexpr uint32_t kWatchTeamButton = 27;
inline constexpr uint32_t kWatchStandingsLeagueNameBox = 28;
inline constexpr uint32_t kWatchStandingsControlCount = 29;

// Screen 80's controls: ten rows of the first league, ten of the second.
inline constexpr uint32_t kSingleDivisionWatchRowsPerLeague = 10;
inline constexpr uint32_t kSingleDivisionWatchDateBox = 20;
inline constexpr uint32_t kSingleDivisionWatchLeagueButton = 21;
inline constexpr uint32_t kSingleDivisionWatchTeamButton = 22;
inline constexpr uint32_t kSingleDivisionWatchUniverseNameBox = 23;
inline constexpr uint32_t kFirstLeagueWatchNameBox = 24;
inline constexpr uint32_t kSecondLeagueWatchNameBox = 25;
inline constexpr uint32_t kSingleDivisionWatchControlCount = 26;

// One step of each view with the day loop's league and view bytes (see
// season_progress_views.h).
int ShowWatchStandingsView(uint8_t* league, uint8_t* view, int flags);
int ShowSingleDivisionWatchStandingsView(uint8_t* view, int flags);

void WatchStandingsInit();
void WatchStandingsCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
// The views poll for themselves; their event handlers give back the code they get.
uint32_t WatchStandingsEvent(uint32_t code);
uint32_t PollWatchStandingsView();

void SingleDivisionWatchStandingsInit();
void SingleDivisionWatchStandingsCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t SingleDivisionWatchStandingsEvent(uint32_t code);
uint32_t PollSingleDivisionWatchStandingsView();

void RegisterWatchStandingsViews();

}  // namespace vexo
