// Trades: the trade slots, the checks against the roster limits and the computer
// general manager's judgement, and the trade carried out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gm/gm_fixture.h"
#include "main/gm/trade_offers.h"
#include "main/gm/trades.h"

namespace vexo::testing {
namespace {

// Covers a trade from its slots to the exchanged players. A TradeSlots has two sides of roster
// slots in which 255 means unused; compacting orders them, CheckTrade accepts or refuses, and
// ExecuteTrade moves the players. A refusal is told by a notice, which the fixture's ui_ records.
// ExecuteTrade is called here without a check before it, and it also updates the news log and the
// list of offers when the general-manager mode is on.
class TradesTest : public GmTest {
 protected:
  // Fills each side from the front and leaves the rest at 255. Neither side may be longer than
  // kTradeSlots.
  static TradeSlots Slots(std::initializer_list<uint8_t> a, std::initializer_list<uint8_t> b) {
    TradeSlots trade = EmptyTradeSlots();
    int i = 0;
    for (uint8_t s : a) trade.slots[0][i++] = s;
    i = 0;
    for (uint8_t s : b) trade.slots[1][i++] = s;
    return trade;
  }
  // Gives an empty string when there was no notice, which is how the table below writes an
  // accepted trade.
  std::string LastNotice() const {
    if (ui_.calls.empty()) return "";
    const auto& call = ui_.calls.back();
    return call.lines[0] + "|" + call.lines[1] + "|" + call.lines[2];
  }
  static void GiveStatistics(PlayerRecord& player) {
    SetPair(player.atBats, 250, 250);
    SetPair(player.hits, 80, 80);
    SetPair(player.homeRuns, 20, 20);
    player.runsBattedIn.set(100);
    player.stolenBases.set(20);
  }
};

// Each limit is met from its edge. A team of 24 batters that gives its first pitcher, slot 24, for
// a batter would have 25 and is refused. Going from 6 pitchers to 5 is accepted, from 5 to 4 is
// not. The last four cases turn on who controls the teams: two computer managers do not trade, two
// users may trade anything, and a single computer manager judges the value.
TEST_F(TradesTest, ChecksRefuseBrokenRosterLimitsAndBadPairs) {
  const char* kResult = "THE RESULT OF THIS TRADE";
  const struct {
    int batters, pitchers;  // team A's roster (team B has 20 and 10)
    bool generalManager, userA, userB;
    TradeSlots trade;       // A's batters are slots 0.., its pitchers follow
    std::string notice;     // empty: accepted
  } cases[] = {
      {24, 10, false, false, false, Slots({24}, {0}), std::string(kResult) + "|WOULD PLACE TOO MANY|BATTERS ON ONE TEAM."},
      {10, 10, false, false, false, Slots({0}, {}), std::string(kResult) + "|WOULD REMOVE TOO MANY|BATTERS FROM ONE TEAM."},
      {20, 16, false, false, false, Slots({}, {25}), std::string(kResult) + "|WOULD PLACE TOO MANY|PITCHERS ON ONE TEAM."},
      {20, 6, false, false, false, Slots({20}, {}), ""},
      {20, 5, false, false, false, Slots({20}, {}), std::string(kResult) + "|WOULD REMOVE TOO MANY|PITCHERS FROM ONE TEAM."},
      {20, 10, false, false, false, Slots({}, {}), ""},
      {20, 10, true, false, false, Slots({0}, {0}), "|THESE TWO TEAMS ARE CONTROLLED BY COMPUTER GM'S.|"},
      {20, 10, true, true, true, Slots({0}, {1}), ""},
      {20, 10, true, true, false, Slots({1}, {2}), ""},  // two players without statistics: even
      {20, 10, true, true, false, Slots({0}, {2}), "|THAT TRADE OFFER HAS BEEN REJECTED.|"},
  };
  for (const auto& c : cases) {
    // The teams are built anew for each case because the roster sizes and the controlling users
    // differ.
    FreeTeamCache();
    // Without this an accepted trade would show the notice of the case before it.
    ui_.calls.clear();
    universe_->generalManagerMode = c.generalManager ? 1 : 0;
    TeamRecord& a = AddTeam(0, "Tigers", c.batters, c.pitchers, c.userA);
    TeamRecord& b = AddTeam(31, "Lions", 20, 10, c.userB);
    // Only A's slot 0 has any figures, so a trade of it for B's slot 2 is uneven, while slot 1 for
    // slot 2 is even.
    GiveStatistics(a.historicalBlock().players[0]);
    EXPECT_EQ(CheckTrade(a, b, c.trade), c.notice.empty()) << c.notice;
    EXPECT_EQ(LastNotice(), c.notice);
  }
  TeamRecord& a = *CachedTeam(0);
  EXPECT_FALSE(CheckTrade(a, a, Slots({0}, {1})));
  EXPECT_EQ(LastNotice(), "|A TEAM CAN NOT TRADE WITH ITSELF.|");
  // A copy of a valid team under a code that no cached team has, so that the code alone is the
  // reason for the refusal.
  auto stranger = std::make_unique<TeamRecord>(a);
  stranger->header.teamCode = 5;
  EXPECT_FALSE(CheckTrade(a, *stranger, Slots({0}, {1})));
  EXPECT_EQ(LastNotice(), "|THAT TEAM IS NOT IN THIS UNIVERSE.|");
}

// Compacting closes the gaps and puts pitchers, here slots from 20 on, before batters, keeping the
// order within each group: 255, 3, 255, 22, 4 becomes 22, 3, 4.
TEST_F(TradesTest, SlotsAreCompactedPitchersFirstAndPlayersListedOnce) {
  TeamRecord& a = AddTeam(0, "Tigers", 20, 10);
  TeamRecord& b = AddTeam(31, "Lions", 20, 10);
  TradeSlots trade = Slots({255, 3, 255, 22, 4}, {21, 255, 5});
  CompactTradeSlots(trade, a, b);
  const uint8_t sideA[kTradeSlots] = {22, 3, 4, 255, 255}, sideB[kTradeSlots] = {21, 5, 255, 255, 255};
  EXPECT_EQ(0, std::memcmp(trade.slots[0], sideA, kTradeSlots));
  EXPECT_EQ(0, std::memcmp(trade.slots[1], sideB, kTradeSlots));

  trade = Slots({3, 4}, {});
  // Puts player 3 at place 1 of side A, over player 4, and clears place 0 where he was before.
  // Listed twice, he would be traded twice.
  PlaceTradePlayer(trade, 0, 1, 3);  // listed twice: keeps the later slot
  EXPECT_EQ(trade.slots[0][0], 255);
  EXPECT_EQ(trade.slots[0][1], 3);
  // The second 7 is ignored as already listed, and 12 finds the five places taken and is dropped.
  for (uint8_t slot : {7, 7, 8, 9, 10, 11, 12}) AddToTradeSideB(trade, slot);
  const uint8_t full[kTradeSlots] = {7, 8, 9, 10, 11};
  EXPECT_EQ(0, std::memcmp(trade.slots[1], full, kTradeSlots));
}

// Players facing each other on the two sides swap slots, and one without a counterpart goes to a
// free slot of the other team. A has players in 0 to 29, so B's pitcher 30 lands in A's slot 30.
TEST_F(TradesTest, PlayersMoveSlotForSlotOrIntoFreeSlotsWithTheirNewCode) {
  TeamRecord& a = AddTeam(0, "Tigers", 20, 10, true);
  TeamRecord& b = AddTeam(31, "Lions", 20, 12, true);
  // The names are kept beforehand because the trade overwrites these records.
  const std::string a1 = LastNameOf(a.historicalBlock().players[1]), a25 = LastNameOf(a.historicalBlock().players[25]);
  const std::string b2 = LastNameOf(b.historicalBlock().players[2]), b3 = LastNameOf(b.historicalBlock().players[3]);
  const std::string b30 = LastNameOf(b.historicalBlock().players[30]);
  TradeOffer stale = EmptyTradeOffer();  // names B's traded batter 3
  stale.offeringTeam.set(0);
  stale.receivingTeam.set(31);
  stale.offeredPlayers[0].set(9);
  stale.askedPlayers[0].set(3);
  AddTradeOffer(*franchise_, stale);
  TradeOffer untouched = stale;
  untouched.askedPlayers[0].set(4);
  AddTradeOffer(*franchise_, untouched);

  // Batter for batter, pitcher for batter, and a pitcher of B given for nothing.
  ExecuteTrade(a, b, Slots({1, 25}, {2, 3, 30}));
  EXPECT_EQ(LastNameOf(a.historicalBlock().players[1]), b2);
  EXPECT_EQ(LastNameOf(b.historicalBlock().players[2]), a1);
  EXPECT_EQ(LastNameOf(a.historicalBlock().players[25]), b3);  // A's first free slot was 25 itself
  EXPECT_EQ(LastNameOf(b.historicalBlock().players[3]), a25);
  EXPECT_EQ(LastNameOf(a.historicalBlock().players[30]), b30);
  // An empty last name is what marks a roster slot as free.
  EXPECT_EQ(b.historicalBlock().players[30].lastName[0], 0);
  // A player has a record in each of the team's blocks, and all of them must move and take the new
  // code, or his statistics would be split between two teams.
  for (int block = 0; block < kBlocksPerTeam; ++block) {
    EXPECT_EQ(a.blocks[block].players[1].teamCode, 0);
    // The record holds the team code, 33, while the news entry below names the same team by its
    // cache slot, 31.
    EXPECT_EQ(b.blocks[block].players[2].teamCode, 33);
    EXPECT_EQ(a.blocks[block].players[30].teamCode, 0);
  }
  const NewsEntry& news = franchise_->newsLog[0];
  EXPECT_EQ(news.kind, kNewsTraded);
  EXPECT_EQ(news.day.get(), 10);
  EXPECT_EQ(news.teamA.get(), 0);
  EXPECT_EQ(news.teamB.get(), 31);
  // Each side of the news entry lists the players that team gave away, in the order of the trade's
  // slots.
  EXPECT_EQ(LastNameOf(news.sideA[1]), a25);
  EXPECT_EQ(LastNameOf(news.sideB[2]), b30);
  // The trade removes the offer that asks for B's player 3, since he has left that slot; the one
  // asking for player 4 is still good and moves to the front.
  EXPECT_EQ(CountTradeOffers(*franchise_), 1);
  EXPECT_EQ(franchise_->tradeOffers[0].askedPlayers[0].get(), 4);
}

// The news log belongs to the general-manager mode: with it off, the first entry stays empty after
// a trade.
TEST_F(TradesTest, OutsideTheChallengeATradeWritesNoNews) {
  universe_->generalManagerMode = 0;
  TeamRecord& a = AddTeam(0, "Tigers", 20, 10);
  TeamRecord& b = AddTeam(31, "Lions", 20, 10);
  ExecuteTrade(a, b, Slots({1}, {2}));
  EXPECT_EQ(franchise_->newsLog[0].kind, kNewsEmpty);
}

}  // namespace
}  // namespace vexo::testing
