// Both leader screens driven through their buttons, headers and scroll bars on the stock
// universe: after each click the screen's result, its settings, where the list and the
// categories stand and the first row's texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/screens/league/leader_list.h"
#include "main/screens/league/leader_screen_kit.h"
#include "main/screens/league/situational_leaders_screen.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

// Asks the screen's own cellText callback for one cell. The buffer starts zeroed, so a cell that
// writes nothing comes back as an empty string, as the name and value do once the list has been
// emptied.
std::string Cell(const ScreenDescriptor& screen, uint32_t control, uint32_t cell) {
  CellAttributes a;
  char text[kCellTextSize] = {};
  screen.cellText(control, cell, a, text);
  return text;
}

// The result of a click on the control (or scroll code), then the settings, the list's
// and the categories' places, the list's length and row 0's name, first category and
// first header.
std::string ClickOutcome(const ScreenDescriptor& screen, uint32_t control) {
  // The click handler takes no control argument: it reads the control from this global, so the
  // index has to be set before the event is sent. No mouse position or poll is involved, which is
  // why scroll codes can be passed in the same way as button numbers.
  CurrentControlIndex = control;
  // The event runs before any setting is read, so the text describes the state after the click. A
  // result of 16384 goes with clicks that stay on the screen; 257 and 258 come from the buttons
  // that lead to the other leader screen.
  const uint32_t result = screen.event(kEventClick);
  const LeaderSettings& s = Leaders;
  return std::to_string(result) + " sort " + std::to_string(s.sortColumn) + (s.descending ? " most" : " least") +
         " league " + std::to_string(s.league) + " kind " + std::to_string(s.kind) + " filter " +
         std::to_string(s.filter) + " split " + std::to_string(s.split) + " season " + std::to_string(s.season) +
         (s.qualify ? " qualify" : "") + " columns " + std::to_string(s.columnCount) + " at " +
         std::to_string(s.firstRow) + "," + std::to_string(s.firstColumn) + " of " +
         std::to_string(LeaderList.size()) + " [" + Cell(screen, 0, 1) + "|" + Cell(screen, 0, 4) + "|" +
         Cell(screen, kLeaderFirstHeader, 0) + "]";
}

// One click and the full text ClickOutcome must return for it. Steps are cumulative: each starts
// from the settings, scroll position and list order the previous one left, so adding, removing or
// moving a step changes the outcomes expected after it.
struct Step {
  uint32_t control;
  const char* outcome;
};

// Runs a leader screen's handlers directly, without the screen loop. The list and the chosen
// situation are globals that would outlive a test, so TearDown empties the one and zeroes the
// other before the base fixture is torn down.
class LeaderScreensTest : public ScreenAreaTest {
 protected:
  void TearDown() override {
    LeaderList = {};
    SituationIndex = 0;
    ScreenAreaTest::TearDown();
  }
  void Drive(int number, const std::vector<Step>& steps) {
    // The screen is made current before it is built. The descriptor fetched afterwards is the one
    // whose event and cellText callbacks every step uses.
    SetCurrentScreen(number);
    BuildScreen();
    const ScreenDescriptor& screen = *FindScreen(number);
    for (const Step& step : steps) {
      // Puts the control number into a failure message, since all steps share one EXPECT line.
      SCOPED_TRACE(step.control);
      EXPECT_EQ(ClickOutcome(screen, step.control), step.outcome);
    }
  }
};

