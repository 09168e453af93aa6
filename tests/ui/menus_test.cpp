// Menu records, bars and enable masks.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "main/data/league.h"
#include "main/data/system.h"
#include "main/data/universe_files.h"
#include "main/ui/menus.h"

namespace vexo {
namespace {

// Menu records, the active bar and the current-universe pointers are globals, so each test starts
// from reset menus and clears the pointers when it ends. The universe itself belongs to the
// fixture.
class MenusTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetMenus(); }
  void TearDown() override {
    ResetMenus();
    CurrentUniverse = nullptr;
    FirstLeague = SecondLeague = nullptr;
    // The draft test points this at a record local to its body, so it must not carry over into the
    // next test.
    CurrentSystemRecord = nullptr;
    UserManagedTeamCount = 0;
  }
  // A universe whose leagues have a schedule or none, and a champion or none.
  void LoadUniverse(bool scheduled, bool championKnown, uint8_t gamesPerTeam) {
    // Replaces the universe of an earlier call, so the three global pointers have to be set again
    // below.
    universe_ = std::make_unique<UniverseRecord>();
    std::memset(universe_.get(), 0, sizeof(UniverseRecord));
    for (LeagueRecord* league : {&universe_->firstLeague, &universe_->secondLeague}) {
      // The first schedule entry alone decides whether the league counts as scheduled.
      league->schedule[0].day.set(scheduled ? 3 : kEmptyScheduleDay);
      std::memset(league->postseasonSlots, 0xFF, sizeof league->postseasonSlots);
    }
    // With all slots filled with 0xFF no champion is known; a team number in slot 8 of the first
    // league is enough to make one known.
    if (championKnown) universe_->firstLeague.postseasonSlots[8] = 4;
    universe_->gamesPerTeam = gamesPerTeam;
    universe_->minorsRefreshed = 1;
    CurrentUniverse = universe_.get();
    FirstLeague = &universe_->firstLeague;
    SecondLeague = &universe_->secondLeague;
  }
  static uint32_t Mask(int menu) { return Menus[menu].enabledMask; }
  // Bit n of a mask stands for entry n, so 0xFFED has entries 1 and 4 off.
  static bool On(int menu, int entry) { return (Mask(menu) >> entry & 1) != 0; }

  std::unique_ptr<UniverseRecord> universe_;
};

TEST_F(MenusTest, RecordsAsListed) {
  EXPECT_STREQ(MenuText(30), "");
  // An index equal to the text count gives an empty text.
  EXPECT_STREQ(MenuText(kMenuTextCount), "");
  EXPECT_STREQ(MenuText(Menus[kSeasonMenu].entryTexts[4]), "Standings");
  EXPECT_STREQ(MenuText(Menus[kOptMenu].entryTexts[7]), "Head To Head Stats...F8");
  EXPECT_STREQ(MenuText(Menus[kDraftManagerMenu].entryTexts[5]), "Select New Team(s)...F6");
  EXPECT_EQ(Menus[kSeasonMenu].entryCount, 8u);
  EXPECT_EQ(Menus[kManagerMenu].enabledMask, 0xFDFFu);
  EXPECT_EQ(Menus[kDraftManagerMenu].enabledMask, 0xFFC0u);
  EXPECT_EQ(Menus[kHelpMenu].pullDownX, 397u);
  EXPECT_EQ(Menus[kDraftOptMenu].entryCount, 7u);
  EXPECT_EQ(ActiveMenuBar.titleCount, 0u) << "no bar before the first selection";
  EXPECT_EQ(MenuBars[kGmChallengeBar].titles[1].menu, kGmOptionsMenu);
  EXPECT_STREQ(MenuText(MenuBars[kDraftBar].titles[5].text), "Opt");
  // Adds entries 8 to 10 to the Season menu; switching them off again also zeroes their text
  // numbers.
  SetSeasonMenuGmEntries(true);
  EXPECT_EQ(Menus[kSeasonMenu].entryCount, 11u);
  EXPECT_STREQ(MenuText(Menus[kSeasonMenu].entryTexts[10]), "Free Agents");
  SetSeasonMenuGmEntries(false);
  EXPECT_EQ(Menus[kSeasonMenu].entryCount, 8u);
  EXPECT_EQ(Menus[kSeasonMenu].entryTexts[9], 0u);
}

