// The playoff teams screen on the stock universe (two leagues of 14 teams): the list of
// teams with a team file, drags between the list and both brackets, scrolling, DONE and
// the menu bar.
#include "main/screens/league/playoff_teams_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "main/base/le.h"
#include "main/base/paths.h"
#include "main/data/team.h"
#include "main/frontend/application.h"
#include "main/platform/scripted_backend.h"
#include "main/screens/league/league_screens.h"
#include "main/screens/league/playoff_bracket.h"
#include "main/season/new_season.h"
#include "main/season/season_hooks.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/help.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_art.h"
#include "screens/program_controls.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

constexpr uint32_t kCreateUniverse = 0x11;  // League > Create Baseball Universe
// A bracket place without a team holds 255. Because it fills a whole byte, one memset can also
// prepare the table of expected places.
constexpr uint8_t kEmpty = 255;

using Point = ScreenPoint;
// Aims at the middle of the control's width and five pixels below its top edge. The geometry is
// read from the registered screen at run time, so the scripted clicks follow the controls if the
// layout moves.
Point On(uint32_t control) {
  const ControlGeometry g = ReadControlGeometry(*FindScreen(kPlayoffTeamsScreen), control);
  return {g.left + g.width / 2, g.top + 5};
}
// Counts the rows as they stand on the screen, not the entries of the list. The two numbers agree
// only while the list is at its top; once it has scrolled, Row(0) is a later team.
Point Row(uint32_t row) { return On(kFirstPlayoffListRow + row); }
constexpr Point kOffEveryControl{420, 300};
constexpr Point kPageDown{609, 340};  // the track of the list's scroll bar, no control of its own

class PlayoffTeamsTest : public ScreenAreaTest {
 protected:
  // The brackets' choice is global and outlives the screen, which is how the tests can read it
  // after RunScreen returns. Without the clearing, a test would start with the teams the previous
  // one placed.
  void SetUp() override {
    ScreenAreaTest::SetUp();
    ClearPlayoffTeamsChoice();
  }

  // The script's steps are 20 polls apart from poll 20 on.
  uint32_t Next() {
    // Yields 20, 40, 60 and so on. The counter is not rewound between the cases of one test, so a
    // later case's input falls after everything an earlier case scripted.
    const uint32_t poll = next_;
    next_ += 20;
    return poll;
  }

  // The stems of the league's teams, in team order, that have a stem.
  static std::vector<std::pair<uint8_t, std::string>> Stems(const LeagueRecord& league) {
    // The team number travels with each stem because teams without one are skipped: a position in
    // this vector equals the team number only if no slot before it is blank.
    std::vector<std::pair<uint8_t, std::string>> stems;
    for (uint8_t t = 0; t < kTeamsPerLeague; ++t) {
      if (auto stem = NameFromField(league.teamFileStems[t])) stems.emplace_back(t, *stem);
    }
    return stems;
  }
  static std::string Name(uint8_t code) {
    // The league bit of a code picks the record and its low five bits the team, so
    // kSecondLeagueBit | 2 is team 2 of the second league.
    const LeagueRecord& league = (code & kSecondLeagueBit) ? *SecondLeague : *FirstLeague;
    const auto& name = league.teamNames[code & 0x1F];
    return std::string(name, FieldLength(name));
  }

  uint32_t next_ = 20;
};

