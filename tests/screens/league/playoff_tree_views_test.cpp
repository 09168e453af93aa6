// The playoff trees: the texts of their places from the postseason slots and records,
// and the two trees' controls reading the right slots.
#include "main/screens/league/playoff_tree_views.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "main/base/le.h"
#include "main/data/universe_files.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

// The buffer starts full of 'x', so an empty result proves that the formatter wrote the terminator
// itself; one that left the buffer alone could not pass for an empty line.
std::string Format(auto format) {
  char text[kCellTextSize];
  std::memset(text, 'x', sizeof text);
  format(std::span<char>(text, sizeof text));
  return text;
}

std::string Name(const LeagueRecord& league, int team) { return FieldString(league.teamNames[team]); }

// Only a record of 0-0 gives an empty line. The 0-1 case matters because a check of the wins alone
// would hide a series that began with a loss.
TEST(PlayoffTreeTextTest, RecordLinesStayEmptyUntilTheSeriesFirstGame) {
  const struct {
    uint8_t wins, losses;
    const char* want;
  } cases[] = {{0, 0, ""}, {1, 0, "WON 1, LOST 0"}, {0, 1, "WON 0, LOST 1"}, {3, 1, "WON 3, LOST 1"}};
  for (const auto& c : cases)
    EXPECT_EQ(Format([&](auto out) { FormatSeriesRecordLine(c.wins, c.losses, out); }), c.want);
}

class PlayoffTreeViewsTest : public ScreenAreaTest {
 protected:
  // Empties both leagues' slots and records, 255 meaning no team, so that a text seen in a test
  // can come only from values the test set or from the stock names.
  void SetUp() override {
    ScreenAreaTest::SetUp();
    for (LeagueRecord* league : {FirstLeague, SecondLeague}) {
      std::memset(league->postseasonSlots, 255, sizeof league->postseasonSlots);
      std::memset(league->seriesWins, 0, sizeof league->seriesWins);
      std::memset(league->seriesLosses, 0, sizeof league->seriesLosses);
    }
  }
  // Calls the handler directly, without running a screen. Unlike in Format, the buffer starts
  // zeroed, so a handler that writes nothing reads as an empty text.
  static std::string Cell(CellTextHandler handler, uint32_t control) {
    CellAttributes a;
    char text[kCellTextSize] = {};
    handler(control, 0, a, text);
    return text;
  }
};

TEST_F(PlayoffTreeViewsTest, TeamsOfEitherLeagueAndTheChampionInSmallLetters) {
  EXPECT_EQ(Format([](auto out) { FormatPlayoffTeamLine(255, out); }), "");
  EXPECT_EQ(Format([](auto out) { FormatPlayoffTeamLine(3, out); }), Name(*FirstLeague, 3));
  EXPECT_EQ(Format([](auto out) { FormatPlayoffTeamLine(kSecondLeagueBit | 2, out); }), Name(*SecondLeague, 2));
  EXPECT_EQ(Format([](auto out) { FormatChampionLine(255, out); }), "");
  std::string lower = Name(*SecondLeague, 2);
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Guards the check below: if the stock name had no capitals, a champion's line copied unchanged
  // would pass as well.
  ASSERT_NE(lower, Name(*SecondLeague, 2));
  EXPECT_EQ(Format([](auto out) { FormatChampionLine(kSecondLeagueBit | 2, out); }), lower);
}

TEST_F(PlayoffTreeViewsTest, ControlsShowTheirSlots) {
  // The first league's division series 0 against 3, its league series and pennant; the
  // second league's pennant winner with his final-series record kept in the first league.
  FirstLeague->postseasonSlots[0] = 4, FirstLeague->seriesWins[0] = 3, FirstLeague->seriesLosses[0] = 1;
  // Slots 0 and 3 are opponents, so their records mirror each other, 3-1 against 1-3. Each slot
  // carries its own wins and losses, and a tree line reads just its own slot's pair.
  FirstLeague->postseasonSlots[3] = 7, FirstLeague->seriesWins[3] = 1, FirstLeague->seriesLosses[3] = 3;
  // This slot gets a team but no record, which separates the two texts: control 18 shows the name
  // while control 19 stays empty. Slot 4 is left at 255, so control 16 is empty too.
  FirstLeague->postseasonSlots[5] = 4;
  FirstLeague->postseasonSlots[6] = 4, FirstLeague->seriesWins[6] = 2;
  SecondLeague->postseasonSlots[6] = kSecondLeagueBit | 1;
  // Slot 7 of the first league repeats the code in the second league's slot 6, and the losses are
  // set here alone. A tree that took the record from the second league would show an empty line
  // instead of "WON 0, LOST 2".
  FirstLeague->postseasonSlots[7] = kSecondLeagueBit | 1, FirstLeague->seriesLosses[7] = 2;
  // In the four-team tree a name is followed by its record in the next control, as in 0 and 1 or
  // 26 and 27. The two-team tree numbers its controls differently but reads the same slots: the
  // record of slot 6 is control 25 in one and control 9 in the other.
  const struct {
    CellTextHandler handler;
    uint32_t control;
    std::string want;
  } cases[] = {
      {FourTeamPlayoffTreeCellText, 0, Name(*FirstLeague, 4)},
      {FourTeamPlayoffTreeCellText, 1, "WON 3, LOST 1"},
      {FourTeamPlayoffTreeCellText, 2, Name(*FirstLeague, 7)},
      {FourTeamPlayoffTreeCellText, 3, "WON 1, LOST 3"},
      {FourTeamPlayoffTreeCellText, 8, ""},
      {FourTeamPlayoffTreeCellText, 16, ""},  // the league series not yet drawn up
      {FourTeamPlayoffTreeCellText, 18, Name(*FirstLeague, 4)},
      {FourTeamPlayoffTreeCellText, 19, ""},  // before its first game
      {FourTeamPlayoffTreeCellText, 25, "WON 2, LOST 0"},
      {FourTeamPlayoffTreeCellText, 26, Name(*SecondLeague, 1)},
      {FourTeamPlayoffTreeCellText, 27, "WON 0, LOST 2"},
      {FourTeamPlayoffTreeCellText, 28, ""},
      {FourTeamPlayoffTreeCellText, 30, FieldString(SecondLeague->leagueName)},
      {TwoTeamPlayoffTreeCellText, 2, Name(*FirstLeague, 4)},
      {TwoTeamPlayoffTreeCellText, 9, "WON 2, LOST 0"},
      {TwoTeamPlayoffTreeCellText, 10, Name(*SecondLeague, 1)},
      {TwoTeamPlayoffTreeCellText, 11, "WON 0, LOST 2"},
      {TwoTeamPlayoffTreeCellText, 13, FieldString(FirstLeague->leagueName)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(Cell(c.handler, c.control), c.want);
  }
}

}  // namespace
}  // namespace vexo::testing
