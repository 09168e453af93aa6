/*
 * Checks the archive of box scores: appending, counting, finding, reading, describing and deleting
 * games, and how the archive behaves when it is cut, linked, full or caught between two saves.
 * Archived() shapes one game record that the whole test shares, AppendGameToArchive adds it to the
 * end of special.b40, and EntryFor() makes the schedule entry that the searches match against it.
 * Positions count from 0, and later games move down when one is deleted. The last tests fill
 * CurrentGame instead, to check which games are worth keeping and how large a crowd is.
 */
#include "main/season/box_archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "data/temp_folder.h"
#include "data/universe_fixture.h"
#include "support/damaged_files.h"
#include "main/base/save_transaction.h"
#include "main/data/random.h"
#include "main/data/stadium_files.h"
#include "main/season/games_of_note.h"
#include "main/season/season_files.h"
#include "main/sim/game_setup.h"
#include "season/season_fixture.h"

namespace vexo::testing {
namespace {

class ArchiveTest : public SeasonUniverseTest {
 protected:
  TempWorkingFolder folder_;
  std::unique_ptr<GameRecord> game_ = std::make_unique<GameRecord>();

  // The folder member is built before this body runs, so the relative paths here already lie in
  // the temporary folder.
  ArchiveTest() {
    std::filesystem::create_directories("teams40/test");
    AddTeam(*FirstLeague, 1, 0);
    AddTeam(*SecondLeague, 2, 1);
    CurrentSystemRecord = new SystemRecord{};
  }
  ~ArchiveTest() override {
    delete CurrentSystemRecord;
    CurrentSystemRecord = nullptr;
    FreeGameRecord();
    FreeStadiumConfigs();
  }