TEST_F(MenusTest, RunnerResetLeavesTheViewAndPrintOff) {
  // The view on show turns off entry view + 1, and 0xFFEF already has the print entry 4 off. View
  // 1 therefore gives 0xFFEF without 0x4, which is 0xFFEB.
  const std::pair<uint8_t, uint32_t> cases[] = {{0, 0xFFED}, {1, 0xFFEB}, {2, 0xFFE7}};
  for (auto [view, mask] : cases) {
    StatisticsView = view;
    SetOptMenuMaskFromTable(0);
    SetManagerMenuMask(0xFDFF);
    SetOptMenuMask(0xFFEF);
    EXPECT_EQ(Mask(kOptMenu), mask) << int(view);
  }
}

TEST_F(MenusTest, OptMaskRules) {
  // Clears the print bit first, so that the full mask after it would show if this call could turn
  // printing back on.
  SetOptMenuMask(0);
  SetOptMenuMask(0xFFFF);
  EXPECT_FALSE(On(kOptMenu, 4)) << "only EnablePrintOption enables printing";
  EnablePrintOption();
  EXPECT_TRUE(On(kOptMenu, 4));

  // Entry 1 is off in 0x00F5 and stays off although the new mask has it on. Entry 3, that of view
  // 2, is off already, so the expected value is 0x00F5 itself.
  Menus[kOptMenu].enabledMask = 0x00F5;
  StatisticsView = 2;
  SetOptMenuMask(0x00FF);
  EXPECT_EQ(Mask(kOptMenu), 0x00F5u & ~0x8u) << "only the entry of the view on show changes";

  Menus[kOptMenu].enabledMask = 0xFFF1;
  ApplyStatsViewToOptMenu();
  EXPECT_EQ(Mask(kOptMenu), 0xFFF1u) << "all view entries off: nothing changes";
  // Only entry 1 is on among the view entries 1 to 3. View 0 turns that one off and the other two
  // on: 0xFFF3 becomes 0xFFFD.
  Menus[kOptMenu].enabledMask = 0xFFF3;  // one view entry on
  StatisticsView = 0;
  ApplyStatsViewToOptMenu();
  EXPECT_EQ(Mask(kOptMenu), 0xFFFDu);

  for (uint8_t view : {0, 1, 2}) {
    StatisticsView = view;
    Menus[kOptMenu].enabledMask = 0xFFFF;
    DisableOptMenuPlayerItems();
    // Entries 0 to 4 go off whichever view is on show.
    EXPECT_EQ(Mask(kOptMenu), 0xFFE0u) << int(view);
  }
}

TEST_F(MenusTest, PlayerInfoReadsTheDraftOptMenuDuringADraft) {
  SystemRecord system{};
  CurrentSystemRecord = &system;
  // The two menus disagree on entry 0 in both halves of the test, so reading the wrong one gives
  // the wrong answer.
  Menus[kOptMenu].enabledMask = 0xFFFE;
  Menus[kDraftOptMenu].enabledMask = 0x0021;
  EXPECT_FALSE(IsPlayerInfoEnabled());
  system.handOverCode = kHandOverDraft;
  EXPECT_TRUE(IsPlayerInfoEnabled());
  Menus[kOptMenu].enabledMask = 0xFFFF;
  Menus[kDraftOptMenu].enabledMask = 0x0040;
  EXPECT_FALSE(IsPlayerInfoEnabled());
}

