// The computer general managers: the weakest position, the trade bait, the partners and
// the trades between two computer teams.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/temp_folder.h"
#include "gm/gm_fixture.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/gm/computer_moves.h"
#include "main/gm/trade_offers.h"

namespace vexo::testing {
namespace {

// Takes the computer managers' trade steps one at a time on teams built record by record: a roster
// is filed into a position table, the table's rows yield the bait, the bait's worth selects
// partners, and an offer is validated and carried out. With 16 batters in a team its pitchers
// start at slot 16, which is where most slot numbers in the expectations come from. The helpers
// give batters known round worths, so that each expected choice follows from a few numbers. The
// last two tests run whole days and look at what remains in the franchise and on disk.
class ComputerMovesTest : public GmTest {
 protected:
  // Without norms a batter with statistics is worth 100, one without 0, a pitcher
  // without innings 10.
  static void GiveStatistics(PlayerRecord& player) {
    SetPair(player.atBats, 250, 250);
    SetPair(player.hits, 80, 80);
    // Home runs carry 30 of the 100: a batter whose home runs are cleared is worth 70, which the
    // tests use to make a single player weaker.
    SetPair(player.homeRuns, 20, 20);
    player.runsBattedIn.set(100);
    player.stolenBases.set(20);
  }
  // Rows without a last name are free slots and stay untouched, and pitchers keep their worth of
  // 10, so after this call the batters stand far above the pitchers.
  static void GiveStatisticsToBatters(TeamRecord& team) {
    for (PlayerRecord& p : team.historicalBlock().players)
      if (p.lastName[0] != 0 && p.position1 != kPitcher) GiveStatistics(p);
  }
};

TEST_F(ComputerMovesTest, WeakestPositionIsPitcherOnTiesAndNeverAnEmptyRow) {
  TeamRecord& strongBatters = AddTeam(0, "Tigers", 16, 10);
  GiveStatisticsToBatters(strongBatters);
  TeamRecord& noCatcher = AddTeam(1, "Lions", 16, 10);
  GiveStatisticsToBatters(noCatcher);
  // Moving the catchers to first base leaves the catcher row empty. An empty row must not count as
  // the weakest one, although nobody in it has any worth.
  for (PlayerRecord& p : noCatcher.historicalBlock().players)
    if (p.position1 == kCatcher) p.position1 = kFirstBase;
  noCatcher.historicalBlock().players[2].position1 = kDesignatedHitter;  // not filed
  SetPair(noCatcher.historicalBlock().players[10].homeRuns, 0, 0);      // second baseman 11 weaker
  // Twenty seeds show that the answer does not depend on the random numbers drawn.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SeedRandom(seed);
    EXPECT_EQ(FindWeakestPosition(strongBatters), kPitcher);
    PositionTable table;
    // Seeding again lets both calls start from the same random state, whatever the first one
    // consumed.
    SeedRandom(seed);
    EXPECT_EQ(FindWeakestPosition(noCatcher, table), kPitcher);
    EXPECT_EQ(table[kCatcher][0].slot, kNoRosterSlot);
    EXPECT_EQ(table[kFirstBase][0].worth, 100);
    EXPECT_EQ(table[kRightField][0].slot, 7);
  }
  TeamRecord& weakCatchers = AddTeam(2, "Bears", 16, 10);
  GiveStatisticsToBatters(weakCatchers);
  for (int slot : {0, 8}) SetPair(weakCatchers.historicalBlock().players[slot].homeRuns, 0, 0);
  weakCatchers.historicalBlock().players[0].stolenBases.set(0);
  weakCatchers.historicalBlock().players[0].runsBattedIn.set(0);
  weakCatchers.historicalBlock().players[0].atBats = {};
  // Copying after the changes above gives both catchers the same stripped record. With one good
  // catcher left the row would not be uniformly weak, and the test would no longer force the
  // answer away from the pitchers.
  weakCatchers.historicalBlock().players[8] = weakCatchers.historicalBlock().players[0];
  EXPECT_EQ(FindWeakestPosition(weakCatchers), kCatcher);
}

// An empty roster slot holds no pitcher: it is neither filed, nor offered as bait, nor
// asked for as a partner (the pitchers here, without innings, are worth 10 as an empty
// record would be).
TEST_F(ComputerMovesTest, EmptyRosterSlotsAreNeitherFiledNorTraded) {
  const TeamRecord& own = AddTeam(0, "Tigers", 16, 3);
  AddTeam(30, "Lions", 16, 3);
  PositionTable table;
  FindWeakestPosition(own, table);
  // Three pitchers occupy slots 16 to 18, so the fourth place of the row must carry the markers
  // for no slot and no worth.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(table[kPitcher][k].slot, 16 + k);
  EXPECT_EQ(table[kPitcher][3].slot, kNoRosterSlot);
  EXPECT_EQ(table[kPitcher][3].worth, kNoWorth);
  PositionTable pitchers{};
  // Taking over the pitcher row alone keeps the other positions out of the bait, so whatever the
  // list names comes from the worths set next.
  pitchers[kPitcher] = table[kPitcher];
  pitchers[kPitcher][0].worth = pitchers[kPitcher][1].worth = 75;
  pitchers[kPitcher][2].worth = 65;  // asks for pitcher pairs 3 and 4, which are empty
  for (const SlotWorth& place : BuildTradeBaitList(pitchers)) EXPECT_EQ(place.slot, kNoRosterSlot);
  TradeBaitList bait{};
  bait[0] = {16, 10};
  const TradePartnerList partners = FindTradePartners(kPitcher, bait, 0);
  // Partners stand at the end of the list, so places 0 and 1 keep team -1. A slot from 19 up in
  // the other places would mean that an empty record was taken for a pitcher worth 10.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(partners[i].team, -1);
  for (int i = 2; i < kTradePartners; ++i) {
    EXPECT_EQ(partners[i].team, 30);
    EXPECT_GE(partners[i].player.slot, 16);
    EXPECT_LE(partners[i].player.slot, 18);
  }
}

// Of the worths 75, 70, 62, 58, 52 and 40, the last three are offered. They fill places 2 to 4 in
// falling order, and the two places before them stay without a worth.
TEST_F(ComputerMovesTest, BaitTakesTheListedPitchersBestFirst) {
  PositionTable table;
  const uint8_t worths[kPositionPairs] = {75, 70, 62, 58, 52, 40, 255, 255, 255, 255, 255, 255};
  // Slots are numbered from 20, so the pitcher worth 58 at index 3 is the slot 23 expected below.
  // A place with worth 255 gets slot 255 as well.
  for (int k = 0; k < kPositionPairs; ++k)
    table[kPitcher][k] = {static_cast<uint8_t>(worths[k] == 255 ? 255 : 20 + k), worths[k]};
  const TradeBaitList bait = BuildTradeBaitList(table);
  EXPECT_EQ(bait[0].worth, kNoWorth);
  EXPECT_EQ(bait[1].worth, kNoWorth);
  EXPECT_EQ(bait[2].slot, 23);
  EXPECT_EQ(bait[3].slot, 24);
  EXPECT_EQ(bait[4].slot, 25);
}

TEST_F(ComputerMovesTest, PartnersComeFromOtherTeamsNearTheBestBait) {
  TeamRecord& own = AddTeam(0, "Tigers", 16, 10);
  // The own catchers are worth 100 too and would match the bait exactly. That they are missing
  // from the list shows that the team passed as the last argument is left out.
  GiveStatisticsToBatters(own);
  TeamRecord& other = AddTeam(30, "Lions", 16, 10);
  GiveStatisticsToBatters(other);
  SetPair(other.historicalBlock().players[8].homeRuns, 0, 0);  // a catcher worth 70: too far
  TradeBaitList bait{};
  bait[0] = {3, 100};
  const TradePartnerList partners = FindTradePartners(kCatcher, bait, 0);
  EXPECT_EQ(partners[4].team, 30);
  EXPECT_EQ(partners[4].player.slot, 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(partners[i].team, -1);
}

TEST_F(ComputerMovesTest, ComputerTradesNeedEqualKindsAndFillFreeSlots) {
  TeamRecord& a = AddTeam(0, "Tigers", 16, 10);
  TeamRecord& b = AddTeam(31, "Lions", 16, 12);
  // A free slot is one without a last name; a player of baseline age 0 is kept.
  for (PlayerRecord& p : a.baselineBlock().players) p.age = 0;
  // The names are copied before the trade because the records in these slots are replaced by it.
  const std::string a2 = LastNameOf(a.historicalBlock().players[2]), a20 = LastNameOf(a.historicalBlock().players[20]);
  const std::string b5 = LastNameOf(b.historicalBlock().players[5]), b20 = LastNameOf(b.historicalBlock().players[20]);
  TradeOffer offer = EmptyTradeOffer();
  offer.offeringTeam.set(0);
  offer.receivingTeam.set(31);
  offer.offeredPlayers[0].set(2);
  offer.offeredPlayers[1].set(20);
  offer.askedPlayers[0].set(20);
  EXPECT_FALSE(ValidateComputerTrade(*franchise_, offer));  // a batter and a pitcher for a pitcher
  // A refused offer must leave no trace in the news.
  EXPECT_EQ(franchise_->newsLog[0].kind, kNewsEmpty);
  offer.askedPlayers[1].set(5);
  ASSERT_TRUE(ValidateComputerTrade(*franchise_, offer));
  // Arrivals fill the freed slots from the lowest up, in the order of the offer, not slot for slot
  // or kind for kind: the pitcher asked for first lands in batter slot 2, the batter in slot 20.
  // On the other side slots 5 and 20 take the offered players 2 and 20.
  EXPECT_EQ(LastNameOf(a.historicalBlock().players[2]), b20);
  EXPECT_EQ(LastNameOf(a.historicalBlock().players[20]), b5);
  EXPECT_EQ(LastNameOf(a.historicalBlock().players[3]), "Tigers3");
  EXPECT_EQ(LastNameOf(b.historicalBlock().players[5]), a2);
  EXPECT_EQ(LastNameOf(b.historicalBlock().players[20]), a20);
  // The move must reach each block of the team, and the team code changes with it. The code is not
  // the slot index: the team in slot 31 carries 33.
  for (int block = 0; block < kBlocksPerTeam; ++block) {
    EXPECT_EQ(a.blocks[block].players[2].teamCode, 0);
    EXPECT_EQ(b.blocks[block].players[5].teamCode, 33);
  }
  const NewsEntry& news = franchise_->newsLog[0];
  EXPECT_EQ(news.kind, kNewsTraded);
  EXPECT_EQ(news.teamB.get(), 31);
  // The news keeps both sides in the order of the offer, which differs from the order of the
  // slots.
  EXPECT_EQ(LastNameOf(news.sideA[1]), a20);
  EXPECT_EQ(LastNameOf(news.sideB[0]), b20);
  EXPECT_TRUE(TeamCache.changed);
}

TEST_F(ComputerMovesTest, LateInTheRunNoTradeIsProposed) {
  for (int slot = 0; slot < 6; ++slot) GiveStatisticsToBatters(AddTeam(slot, "Tigers", 24, 16, slot == 5));
  universe_->currentDay.set(70);
  universe_->targetDay.set(100);
  // The test does not advance the day itself, so the runs repeat the same late stage, day 70 of
  // 100, and give a random proposal thirty chances to appear.
  for (int day = 0; day < 30; ++day) RunComputerGmMoves();
  EXPECT_EQ(CountTradeOffers(*franchise_), 0);
  for (const NewsEntry& entry : franchise_->newsLog) EXPECT_NE(entry.kind, kNewsTraded);
}

// Each day leaves "tradegen.txt" empty, with the day's save: a file with bytes in it is
// emptied, an empty one is left as it is rather than written again.
TEST_F(ComputerMovesTest, EveryDayLeavesTheTradeFileEmpty) {
  // The temporary folder has to exist before the file is written, since the name is relative to
  // the working folder.
  TempWorkingFolder folder;
  std::ofstream("tradegen.txt") << "left over";
  RunComputerGmMoves();
  EXPECT_TRUE(ReadFileUpTo("tradegen.txt", 0));
  // The nine bytes of "left over" are still on disk while the read above already succeeds with a
  // limit of 0: the emptying is pending and reaches the disk with Commit.
  EXPECT_EQ(std::filesystem::file_size("tradegen.txt"), 9u);
  ASSERT_TRUE(SaveTransaction().Commit());
  EXPECT_EQ(std::filesystem::file_size("tradegen.txt"), 0u);
  struct stat before, after;
  ASSERT_EQ(::stat("tradegen.txt", &before), 0);
  RunComputerGmMoves();
  ASSERT_TRUE(SaveTransaction().Commit());
  ASSERT_EQ(::stat("tradegen.txt", &after), 0);
  // An unchanged inode number shows that the file was not replaced by a newly written one; its
  // size alone could not tell, being 0 either way.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(std::filesystem::file_size("tradegen.txt"), 0u);
}

}  // namespace
}  // namespace vexo::testing
