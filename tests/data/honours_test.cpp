// The honours files of a general-manager universe, the lists of leaving players and the
// team names of codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/player_fixture.h"
#include "data/temp_folder.h"
#include "data/universe_fixture.h"
#include "main/base/save_transaction.h"
#include "main/data/honours.h"
#include "main/data/random.h"
#include "main/data/team_names.h"
#include "main/data/universe_files.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

// Builds a universe whose files live under teams40/gmu and names the teams at index 0 and 29 of
// each league, the two ends of the range a team code can reach. The functions under test take no
// universe argument, so they depend on the three global pointers that SetUp fills.
class HonoursFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetField(universe_->universeFolder, "gmu");
    SetField(universe_->firstLeague.teamNames[0], "GULLS");
    SetField(universe_->firstLeague.teamNames[29], "WAVES");
    SetField(universe_->secondLeague.teamNames[0], "OTTERS");
    SetField(universe_->secondLeague.teamNames[29], "HAWKS");
    universe_->year.set(2000);
    CurrentUniverse = universe_.get();
    FirstLeague = &universe_->firstLeague;
    SecondLeague = &universe_->secondLeague;
    fs::create_directories("teams40/gmu");
    // A start: nothing an earlier case held for its next save is left.
    RecoverWorkingFolder();
    SeedRandom(1);
  }
  // The globals point into universe_, which is destroyed after TearDown, so they are cleared here
  // and cannot dangle into the next case.
  void TearDown() override {
    CurrentUniverse = nullptr;
    FirstLeague = SecondLeague = nullptr;
  }

  // The same record serves as a batter or, with position 0, as a pitcher. The two hit splits add
  // up to 90 + 210 = 300, the career figure the retiring list is expected to show.
  static PlayerRecord Career(uint8_t years, uint8_t position, uint8_t teamCode) {
    PlayerRecord p = NamedPlayer("SMITH", position, "JOE");
    p.experience = years;
    p.teamCode = teamCode;
    SetPair(p.atBats, 300, 700);
    SetPair(p.hits, 90, 210);
    return p;
  }

  TempWorkingFolder folder_;
  std::unique_ptr<UniverseRecord> universe_ = std::make_unique<UniverseRecord>();
};

// Codes 0 to 29 belong to the first league and 32 to 61 to the second, so 61 is 32 + 29. The gaps
// at 30, 31 and 62 and everything above must give an empty name instead of an index past the 30
// teams.
TEST_F(HonoursFilesTest, TeamNameOfCodeNamesOnlyLeagueTeams) {
  const struct {
    uint8_t code;
    const char* name;
  } cases[] = {{0, "GULLS"}, {29, "WAVES"}, {30, ""}, {31, ""}, {32, "OTTERS"}, {61, "HAWKS"},
               {62, ""}, {64, ""}, {96, ""}, {253, ""}, {255, ""}};
  for (const auto& c : cases) EXPECT_EQ(TeamNameOfCode(c.code), c.name) << int(c.code);
}

TEST_F(HonoursFilesTest, RetiringListTakesTheTeamOfTheCodeAndDropsWhenFull) {
  auto lists = std::make_unique<LeavingPlayerLists>();
  ListRetiringPlayer(*lists, Career(3, 1, 32));
  // 0x45 is 64 + 5: its low five bits alone would look like team 5. The player is still listed,
  // but without a team name.
  ListRetiringPlayer(*lists, Career(3, 1, 0x45));  // a stray team byte
  EXPECT_STREQ(lists->retiring[0].teamName, "OTTERS");
  EXPECT_STREQ(lists->retiring[0].playerName, "JOE SMITH");
  EXPECT_EQ(lists->retiring[0].careerFigure.get(), 300);
  EXPECT_STREQ(lists->retiring[1].teamName, "");
  // Two entries are in already, so 52 players are offered in all. The file must end up with 40
  // entries, which means the last 12 were dropped without an overrun.
  for (int i = 0; i < 50; ++i) ListRetiringPlayer(*lists, Career(3, 1, 0));
  AppendRetiredList(*lists);
  EXPECT_EQ(fs::file_size("teams40/gmu/retired.pla"), 40u * sizeof(RetiredPlayerEntry));
}

