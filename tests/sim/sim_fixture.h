// Two small hand-made teams in a hand-made universe, wired into the globals the
// simulation reads.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "main/data/league.h"
#include "main/data/system.h"
#include "main/data/team.h"
#include "main/sim/game_driver.h"
#include "main/sim/game_record.h"

namespace vexo::testing {

// Slots of the hand-made roster.
inline constexpr int kFirstBench = 8;    // 8..13 bench batters
inline constexpr int kFirstStarter = 14;  // 14..18 rotation
inline constexpr int kFirstReliever = 19; // 19..23 relief, 24 closer
inline constexpr int kCloserSlot = 24;

// Fills a team of 14 batters and 11 pitchers with average statistics and
// ratings; `strength` shifts the hitters' hits and home runs.
void BuildTeam(TeamRecord& team, uint8_t code, const char* stem, int strength);

class SimTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates CurrentGame for an exhibition (or other kind) game between the two teams.
  void NewGame(uint8_t kind = 2);
  // Seeds, creates and plays a whole game; returns SimulateGame's result.
  int PlayGame(uint32_t seed, uint8_t kind = 2, GamePoll poll = {});

  std::unique_ptr<UniverseRecord> universe_;
  std::unique_ptr<SystemRecord> system_;
  std::unique_ptr<TeamRecord> home_;
  std::unique_ptr<TeamRecord> visitors_;
  // Fresh copies kept so each game starts from the same teams.
  std::unique_ptr<TeamRecord> homeOriginal_;
  std::unique_ptr<TeamRecord> visitorsOriginal_;
};

}  // namespace vexo::testing
