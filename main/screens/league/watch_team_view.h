// The watched team's view of season play (screen 32): the current month of one team's
// games while the day loop plays, both games of a doubleheader, the kept box scores of
// past games and the featured marks of coming ones. The watched team is the first entry
// of the TeamSelectionList; the view asks for one when there is none.
#pragma once

#include <cstdint>

#include "main/screens/league/team_calendar.h"
#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kWatchTeamNameBox = 50;
inline constexpr uint32_t kWatchTeamLeagueButton = 51;
inline constexpr uint32_t kWatchTeamOtherTeamButton = 52;
inline constexpr uint32_t kWatchTeamStandingsButton = 53;
inline constexpr uint32_t kWatchTeamControlCount = 55;

// One step of the view (the view-step contract of the season progress views).
int ShowWatchTeamView(uint8_t* view, int flags);

void WatchTeamInit();
void WatchTeamCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t WatchTeamEvent(uint32_t code);
uint32_t PollWatchTeamView();
// The whole view again from the picture's copy, for the current day's month.
void RedrawWatchTeam();

void RegisterWatchTeamView();

}  // namespace vexo
