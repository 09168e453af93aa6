// A universe in memory for the season tests: two leagues whose teams exist by stem,
// the globals pointing at it, and helpers to build schedule entries.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "main/data/league.h"
#include "main/data/universe_files.h"
#include "main/season/schedule.h"

namespace vexo::testing {

inline ScheduleEntry Game(uint16_t day, uint8_t visitor, uint8_t home, uint8_t flags = 0) {
  ScheduleEntry entry;
  ClearScheduleEntry(entry);
  entry.day.set(day);
  entry.visitor = visitor;
  entry.home = home;
  entry.flags = flags;
  return entry;
}

// Days of the used entries, in slot order.
inline std::vector<int> ScheduleDays(const LeagueRecord& league) {
  std::vector<int> days;
  for (const ScheduleEntry& e : league.schedule) {
    if (IsEmptyEntry(e)) break;
    days.push_back(e.day.get());
  }
  return days;
}

inline int UsedEntries(const LeagueRecord& league) { return static_cast<int>(ScheduleDays(league).size()); }

// Gives team number t of the league a stem ("L1T05") and counts it in its division.
inline void AddTeam(LeagueRecord& league, int t, int leagueIndex) {
  std::string stem = "L" + std::to_string(leagueIndex + 1) + "T" + std::to_string(t);
  std::memset(league.teamFileStems[t], 0, sizeof league.teamFileStems[t]);
  std::memcpy(league.teamFileStems[t], stem.data(), stem.size());
  ++league.divisionTeamCounts[t / 10];
}

// CurrentUniverse with empty schedules, no teams and all playoff slots empty.
class SeasonUniverseTest : public ::testing::Test {
 protected:
  SeasonUniverseTest() {
    CurrentUniverse = new UniverseRecord{};
    FirstLeague = &CurrentUniverse->firstLeague;
    SecondLeague = &CurrentUniverse->secondLeague;
    std::memcpy(CurrentUniverse->universeFolder, "TEST", 4);
    CurrentUniverse->year.set(1997);
    CurrentUniverse->leagueCount = 2;
    for (LeagueRecord* league : {FirstLeague, SecondLeague}) {
      ClearSchedule(*league);
      std::memset(league->postseasonSlots, 255, sizeof league->postseasonSlots);
      std::memset(league->divisionOrders, 255, sizeof league->divisionOrders);
    }
  }
  ~SeasonUniverseTest() override { FreeUniverse(); }

  // Team numbers of each division: e.g. {5, 4, 5} gives 0..4, 10..13, 20..24.
  void AlignLeague(LeagueRecord& league, std::initializer_list<int> sizes) {
    int leagueIndex = &league == FirstLeague ? 0 : 1;
    int d = 0;
    for (int size : sizes) {
      for (int k = 0; k < size; ++k) AddTeam(league, d * 10 + k, leagueIndex);
      uint8_t* header = leagueIndex == 0 ? CurrentUniverse->divisionSizes1 : CurrentUniverse->divisionSizes2;
      header[d] = static_cast<uint8_t>(size);
      ++d;
    }
  }

  static void SetRecord(LeagueRecord& league, int t, int wins, int losses) {
    league.homeWins[t] = static_cast<uint8_t>(wins / 2);
    league.roadWins[t] = static_cast<uint8_t>(wins - wins / 2);
    league.homeLosses[t] = static_cast<uint8_t>(losses / 2);
    league.roadLosses[t] = static_cast<uint8_t>(losses - losses / 2);
  }
};

}  // namespace vexo::testing
