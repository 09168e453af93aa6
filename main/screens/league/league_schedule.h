// The league schedule's logic apart from its screen: the games of one day in one league,
// the probable starters of unplayed games, what a list row shows and the featured mark.
// Team names, stems and the schedules come from the loaded leagues (FirstLeague,
// SecondLeague).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "main/data/league.h"
#include "main/data/team.h"

namespace vexo {

// The number of schedule entries of that day.
uint32_t CountGamesOnDay(const LeagueRecord& league, uint16_t day);

bool IsAllStarGame(const ScheduleEntry& entry);

// The rotation slots in use (0..5), wherever they stand: a gap left by a pitcher taken
// out of the rotation hides none of those after it.
int CountRotationStarters(const TeamRecord& team);
// The player slot of the k-th used rotation entry, counted around the used entries
// (k mod CountRotationStarters); 255 when the rotation is empty.
uint8_t RotationStarterSlot(const TeamRecord& team, int k);
// The games of the team (its full TeamCode) in both leagues' schedules on days before
// the entry's, played or not, counted in 8 bits.
uint8_t CountTeamGamesBefore(const ScheduleEntry& entry, uint8_t code);

struct ProbableStarter {
  std::string name;  // short name
  std::string hand;  // "L" or "R"
};
// The rotation pitcher expected to start the league's entry for the side of that team:
// its games before plus the team's rotation offset, one more for the night game of a
// doubleheader, around the used rotation entries. Nothing when the rotation is empty.
std::optional<ProbableStarter> FindProbableStarter(const LeagueRecord& league, const ScheduleEntry& entry,
                                                   const TeamRecord& team, uint8_t code);

// One side's line of a list row: the team (a league's name for the all-star game) and
// either the runs, hits and errors of a played game or the probable starter.
struct ScheduleRowSide {
  std::string team;
  std::string runs, hits, errors;
  std::string starter, hand;
};
struct ScheduleRow {
  bool featured = false, night = false, played = false;
  ScheduleRowSide visitor, home;
};
using TeamFileReader = bool (*)(std::string_view stem, TeamRecord& destination);
// What the list shows of the league's entry; each side's team file is read through
// `read` by the stem its league gives.
ScheduleRow DescribeScheduleGame(const LeagueRecord& league, const ScheduleEntry& entry, TeamFileReader read);

// Flips the featured mark of one listed entry when it is an unplayed game other than the
// all-star game; false (the entry unchanged) for the others.
bool FlipFeaturedMark(ScheduleEntry& entry);

}  // namespace vexo
