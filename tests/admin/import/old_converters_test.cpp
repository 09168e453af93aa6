// The developer converters on inputs made here in the old family's formats: what they
// write is taken by the project's own readers of teams, universes, schedules and parks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "admin/import/old_files.h"
#include "main/admin/import/old_converters.h"
#include "main/base/record_file.h"
#include "main/data/stadium_files.h"
#include "main/data/stats.h"
#include "main/data/universe_files.h"
#include "main/season/schedule_builders.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

// The converters are given relative paths, so both folders are made inside the temporary working
// folder.
class OldConvertersTest : public ::testing::Test {
 protected:
  DataRootWorkingFolder folder_;
  void SetUp() override {
    fs::create_directory("in");
    fs::create_directory("out");
  }
};

TEST(OldScheduleIndexTest, TeamIndexesMapByScheduleType) {
  struct Case {
    uint8_t index;
    int type;
    uint8_t code;
  } cases[] = {{3, 0, 3}, {9, 1, 11}, {0x12, 0, 34}, {0x19, 1, 43}, {4, 2, 4}, {7, 2, 12}, {0x1B, 2, 53}};
  for (const Case& c : cases) EXPECT_EQ(MapOldTeamIndex(c.index, c.type), c.code) << int(c.index) << " " << c.type;
}

TEST_F(OldConvertersTest, TeamPoolFilesAreTeamRecords) {
  WriteFile("in/anvils.old", RecordAsBytes(*MakeOldTeam("ANVILS")));
  WriteFile("in/orioles.old", RecordAsBytes(*MakeOldTeam("ORIOLES")));
  // Two inputs exist, yet the count is the whole pool, because a team without an input is still
  // written.
  EXPECT_EQ(ConvertOldTeamPool("in/", "out/"), kPoolTeams);
  TeamRecord team{};
  ASSERT_TRUE(ReadRecordFile("out/teams40/1993/anvils.t30", team));
  EXPECT_EQ(FieldString(team.header.teamName), "ANVILS");
  EXPECT_EQ(team.header.leagueIndex, 0);
  const PlayerRecord& p = team.historicalBlock().players[6];
  EXPECT_EQ(p.statsYear.get(), 1993);
  EXPECT_EQ(p.birthYear.get(), 1963);
  // Multiplying before dividing matters in whole numbers, where 532 / 1000 alone would be 0.
  EXPECT_EQ(p.groundBalls.get(), CountBallsInPlay(p) * 532 / 1000);
  // The same player has to appear in all three blocks of the record, not just the historical one.
  EXPECT_EQ(FieldString(team.baselineBlock().players[6].lastName), "Old6");
  EXPECT_EQ(FieldString(team.playingBlock().players[6].lastName), "Old6");
  ASSERT_TRUE(ReadRecordFile("out/teams40/1993/orioles.t30", team));
  EXPECT_EQ(team.header.leagueIndex, 1);
  // 0x20 is 32, the first code of the second league, matching the offset in the index test above.
  EXPECT_EQ(team.header.teamCode, 0x20);
  ASSERT_TRUE(ReadRecordFile("out/teams40/1993/cougars.t30", team));  // missing input: an empty team
  EXPECT_EQ(team.header.divisionIndex, 1);
  EXPECT_EQ(team.historicalBlock().players[0].lastName[0], 0);
}

TEST_F(OldConvertersTest, UniverseLoadsAsTheGameLoadsIt) {
  // Zeroed first, because the copies below bring no terminator; the zero bytes after them end each
  // text.
  OldUniverseB old{};
  std::memcpy(old.displayName, "ELDLG", 5);
  std::memcpy(old.shortName, "EL", 2);
  std::memcpy(old.stems[0], "anvils", 6);
  old.leagueCount = 2;
  old.divisionSizes[0] = 1;
  old.firstDay = 5;
  old.lastRegularDay = 180;
  old.postseasonDay = 185;
  std::memcpy(old.leagues[0].stems[0], "anvils", 6);
  std::memcpy(old.leagues[0].teamNames[0], "ANVILS", 6);
  old.leagues[0].standings[0][0] = 40;
  WriteFile("in/league.unv", RecordAsBytes(old));
  EXPECT_EQ(ConvertOldUniverse("in/", "out/"), 1);
  fs::create_directories("teams40");
  // The loader looks under teams40 in the working folder, while the converter wrote below out.
  // Without options, copy takes the files directly inside the folder.
  fs::copy("out/teams40/1993", "teams40/1993");
  // Has to come before the next line, which writes the folder name through CurrentSystemRecord.
  ReadSystemRecord();
  std::snprintf(CurrentSystemRecord->currentUniverse, sizeof CurrentSystemRecord->currentUniverse, "1993");
  ASSERT_TRUE(LoadUniverse());
  EXPECT_EQ(FieldString(CurrentUniverse->universeTitle), "ELDLG");
  // Days are counted from the season's start here: 175 equals lastRegularDay less firstDay, 180 -
  // 5.
  EXPECT_EQ(CurrentUniverse->divisionSeriesDay.get(), 175);
  EXPECT_EQ(FieldString(FirstLeague->teamNames[0]), "ANVILS");
  EXPECT_EQ(FirstLeague->homeWins[0], 40);
  EXPECT_EQ(FirstLeague->designatedHitter, 1);
  // This fixture has no TearDown of its own, so the globals are released here and the pointer is
  // cleared for later tests.
  FreeUniverse();
  delete CurrentSystemRecord;
  CurrentSystemRecord = nullptr;
}

