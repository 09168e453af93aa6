// The trade-offer list and the offers' sentences.
#include <gtest/gtest.h>

#include <string>

#include "gm/gm_fixture.h"
#include "main/data/system.h"
#include "main/gm/trade_offers.h"
#include "main/gm/trades.h"

namespace vexo::testing {
namespace {

// Follows trade offers through the franchise's fixed-size list: adding, removing, describing and
// opening. The list is kept packed with the oldest offer in front, and an offer is addressed by
// its index, so removing one renumbers those behind it. Offers name teams by cache slot and
// players by roster slot; the sentences and the opened trade are looked up from the cached teams,
// and fail if a team is not loaded.
class TradeOffersTest : public GmTest {
 protected:
  // Starts from the empty offer, so places not filled keep the empty mark and not 0, which is a
  // real player slot. The lists must not be longer than the offer's arrays, since nothing here
  // checks it.
  static TradeOffer Offer(int32_t from, int32_t to, std::initializer_list<int32_t> offered,
                          std::initializer_list<int32_t> asked) {
    TradeOffer offer = EmptyTradeOffer();
    offer.offeringTeam.set(from);
    offer.receivingTeam.set(to);
    int i = 0;
    for (int32_t slot : offered) offer.offeredPlayers[i++].set(slot);
    i = 0;
    for (int32_t slot : asked) offer.askedPlayers[i++].set(slot);
    return offer;
  }
  // Joins the three display lines with bars, so a test also sees where the text breaks. An offer
  // without text gives "||".
  std::string Text(int index) {
    const SentenceText lines = ComposeOfferText(*franchise_, index);
    return lines[0] + "|" + lines[1] + "|" + lines[2];
  }
};

// Offers count as the same when the teams and the first player of each side agree: {0, 7} for {0,
// 9} is a duplicate of {0} for {0}, although the further players differ.
TEST_F(TradeOffersTest, AFullListLosesItsOldestAndADuplicateIsNotAdded) {
  for (int i = 0; i < kTradeOffers; ++i) ASSERT_TRUE(AddTradeOffer(*franchise_, Offer(1, 2, {i}, {0})));
  EXPECT_TRUE(IsTradeOfferListFull(*franchise_));
  // A duplicate of a listed offer is refused before anything is dropped.
  EXPECT_FALSE(AddTradeOffer(*franchise_, Offer(1, 2, {0, 7}, {0, 9})));
  EXPECT_EQ(franchise_->tradeOffers[0].offeredPlayers[0].get(), 0);
  // A new offer to a full list pushes out the front one: the offer of player 0 goes, that of
  // player 1 moves to index 0 and player 99 takes the last place.
  EXPECT_TRUE(AddTradeOffer(*franchise_, Offer(1, 2, {99}, {0})));
  EXPECT_EQ(franchise_->tradeOffers[0].offeredPlayers[0].get(), 1);
  EXPECT_EQ(franchise_->tradeOffers[kTradeOffers - 1].offeredPlayers[0].get(), 99);
  EXPECT_EQ(CountTradeOffers(*franchise_), kTradeOffers);
}

// With twelve offers, removing index 5 moves those of players 6 to 11 down to 5 to 10 and leaves
// index 11 free.
TEST_F(TradeOffersTest, RemovingAnOfferClosesTheGap) {
  for (int i = 0; i < 12; ++i) AddTradeOffer(*franchise_, Offer(1, 2, {i}, {0}));
  RemoveTradeOffer(*franchise_, 5);
  for (int i = 5; i <= 10; ++i) EXPECT_EQ(franchise_->tradeOffers[i].offeredPlayers[0].get(), i + 1);
  EXPECT_TRUE(IsTradeOfferEmpty(franchise_->tradeOffers[11]));
  // The freed place must hold the empty marks, since zeros would read as player 0.
  EXPECT_EQ(franchise_->tradeOffers[11].askedPlayers[4].get(), kNoOfferSlot);
  EXPECT_EQ(CountTradeOffers(*franchise_), 11);
}

// Names are put in capitals, joined by commas with AND before the last. A short offer fits on the
// first line; with five players against three, the asked side moves to the second.
TEST_F(TradeOffersTest, SentencesNameThePlayersOfBothSides) {
  AddTeam(0, "Tigers", 20, 10);
  AddTeam(33, "Lions", 20, 10);
  const struct {
    TradeOffer offer;
    const char* text;
  } cases[] = {
      {Offer(0, 33, {1}, {2}), "TIGERS OFFERS AL TIGERS1  FOR AL LIONS2.||"},
      {Offer(0, 33, {1, 20}, {2}), "TIGERS OFFERS AL TIGERS1 AND AL TIGERS20  FOR AL LIONS2.||"},
      {Offer(0, 33, {1, 2, 3, 4, 5}, {6, 7, 8}),
       "TIGERS OFFERS AL TIGERS1, AL TIGERS2, AL TIGERS3, AL TIGERS4 AND AL TIGERS5 | FOR AL LIONS6, AL LIONS7 AND "
       "AL LIONS8.|"},
      // Unloaded teams and slots outside 0..39 have no text.
      {Offer(0, 5, {1}, {2}), "||"},
      {Offer(0, 33, {40}, {2}), "||"},
      {Offer(0, 33, {1}, {-1}), "||"},
  };
  for (const auto& c : cases) {
    // Written straight into the list, past AddTradeOffer, so that each case replaces the one
    // before and invalid slots get in too.
    franchise_->tradeOffers[0] = c.offer;
    EXPECT_EQ(Text(0), c.text);
  }
}

// Opening copies both teams and the slots into the trade, the offering team as side A. It fails
// for index 1, whose team 7 is not loaded, and for index 2, where there is no offer.
TEST_F(TradeOffersTest, OpeningAnOfferFillsTheTradeAndNamesItsTeams) {
  AddTeam(2, "Tigers", 20, 10);
  AddTeam(35, "Lions", 20, 10);
  auto systemRecord = std::make_unique<SystemRecord>();
  // OpenTradeOffer records the chosen teams through this global pointer, so it has to point to a
  // record before the call.
  CurrentSystemRecord = systemRecord.get();
  auto teamA = EmptyTeam(), teamB = EmptyTeam();
  TradeSlots trade = EmptyTradeSlots();
  AddTradeOffer(*franchise_, Offer(35, 2, {21, 22}, {3}));
  AddTradeOffer(*franchise_, Offer(35, 7, {21}, {3}));
  EXPECT_FALSE(OpenTradeOffer(*franchise_, 1, *teamA, *teamB, trade));
  EXPECT_FALSE(OpenTradeOffer(*franchise_, 2, *teamA, *teamB, trade));
  ASSERT_TRUE(OpenTradeOffer(*franchise_, 0, *teamA, *teamB, trade));
  // Team codes differ from cache slots in the second league: 32 plus the place in the league, so
  // slot 35 becomes 32 + 5 = 37.
  EXPECT_EQ(teamA->header.teamCode, 37);
  EXPECT_EQ(teamB->header.teamCode, 2);
  EXPECT_EQ(systemRecord->chosenTeamA, 37);
  EXPECT_EQ(systemRecord->chosenTeamB, 2);
  // A trade marks unused places with 255, whatever empty mark the offer had.
  const uint8_t sideA[kTradeSlots] = {21, 22, 255, 255, 255}, sideB[kTradeSlots] = {3, 255, 255, 255, 255};
  EXPECT_EQ(0, std::memcmp(trade.slots[0], sideA, kTradeSlots));
  EXPECT_EQ(0, std::memcmp(trade.slots[1], sideB, kTradeSlots));
  // The record dies with this test, so the global must not go on pointing to it.
  CurrentSystemRecord = nullptr;
}

}  // namespace
}  // namespace vexo::testing