TEST_F(MenusTest, SelectingBars) {
  // A mask that the normal bar would overwrite with 0xFFFF, which tells the two selections apart.
  Menus[kMainMenu].enabledMask = 0x3;
  SelectMenuBar(kDraftBar);
  EXPECT_EQ(ActiveMenuBar.titleCount, 6u);
  EXPECT_EQ(Mask(kMainMenu), 0x3u) << "the draft bar changes no mask";
  // Number 5 selects nothing: the draft bar stays active, with its own manager menu still at title
  // 3.
  SelectMenuBar(5);
  EXPECT_EQ(ActiveMenuBar.titleCount, 6u);
  EXPECT_EQ(ActiveMenuBar.titles[3].menu, kDraftManagerMenu);
  SelectMenuBar(kNormalBar);
  EXPECT_EQ(Mask(kMainMenu), 0xFFFFu);
  EXPECT_EQ(ActiveMenuBar.titles[1].menu, kLeagueMenu);
}

TEST_F(MenusTest, SeasonEntriesFollowTheSeason) {
  struct Case {
    const char* name;
    int bar;
    bool scheduled, champion;
    uint8_t games;
    bool play, start;
  };
  // Play needs a schedule and no champion yet. On the challenge bar it also needs a nonzero games
  // count, and Start is on only once a champion is known or that count is 0; without a schedule
  // both are off there. On the normal bar Start is on in each case.
  const Case cases[] = {
      {"gm: season under way", kGmChallengeBar, true, false, 162, true, false},
      {"gm: champion known", kGmChallengeBar, true, true, 162, false, true},
      {"gm: no season built", kGmChallengeBar, true, false, 0, false, true},
      {"gm: no schedule", kGmChallengeBar, false, false, 162, false, false},
      {"normal: season under way", kNormalBar, true, false, 162, true, true},
      {"normal: champion known", kNormalBar, true, true, 162, false, true},
      {"normal: no schedule", kNormalBar, false, false, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetMenus();
    // Must come before the bar is selected, since selecting it works out the Season mask from the
    // current universe.
    LoadUniverse(c.scheduled, c.champion, c.games);
    SelectMenuBar(c.bar);
    EXPECT_EQ(On(kSeasonMenu, 0), c.play);
    EXPECT_EQ(On(kSeasonMenu, 1), c.start);
  }
  LoadUniverse(false, false, 0);
  universe_->seasonType = kSeasonPlayoffsOnly;
  SelectMenuBar(kNormalBar);
  EXPECT_TRUE(On(kSeasonMenu, 0)) << "playoffs only need no schedule";
}

TEST_F(MenusTest, GeneralManagerMasks) {
  LoadUniverse(true, false, 162);
  UserManagedTeamCount = 0;
  SelectMenuBar(kGmChallengeBar);
  EXPECT_FALSE(On(kMainMenu, 2));
  EXPECT_FALSE(On(kMainMenu, 3));
  EXPECT_TRUE(On(kMainMenu, 0));
  EXPECT_FALSE(On(kUtilitiesMenu, 0));
  EXPECT_FALSE(On(kUtilitiesMenu, 4));
  EXPECT_FALSE(On(kGmOptionsMenu, 1));
  EXPECT_FALSE(On(kGmOptionsMenu, 2));
  EXPECT_FALSE(On(kSeasonMenu, 10));

  UserManagedTeamCount = 2;
  // A changed team count does not reach the masks by itself; this call works them out again
  // without selecting the bar anew.
  SetGmChallengeMenuMasks();
  EXPECT_TRUE(On(kGmOptionsMenu, 1));
  EXPECT_TRUE(On(kGmOptionsMenu, 2));
  EXPECT_TRUE(On(kSeasonMenu, 10));
  universe_->minorsRefreshed = 0;
  SetGmChallengeMenuMasks();
  EXPECT_FALSE(On(kGmOptionsMenu, 2)) << "minors not scouted for the new season";
}

}  // namespace
}  // namespace vexo
