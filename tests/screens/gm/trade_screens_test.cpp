// The trade offers, trades and league news screens on the general-manager universe: an
// offer to the user's team opened from its sentence shows its players in the trade
// slots; accepted, it moves them and its sentence heads the news.
#include "main/screens/gm/trades_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "gm_screen_fixture.h"
#include "main/base/le.h"
#include "main/data/franchise.h"
#include "main/data/screen_numbers.h"
#include "main/data/system.h"
#include "main/data/team_strength.h"
#include "main/data/universe_files.h"
#include "main/gm/news.h"
#include "main/gm/trade_offers.h"
#include "main/screens/gm/league_news_screen.h"
#include "main/screens/gm/trade_offers_screen.h"
#include "main/screens/gm/value_bars.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo::testing {
namespace {

// Ten units give twelve pieces because a cap stands at either end, so unit u is found at index 1 +
// u. Units 4 and 9 close the two groups of five and have pictures of their own, and the right cap
// differs between the values 10 and 14.
TEST(ValueBarTest, EveryFifthUnitIsBrighterAndTheCapsFollowTheRule) {
  const std::vector<WidgetPicture> ten = ValueBarPieces(10);
  ASSERT_EQ(ten.size(), 12u);
  EXPECT_EQ(ten.front(), kSmallBarLeft);
  for (int u : {0, 1, 2, 3, 5, 6, 7, 8}) EXPECT_EQ(ten[1 + u], kSmallBar1) << u;
  EXPECT_EQ(ten[1 + 4], kSmallBar3);
  EXPECT_EQ(ten[1 + 9], kSmallBar2);
  EXPECT_EQ(ten.back(), kSmallBarRight1);
  EXPECT_EQ(ValueBarPieces(14).back(), kSmallBarRight3);
  EXPECT_TRUE(ValueBarPieces(0).empty());
  // A negative value still draws the two caps with nothing between them, while zero draws no piece
  // at all. A value of 250 gives the same bar as 100.
  EXPECT_EQ(ValueBarPieces(-3), (std::vector<WidgetPicture>{kSmallBarLeft, kSmallBarRight1}));
  EXPECT_EQ(ValueBarPieces(250), ValueBarPieces(100));
}

class TradeScreensTest : public GmScreenTest {
 protected:
  void SetUp() override {
    GmScreenTest::SetUp();
    // Both lists are emptied so that cell 0 of a screen shows what the test itself caused. The
    // scroll state is a global and would otherwise carry over the position left by an earlier
    // test.
    ClearTradeOffers(*CurrentFranchise);
    ClearNewsLog(*CurrentFranchise);
    ListScrollStates[0].Rewind();
  }

  // A batter of a computer team whose worth the computer manager takes as even for a
  // batter of the user's team.
  std::optional<TradeOffer> EvenOffer() {
    // Pairs batters of the cached computer teams with the user's batters and stops at the first
    // pair judged even, so which players are traded depends on the loaded universe.
    for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
      const TeamRecord* team = CachedTeam(slot);
      if (team == nullptr || slot == UserSlot()) continue;
      for (uint8_t a = 0; a < kPlayersPerBlock; ++a) {
        if (!Batter(*team, a)) continue;
        for (uint8_t b = 0; b < kPlayersPerBlock; ++b) {
          if (!Batter(UserTeam(), b)) continue;
          std::array<uint8_t, kTradeSideSlots> sideA, sideB;
          // 255 marks a trade slot without a player. Both sides are filled with it first, since
          // the arrays start uninitialised and 0 is a real player slot.
          sideA.fill(255);
          sideB.fill(255);
          sideA[0] = a;
          sideB[0] = b;
          if (CompareTradeSides(sideA, sideB, *team, UserTeam()) != 0) continue;
          TradeOffer offer = EmptyTradeOffer();
          offer.offeringTeam.set(slot);
          offer.receivingTeam.set(UserSlot());
          offer.offeredPlayers[0].set(a);
          offer.askedPlayers[0].set(b);
          return offer;
        }
      }
    }
    return std::nullopt;
  }
  static bool Batter(const TeamRecord& team, uint8_t slot) {
    const PlayerRecord& p = team.historicalBlock().players[slot];
    return IsSlotInUse(p) && !IsPitcher(p);
  }
  static std::string Name(const PlayerRecord& p) { return FieldString(p.firstName) + " " + FieldString(p.lastName); }
};

