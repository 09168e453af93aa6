// The general-manager review, the awards and the year in review on the general-manager
// universe after its season: the managers in score order, the season's awards and the
// records and retirements of the year.
#include "main/screens/gm/gm_review_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gm_screen_fixture.h"
#include "main/data/honours.h"
#include "main/data/screen_numbers.h"
#include "main/data/universe_files.h"
#include "main/gm/honours_lines.h"
#include "main/screens/gm/awards_screen.h"
#include "main/screens/gm/year_in_review_screen.h"
#include "main/ui/screen_runner.h"

namespace vexo::testing {
namespace {

// The other fields are zeroed, so the records differ in nothing but the score.
GeneralManagerRecord WithScore(int32_t score) {
  GeneralManagerRecord r{};
  r.score.set(score);
  return r;
}

TEST(SortGeneralManagersTest, HighestScoreFirst) {
  std::vector<GeneralManagerRecord> table{WithScore(300), WithScore(900), WithScore(500), WithScore(700)};
  SortGeneralManagersByScore(table);
  std::vector<int32_t> scores;
  for (const GeneralManagerRecord& r : table) scores.push_back(r.score.get());
  EXPECT_EQ(scores, (std::vector<int32_t>{900, 700, 500, 300}));
}

using SeasonReviewTest = GmScreenTest;

TEST_F(SeasonReviewTest, TheReviewListsTheManagersInScoreOrder) {
  // A reference into the cached team, so these figures are what the screen reads. They must be set
  // before it runs, and are high enough to put this manager first.
  GeneralManagerRecord& record = UserTeam().header.generalManager;
  record.regularSeasonWins.set(150);
  record.regularSeasonLosses.set(12);
  record.postseasonWins.set(1);
  record.postseasonLosses.set(0);
  record.seasonsManaged.set(1);
  record.pennantsWon.set(1);
  record.titlesWon.set(0);
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kGmReviewScreen), kLeaveCode);
  const std::vector<GeneralManagerRecord>& table = GmReviewTable();
  int teams = 0;
  // Each filled cache slot adds one, as the table should hold one manager per loaded team.
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) teams += CachedTeam(slot) != nullptr;
  ASSERT_EQ(static_cast<int>(table.size()), teams);
  for (std::size_t i = 1; i < table.size(); ++i) EXPECT_GE(table[i - 1].score.get(), table[i].score.get()) << i;
  // 150-12: 926 thousandths, and a pennant in one season adds 74 / 3.
  const std::string name = ToUpper(FieldString(record.name));
  EXPECT_EQ(CellText({kGmReviewScreen, kFirstReviewRow}, 0), "1");
  EXPECT_EQ(CellText({kGmReviewScreen, kFirstReviewRow}, 1), name);
  // 150 of 162 is 926 thousandths and 74 / 3 in whole numbers is 24. The sum, 950, is shown with
  // one decimal as 95.0.
  EXPECT_EQ(CellText({kGmReviewScreen, kFirstReviewRow}, 2), "95.0");
  EXPECT_EQ(CellText({kGmReviewScreen, 0}), name + ", 95.0");
  // Regular season and postseason are added together: 150 + 1 wins and 12 + 0 losses.
  EXPECT_EQ(CellText({kGmReviewScreen, 2}), "151-12");
  EXPECT_EQ(CellText({kGmReviewScreen, 8}), "1-0");
}

TEST_F(SeasonReviewTest, TheAwardsScreenShowsTheSeasonsAwards) {
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kAwardsScreen), kLeaveCode);
  int shown = 0;
  // The awards of both leagues stand in one row of entries, so k % kAwardsPerLeague is the award's
  // place within its league.
  for (int k = 0; k < 2 * kAwardsPerLeague; ++k) {
    const AwardEntry award = ReadAwardEntry(k);
    const std::string text = CellText({kAwardsScreen, static_cast<uint32_t>(k)});
    // An award without a winner must leave its box blank. It is not counted as shown.
    if (FieldString(award.winnerName).empty()) {
      EXPECT_EQ(text, "") << k;
      continue;
    }
    ++shown;
    std::string name = FieldString(award.winnerName);
    // Changes the name in place, to match the capitals the screen gives it.
    CapitalizeAfterSpaceOrPeriod(name.data());
    std::string expected = name + ", " + ToUpper(FieldString(award.teamAbbreviation)) + " ";
    // From the sixth award of a league on, the figure follows as a whole number. The fifth shows a
    // fraction that starts with its point, so just the text up to that point is compared. The
    // first four end after the team and a space.
    if (k % kAwardsPerLeague >= 5) expected += std::to_string(award.figure.get());
    if (k % kAwardsPerLeague != 4) EXPECT_EQ(text, expected) << k;
    else EXPECT_EQ(text.rfind(expected + ".", 0), 0u) << text;
  }
  EXPECT_GE(shown, 14) << "the season's end named the winners";
  EXPECT_EQ(CellText({kAwardsScreen, kFirstLeagueNameBox}), FieldString(FirstLeague->leagueName));
  EXPECT_EQ(CellText({kAwardsScreen, kAwardsYearBox}), std::to_string(CurrentUniverse->year.get()));
}

TEST_F(SeasonReviewTest, TheYearInReviewShowsTheYearsRetirementsAndRecords) {
  // The expected lines are gathered before the run and compared with the boxes afterwards, in the
  // same order.
  const std::vector<std::string> retired = ListRetiredPlayers(), records = ListNewSeasonRecords();
  ASSERT_FALSE(retired.empty()) << "the off-season retired players";
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kYearInReviewScreen), kLeaveCode);
  // Rows past the end of the list must be blank. With three retired players, rows 0 to 2 hold
  // their lines and the rest are empty. Lines beyond kRetiredRows have no box and are not checked.
  for (uint32_t r = 0; r < kRetiredRows; ++r)
    EXPECT_EQ(CellText({kYearInReviewScreen, kFirstRetiredRow + r}), r < retired.size() ? retired[r] : "") << r;
  // The records follow the same rule, but their list may be empty, and then every row must be
  // blank.
  for (uint32_t r = 0; r < kRecordRows; ++r)
    EXPECT_EQ(CellText({kYearInReviewScreen, kFirstSeasonRecordRow + r}), r < records.size() ? records[r] : "") << r;
  EXPECT_EQ(CellText({kYearInReviewScreen, kReviewYearBox}), std::to_string(CurrentUniverse->year.get()));
}

}  // namespace
}  // namespace vexo::testing