// Controls: 12..18 the headers, 19 MOST, 20 LEAST, 21 BOTH LG, 22 and 23 the leagues,
// 24..26 the kinds, 27 ALL PLAYERS, 29 BY TEAM, 31..33 the sides, 34, 35 and 38 the
// seasons, 39 QUALIFY, 40 SIT STATS.
TEST_F(LeaderScreensTest, StatisticalLeadersFollowEveryButtonHeaderAndScrollBar) {
  // A header sorts by the column it currently shows, firstColumn + control - 12: header 14 at
  // column 0 gives sort 2, and header 12 at column 8 gives sort 8. Changing the kind returns both
  // sort and first column to 0, while changing the league keeps the sort. BY TEAM drops qualify,
  // and ALL PLAYERS does not bring it back; QUALIFY then toggles it on and off. A page is 7
  // columns or 12 rows, so paging goes from column 1 to 8 and from row 1 to 13. Scrolling left at
  // column 0 stays there. SIT STATS empties the list but keeps the settings.
  Drive(kStatisticalLeadersScreen, {
      {12, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 0 qualify columns 33 at 0,0 of 448 [Kurt Roskins*|643|AB]"},
      {14, "16384 sort 2 most league 3 kind 0 filter 0 split 2 season 0 qualify columns 33 at 0,0 of 448 [Sam Baliwell*|480|AB]"},
      {20, "16384 sort 2 least league 3 kind 0 filter 0 split 2 season 0 qualify columns 33 at 0,0 of 448 [Wes Radins*|599|AB]"},
      {19, "16384 sort 2 most league 3 kind 0 filter 0 split 2 season 0 qualify columns 33 at 0,0 of 448 [Sam Baliwell*|480|AB]"},
      {22, "16384 sort 2 most league 0 kind 0 filter 0 split 2 season 0 qualify columns 33 at 0,0 of 224 [Sam Baliwell*|480|AB]"},
      {23, "16384 sort 2 most league 1 kind 0 filter 0 split 2 season 0 qualify columns 33 at 0,0 of 224 [Ted Pressen*|483|AB]"},
      {21, "16384 sort 2 most league 3 kind 0 filter 0 split 2 season 0 qualify columns 33 at 0,0 of 448 [Sam Baliwell*|480|AB]"},
      {25, "16384 sort 0 most league 3 kind 1 filter 0 split 2 season 0 qualify columns 35 at 0,0 of 308 [David Parman*|297.0|IP]"},
      {kScrollRight, "16384 sort 0 most league 3 kind 1 filter 0 split 2 season 0 qualify columns 35 at 0,1 of 308 [David Parman*|4.24|ERA]"},
      {kScrollPageRight, "16384 sort 0 most league 3 kind 1 filter 0 split 2 season 0 qualify columns 35 at 0,8 of 308 [David Parman*|0|SAVES]"},
      {12, "16384 sort 8 most league 3 kind 1 filter 0 split 2 season 0 qualify columns 35 at 0,8 of 308 [Lloyd Norirock*|0|SAVES]"},
      {26, "16384 sort 0 most league 3 kind 2 filter 0 split 2 season 0 qualify columns 7 at 0,0 of 448 [R. Granener*|1823|PO]"},
      {24, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 0 qualify columns 33 at 0,0 of 448 [Kurt Roskins*|643|AB]"},
      {29, "16384 sort 0 most league 3 kind 0 filter 2 split 2 season 0 columns 33 at 0,0 of 28 [ROADRUNNERS|10337|AB]"},
      {27, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 0 columns 33 at 0,0 of 448 [Kurt Roskins*|643|AB]"},
      {39, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 0 qualify columns 33 at 0,0 of 448 [Kurt Roskins*|643|AB]"},
      {39, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 0 columns 33 at 0,0 of 448 [Kurt Roskins*|643|AB]"},
      {32, "16384 sort 0 most league 3 kind 0 filter 0 split 0 season 0 columns 33 at 0,0 of 448 [Ellis Morold*|201|AB]"},
      {33, "16384 sort 0 most league 3 kind 0 filter 0 split 1 season 0 columns 33 at 0,0 of 448 [Dan Presmore*|466|AB]"},
      {31, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 0 columns 33 at 0,0 of 448 [Kurt Roskins*|643|AB]"},
      {34, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 0 columns 33 at 0,0 of 448 [Kurt Roskins*|643|AB]"},
      {38, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 2 columns 33 at 0,0 of 448 [Kurt Roskins*|643|AB]"},
      {35, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 columns 33 at 0,0 of 448 [Buddy Walston*|0|AB]"},
      {kScrollDown, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 columns 33 at 1,0 of 448 [Hector Arnson*|0|AB]"},
      {kScrollPageDown, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 columns 33 at 13,0 of 448 [Scott Brockski*|0|AB]"},
      {kScrollUp, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 columns 33 at 12,0 of 448 [Keith Colner*|0|AB]"},
      {kScrollLeft, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 columns 33 at 12,0 of 448 [Keith Colner*|0|AB]"},
      {13, "16384 sort 1 most league 3 kind 0 filter 0 split 2 season 1 columns 33 at 12,0 of 448 [Luis Stanby*|0|AB]"},
      {40, "258 sort 1 most league 3 kind 0 filter 0 split 2 season 1 columns 33 at 12,0 of 0 [||AB]"},
  });
}

// Controls: 12..18 the headers, 19 MOST, 20 LEAST, 21 QUALIFY, 22 REG STATS, 23 and 24
// the leagues, 25 BOTH, 29 BATTING, 30 PITCHING, 31 and 32 the seasons, 33..46 the
// situations.
TEST_F(LeaderScreensTest, SituationalLeadersFollowEveryButtonHeaderSituationAndScrollBar) {
  // The situation is a global that BuildScreen does not take as an argument, so it is set before
  // Drive builds the list.
  SituationIndex = 0;
  // All at-bats of season 1 are 0 here, so the first name shows only how ties fall. Changing
  // league, kind or season refills the list, and Buddy Walston leads again. A sort, QUALIFY or
  // situation click sorts the list as it stands, which moves ties: after a refill the leaders run
  // Felix Delland, Bert Norgate, C. Galbeck, Don Dalidale, whether the clicks are 12, 20, 19, 21
  // or 35, 41, 42, 46. With 10 categories and 7 headers the first column stops at 3, so a page
  // right from 0 lands on 3, not 7. Header 14 at column 1 sorts by 1 + 2 = 3.
  Drive(kSituationalLeadersScreen, {
      {12, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 0,0 of 448 [Felix Delland*|0|AB]"},
      {20, "16384 sort 0 least league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 0,0 of 448 [Bert Norgate*|0|AB]"},
      {19, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 0,0 of 448 [C. Galbeck*|0|AB]"},
      {21, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 columns 10 at 0,0 of 448 [Don Dalidale*|0|AB]"},
      {21, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 0,0 of 448 [O. Grimeworth*|0|AB]"},
      {23, "16384 sort 0 most league 0 kind 0 filter 0 split 2 season 1 qualify columns 10 at 0,0 of 224 [Buddy Walston*|0|AB]"},
      {24, "16384 sort 0 most league 1 kind 0 filter 0 split 2 season 1 qualify columns 10 at 0,0 of 224 [Calvin Landale*|0|AB]"},
      {25, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 0,0 of 448 [Buddy Walston*|0|AB]"},
      {30, "16384 sort 0 most league 3 kind 1 filter 0 split 2 season 1 qualify columns 10 at 0,0 of 308 [Jimmy Fenirock*|0|FAC]"},
      {kScrollRight, "16384 sort 0 most league 3 kind 1 filter 0 split 2 season 1 qualify columns 10 at 0,1 of 308 [Jimmy Fenirock*|0|H]"},
      {14, "16384 sort 3 most league 3 kind 1 filter 0 split 2 season 1 qualify columns 10 at 0,1 of 308 [Jeff Marsen*|0|H]"},
      {29, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 0,0 of 448 [Buddy Walston*|0|AB]"},
      {31, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 0 qualify columns 10 at 0,0 of 448 [Buddy Walston*|0|AB]"},
      {32, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 0,0 of 448 [Buddy Walston*|0|AB]"},
      {35, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 0,0 of 448 [Felix Delland*|0|AB]"},
      {41, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 0,0 of 448 [Bert Norgate*|0|AB]"},
      {42, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 0,0 of 448 [C. Galbeck*|0|AB]"},
      {46, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 0,0 of 448 [Don Dalidale*|0|AB]"},
      {kScrollPageDown, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 12,0 of 448 [Dale Cranbeck*|0|AB]"},
      {kScrollDown, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 13,0 of 448 [Hector Marer*|0|AB]"},
      {kScrollUp, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 12,0 of 448 [Dale Cranbeck*|0|AB]"},
      {kScrollPageRight, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 12,3 of 448 [Dale Cranbeck*|0|3B]"},
      {kScrollLeft, "16384 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 12,2 of 448 [Dale Cranbeck*|0|2B]"},
      {22, "257 sort 0 most league 3 kind 0 filter 0 split 2 season 1 qualify columns 10 at 12,2 of 0 [||2B]"},
  });
}

}  // namespace
}  // namespace vexo::testing
