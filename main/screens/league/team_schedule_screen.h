// The team schedule (screen 3, "Season" > "Team Schedule"): one month of the chosen
// team's season as a calendar of 42 day cells, home or away, day, night or a
// doubleheader, the two teams and the figures once played. A click on a played game
// opens its kept box score, a click on a coming game marks it featured or takes the mark
// away; on a doubleheader day the clicks take the day's games in turn.
#pragma once

#include <cstdint>

#include "main/data/screen_numbers.h"
#include "main/screens/league/team_calendar.h"
#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kTeamScheduleNameBox = 50;
inline constexpr uint32_t kTeamScheduleOtherTeamButton = 51;
inline constexpr uint32_t kTeamScheduleControlCount = 53;

// The screen's state for the run of the program; the watched team's view sets the team
// it shows too.
extern uint8_t ScheduleTeam;          // TeamCode
extern uint8_t ShownScheduleMonth;    // 3 April .. 10 November
extern uint8_t DoubleheaderToggle;    // which game of a doubleheader the next click takes

void TeamScheduleInit();
void TeamScheduleCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t TeamScheduleEvent(uint32_t code);
// Kind 1 restores the picture, 2 reloads it; presents.
void RedrawTeamSchedule(int kind);

void RegisterTeamScheduleScreen();

}  // namespace vexo