TEST_F(PlayoffTeamsTest, TheListHoldsTheTeamsOfBothLeaguesWhoseFilesOpen) {
  const auto first = Stems(*FirstLeague), second = Stems(*SecondLeague);
  // With all 14 slots of a league filled, a position in each vector is also the team number, and
  // the entries 2 and 5 picked below exist.
  ASSERT_EQ(first.size(), 14u);
  ASSERT_EQ(second.size(), 14u);
  // One team of each league loses its file, another's is cut short.
  const std::string folder = "teams40/" + *NameFromField(CurrentUniverse->universeFolder) + "/";
  // remove returns false when there was nothing to delete, so the assertion also proves that the
  // path names a real team file. The 1000-byte file below still exists but is too short to count,
  // which leaves 28 - 2 = 26 teams.
  ASSERT_TRUE(std::filesystem::remove(HostPath(folder + first[2].second + ".t40")));
  std::filesystem::resize_file(HostPath(folder + second[5].second + ".t40"), 1000);
  uint8_t codes[kPlayoffListCapacity], numbers[kPlayoffListCapacity];
  // The filler shows how far the function wrote: entries 0 to 25 must be replaced and entry 26
  // must still hold 0xAA.
  std::memset(codes, 0xAA, sizeof codes);
  ASSERT_EQ(ListUniverseTeamFiles(codes, numbers), 26u);
  std::vector<uint8_t> expectedCodes, expectedNumbers;
  for (size_t k = 0; k < first.size(); ++k) {
    if (k == 2) continue;
    expectedCodes.push_back(first[k].first);
    expectedNumbers.push_back(first[k].first);
  }
  for (size_t k = 0; k < second.size(); ++k) {
    if (k == 5) continue;
    // The codes carry the league bit but the numbers do not: team 3 of the second league is
    // kSecondLeagueBit | 3 in one array and plain 3 in the other. The first league's teams come
    // before the second's.
    expectedCodes.push_back(second[k].first | kSecondLeagueBit);
    expectedNumbers.push_back(second[k].first);
  }
  EXPECT_EQ(std::vector<uint8_t>(codes, codes + 26), expectedCodes);
  EXPECT_EQ(std::vector<uint8_t>(numbers, numbers + 26), expectedNumbers);
  EXPECT_EQ(codes[26], 0xAA) << "nothing written past the count";
}