  // Returns the fixture's own record after changing it, so a game must be appended before the next
  // call shapes another one. The visitors' runs are not touched and stay at 0.
  GameRecord& Archived(uint16_t day, uint8_t homeRuns) {
    GameState& s = game_->state;
    s.gameDate.set(day);
    s.homeCode = 1;
    s.visitorCode = kSecondLeagueBit | 2;
    s.runs[1] = homeRuns;
    std::memcpy(s.universeName, "TEST", 4);
    std::memcpy(s.homeTeamStem, "l1t1", 4);
    std::memcpy(s.visitorTeamStem, "L2T2", 4);
    return *game_;
  }
  // The day, both team codes and the home runs agree with what Archived() stores for the same
  // arguments, which is what lets a search find the game.
  static ScheduleEntry EntryFor(uint16_t day, uint8_t homeRuns) {
    ScheduleEntry e = Game(day, kSecondLeagueBit | 2, 1, kPlayed);
    e.homeRuns = homeRuns;
    return e;
  }
  // Throws when the archive does not exist, so a test that gets a size of 0 has also shown that
  // the file is still there.
  static std::uintmax_t ArchiveSize() { return std::filesystem::file_size("teams40/test/special.b40"); }
};

TEST_F(ArchiveTest, AppendCountReadAndFindByDay) {
  // The games land at positions 0 to 4 in this order. Day 5 comes three times, twice with the same
  // score, so the searches below must tell scores apart and settle a tie.
  for (auto [day, runs] : {std::pair{3, 1}, std::pair{5, 2}, std::pair{5, 4}, std::pair{5, 4}, std::pair{9, 0}})
    ASSERT_TRUE(AppendGameToArchive(Archived(static_cast<uint16_t>(day), static_cast<uint8_t>(runs)), 0));
  EXPECT_EQ(CountArchivedGames(0), 5);
  EXPECT_EQ(CountArchivedGames(kAllTimeArchive), 0);
  EXPECT_EQ(FindArchivedBoxScore(EntryFor(5, 4), 0), 2);  // the earlier of two equal games
  EXPECT_EQ(FindArchivedBoxScoreByDate(EntryFor(5, 4)), 2);
  EXPECT_EQ(FindArchivedBoxScoreByDate(EntryFor(3, 1)), 0);
  EXPECT_EQ(FindArchivedBoxScoreByDate(EntryFor(9, 0)), 4);
  EXPECT_EQ(FindArchivedBoxScore(EntryFor(5, 3), 0), -1);
  EXPECT_EQ(FindArchivedBoxScoreByDate(EntryFor(4, 1)), -1);
  GameRecord read{};
  ASSERT_TRUE(ReadArchivedGame(read, 1, 0));
  EXPECT_EQ(read.state.runs[1], 2);
  // Five games fill positions 0 to 4, so 5 is the first one past the end.
  EXPECT_FALSE(ReadArchivedGame(read, 5, 0));
  EXPECT_EQ(IsBoxScoreFromCurrentUniverse(read), 1);
  ArchivedGameSummary summary{};
  SummarizeArchivedGame(read, summary);
  EXPECT_EQ(summary.homeRuns, 2);
  EXPECT_EQ(summary.visitorCode, kSecondLeagueBit | 2);
  // The abbreviations are looked up by team number within the league, without the league bit: 1
  // for the home team, 2 for the visitors.
  std::memcpy(FirstLeague->teamAbbreviations[1], "XYZ", 3);
  std::memcpy(SecondLeague->teamAbbreviations[2], "ABC", 3);
  read.noteCategory.set(kPostseasonNoteCategory);
  read.state.runs[0] = 4;
  // Days count from 0 at April 1: April takes days 0 to 29, day 30 is May 1 and day 32 is May 3.
  read.state.gameDate.set(32);  // May 3
  const ArchivedGameRow row = DescribeArchivedGame(read);
  EXPECT_EQ(row.first, "MAY 3, ABC AT XYZ (4 - 2)");
  EXPECT_EQ(row.second, "ALL BOX SCORES");
  read.noteCategory.set(14);
  EXPECT_EQ(DescribeArchivedGame(read).second, "");
  read.noteCategory.set(7);
  EXPECT_EQ(DescribeArchivedGame(read).second, "NO HITTER");
  // One changed letter in a team's file stem is enough to make the record foreign to the current
  // universe.
  read.state.visitorTeamStem[0] = 'X';
  SummarizeArchivedGame(read, summary);
  EXPECT_EQ(summary.category, 255);
  EXPECT_EQ(DescribeArchivedGame(read).first, "NOT COMPATIBLE W/ CURRENT SETUP");
}

TEST_F(ArchiveTest, PartialRecordsAreNeitherCountedNorKept) {
  // One byte short of a record: it counts as no game, and the next append drops it, so that the
  // new record starts at offset 0.
  std::vector<uint8_t> bytes(kGameRecordSize - 1, 0);
  PutBytes("teams40/test/special.b40", bytes.data(), bytes.size());
  EXPECT_EQ(CountArchivedGames(0), 0);
  ASSERT_TRUE(AppendGameToArchive(Archived(1, 1), 0));
  EXPECT_EQ(ArchiveSize(), kGameRecordSize);
  EXPECT_EQ(CountArchivedGames(0), 1);
}

TEST_F(ArchiveTest, DeleteKeepsEveryOtherWholeRecord) {
  for (uint8_t runs : {1, 2, 3}) ASSERT_TRUE(AppendGameToArchive(Archived(4, runs), 0));
  DeleteArchivedGame(1, 0);
  EXPECT_EQ(CountArchivedGames(0), 2);
  // Deleting position 1 moves the game with 3 home runs from position 2 to 1.
  EXPECT_EQ(FindArchivedBoxScore(EntryFor(4, 3), 0), 1);
  EXPECT_FALSE(std::filesystem::exists("teams40/test/temp.box"));
  // Position 0 twice, because the second game has moved there after the first deletion. The
  // emptied archive stays as a file of no bytes.
  DeleteArchivedGame(0, 0);
  DeleteArchivedGame(0, 0);
  EXPECT_EQ(ArchiveSize(), 0u);
  EXPECT_EQ(CountArchivedGames(0), 0);
}

// A deletion counts, as appends do, once the next save commits: a start after a kill
// before it finds the archive as the last save left it.
TEST_F(ArchiveTest, DeletionCountsWithTheNextSave) {
  for (uint8_t runs : {1, 2}) ASSERT_TRUE(AppendGameToArchive(Archived(4, runs), 0));
  ASSERT_TRUE(SaveTransaction().Commit());
  ASSERT_TRUE(AppendGameToArchive(Archived(4, 3), 0));
  DeleteArchivedGame(0, 0);
  DeleteArchivedGame(0, 0);
  EXPECT_EQ(CountArchivedGames(0), 1);
  // Plays the start after a kill. It undoes both deletions and also the third game, which was
  // appended after the last commit, and so the games with 1 and 2 home runs are back.
  RecoverWorkingFolder();
  EXPECT_EQ(CountArchivedGames(0), 2);
  EXPECT_EQ(FindArchivedBoxScore(EntryFor(4, 1), 0), 0);

  DeleteArchivedGame(0, 0);
  ASSERT_TRUE(SaveTransaction().Commit());
  RecoverWorkingFolder();
  EXPECT_EQ(CountArchivedGames(0), 1);
  EXPECT_EQ(FindArchivedBoxScore(EntryFor(4, 2), 0), 0);
}

// A deletion whose copy cannot take the archive's name once the archive was set aside
// for the next save (here a folder that lets the run rename only its own files, and the
// copy is not its own) keeps the archive whole, before the next save and after it.
TEST_F(ArchiveTest, ADeletionWhoseCopyCannotTakeTheArchivesNameKeepsTheArchive) {
  // Root is needed to give the archive to user 65534 and to become that user in the child. The
  // child changes its group first, since it may no longer do so once it has given up root.
  if (::geteuid() != 0) GTEST_SKIP() << "the copy must belong to another user than the run";
  for (uint8_t runs : {1, 2}) ASSERT_TRUE(AppendGameToArchive(Archived(4, runs), 0));
  ASSERT_TRUE(SaveTransaction().Commit());
  ASSERT_EQ(::chown("teams40/test/special.b40", 65534, 65534), 0);
  PutBytes("teams40/test/temp.box", "", 0);
  std::filesystem::permissions("teams40/test/temp.box", std::filesystem::perms(0666));
  // The sticky bit lets a user rename only their own files in a folder that belongs to someone
  // else. The child owns the archive and can set it aside, but temp.box stays root's, so it can be
  // written and not renamed.
  std::filesystem::permissions("teams40/test", std::filesystem::perms(01777));
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::all);
  // The run gives up root in a child process: root may rename anything.
  EXPECT_EXIT(
      {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(3);
        DeleteArchivedGame(0, 0);
        if (CountArchivedGames(0) != 2) std::_Exit(1);
        if (!SaveTransaction().Commit()) std::_Exit(4);
        RecoverWorkingFolder();
        std::_Exit(CountArchivedGames(0) == 2 ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
  // The child's exit code tells which step failed: 3 for giving up root, 1 for the count after the
  // deletion, 4 for the commit, 2 for the count after recovery. The parent then looks at the files
  // themselves.
  EXPECT_EQ(ArchiveSize(), 2 * kGameRecordSize);
  EXPECT_FALSE(std::filesystem::exists("teams40/test/.vexo-kept-special.b40"));
}

// A link in the place of the archive or of the copy a deletion makes is never written
// through, and a FIFO does not stall the append.
TEST_F(ArchiveTest, LinksAndFifosAreNotWrittenThrough) {
  PutBytes("outside", "keep", 4);
  const std::string outside = std::filesystem::absolute("outside").string();
  ASSERT_TRUE(AppendGameToArchive(Archived(4, 1), 0));
  std::filesystem::create_symlink(outside, "teams40/test/temp.box");
  DeleteArchivedGame(0, 0);
  // The deletion gives up when its copy's name is taken by a link, so the one game is still there.
  EXPECT_EQ(ArchiveSize(), kGameRecordSize);
  std::filesystem::remove("teams40/test/special.b40");
  std::filesystem::create_symlink(outside, "teams40/test/special.b40");
  EXPECT_FALSE(AppendGameToArchive(Archived(4, 2), 0));
  std::filesystem::remove("teams40/test/special.b40");
  ASSERT_EQ(::mkfifo("teams40/test/special.b40", 0644), 0);
  EXPECT_FALSE(AppendGameToArchive(Archived(4, 3), 0));
  EXPECT_EQ(ReadBytes("outside"), std::vector<uint8_t>({'k', 'e', 'e', 'p'}));
}

// A FIFO or a folder in the archive's place counts as no archive: nothing reads,
// counts, copies or appends through it, and nothing waits on it.
TEST_F(ArchiveTest, AnArchiveThatIsNoFileIsReadAsNone) {
  // Opening a FIFO to read waits until someone opens it to write; the time-out ends the test if
  // any call below does so.
  ScopedTimeOut timeOut(20);
  for (FileDamage damage : {FileDamage::kFifo, FileDamage::kFolder}) {
    SCOPED_TRACE(FileDamageName(damage));
    PutDamage("teams40/test/special.b40", damage, 0);
    EXPECT_EQ(CountArchivedGames(0), 0);
    EXPECT_FALSE(ReadArchivedGame(*game_, 0, 0));
    EXPECT_EQ(FindArchivedBoxScore(EntryFor(4, 2), 0), -1);
    EXPECT_EQ(FindArchivedBoxScoreByDate(EntryFor(4, 2)), -1);
    DeleteArchivedGame(0, 0);
    AllocateGameRecord();
    // A postseason game is kept whatever is switched on, so the 0 below comes from the archive's
    // state and not from the choice of games.
    CurrentGame->state.gameKind = kPostseasonGame;
    EXPECT_EQ(ArchiveGameOfNote(), 0);
    EXPECT_FALSE(std::filesystem::is_regular_file("teams40/test/special.b40"));
    EXPECT_FALSE(std::filesystem::exists("teams40/test/temp.box"));
  }
}

TEST_F(ArchiveTest, ArchiveStopsAtItsCap) {
  PutBytes("teams40/test/special.b40", "", 0);
  // Growing the file fills it with zeros, which makes 2600 whole records without writing them one
  // by one.
  std::filesystem::resize_file("teams40/test/special.b40", kGameRecordSize * 2600);
  EXPECT_EQ(CountArchivedGames(0), 2600);
  EXPECT_FALSE(AppendGameToArchive(Archived(1, 1), 0));
  AllocateGameRecord();
  CurrentGame->state.gameKind = kPostseasonGame;
  EXPECT_EQ(ArchiveGameOfNote(), 0);
  EXPECT_EQ(ArchiveSize(), kGameRecordSize * 2600);
}

TEST_F(ArchiveTest, GamesOfNoteCategories) {
  AllocateGameRecord();
  GameRecord& g = *CurrentGame;
  EXPECT_EQ(GameOfNoteCategory(), 0);
  g.state.gameKind = kPostseasonGame;
  EXPECT_EQ(GameOfNoteCategory(), kPostseasonNoteCategory);  // whatever is switched on
  g.state.gameKind = kRegularSeasonGame;
  uint8_t* on = CurrentSystemRecord->gamesOfNoteChoices;
  // The choice at index n switches on category n + 1, so these are categories 2 and 3. The lowest
  // category that applies is the one returned.
  on[1] = on[2] = 1;
  g.sides[1].hits[3][0] = 5;
  g.sides[1].homeRuns[3][1] = 3;
  EXPECT_EQ(GameOfNoteCategory(), 2);
  on[0] = 1;
  g.sides[0].hits[7][0] = 2;
  g.sides[0].doubles[7][0] = 1;
  g.sides[0].homeRuns[7][0] = 1;
  EXPECT_EQ(GameOfNoteCategory(), 2);  // no triple: no cycle
  // Each player has two columns of counts, and they are added up. Here 2 + 2 hits less a double, a
  // triple and a home run leave the one single that the cycle still needs.
  g.sides[0].triples[7][1] = 1;
  g.sides[0].hits[7][1] = 2;
  EXPECT_EQ(GameOfNoteCategory(), 1);

  std::memset(on, 0, kGamesOfNoteCategories);
  on[6] = on[9] = 1;  // no-hitter, 10+ inning shutout
  // Hits for the visitors rule out a no-hitter by the home starter, so the answer rests on the
  // visitors' pitcher alone. The home team has no hits yet.
  g.state.hits[0] = 4;
  g.state.startingPitcher[0] = 11;
  g.state.currentPitcher[0] = 12;  // the visitors' starter was relieved
  EXPECT_EQ(GameOfNoteCategory(), 0);
  g.state.currentPitcher[0] = 11;
  EXPECT_EQ(GameOfNoteCategory(), 7);
  on[6] = 0;
  g.state.hits[1] = 3;
  g.state.inning = 10;
  g.state.runs[1] = 1;
  g.state.startingPitcher[1] = 4;
  g.state.currentPitcher[1] = 4;
  EXPECT_EQ(GameOfNoteCategory(), 10);  // the visitors scored 0 against the home starter

  ASSERT_EQ(ArchiveGameOfNote(), 1);
  GameRecord read{};
  ASSERT_TRUE(ReadArchivedGame(read, 0, 0));
  // The category is stored with the archived game, so a reader need not work it out again.
  EXPECT_EQ(read.noteCategory.get(), 10);
  DeleteGamesOfNoteArchive();
  EXPECT_EQ(CountArchivedGames(0), 0);
}

TEST_F(ArchiveTest, PostseasonAttendanceLiesNearCapacity) {
  LoadStadiumConfigs();
  LoadedStadiums[0]->capacity.set(40000);
  LoadedStadiums[0]->attendanceFactor = 80;
  AllocateGameRecord();
  std::memcpy(CurrentGame->state.stadiumName, kStadiumStems[0].data(), kStadiumStems[0].size());
  SeedRandom(8);
  for (int i = 0; i < 200; ++i) {
    CurrentGame->state.gameKind = kPostseasonGame;
    const int32_t crowd = ComputeAttendance(*CurrentGame);
    // The limits are 90 percent and 100 percent of the 40000 seats.
    EXPECT_GE(crowd, 36000);
    EXPECT_LE(crowd, 40000);
    CurrentGame->state.gameKind = kRegularSeasonGame;
    EXPECT_LE(ComputeAttendance(*CurrentGame), 40000);
  }
  // No stadium has this name, and a crowd must still come out. The game kind is the regular
  // season, left over from the loop.
  std::memcpy(CurrentGame->state.stadiumName, "NOWHERE", 7);
  EXPECT_LT(ComputeAttendance(*CurrentGame), 45000);
}

}  // namespace
}  // namespace vexo::testing