TEST_F(OldConvertersTest, SchedulesReadBackAsStoredSchedules) {
  Bytes file(kOldScheduleSize, 0);
  // Offsets of the file's two schedules. Within each, a day takes 16 bytes, eight games of visitor
  // and home, so day 1, game 1 starts at 16 + 2 = 18.
  const std::size_t first = 80, second = 28628;
  file[first + 0] = 1, file[first + 1] = 2;                 // day 0, game 0
  // Game flags are bits counted from the top: 0x80 is game 0, and the 0x40 further down is game 1.
  file[first + 4392] = 0x80;                                 // a night game
  file[first + 16 + 2] = 9, file[first + 16 + 3] = 0;       // day 1, game 1
  file[first + 3904 + 1] = 0x40;                             // a doubleheader
  file[second + 0] = 0x11, file[second + 1] = 0x13;
  for (int type = 0; type < 3; ++type) WriteFile("in/sched" + std::to_string(type) + ".old", file);
  // Three types with two schedules each make six files: A from the first schedule, N from the
  // second.
  EXPECT_EQ(ConvertOldSchedules("in/", "out/"), 6);
  LeagueRecord league{};
  ASSERT_TRUE(ReadStoredSchedule("out/0A.SCH", league));
  EXPECT_EQ(league.schedule[0].visitor, 1);
  EXPECT_EQ(league.schedule[0].home, 2);
  EXPECT_EQ(league.schedule[0].flags, kNightGame);
  EXPECT_EQ(league.schedule[1].day.get(), 1);
  // Old index 9 becomes code 11, so the team mapping is applied on the way.
  EXPECT_EQ(league.schedule[1].visitor, 11);
  // The doubleheader's second game, stored as an entry of its own on the same day; the next entry
  // then ends the list.
  EXPECT_EQ(league.schedule[2].day.get(), 1);
  EXPECT_EQ(league.schedule[3].day.get(), kEmptyScheduleDay);
  ASSERT_TRUE(ReadStoredSchedule("out/2N.SCH", league));
  // 0x11 and 0x13 are 1 and 3 in the second league: 33 and 35.
  EXPECT_EQ(league.schedule[0].visitor, 33);
  EXPECT_EQ(league.schedule[0].home, 35);
}

TEST_F(OldConvertersTest, ParksReadBackAsStadiumConfigurations) {
  Bytes park(kOldStadiumSize, 0);
  PutText(park, 0, "OLD YARD");
  // The two fence distances lie far apart in the old file, at bytes 47 and 1281, but become
  // neighbours in the new record.
  PutWord(park, 47, 330);
  PutWord(park, 1281, 375);
  WriteFile("in/park00.old", park);
  EXPECT_EQ(ConvertOldStadiums("in/", "out/"), kOldParks);
  fs::create_directories("sdms40");
  // The converter writes to sdms30 and the reader is given the file in sdms40; copy_file does not
  // create the folder.
  fs::copy_file("out/sdms30/park00.cfg", "sdms40/park00.cfg");
  StadiumRecord record{};
  ASSERT_TRUE(ReadStadiumConfig("park00", record));
  EXPECT_EQ(FieldString(record.parkName), "OLD YARD");
  EXPECT_EQ(record.fenceDistances[0].get(), 330);
  EXPECT_EQ(record.fenceDistances[1].get(), 375);
  // Nothing in the input sets a capacity, so a positive value has to come from the conversion.
  EXPECT_GT(record.capacity.get(), 0);
}

TEST_F(OldConvertersTest, TheProgramWritesEveryFileAndTheRecordsTable) {
  const std::string program = std::string(VEXO_BUILD_DIR) + "/tools/oldconvert/oldconvert";
  // The in folder is empty, so this also shows that missing inputs do not fail the program.
  EXPECT_EQ(std::system((program + " all in out > log.txt").c_str()), 0);
  // Appends to the log, keeping the first run's output for the checks below.
  EXPECT_EQ(std::system((program + " records out >> log.txt").c_str()), 0);
  EXPECT_TRUE(fs::exists("out/teams40/1993/1993.m40"));
  EXPECT_EQ(fs::file_size("out/working-seed/records.set"), 26u * 94u);
  const std::string text = ReadText("log.txt");
  EXPECT_NE(text.find("team league, division (New/Old): 1, 1 "), std::string::npos) << text;
  EXPECT_NE(text.find("Starting Date (New/Old): 0,0 "), std::string::npos) << text;
}

TEST_F(OldConvertersTest, AnOutputThatIsAFileIsNamedWithTheReason) {
  const std::string program = std::string(VEXO_BUILD_DIR) + "/tools/oldconvert/oldconvert";
  // The temporary stream closes at the end of this statement, so the file exists before the
  // program starts. As a regular file it cannot hold the teams40 folder.
  std::ofstream("plain") << "keep";
  const int status = std::system((program + " all in plain > log.txt 2> err.txt").c_str());
  // std::system returns a wait status, not the exit code, so the code has to be extracted.
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string text = ReadText("err.txt");
  EXPECT_NE(text.find("cannot write plain/teams40/"), std::string::npos) << text;
  EXPECT_NE(text.find("Not a directory"), std::string::npos) << text;
}

}  // namespace
}  // namespace vexo::testing