TEST_F(PlayoffTeamsTest, DragsFillMoveAndEmptyTheBracketsPlaces) {
  struct Step {
    Point from, to;
  };
  struct Case {
    const char* what;
    std::vector<Step> drags;
    // Expected (league, entry, list entry or kEmpty); every other place stays empty.
    std::vector<std::tuple<int, int, int>> places;
  };
  // The slots' control numbers do not follow the entries they fill. Slot 1 is the first league's
  // entry 3 and slot 3 its entry 2, while slot 5 is the second league's entry 3. Slots 12 and 13
  // are entry 6 of the first and the second league.
  const Case cases[] = {
      {"the third list row onto slot 1: first league entry 3", {{Row(2), On(1)}}, {{0, 3, 2}}},
      {"rows onto the second league's slots and both finals",
       {{Row(0), On(4)}, {Row(1), On(11)}, {Row(3), On(12)}, {Row(4), On(13)}},
       {{1, 0, 0}, {1, 5, 1}, {0, 6, 3}, {1, 6, 4}}},
      {"out of slot 9 onto the list: entry 5 empties", {{Row(0), On(9)}, {On(9), Row(5)}}, {}},
      {"out of a slot onto no control: it empties", {{Row(0), On(2)}, {On(2), kOffEveryControl}}, {}},
      {"slot to slot moves the team, replacing what was there",
       {{Row(0), On(0)}, {Row(1), On(8)}, {On(0), On(8)}}, {{0, 4, 0}}},
      {"onto its own slot: nothing changes", {{Row(6), On(3)}, {On(3), On(3)}}, {{0, 2, 6}}},
      {"a later drop replaces the slot's team", {{Row(0), On(5)}, {Row(7), On(5)}}, {{1, 3, 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp runs once for the whole table, so each case has to empty the brackets itself.
    ClearPlayoffTeamsChoice();
    for (const Step& s : c.drags) Drag(Next(), s.from, s.to);
    // DONE must be scripted after the drags, since it is what ends the screen and lets RunScreen
    // return.
    Click(Next(), On(kPlayoffDone));
    EXPECT_EQ(RunScreen(kPlayoffTeamsScreen), kAccept);
    uint8_t expected[2][kPostseasonSlots];
    std::memset(expected, kEmpty, sizeof expected);
    // The third number is an entry of the list, not a team code, and is translated after the
    // screen has run. {0, 3, 2} thus expects the code of list entry 2 in entry 3 of the first
    // league. The list is not scrolled here, so a dragged row and its list entry have the same
    // number.
    for (auto [league, entry, listed] : c.places) expected[league][entry] = PlayoffTeamList.codes[listed];
    for (int league = 0; league < 2; ++league)
      for (int entry = 0; entry <= 6; ++entry)
        EXPECT_EQ(PlayoffTeamsChoice[league][entry], expected[league][entry]) << league << " " << entry;
  }
}

TEST_F(PlayoffTeamsTest, SlotsAndRowsShowTheirTeamsAndTheListScrolls) {
  Click(Next(), kPageDown);  // released two polls after the press: one step of the bar
  // The drag starts from the top row after the page step, so it picks up a team from further down
  // the list. Slot 7 is the second league's entry 2, which is read back below; that way the test
  // need not know how many rows a page moves.
  Drag(Next(), Row(0), On(7));
  Click(Next(), On(kPlayoffDone));
  EXPECT_EQ(RunScreen(kPlayoffTeamsScreen), kAccept);
  ASSERT_EQ(PlayoffTeamCount, 28u);
  const uint8_t placed = PlayoffTeamsChoice[1][2];
  ASSERT_NE(placed, kEmpty);
  EXPECT_NE(placed, PlayoffTeamList.codes[0]) << "the page moved the list";
  EXPECT_EQ(CellText({kPlayoffTeamsScreen, 7}), Name(placed));
  EXPECT_EQ(CellText({kPlayoffTeamsScreen, kFirstPlayoffListRow}), Name(placed)) << "the row it came from";
  EXPECT_EQ(CellText({kPlayoffTeamsScreen, 0}), "") << "an empty slot";
  EXPECT_EQ(CellText({kPlayoffTeamsScreen, kPlayoffDone}), "DONE");
  // The list ends with the second league's last team; rows past it are empty.
  const int lastShown = std::find(PlayoffTeamList.codes, PlayoffTeamList.codes + 28, placed) - PlayoffTeamList.codes;
  // lastShown is the list index of the team on the top row. If that were 10, entry 27 would stand
  // on row 27 - 10 = 17.
  EXPECT_EQ(CellText({kPlayoffTeamsScreen, kFirstPlayoffListRow + 27 - lastShown}), Name(PlayoffTeamList.codes[27]));
}

TEST_F(PlayoffTeamsTest, TheMenuBarLeavesAndHelpComesBack) {
  {
    // The inner block closes the stream, so the whole help text is on disk before the screen runs
    // and F10 opens it.
    std::ofstream help("extras40/help.txt");
    for (int line = 0; line < 2318; ++line) help << "LINE " << line << "\n";
  }
  Drag(Next(), Row(0), On(0));
  // The drag took poll 20 and left next_ at 40. F10 therefore comes at poll 40, the click that
  // leaves help at 60, and Escape for the menu bar at 100, when the playoff teams screen is back.
  Script().At(next_).Key(VK_F10);
  ClickControl(next_ + 20, kHelpDone);
  // The button release at poll 104 has to precede the arrow keys, because the pull-down accepts
  // keys only once the mouse is released.
  Script().At(next_ + 60).MoveTo(600, 300).Key(VK_ESCAPE).At(next_ + 64).LeftUp();
  Script().At(next_ + 66).Key(VK_RIGHT).At(next_ + 68).Key(VK_DOWN).At(next_ + 72).Key(VK_RETURN);
  EXPECT_EQ(RunScreen(kPlayoffTeamsScreen), kCreateUniverse);
  // The team dropped before help was opened must survive both the detour and leaving by the menu
  // instead of DONE.
  EXPECT_EQ(PlayoffTeamsChoice[0][0], PlayoffTeamList.codes[0]);
  EXPECT_EQ(CellText({kPlayoffTeamsScreen, 0}), Name(PlayoffTeamList.codes[0]));
}

}  // namespace
}  // namespace vexo::testing
