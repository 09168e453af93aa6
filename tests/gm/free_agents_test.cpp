// The free-agent pool: the user's releases, signings and swaps and the computer general
// managers' free-agent moves, with their gap closing and news.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gm/gm_fixture.h"
#include "main/gm/free_agents.h"

namespace vexo::testing {
namespace {

// Moves players between one roster and the free-agent pool, then checks who went where by
// comparing last names. Roster and pool both hold a player once per block, so a move has to reach
// every block. Neither side may keep a gap: when a move leaves a hole, the last player is brought
// into it, and roster lists that named his old slot must follow. News entries fill the log from
// place 0 in the order of the events.
class FreeAgentsTest : public GmTest {
 protected:
  // Fills pool places from..to-1 with players of the position named "Pool<place>".
  void FillPool(int from, int to, uint8_t position, bool withStatistics = false) {
    for (int place = from; place < to; ++place) {
      PlayerRecord p = NamedPlayer(("Pool" + std::to_string(place)).c_str(), position, "Free");
      // A signing must replace this 255 with the team's own code, so a block that was missed still
      // shows it.
      p.teamCode = 255;
      if (withStatistics) GiveStatistics(p);
      // A place must hold the same player in every block, because the tests read names from block
      // 0 but team codes from others.
      for (auto& block : franchise_->freeAgentPool.blocks) block[place] = p;
    }
  }
  static void GiveStatistics(PlayerRecord& player) {
    SetPair(player.atBats, 250, 250);
    SetPair(player.hits, 80, 80);
    SetPair(player.homeRuns, 20, 20);
    player.runsBattedIn.set(100);
    player.stolenBases.set(20);
  }
  std::string PoolName(int place) const { return LastNameOf(franchise_->freeAgentPool.blocks[0][place]); }
};

TEST_F(FreeAgentsTest, AUserReleaseMovesTheLastPlayerIntoTheGap) {
  TeamRecord& team = AddTeam(0, "Tigers", 20, 10, true);
  // Lists name players by roster slot. The 20 + 10 players fill slots 0 to 29, so 29 is the player
  // who will move and 3 the one released; a 29 left in a list would point at an emptied slot.
  team.header.reserves[0] = 29;
  team.header.reserves[1] = 3;
  team.header.battingOrders[0][0] = 3;
  team.header.rotation[0] = 29;
  // Both names are read now because the release overwrites slot 3 and empties slot 29.
  const std::string released = LastNameOf(team.historicalBlock().players[3]);
  const std::string last = LastNameOf(team.historicalBlock().players[29]);
  ASSERT_TRUE(ReleasePlayerToPool(*franchise_, team, 3));
  EXPECT_EQ(PoolName(0), released);
  EXPECT_EQ(franchise_->freeAgentPool.blocks[4][0].teamCode, 0);  // keeps his old team's code
  for (int block = 0; block < kBlocksPerTeam; ++block) {
    EXPECT_EQ(LastNameOf(team.blocks[block].players[3]), last);
    for (int slot = 29; slot < kPlayersPerBlock; ++slot) EXPECT_EQ(team.blocks[block].players[slot].lastName[0], 0);
  }
  EXPECT_EQ(team.header.rotation[0], 3);  // the moved player keeps his place under his new slot
  const TeamHeader& h = team.header;
  // The slot lists are scanned as raw bytes, from just after nextStarter to the end of reserves,
  // leaving out fieldPositions up to benches. The scan depends on the field order in TeamHeader,
  // so moving a field changes what is checked.
  const uint8_t* lists = &h.nextStarter + 1;
  for (const uint8_t* p = lists; p < &h.reserves[0] + sizeof h.reserves; ++p)
    if (p < &h.fieldPositions[0][0] || p >= &h.benches[0][0]) {
      EXPECT_NE(*p, 29);
    }
  EXPECT_EQ(franchise_->newsLog[0].kind, kNewsReleased);
  EXPECT_EQ(LastNameOf(franchise_->newsLog[0].sideA[0]), released);

  // The last player leaves no gap to close.
  const std::string slot3 = LastNameOf(team.historicalBlock().players[3]);
  // After the first release 29 players remain, in slots 0 to 28, so slot 28 is now the last.
  ASSERT_TRUE(ReleasePlayerToPool(*franchise_, team, 28));
  EXPECT_EQ(team.historicalBlock().players[28].lastName[0], 0);
  EXPECT_EQ(LastNameOf(team.historicalBlock().players[3]), slot3);
  EXPECT_EQ(CountPoolPlayers(*franchise_), 2);
}

TEST_F(FreeAgentsTest, SigningsTakeTheFirstFreeSlotAndCloseThePoolGap) {
  TeamRecord& team = AddTeam(30, "Lions", 20, 10, true);
  const struct {
    int poolSize;
    int signedPlace;
    int movedPlace;
  } cases[] = {{36, 0, 35}, {100, 4, 99}, {1, 0, 0}};
  // With 36 in the pool and place 0 signed, the player from place 35 moves to 0 and 35 remain.
  // With 100, place 99 fills place 4. With a single player nothing is left to move. The team is
  // kept between cases, so its roster grows by one each time.
  for (const auto& c : cases) {
    ClearFreeAgentPool(*franchise_);
    FillPool(0, c.poolSize, kCatcher);
    const std::string moved = PoolName(c.movedPlace), signedName = PoolName(c.signedPlace);
    ASSERT_TRUE(SignPoolPlayer(*franchise_, team, c.signedPlace));
    // The signed player took the first free slot, so the next free one lies directly after him.
    const uint8_t slot = static_cast<uint8_t>(FindFreeRosterSlot(team) - 1);
    EXPECT_EQ(LastNameOf(team.historicalBlock().players[slot]), signedName);
    // The player's code differs from the team's index here: index 30 gives code 32, while the news
    // entry below keeps 30.
    for (int block = 0; block < kBlocksPerTeam; ++block) EXPECT_EQ(team.blocks[block].players[slot].teamCode, 32);
    EXPECT_EQ(CountPoolPlayers(*franchise_), c.poolSize - 1);
    if (c.movedPlace != c.signedPlace) {
      EXPECT_EQ(PoolName(c.signedPlace), moved);
    }
  }
  EXPECT_EQ(franchise_->newsLog[0].kind, kNewsSigned);
  EXPECT_EQ(franchise_->newsLog[0].teamA.get(), 30);
}

TEST_F(FreeAgentsTest, RefusedMovesChangeNothing) {
  TeamRecord& computer = AddTeam(0, "Tigers", 20, 10, false);
  TeamRecord& full = AddTeam(1, "Bears", 24, 16, true);
  FillPool(0, 100, kCatcher);
  // The pool is full as well, so the message is what shows that computer management was the reason
  // for the refusal.
  EXPECT_FALSE(ReleasePlayerToPool(*franchise_, computer, 3));
  EXPECT_EQ(ui_.calls.back().lines[1], "THAT TEAM IS COMPUTER MANAGED.");
  EXPECT_FALSE(SignPoolPlayer(*franchise_, computer, 0));
  EXPECT_FALSE(SwapPlayerWithPool(*franchise_, computer, 0, 3));
  EXPECT_FALSE(ReleasePlayerToPool(*franchise_, full, 3));  // full pool
  // With only three players in the pool, the full roster of 24 + 16 is the one thing left that can
  // refuse the signing.
  ClearFreeAgentPool(*franchise_);
  FillPool(0, 3, kCatcher);
  EXPECT_FALSE(SignPoolPlayer(*franchise_, full, 0));  // full roster
  EXPECT_EQ(CountPoolPlayers(*franchise_), 3);
  EXPECT_EQ(CountRosterBatters(full), 24);
  EXPECT_EQ(franchise_->newsLog[0].kind, kNewsEmpty);
}

TEST_F(FreeAgentsTest, ASwapWritesSignedThenReleased) {
  TeamRecord& team = AddTeam(2, "Tigers", 20, 10, true);
  FillPool(0, 5, kShortstop);
  const std::string rosterName = LastNameOf(team.historicalBlock().players[7]);
  // Pool place 2 and roster slot 7 trade players directly, so neither side has a gap to close.
  ASSERT_TRUE(SwapPlayerWithPool(*franchise_, team, 2, 7));
  EXPECT_EQ(LastNameOf(team.historicalBlock().players[7]), "Pool2");
  EXPECT_EQ(team.playingBlock().players[7].teamCode, 2);
  EXPECT_EQ(PoolName(2), rosterName);
  EXPECT_EQ(franchise_->newsLog[0].kind, kNewsSigned);
  EXPECT_EQ(LastNameOf(franchise_->newsLog[0].sideA[0]), "Pool2");
  EXPECT_EQ(franchise_->newsLog[1].kind, kNewsReleased);
  EXPECT_EQ(LastNameOf(franchise_->newsLog[1].sideA[0]), rosterName);
}

TEST_F(FreeAgentsTest, ComputerMovesReleaseTheWeakestAndSignForTheWeakestPosition) {
  // Without norms a player without statistics is worth 0 (a pitcher 10), one with
  // statistics 100.
  const struct {
    int batters, pitchers;
    bool statisticsForBatters;
    uint8_t poolPosition;
    int released;        // slot whose player goes to the pool, -1 none
    int battersAfter, pitchersAfter;
  } cases[] = {
      {24, 10, false, 0, 0, 24, 10},   // a batter is weakest: the weakest batter goes, one comes
      {20, 16, true, 0, 20, 20, 16},   // pitching is weakest: the weakest pitcher goes, one comes
      {20, 10, true, 0, -1, 20, 11},   // room for a pitcher: signed without a release
  };
  for (const auto& c : cases) {
    // Each case starts from an empty cache and pool, and with the changed flag cleared, so that
    // nothing from the case before can satisfy the checks.
    FreeTeamCache();
    ClearFreeAgentPool(*franchise_);
    TeamCache.changed = false;
    TeamRecord& team = AddTeam(5, "Tigers", c.batters, c.pitchers);
    if (c.statisticsForBatters)
      for (int slot = 0; slot < c.batters; ++slot) GiveStatistics(team.historicalBlock().players[slot]);
    // Nine pool players, one for each position code 0 to 8, all with statistics, so each is worth
    // more than a roster player without them.
    for (int position = 0; position <= 8; ++position) FillPool(position, position + 1, static_cast<uint8_t>(position), true);
    const std::string releasedName = c.released >= 0 ? LastNameOf(team.historicalBlock().players[c.released]) : "";
    ComputerFreeAgentMove(*franchise_, 5, true, false, false);
    EXPECT_EQ(CountRosterBatters(team), c.battersAfter);
    EXPECT_EQ(CountRosterPitchers(team), c.pitchersAfter);
    // Nine players less the one signed leaves 8; a release brings the count back to 9.
    EXPECT_EQ(CountPoolPlayers(*franchise_), c.released >= 0 ? 9 : 8);
    bool inPool = false;
    for (int place = 0; place < CountPoolPlayers(*franchise_); ++place) inPool |= PoolName(place) == releasedName;
    EXPECT_EQ(inPool, c.released >= 0);
    // The signed player came with code 255, so this loop finds him if his code was not rewritten.
    for (int slot = 0; slot < kPlayersPerBlock; ++slot)
      if (team.historicalBlock().players[slot].lastName[0] != 0) {
        EXPECT_EQ(team.playingBlock().players[slot].teamCode, 5);
      }
    EXPECT_TRUE(TeamCache.changed);
  }
}

}  // namespace
}  // namespace vexo::testing
