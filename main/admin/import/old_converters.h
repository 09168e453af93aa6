// The developer converters: the other product's teams, universe, schedules and parks
// (the old family's formats) turned into this system's records. No part of the game
// calls them; the program tools/oldconvert runs them on an input and an output folder
// and prints its progress on standard output.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "main/admin/import/old_records.h"
#include "main/data/league.h"
#include "main/data/system.h"
#include "main/data/team.h"

namespace vexo {

constexpr std::size_t kOldScheduleSize = 57176;
constexpr std::size_t kOldStadiumSize = 1289;
constexpr int kPoolTeams = 28;
constexpr int kOldParks = 41;

// The fixed names: input file i of the team pool is kPoolTeamStems[i] + ".old" and its
// output the same stem + ".t30"; the universe is "league.unv"; the schedules
// "sched0.old" .. "sched2.old"; park k is "park" + two digits, read as that name +
// ".old" and written as that name + ".cfg".
extern const std::array<const char*, kPoolTeams> kPoolTeamStems;
inline constexpr std::string_view kOldUniverseFile = "league.unv";
// The folder and stem of the converted universe below the output folder's "teams40".
inline constexpr std::string_view kConvertedUniverseName = "1993";
std::string OldParkName(int k);

// A schedule team index of the old files as a TeamCode, by schedule type.
uint8_t MapOldTeamIndex(uint8_t index, int type);
// One league's part of an old schedule file (28,548 bytes) as schedule entries.
std::vector<ScheduleEntry> ConvertOldScheduleLeague(std::span<const uint8_t> part, int type);

// One old player of the team pool (the table of the old records, then the pool's own
// years, batted-ball split and fixed body).
void ConvertOldPoolPlayer(const OldPlayer& old, PlayerRecord& player);
// Team k of the pool (an empty team when the file was missing).
TeamRecord ConvertPoolTeam(const OldTeam& old, int k);
// The universe of variant B's form, written into the folder kConvertedUniverseName.
UniverseRecord ConvertOldUniverseB(const OldUniverseB& old);
// One park of the old stadium files.
StadiumRecord ConvertOldStadium(std::span<const uint8_t> old, int k);

// The conversions over folders: input folder `in`, output folder `out` (host paths,
// each ending in "/"); every line of progress goes to standard output. Each returns
// the number of files written.
int ConvertOldTeamPool(const std::string& in, const std::string& out);
int ConvertOldUniverse(const std::string& in, const std::string& out);
int ConvertOldSchedules(const std::string& in, const std::string& out);
int ConvertOldStadiums(const std::string& in, const std::string& out);
// The team pool, then the universe.
int RunDeveloperConversions(const std::string& in, const std::string& out);

void PrintUniverseComparison(const UniverseRecord& converted, const OldUniverseB& old);

}  // namespace vexo