TEST_F(TradeScreensTest, AnOfferOpenedFromItsSentenceIsAcceptedAndHeadsTheNews) {
  const std::optional<TradeOffer> offer = EvenOffer();
  ASSERT_TRUE(offer.has_value()) << "no even trade in the universe";
  ASSERT_TRUE(AddTradeOffer(*CurrentFranchise, *offer));
  const int slotA = offer->offeringTeam.get();
  const uint8_t given = static_cast<uint8_t>(offer->offeredPlayers[0].get());
  const uint8_t asked = static_cast<uint8_t>(offer->askedPlayers[0].get());
  const std::string givenName = Name(CachedTeam(slotA)->historicalBlock().players[given]);
  const std::string askedName = Name(UserTeam().historicalBlock().players[asked]);

  // The sentence names both; a click on it leaves for the trades screen.
  ClickOn(kTradeOffersScreen, 1);
  // The click was scripted beforehand; RunScreen plays it and returns the code the screen was left
  // with. Control 1 is clicked here and control 0 further down, and both open the first offer.
  EXPECT_EQ(RunScreen(kTradeOffersScreen), kTradesMenuCode);
  EXPECT_NE(CellText({kTradeOffersScreen, 0}).find(ToUpper(givenName)), std::string::npos);
  EXPECT_EQ(CurrentSystemRecord->chosenTeamA, TeamCodeOfSlot(slotA));
  EXPECT_EQ(CurrentSystemRecord->chosenTeamB, TeamCodeOfSlot(UserSlot()));

  // Opened from the offer, the trade slots hold its players.
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kTradesScreen), kLeaveCode);
  // Side 0 holds the offering team's players and side 1 the user's. The 255 in the next place
  // shows that one player is offered.
  EXPECT_EQ(ShownTrade().slots[0][0], given);
  EXPECT_EQ(ShownTrade().slots[1][0], asked);
  EXPECT_EQ(ShownTrade().slots[0][1], 255);

  // Opened again and accepted.
  ClickOn(kTradeOffersScreen, 0);
  EXPECT_EQ(RunScreen(kTradeOffersScreen), kTradesMenuCode);
  ClickOn(kTradesScreen, kTradeAccept);
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kTradesScreen), kLeaveCode);
  // The two batters change places slot for slot, so the names had to be read before the trade:
  // afterwards the same slot numbers lead to the other man.
  EXPECT_EQ(Name(UserTeam().historicalBlock().players[asked]), givenName);
  EXPECT_EQ(Name(CachedTeam(slotA)->historicalBlock().players[given]), askedName);
  EXPECT_TRUE(TeamCache.changed);
  EXPECT_EQ(CountTradeOffers(*CurrentFranchise), 0) << "the offer naming the traded players is gone";

  LeaveByMenu();
  EXPECT_EQ(RunScreen(kLeagueNewsScreen), kLeaveCode);
  const std::string line = CellText({kLeagueNewsScreen, 0});
  EXPECT_EQ(line, ComposeNewsText(*CurrentFranchise, 0)[0]);
  EXPECT_EQ(line.rfind(ToUpper(FieldString(CachedTeam(slotA)->header.teamName)) + " TRADED ", 0), 0u) << line;
  EXPECT_EQ(CurrentFranchise->newsLog[0].kind, kNewsTraded);
}

TEST_F(TradeScreensTest, TheSharedListPositionIsKeptWithinTheEntries) {
  // Both screens take their position from ListScrollStates[0], so a position of 30 left by a
  // longer list has to be pulled back to 0 when there are no entries.
  for (int screen : {kLeagueNewsScreen, kTradeOffersScreen}) {
    ListScrollStates[0].firstShown = 30;
    LeaveByMenu();
    EXPECT_EQ(RunScreen(screen), kLeaveCode);
    EXPECT_EQ(ListScrollStates[0].firstShown, 0u) << screen;
    EXPECT_EQ(CellText({screen, 0}), "") << screen;
  }
  // With ten offers the list may start at the fourth.
  const std::optional<TradeOffer> offer = EvenOffer();
  ASSERT_TRUE(offer.has_value());
  for (int i = 0; i < 10; ++i) {
    TradeOffer another = *offer;
    // The copies ask for player slots 0 to 9, so no two offers are alike; the count below confirms
    // that ten were taken.
    another.askedPlayers[0].set(i);
    AddTradeOffer(*CurrentFranchise, another);
  }
  ASSERT_EQ(CountTradeOffers(*CurrentFranchise), 10);
  ListScrollStates[0].firstShown = 30;
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kTradeOffersScreen), kLeaveCode);
  // With ten entries, a last start of 3 leaves entries 3 to 9, seven of them, from the top of the
  // list to its end.
  EXPECT_EQ(ListScrollStates[0].firstShown, 3u);
}

TEST_F(TradeScreensTest, AClickOnAnEmptyOfferGroupKeepsTheScreen) {
  // SetUp left no offers, so this click has nothing to open. Leaving by the menu is scripted as
  // well, because the screen stays up after the click.
  ClickOn(kTradeOffersScreen, 3);
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kTradeOffersScreen), kLeaveCode);
  EXPECT_FALSE(OpenFromOfferFlag);
}

}  // namespace
}  // namespace vexo::testing
