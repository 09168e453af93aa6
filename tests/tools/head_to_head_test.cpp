// "stats40\hhstats.40" read through the simulation's reader: a column for every
// pitcher, a row for every player, and counts that can be true of at-bats.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "main/data/team.h"
#include "main/sim/head_to_head.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

// Checks the head-to-head file against the stock teams, once for believable counts and once for
// the place of its cells. StockPlayers supplies the indices, teams and pitcher marks that both
// tests loop over. The fixture opens the file before each test and closes it afterwards, and
// ReadHeadToHeadCell is called only in between.
struct StockPlayer {
  uint32_t index;
  int team;
  bool pitcher;
};

// The team number just counts the .t40 files in directory order, so it tells whether two players
// share a team and means nothing more. Players come from the historical block alone.
std::vector<StockPlayer> StockPlayers() {
  std::vector<StockPlayer> players;
  int team = 0;
  for (const auto& entry : fs::directory_iterator(BuildDataRoot() / "v4" / "teams40" / "classic")) {
    if (entry.path().extension() != ".t40") continue;
    const std::vector<unsigned char> bytes = ReadBytes(entry.path());
    const auto* record = reinterpret_cast<const TeamRecord*>(bytes.data());
    for (const PlayerRecord& p : record->historicalBlock().players)
      if (IsSlotInUse(p)) players.push_back({static_cast<uint32_t>(p.playerIndex.get()), team, IsPitcher(p)});
    ++team;
  }
  return players;
}

class HeadToHeadFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(OpenHeadToHeadFile()); }
  void TearDown() override { CloseHeadToHeadFile(); }
  // As a member it is built before SetUp and destroyed after TearDown, so the data root is set the
  // whole time the file is open.
  DataRootWorkingFolder folder_;
};

TEST_F(HeadToHeadFileTest, EveryBatterMeetsThePitchersOfOtherTeams) {
  const std::vector<StockPlayer> players = StockPlayers();
  ASSERT_GT(players.size(), 700u);
  std::map<uint32_t, int> atBatsByPitcher, atBatsByBatter;
  for (const StockPlayer& batter : players)
    for (const StockPlayer& pitcher : players) {
      if (!pitcher.pitcher) continue;
      const HeadToHeadCell cell = ReadHeadToHeadCell(batter.index, pitcher.index);
      // Teammates never meet, and this also covers a pitcher paired with himself.
      if (batter.team == pitcher.team) {
        EXPECT_EQ(cell.atBats, 0) << batter.index << " " << pitcher.index;
        continue;
      }
      EXPECT_LE(cell.hits, cell.atBats);
      EXPECT_LE(cell.doubles + cell.triples + cell.homeRuns, cell.hits);
      // A strikeout is an at-bat without a hit: 30 at-bats with 9 hits leave room for 21 at most.
      EXPECT_LE(cell.strikeouts, cell.atBats - cell.hits);
      atBatsByPitcher[pitcher.index] += cell.atBats;
      atBatsByBatter[batter.index] += cell.atBats;
    }
  for (const StockPlayer& p : players) {
    EXPECT_GT(atBatsByBatter[p.index], 0) << p.index;
    if (p.pitcher) {
      EXPECT_GT(atBatsByPitcher[p.index], 100) << p.index;
    }
  }
}

// The layout read by hand: rows of 768 cells of 8 bytes, a pitcher's column his place
// in his block of 40 plus 16 per block.
TEST_F(HeadToHeadFileTest, CellsLieWhereTheLayoutPutsThem) {
  const std::vector<unsigned char> file = ReadBytes(BuildDataRoot() / "stats40" / "hhstats.40");
  ASSERT_EQ(file.size() % 6144, 0u);
  int compared = 0;
  for (const StockPlayer& batter : StockPlayers())
    for (uint32_t pitcher : {0u, 5u, 41u, 81u, 175u, 1000u}) {
      // Pitcher 81 has place 1 in block 2, so column 1 + 32 = 33, at byte 264 of the batter's row.
      // The indices chosen all have places below 16; place 16 would fall on the next block's first
      // column.
      const std::size_t at = batter.index * 6144 + (pitcher % 40 + 16 * (pitcher / 40)) * 8;
      ASSERT_LE(at + 8, file.size());
      const HeadToHeadCell cell = ReadHeadToHeadCell(batter.index, pitcher);
      EXPECT_EQ(cell.atBats, file[at] | file[at + 1] << 8);
      // These six single-byte counts follow the two-byte at-bats in this order.
      const uint8_t counts[6] = {cell.hits, cell.doubles, cell.triples, cell.homeRuns, cell.walks, cell.strikeouts};
      for (int k = 0; k < 6; ++k) EXPECT_EQ(counts[k], file[at + 2 + k]);
      ++compared;
    }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace vexo::testing