TEST_F(HonoursFilesTest, InducteesAreDueFiveToNineYearsAhead) {
  auto lists = std::make_unique<LeavingPlayerLists>();
  for (int i = 0; i < 20; ++i) ListHallOfFameInductee(*lists, Career(12, 0, 5));
  // The universe stands in the year 2000, so five to nine years ahead is 2005 to 2009.
  for (int i = 0; i < 20; ++i) {
    EXPECT_GE(lists->inductees[i].inductionYear.get(), 2005);
    EXPECT_LE(lists->inductees[i].inductionYear.get(), 2009);
  }
  AppendHallOfFameList(*lists);
  InductIntoHallOfFame(Career(12, 0, 5));
  const std::optional<std::vector<HallOfFameEntry>> entries = ReadHallOfFameEntries();
  ASSERT_TRUE(entries.has_value());
  // The list appended 20 entries and the direct induction added one behind them.
  EXPECT_EQ(entries->size(), 21u);
}

TEST_F(HonoursFilesTest, AppendsGoBehindTheLastWholeEntry) {
  // Seven bytes are less than one entry, so the whole entries number zero and the new one is
  // written at offset 0 over the fragment. The file then measures exactly one entry, and reading
  // index 1 gives a blank one.
  PutBytes("teams40/gmu/hallof.fam", "partial", 7);
  InductIntoHallOfFame(Career(12, 0, 0));
  EXPECT_EQ(fs::file_size("teams40/gmu/hallof.fam"), sizeof(HallOfFameEntry));
  EXPECT_STREQ(ReadHallOfFameEntry(0).teamName, "GULLS");
  EXPECT_EQ(ReadHallOfFameEntry(1).years, 0);
}

TEST_F(HonoursFilesTest, HallOfFameNeedsTenSeasonsAndAThousandPoints) {
  // A pitcher's production points are (2 x wins - losses) x 80 / 100 here.
  const struct {
    uint8_t years;
    uint16_t wins, losses;  // points
    bool qualifies;
  } cases[] = {{9, 3125, 0, false} /* 5,000 */, {10, 625, 0, true} /* 1,000 */, {10, 625, 1, false} /* 999 */};
  // With 625 wins and one loss the points are (1250 - 1) x 80 / 100 = 999.2, cut to 999, one
  // short. Nine seasons fail whatever the points.
  for (const auto& c : cases) {
    PlayerRecord p = Career(c.years, 0, 0);
    p.wins.set(c.wins);
    p.losses.set(c.losses);
    EXPECT_EQ(QualifiesForHallOfFame(p), c.qualifies) << int(c.years) << " " << c.wins << "-" << c.losses;
  }
}

TEST_F(HonoursFilesTest, AwardsFileIsMadeWholeAndAForeignSizeIsLeftAlone) {
  AwardEntry entry{};
  entry.figure.set(52);
  SetTextField(entry.winnerName, "JOE SMITH");
  // Reading before the file exists gives a blank entry, not an error.
  EXPECT_STREQ(ReadAwardEntry(3).winnerName, "");
  ASSERT_TRUE(WriteAwardEntry(entry, 3));
  EXPECT_FALSE(fs::exists("teams40/gmu/awards.sea"));  // written with the next save
  ASSERT_TRUE(SaveTransaction().Commit());
  EXPECT_EQ(fs::file_size("teams40/gmu/awards.sea"), 780u);
  EXPECT_EQ(ReadAwardEntry(3).figure.get(), 52);
  // Entries run from 0 to 25, so 26 is the first index refused.
  EXPECT_FALSE(WriteAwardEntry(entry, 26));
  PutBytes("teams40/gmu/awards.sea", "short", 5);
  // Index 0 is valid, so it is the five-byte size that makes the write fail and keeps the file as
  // it was.
  EXPECT_FALSE(WriteAwardEntry(entry, 0));
  EXPECT_EQ(fs::file_size("teams40/gmu/awards.sea"), 5u);
}

TEST_F(HonoursFilesTest, LeagueRecordsAreRewrittenInPlaceButNeverCreated) {
  LeagueRecordEntry entry{};
  entry.value.set(61);
  EXPECT_FALSE(WriteLeagueRecordEntry(entry, 0));
  EXPECT_FALSE(fs::exists("teams40/gmu/records.use"));
  // The record file must already have its full size: 2444 bytes are 26 entries of 94.
  std::vector<uint8_t> blank(2444, 0);
  PutBytes("teams40/gmu/records.use", blank.data(), blank.size());
  ASSERT_TRUE(WriteLeagueRecordEntry(entry, 25));
  LeagueRecordEntry read{};
  ASSERT_TRUE(ReadLeagueRecordEntry(read, 25));
  EXPECT_EQ(read.value.get(), 61);
  EXPECT_FALSE(ReadLeagueRecordEntry(read, 26));
  EXPECT_EQ(fs::file_size("teams40/gmu/records.use"), 2444u);
}

}  // namespace
}  // namespace vexo::testing
