// The player card driven through the scripted backend: the first page by the player's
// position, F3 on the card and the view restored after DONE, the playing copy behind the
// portrait number, and moving between pages.
#include "main/screens/team/player_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/frontend/services.h"
#include "main/platform/backend.h"
#include "main/ui/menus.h"
#include "main/ui/screen_table.h"
#include "screens/screen_fixture.h"
#include "ui/drawn_text.h"

namespace vexo::testing {
namespace {

class PlayerCardTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    CopyTeamFromCache(0, *WorkingTeam);
  }
  // The first slot of the WorkingTeam whose player is (or is not) a pitcher.
  static uint8_t FirstSlot(bool pitcher) {
    for (uint8_t s = 0; s < kPlayersPerBlock; ++s) {
      const PlayerRecord& p = WorkingTeam->historicalBlock().players[s];
      if (p.lastName[0] != 0 && (p.position1 == kPitcher) == pitcher) return s;
    }
    ADD_FAILURE() << "no such player";
    return 0;
  }
  static PlayerRecord& Player(int block, uint8_t slot) { return WorkingTeam->blocks[block].players[slot]; }

  // Of the texts drawn inside control `control` of `screen` (other pages may draw at the
  // same place), those among `wanted`, in drawing order.
  std::vector<std::string> DrawnIn(const ScopedTextRecorder& drawn, int screen, uint32_t control,
                                   const std::vector<std::string>& wanted) const {
    const ScreenPoint p = ControlPoint({screen, control});
    std::vector<std::string> texts;
    for (const DrawnText& t : drawn.texts()) {
      const bool inside = t.x >= p.x - 40 && t.x < p.x + 40 && t.y >= p.y - 8 && t.y < p.y + 8;
      if (inside && std::find(wanted.begin(), wanted.end(), t.text) != wanted.end()) texts.push_back(t.text);
    }
    return texts;
  }
};

TEST_F(PlayerCardTest, APitchersCardOpensOnItsPitchingPageAndF3ShowsTheSeason) {
  const uint8_t slot = FirstSlot(true);
  Player(kHistoricalBlock, slot).earnedRuns.set(11);
  Player(kSeasonBlock, slot).earnedRuns.set(77);
  StatisticsView = 0;
  Script().At(20).Key(VK_F1 + 2);
  ClickControl(60, {kPitchingCardScreen, 55});  // DONE
  ScopedTextRecorder drawn;
  EXPECT_EQ(FrontendServiceTable().showPlayerCard(*WorkingTeam, slot), kKeepScreen);
  EXPECT_EQ(StatisticsView, 0);
  EXPECT_EQ(DrawnIn(drawn, kPitchingCardScreen, 14, {"11", "77"}), (std::vector<std::string>{"11", "77"}));
}

TEST_F(PlayerCardTest, ThePortraitNumberShowsThePlayingCopyAndTheButtonsChangePages) {
  const uint8_t slot = FirstSlot(false);
  Player(kHistoricalBlock, slot).atBats.words[0].set(100);
  Player(kHistoricalBlock, slot).atBats.words[1].set(0);
  Player(kPlayingBlock, slot).atBats.words[0].set(5);
  Player(kPlayingBlock, slot).atBats.words[1].set(0);
  Player(kHistoricalBlock, slot).putouts[0].set(321);
  Player(kHistoricalBlock, slot).putouts[1].set(0);
  ClickControl(20, {kBattingCardScreen, 3});    // the portrait number: the playing copy
  ClickControl(60, {kBattingCardScreen, 3});    // and back
  ClickControl(100, {kBattingCardScreen, 49});  // FIELDING
  ClickControl(140, {kFieldingCardScreen, 35});  // DONE
  ScopedTextRecorder drawn;
  EXPECT_EQ(ShowPlayerCard(*WorkingTeam, slot), kKeepScreen);
  EXPECT_EQ(DrawnIn(drawn, kBattingCardScreen, 21, {"100", "5"}), (std::vector<std::string>{"100", "5", "100"}));
  EXPECT_EQ(DrawnIn(drawn, kFieldingCardScreen, 13, {"321"}), std::vector<std::string>{"321"});
}

TEST_F(PlayerCardTest, ATabOpensItsPageAndTheSituationStartsAtZero) {
  const uint8_t slot = FirstSlot(false);
  BattingCardSituation = 5;
  ClickControl(20, {kBattingCardScreen, 52});             // the third batting page
  ClickControl(60, {kBattingSituationsCardScreen, 23});   // DONE
  EXPECT_EQ(ShowPlayerCard(*WorkingTeam, slot), kKeepScreen);
  EXPECT_EQ(BattingCardSituation, 0u);
}

// Season > Standings chosen on a card closes it and reaches the caller.
TEST_F(PlayerCardTest, AMenuChoiceClosesTheCard) {
  constexpr uint32_t kStandings = 0x24;
  StatisticsView = 1;
  Script().At(20).Key(VK_F1 + 3);  // F4: career, for the card only
  Script().At(40).MoveTo(200, 10).LeftDown().At(44).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
  EXPECT_EQ(ShowPlayerCard(*WorkingTeam, FirstSlot(false)), kStandings);
  EXPECT_EQ(StatisticsView, 1);
}

}  // namespace
}  // namespace vexo::testing
