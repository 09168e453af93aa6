// The stored schedules of the 5-4-5 layout, which the season builder reads from the
// working folder: "extras40\2A.SCH" and "2N.SCH" (the 162-game season, each league
// among itself) and "3AIP.SCH" and "3NIP.SCH" (the same with interleague play), written
// under "working-seed\" of the data root.
//
// Each file is a headerless run of ScheduleEntry records in ascending day order, at
// most 2,499 of them: every team plays 162 games in three-game series, each game lies
// in exactly one file (an interleague game in the file of its host's league), second-
// league codes carry bit 0x20, night flags are set, and no game falls on the all-star
// day the builder gives the season type or on the days beside it.
#pragma once

#include <string>

namespace vexo::mkdataroot {

// The all-star days the season builder uses for this layout: a stored 162-game season
// of a first league with three divisions, and the interleague season.
constexpr int kAllStarDayStored = 103;
constexpr int kAllStarDayInterleague = 99;
constexpr int kGamesPerTeam = 162;

// Writes the four files; draws the series order, the interleague opponents and the
// night games from RandomBelow.
bool WriteStoredSchedules(const std::string& folder);

}  // namespace vexo::mkdataroot
