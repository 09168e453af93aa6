// Draft records built in the test: pool players with chosen statistics, and the draft
// state and buffers put back to nothing around each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/player_fixture.h"
#include "main/data/team_strength.h"
#include "main/gm/draft/draft_state.h"

namespace vexo::testing {

inline PlayerRecord PoolBatter(int homeRuns, int stolenBases, int runsBattedIn, int atBats, int hits, int walks) {
  PlayerRecord p = NamedPlayer("BATTER", kFirstBase);
  SetPair(p.homeRuns, static_cast<uint16_t>(homeRuns), 0);
  SetPair(p.atBats, static_cast<uint16_t>(atBats), 0);
  SetPair(p.hits, static_cast<uint16_t>(hits), 0);
  SetPair(p.walks, static_cast<uint16_t>(walks), 0);
  p.stolenBases.set(static_cast<uint16_t>(stolenBases));
  p.runsBattedIn.set(static_cast<uint16_t>(runsBattedIn));
  return p;
}

// innings10: whole innings x 10 + thirds.
inline PlayerRecord PoolPitcher(int gamesStarted, int saves, int innings10, int wins, int strikeouts,
                                int earnedRuns = 0) {
  PlayerRecord p = NamedPlayer("PITCHER", kPitcher);
  p.gamesStarted.set(static_cast<uint16_t>(gamesStarted));
  p.saves.set(static_cast<uint16_t>(saves));
  p.inningsPitched.set(static_cast<uint16_t>(innings10));
  p.wins.set(static_cast<uint16_t>(wins));
  SetPair(p.strikeoutsPitched, static_cast<uint16_t>(strikeouts), 0);
  p.earnedRuns.set(static_cast<uint16_t>(earnedRuns));
  return p;
}

inline PlayerRecord Priced(PlayerRecord p, uint16_t points) {
  p.salary.set(points);
  return p;
}

class DraftStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CurrentDraftState = {};
    WorthNorms = {};
    AllocateDraftBuffers();
  }
  void TearDown() override {
    FreeDraftBuffers();
    CurrentDraftState = {};
    WorthNorms = {};
    CurrentDraftTeam = 0;
  }

  // The live pool 0..N-1.
  void SetLivePool(const std::vector<PlayerRecord>& players) {
    for (std::size_t i = 0; i < players.size(); ++i) DraftWorkspace->pool[i] = players[i];
    CurrentDraftState.playersLeft.set(static_cast<int32_t>(players.size()));
  }

  // Drafted players go above the live pool, from the top down, and into the row's picks.
  void SetPicks(int row, const std::vector<PlayerRecord>& players) {
    DraftTeamBlock& block = DraftWorkspace->blocks[row];
    for (les32& pick : block.picks) pick.set(kNoDraftPick);
    for (std::size_t i = 0; i < players.size(); ++i) {
      const int32_t index = kDraftPoolCapacity - 1 - nextDrafted_++;
      DraftWorkspace->pool[index] = players[i];
      block.picks[i].set(index);
    }
  }

 private:
  int nextDrafted_ = 0;
};

}  // namespace vexo::testing
