// The roster and staff screens driven by scripted clicks on a stock team: an active
// player and a reserve trade places, rows of one part only move the selection, RESTORE
// undoes the exchange, and leaving for the sister screen stores the team.
#include "main/screens/team/roster_screens.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "main/data/roster.h"
#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/frontend/services.h"
#include "main/ui/screen_runner.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

struct ScreenCase {
  int screen;
  uint32_t upperRows;
  uint32_t otherButton, restoreButton, otherCode;
  int (*listPlayers)(const TeamRecord&, RosterList, bool);
};
const ScreenCase kRoster{kPlayerRosterScreen, 15, kRosterOtherScreenButton, kRosterRestoreButton, 51, ListTeamBatters};
const ScreenCase kStaff{kPitchingStaffScreen, 10, kStaffOtherScreenButton, kStaffRestoreButton, 48, ListTeamPitchers};

class RosterScreensTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    ASSERT_EQ(CopyTeamFromCache(0, *WorkingTeam), 1);
    TeamCache.changed = false;
  }
  // The rows as the screen lists them.
  std::vector<uint8_t> Rows(const ScreenCase& s) {
    std::array<uint8_t, kPlayersPerBlock> list;
    const int n = s.listPlayers(*WorkingTeam, list, false);
    MoveReservePlayersLast(*WorkingTeam, n, list);
    return {list.begin(), list.begin() + n};
  }
  // Clicks on the controls, 20 polls apart, then the button to the sister screen.
  uint32_t Run(const ScreenCase& s, const std::vector<uint32_t>& controls) {
    uint32_t poll = Script().Polls();
    for (uint32_t c : controls) ClickControl(poll += 20, {s.screen, c});
    ClickControl(poll + 20, {s.screen, s.otherButton});
    return RunScreen(s.screen);
  }
  std::unique_ptr<TeamRecord> Stored() {
    auto team = std::make_unique<TeamRecord>();
    CopyTeamFromCache(0, *team);
    return team;
  }
};

TEST_F(RosterScreensTest, ActiveAndReserveTradePlacesAndTheTeamIsStored) {
  for (const ScreenCase* s : {&kRoster, &kStaff}) {
    ASSERT_EQ(CopyTeamFromCache(0, *WorkingTeam), 1);
    const std::vector<uint8_t> rows = Rows(*s);
    ASSERT_GT(rows.size(), s->upperRows) << s->screen;
    const uint8_t active = rows[0], reserve = rows[s->upperRows];
    ASSERT_FALSE(IsOnReserveList(*WorkingTeam, active));
    ASSERT_TRUE(IsOnReserveList(*WorkingTeam, reserve));
    // Lower row first, upper row second: the order of the two clicks does not matter.
    EXPECT_EQ(Run(*s, {s->upperRows, 0}), s->otherCode);
    EXPECT_TRUE(TeamCache.changed);
    auto stored = Stored();
    EXPECT_TRUE(IsOnReserveList(*stored, active)) << s->screen;
    EXPECT_FALSE(IsOnReserveList(*stored, reserve)) << s->screen;
  }
}

TEST_F(RosterScreensTest, NoExchangeWithinOnePartOrAfterRestore) {
  const uint32_t up = kRoster.upperRows;
  struct Case {
    const char* name;
    std::vector<uint32_t> clicks;
  };
  for (const Case& c : std::vector<Case>{{"two active rows", {0, 1}},
                                         {"two reserve rows", {up, up + 1}},
                                         {"a row clicked twice, then a row of the same part", {0, 0, 1}},
                                         {"restore after the exchange", {0, up, kRosterRestoreButton}}}) {
    ASSERT_EQ(CopyTeamFromCache(0, *WorkingTeam), 1);
    const std::vector<uint8_t> before = Rows(kRoster);
    const std::vector<uint8_t> reserves(WorkingTeam->header.reserves, WorkingTeam->header.reserves + 15);
    EXPECT_EQ(Run(kRoster, c.clicks), kRoster.otherCode) << c.name;
    auto stored = Stored();
    EXPECT_EQ(std::vector<uint8_t>(stored->header.reserves, stored->header.reserves + 15), reserves) << c.name;
    EXPECT_EQ(Rows(kRoster), before) << c.name;
  }
}

int cardSlot = -1;

// A right click opens the card of the row's player; a card left through the menu takes
// the screen with it, the team stored on the way.
TEST_F(RosterScreensTest, RightClickOpensTheRowsPlayerCard) {
  FrontendServiceTable().showPlayerCard = [](TeamRecord&, int slot) -> uint32_t {
    cardSlot = slot;
    return 0x24;
  };
  for (const ScreenCase* s : {&kRoster, &kStaff}) {
    ASSERT_EQ(CopyTeamFromCache(0, *WorkingTeam), 1);
    std::strcpy(WorkingTeam->header.teamName, "STORED");
    cardSlot = -1;
    const ScreenPoint p = ControlPoint({s->screen, 3});
    const uint32_t poll = Script().Polls() + 20;
    Script().At(poll).MoveTo(p.x, p.y).RightDown().At(poll + 2).RightUp();
    EXPECT_EQ(RunScreen(s->screen), 0x24u);
    EXPECT_EQ(cardSlot, Rows(*s)[3]) << s->screen;
    EXPECT_STREQ(Stored()->header.teamName, "STORED");
  }
}

}  // namespace
}  // namespace vexo::testing
