// A small universe in memory for the targets that fold in or list played games: the
// folder "fz" (made in the working folder), the first league's teams 0 and 1 in the
// team cache, and one game today between them.
#pragma once

#include <cstring>
#include <filesystem>
#include <memory>

#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/season/schedule.h"

namespace vexo::fuzz {

inline constexpr uint16_t kToday = 30;

// Replaces whatever universe and team cache were loaded; today's game is visitor
// `visitor` at home team 1.
inline void SetUpSmallUniverse(uint8_t visitor = 0) {
  FreeTeamCache();
  FreeUniverse();
  CurrentUniverse = new UniverseRecord{};
  CurrentFranchise = new FranchiseBlock{};
  FirstLeague = &CurrentUniverse->firstLeague;
  SecondLeague = &CurrentUniverse->secondLeague;
  std::memcpy(CurrentUniverse->universeFolder, "fz", 2);
  CurrentUniverse->year.set(1997);
  CurrentUniverse->leagueCount = 1;
  CurrentUniverse->currentDay.set(kToday);
  CurrentUniverse->divisionSizes1[0] = 2;
  for (LeagueRecord* league : {FirstLeague, SecondLeague}) {
    ClearSchedule(*league);
    std::memset(league->postseasonSlots, 255, sizeof league->postseasonSlots);
    std::memset(league->divisionOrders, 255, sizeof league->divisionOrders);
  }
  FirstLeague->divisionTeamCounts[0] = 2;
  for (uint8_t code : {0, 1}) {
    const char stem[3] = {'t', static_cast<char>('0' + code), 0};
    std::memcpy(FirstLeague->teamFileStems[code], stem, 2);
    auto team = std::make_unique<TeamRecord>();
    std::memcpy(team->header.fileStem, stem, 2);
    std::memcpy(team->header.teamName, stem, 2);
    team->header.teamCode = code;
    StoreTeamInCache(*team);
  }
  ScheduleEntry& game = FirstLeague->schedule[0];
  game.day.set(kToday);
  game.flags = 0;
  game.visitor = visitor;
  game.home = 1;
  std::filesystem::create_directories("teams40/fz");
}

}  // namespace vexo::fuzz
