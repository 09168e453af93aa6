// Universe administration on copies of the generated data root's stock universe: the
// disc copy, creation, renaming, adding and removing teams with their backup, the
// divisional alignment and the refusals of erasing.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "admin/admin_fixture.h"
#include "main/admin/alignment.h"
#include "main/admin/team_admin.h"
#include "main/admin/universe_creation.h"
#include "main/admin/universe_names.h"
#include "main/admin/universe_selection.h"
#include "main/base/le.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/team_files.h"
#include "main/data/universe_queries.h"
#include "support/files.h"

namespace vexo::testing {
namespace {

constexpr const char* kStock = "CLASSIC";

// Reads the universe from disk and not the loaded CurrentUniverse, so a change that was never
// saved shows up as a difference. A file of the wrong size is reported and leaves the new record
// as it was made, which can still be read.
std::unique_ptr<UniverseRecord> UniverseFile(const fs::path& path) {
  auto universe = std::make_unique<UniverseRecord>();
  const auto bytes = ReadBytes(path);
  EXPECT_EQ(bytes.size(), sizeof(UniverseRecord)) << path;
  if (bytes.size() == sizeof(UniverseRecord)) std::memcpy(universe.get(), bytes.data(), bytes.size());
  return universe;
}

std::unique_ptr<TeamRecord> TeamFile(const fs::path& path) {
  auto team = std::make_unique<TeamRecord>();
  const auto bytes = ReadBytes(path);
  EXPECT_EQ(bytes.size(), sizeof(TeamRecord)) << path;
  if (bytes.size() == sizeof(TeamRecord)) std::memcpy(team.get(), bytes.data(), bytes.size());
  return team;
}

// The inner assertion leaves this function at the first wrong player, so a badly coded file gives
// one failure and not one for each player in each block.
void ExpectPlayersCoded(const TeamRecord& team, uint8_t code) {
  EXPECT_EQ(team.header.teamCode, code);
  for (const PlayerBlock& block : team.blocks)
    for (const PlayerRecord& player : block.players) ASSERT_EQ(player.teamCode, code);
}

// The tests run against a disposable copy in folder "0". They compare the loaded global records
// with the files on disk, because most operations have to change both in step.
class UniverseAdminTest : public AdminFixture {
 protected:
  // The stock universe copied from the disc as a pick is, into folder "0", loaded.
  void SetUp() override {
    AdminFixture::SetUp();
    ASSERT_EQ(CopyDiscUniverseToNewFolder(kStock), std::optional<std::string>("0"));
    ASSERT_TRUE(Load("0"));
  }

  // Fills only the six names of an otherwise zeroed record, the form in which CheckNewUniverse and
  // CreateUniverse take them. The literal sizes 15 and 4 include the terminator.
  static UniverseRecord Names(const char* title, const char* shortName) {
    UniverseRecord names{};
    std::snprintf(names.universeTitle, sizeof names.universeTitle, "%s", title);
    std::snprintf(names.universeShortName, sizeof names.universeShortName, "%s", shortName);
    std::snprintf(names.firstLeague.leagueName, 15, "NORTHERN");
    std::snprintf(names.firstLeague.leagueShortName, 4, "NL");
    std::snprintf(names.secondLeague.leagueName, 15, "SOUTHERN");
    std::snprintf(names.secondLeague.leagueShortName, 4, "SL");
    return names;
  }
};

TEST_F(UniverseAdminTest, DiscPickIsCopiedIntoTheFirstNumberedFolderUnderThatName) {
  const fs::path disc = BuildDataRoot() / "v4" / "teams40" / "classic";
  auto copied = FolderBytes("teams40/0");
  auto original = FolderBytes(disc);
  ASSERT_TRUE(copied.count("0.m40"));
  EXPECT_FALSE(copied.count("classic.m40"));
  // The folder name is also stored inside the universe file and must follow the copy, or the file
  // would still point to the disc's folder.
  EXPECT_EQ(FieldString(UniverseFile("teams40/0/0.m40")->universeFolder), "0");
  // The folder name takes the first 15 bytes. Comparing from the title onwards covers the rest of
  // the record, which must be unchanged.
  EXPECT_EQ(std::memcmp(UniverseFile("teams40/0/0.m40")->universeTitle, UniverseFile(disc / "classic.m40")->universeTitle,
                        sizeof(UniverseRecord) - 15),
            0);
  // The universe file has a new name and content, so it is taken out of both maps. All other files
  // must match in name and in bytes.
  copied.erase("0.m40");
  original.erase("classic.m40");
  EXPECT_EQ(copied, original);
}

TEST_F(UniverseAdminTest, CreationFromASourceTakesTheNextFreeFolderNewNamesAndTheLoadedYear) {
  // Folders 0, 1 and 3 are now in use, so the new universe must fill the gap at 2 and not follow
  // the highest number.
  fs::create_directory("teams40/1");
  fs::create_directory("teams40/3");
  // Changed in memory only. The source file on disk keeps its own value, so finding 2004 in the
  // new file shows that the statistics year comes from the loaded universe, while the year comes
  // from the source.
  CurrentUniverse->statsYear.set(2004);
  UniverseRecord names = Names("NEW WORLD", "NWW");
  ASSERT_TRUE(CheckNewUniverse(names, CreationChoice::kFromSource, "0"));
  ASSERT_EQ(CreateUniverse(names, "0", kHardDiskSource), std::optional<std::string>("2"));

  auto created = FolderBytes("teams40/2");
  auto source = FolderBytes("teams40/0");
  EXPECT_FALSE(created.count("0.m40"));
  const auto universe = UniverseFile("teams40/2/2.m40");
  const auto original = UniverseFile("teams40/0/0.m40");
  EXPECT_EQ(FieldString(universe->universeFolder), "2");
  EXPECT_EQ(FieldString(universe->universeTitle), "NEW WORLD");
  EXPECT_EQ(FieldString(universe->universeShortName), "NWW");
  EXPECT_EQ(FieldString(universe->firstLeague.leagueName), "NORTHERN");
  EXPECT_EQ(FieldString(universe->secondLeague.leagueShortName), "SL");
  EXPECT_EQ(universe->statsYear.get(), 2004);
  EXPECT_EQ(universe->year.get(), original->year.get());
  // The stems are copied unchanged, which is right because the team files are copied under their
  // old names too.
  EXPECT_EQ(std::memcmp(universe->teamStems, original->teamStems, sizeof original->teamStems), 0);
  EXPECT_EQ(std::memcmp(universe->firstLeague.teamFileStems, original->firstLeague.teamFileStems,
                        sizeof original->firstLeague.teamFileStems), 0);
  created.erase("2.m40");
  source.erase("0.m40");
  EXPECT_EQ(created, source);
}

TEST_F(UniverseAdminTest, BlankCreationHoldsOnlyNamesAndRefusalsWriteNothing) {
  UniverseRecord names = Names("EMPTY LAND", "EL");
  // An empty source name asks for a blank universe. It starts in 1995 and takes its statistics
  // year and situational mode from the loaded one.
  ASSERT_EQ(CreateUniverse(names, "", kHardDiskSource), std::optional<std::string>("1"));
  const auto blank = UniverseFile("teams40/1/1.m40");
  EXPECT_EQ(blank->year.get(), 1995);
  EXPECT_EQ(blank->statsYear.get(), CurrentUniverse->statsYear.get());
  EXPECT_EQ(blank->situationalMode, CurrentUniverse->situationalMode);
  EXPECT_EQ(FolderBytes("teams40/1").size(), 1u);

  struct Refusal {
    const char* title;
    CreationChoice choice;
    const char* source;
    const char* notice;
  };
  // Each entry breaks a single rule: the first lacks a title but needs no source, the second has a
  // title but names no source.
  for (const Refusal& r : {Refusal{"", CreationChoice::kBlank, "", "THIS UNIVERSE MUST HAVE A NAME."},
                           Refusal{"X", CreationChoice::kFromSource, "", "WHAT IS THE SOURCE UNIVERSE?"}}) {
    // Cleared for each case, so that a notice left by the case before cannot satisfy the check.
    ui_.calls.clear();
    EXPECT_FALSE(CheckNewUniverse(Names(r.title, ""), r.choice, r.source));
    EXPECT_TRUE(Noticed(r.notice)) << r.notice;
  }
  // A source whose universe file cannot be read: a notice, and no folder is made.
  fs::create_directory("teams40/bad");
  // Five bytes fit no known form of the universe record, so the file exists but cannot be read.
  std::ofstream("teams40/bad/bad.m40") << "short";
  ui_.calls.clear();
  EXPECT_EQ(CreateUniverse(names, "bad", kHardDiskSource), std::nullopt);
  EXPECT_EQ(ui_.calls.size(), 1u);
  // Folder 1 holds the blank universe, so 2 would have been used next. The source must therefore
  // be read before the folder is made.
  EXPECT_FALSE(fs::exists("teams40/2"));

  // A source of the older form is read as loading reads it.
  std::vector<unsigned char> older(kOlderUniverseRecordSize, 0);
  // In the older form the folder name takes 9 bytes and not 15, so every later field lies 6 bytes
  // earlier. An offset in the current record becomes 9 + offset - 15.
  std::memcpy(older.data(), "bad", 3);
  // The year is stored low byte first: 0xCF and then 0x07 make 0x07CF, which is 1999.
  older[9 + offsetof(UniverseRecord, year) - 15] = 0xCF;  // 1999, low byte
  older[9 + offsetof(UniverseRecord, year) - 15 + 1] = 0x07;
  std::ofstream("teams40/bad/bad.m40", std::ios::binary).write(reinterpret_cast<char*>(older.data()), older.size());
  ASSERT_EQ(CreateUniverse(names, "bad", kHardDiskSource), std::optional<std::string>("2"));
  EXPECT_EQ(UniverseFile("teams40/2/2.m40")->year.get(), 1995 + 4);
  // The source's title is all zeros here; the title in the new file comes from the names passed
  // in.
  EXPECT_EQ(FieldString(UniverseFile("teams40/2/2.m40")->universeTitle), "EMPTY LAND");
}

TEST_F(UniverseAdminTest, NoFreeFolderNumberMakesNothing) {
  fs::create_directory("teams40/1");
  // The argument is the highest number that may be used. Folders 0 and 1 exist, so a limit of 1
  // leaves nothing free and a limit of 2 leaves exactly one.
  EXPECT_EQ(FindNextUniverseFolderName(1), std::nullopt);
  // The folder is made as part of an open save, so its existence is checked only after the commit.
  SaveTransaction save;
  EXPECT_EQ(MakeNextUniverseFolder(1), std::nullopt);
  EXPECT_EQ(MakeNextUniverseFolder(2), std::optional<std::string>("2"));
  EXPECT_TRUE(save.Commit());
  EXPECT_TRUE(fs::is_directory("teams40/2"));
}

TEST_F(UniverseAdminTest, RenameWritesTheSixNamesAndCutsThemToTheirFields) {
  UniverseNameBuffers buffers = LoadedUniverseNames();
  EXPECT_EQ(buffers.names[0], "CLASSIC");
  // The first name has 15 characters and its field holds 14 and a terminator, so the last letter
  // is cut. "ABCD" loses its fourth letter in the same way.
  buffers.names = {"FIFTEEN LETTERS", "ABCD", "EAST", "E", "WEST", "W"};
  ASSERT_TRUE(ApplyUniverseNames(buffers));
  const auto universe = UniverseFile("teams40/0/0.m40");
  EXPECT_EQ(FieldString(universe->universeTitle), "FIFTEEN LETTER");
  EXPECT_EQ(FieldString(universe->universeShortName), "ABC");
  EXPECT_EQ(FieldString(universe->firstLeague.leagueName), "EAST");
  EXPECT_EQ(FieldString(universe->secondLeague.leagueShortName), "W");
  // The loaded universe holds the shortened name too, so memory and file agree.
  EXPECT_EQ(LoadedUniverseNames().names[0], "FIFTEEN LETTER");
}

TEST_F(UniverseAdminTest, TeamAddedTwiceThenOneRemovedAndTheLeaguesRenumberedOnLeaving) {
  // A day in mid-season, so the reset to 0 on closing can be seen.
  CurrentUniverse->currentDay.set(40);
  TeamAdministration session;
  ASSERT_TRUE(session.Open());
  EXPECT_TRUE(fs::exists("teams40/" + session.backupFolder() + "/0.m40"));
  std::optional<SourceUniverseTeams> source = ListSourceUniverseTeams(kStock, kDiscSource);
  ASSERT_TRUE(source);
  EXPECT_EQ(source->displayName, "CLASSIC");
  EXPECT_EQ(source->teams.size(), 28u);
  const size_t before = ListUniverseTeamFiles().size();
  // Adding the same team twice is allowed. Each copy gets its own numeric stem, "0" and then "1",
  // so the second does not overwrite the first.
  ASSERT_TRUE(AddTeamFileToUniverse(*source, "bayport"));
  ASSERT_TRUE(AddTeamFileToUniverse(*source, "bayport"));
  EXPECT_EQ(ListUniverseTeamFiles().size(), before + 2);
  auto first = ReadBytes("teams40/0/0.t40"), second = ReadBytes("teams40/0/1.t40");
  ASSERT_EQ(first.size(), sizeof(TeamRecord));
  ASSERT_EQ(second.size(), first.size());
  // An added file belongs to the universe but to no league yet, so it carries no team code.
  EXPECT_EQ(TeamFile("teams40/0/0.t40")->header.teamCode, kNoTeamCode);
  // The nine bytes from offset 34 hold the file stem, in which the two copies have to differ. They
  // are zeroed in both so that the rest can be compared.
  std::memset(first.data() + 34, 0, 9);
  std::memset(second.data() + 34, 0, 9);
  EXPECT_EQ(first, second);

  // Team number 3 of the first league leaves; 4 closes up at once.
  const std::string next = FieldString(FirstLeague->teamFileStems[4]);
  ASSERT_TRUE(session.Remove(FieldString(FirstLeague->teamFileStems[3])));
  EXPECT_EQ(FieldString(FirstLeague->teamFileStems[3]), next);
  // The division had five teams, at 0 to 4, so its last place is empty now. Division 1 still
  // starts at 10: removing closes up only the team's own division.
  EXPECT_EQ(FirstLeague->teamFileStems[4][0], 0);
  EXPECT_EQ(FieldString(FirstLeague->teamFileStems[10]), "granitec");

  // Copied before Close, which deletes the folder; the name is needed afterwards to check that.
  const std::string backup = session.backupFolder();
  session.Close();
  EXPECT_FALSE(fs::exists("teams40/" + backup));
  EXPECT_EQ(CurrentUniverse->currentDay.get(), 0);
  // One of five teams has left, and the league record and the universe record must give the same
  // new count.
  EXPECT_EQ(FirstLeague->divisionTeamCounts[0], 4);
  EXPECT_EQ(CurrentUniverse->divisionSizes1[0], 4);
  ASSERT_TRUE(CachedTeam(3));
  EXPECT_EQ(FieldString(CachedTeam(3)->header.fileStem), next);
  // Closing rewrites the codes in the team file as well: the header and all players of the former
  // team 4 now carry 3.
  ExpectPlayersCoded(*TeamFile("teams40/0/" + next + ".t40"), 3);
  // The user's team is deselected, since the number he chose may now belong to another team.
  EXPECT_EQ(CurrentSystemRecord->userTeam, kNoTeamCode);
}

TEST_F(UniverseAdminTest, RestoreBringsTheFolderBackByteForByte) {
  TeamAdministration session;
  ASSERT_TRUE(session.Open());
  // Taken after Open, which itself saves the universe, so this is the state that the backup holds.
  const auto opened = FolderBytes("teams40/0");
  // The loaded universe serves as its own source, so "lakeview" is added as a second copy under a
  // new stem.
  std::optional<SourceUniverseTeams> source = ListSourceUniverseTeams("0", kHardDiskSource);
  ASSERT_TRUE(source);
  ASSERT_TRUE(AddTeamFileToUniverse(*source, "lakeview"));
  ASSERT_TRUE(session.Remove("portalde"));
  // Makes sure the edits really reached the disk; otherwise the comparison after Restore would
  // succeed without showing anything.
  ASSERT_NE(FolderBytes("teams40/0"), opened);
  ASSERT_TRUE(session.Restore());
  EXPECT_EQ(FolderBytes("teams40/0"), opened);
  // The loaded league and the cache are restored along with the files.
  EXPECT_EQ(FieldString(FirstLeague->teamFileStems[0]), "portalde");
  EXPECT_TRUE(CachedTeam(0));
  const std::string backup = session.backupFolder();
  session.Close();  // the removal still renumbers the restored leagues
  EXPECT_EQ(FieldString(FirstLeague->teamFileStems[0]), "portalde");
  EXPECT_FALSE(fs::exists("teams40/" + backup));
}

// Set by NoteStop when a save is stopped. It is at namespace scope because the hook is a plain
// function without a captured state. The test clears it before each round.
bool stopped = false;
void NoteStop() { stopped = true; }

// Opening the session and RESTORE, stopped after each of their writes as a kill would stop
// them, or failing on a full disk. After the next start no folder but the universe's is
// left, and its files are byte for byte the folder before the stopped step or the
// folder after it: for opening, the folder as it was; for RESTORE, the folder as the edits
// left it or as it was backed up at opening, never a mix of the two. A RESTORE that fails
// leaves the folder and the backup as they were.
TEST_F(UniverseAdminTest, StoppedOrFailedRestoreLeavesTheFolderWhole) {
  using Folder = std::map<std::string, std::vector<unsigned char>>;
  // Every folder under "teams40" with its files.
  const auto Universes = [] {
    std::map<std::string, Folder> folders;
    for (const auto& entry : fs::directory_iterator("teams40"))
      folders[entry.path().filename().string()] = FolderBytes(entry.path());
    return folders;
  };
  // The universe as it was copied, before any session has touched it; the RESTORE rounds start
  // from here.
  const auto before = Universes();
  // The && stops at the first step that fails, so the result is true only if the team was added
  // and the other one removed.
  const auto edit = [](TeamAdministration& session) {
    std::optional<SourceUniverseTeams> source = ListSourceUniverseTeams("0", kHardDiskSource);
    return source && AddTeamFileToUniverse(*source, "lakeview") && session.Remove("portalde");
  };
  // Filled by a trial run without stops. They are the only two states in which a stopped RESTORE
  // may leave the folder, so they must differ, which is asserted.
  Folder backedUp, beforeRestore;  // the universe folder at opening and after the edits
  {
    TeamAdministration session;
    ASSERT_TRUE(session.Open());
    backedUp = FolderBytes("teams40/0");
    ASSERT_TRUE(edit(session));
    beforeRestore = FolderBytes("teams40/0");
    ASSERT_NE(beforeRestore, backedUp);
    const auto edited = Universes();
    {
      // Every write fails while this object lives. Its block ends before Close, which needs
      // working writes again.
      ScopedWriteFunction full(&FullDiskWrite);
      EXPECT_FALSE(session.Restore());
    }
    // Compares everything under "teams40" and so includes the backup folder, which must survive
    // for another attempt.
    EXPECT_EQ(Universes(), edited);
    session.Close();
  }
  // Taken again after Close, which has renumbered the leagues and removed the backup. The opening
  // rounds start from this folder.
  const auto edited = Universes();
  // The stops that left the folder of the step's start and of its end, by step.
  std::map<bool, std::pair<int, int>> outcomes;
  for (const bool restore : {false, true}) {
    const char* step = restore ? "RESTORE" : "opening";
    // The number of writes is not known beforehand, so the loop has no upper bound. It ends with
    // the first round in which the step finishes before the stop is reached.
    for (int writes = 1;; ++writes) {
      SCOPED_TRACE(::testing::Message() << step << " stopped after write " << writes);
      // Each round rebuilds the whole folder from memory, since the round before has left it in
      // the state after a stop.
      fs::remove_all("teams40");
      fs::create_directory("teams40");
      for (const auto& [name, files] : restore ? before : edited) {
        fs::create_directory("teams40/" + name);
        for (const auto& [file, bytes] : files)
          std::ofstream("teams40/" + name + "/" + file, std::ios::binary)
              .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      }
      // Loaded after the files are written, so that the records in memory match them again.
      ASSERT_TRUE(Load("0"));
      TeamAdministration session;
      stopped = false;
      if (restore) {
        // The preparation runs before the stop is set, so its writes are not counted and the stop
        // falls within RESTORE itself.
        ASSERT_TRUE(session.Open());
        ASSERT_TRUE(edit(session));
      }
      // The folder at the step's start and at its end; opening changes no file of it.
      const Folder& start = restore ? beforeRestore : edited.at("0");
      // For opening, both states are the same folder, since it may change no file of the universe.
      const Folder& end = restore ? backedUp : start;
      {
        // The stop is lifted at the end of this block, so the recovery that follows can write
        // undisturbed.
        ScopedSaveStop kill({writes, &NoteStop});
        if (restore) session.Restore();
        else session.Open();
      }
      // The step ran to its end. The folder must now be the final state and not merely one of the
      // two.
      if (!stopped) {
        EXPECT_EQ(FolderBytes("teams40/0"), end);
        break;
      }
      // Stands for the next start of the program: it completes or undoes the interrupted save and
      // clears away leftover folders.
      RecoverWorkingFolder();
      const auto after = Universes();
      // Only "0" may remain: a leftover backup would otherwise show up as a second folder.
      ASSERT_EQ(after.size(), 1u);
      ASSERT_TRUE(after.count("0"));
      const Folder& folder = after.at("0");
      // Equality with one complete state rules out a mix of old and new files. The start is
      // compared first, so opening, where both states are equal, counts every stop as the start.
      EXPECT_TRUE(folder == start || folder == end);
      (folder == start ? outcomes[restore].first : outcomes[restore].second) += 1;
      EXPECT_TRUE(Load("0"));
    }
  }
  // Opening: the save of the universe and its franchise block (two new files, the
  // record, two renames, the record's removal), the backup folder's three steps. RESTORE,
  // one save: a new file for each of the backup's 30 files (the folder stays as the edits
  // left it), then the commit record, the 30 renames, the deletion of the added team's
  // file and the record's removal (the backup's files are in place from the record on).
  EXPECT_EQ(outcomes[false], std::make_pair(9, 0));
  ASSERT_EQ(backedUp.size(), 30u);
  // The 30 new files come before the commit record, so a stop there keeps the edited folder. From
  // the record on, recovery completes the restore: 1 record + 30 renames + 1 deletion + 1 removal
  // = 33. A change in the number or order of the writes changes these counts.
  EXPECT_EQ(outcomes[true], std::make_pair(30, 33));
}

TEST_F(UniverseAdminTest, BackupFolderAvoidsNamesInUse) {
  fs::create_directory("teams40/xxxxxxxx");
  // The file marks the folder as somebody else's. Closing deletes the session's backup and must
  // leave this one alone.
  std::ofstream("teams40/xxxxxxxx/keep") << "x";
  TeamAdministration session;
  ASSERT_TRUE(session.Open());
  EXPECT_NE(session.backupFolder(), "xxxxxxxx");
  session.Close();
  EXPECT_TRUE(fs::exists("teams40/xxxxxxxx/keep"));
}

TEST_F(UniverseAdminTest, OneTeamInTwoDivisionsBecomesASecondFile) {
  std::optional<Alignment> alignment = ReadAlignment(AlignmentLayout::kThreeDivisions);
  ASSERT_TRUE(alignment);
  // The first league: division 1 in slots 0..3, division 2 in 8..12, division 0 in 16..20.
  EXPECT_EQ(alignment->slots[3].stemIndex, 8);
  EXPECT_EQ(alignment->slots[4].stemIndex, 255);
  EXPECT_EQ(alignment->slots[16].stemIndex, 0);
  // Dropped on slot 7, the team moves up to slot 4 so that the group has no gap. Its old place in
  // slot 16 is kept, which puts it in two divisions.
  PlaceTeam(*alignment, 7, 0);  // portalde also in division 1: closes up to slot 4
  EXPECT_EQ(alignment->slots[4].stemIndex, 0);
  EXPECT_TRUE(alignment->edited);
  SaveAlignment(*alignment);

  // Slot order meets division 1 first: the original plays as team 14, its copy under
  // the next free stem as team 0, with the universe's short name as its origin.
  EXPECT_EQ(FindFreeTeamFileStem(*CurrentUniverse), "1");
  const auto universe = UniverseFile("teams40/0/0.m40");
  const LeagueRecord& first = universe->firstLeague;
  // Each division has ten team numbers. Division 1 starts at 10, and the fifth place in it gives
  // 10 + 4 = 14.
  EXPECT_EQ(FieldString(first.teamFileStems[14]), "portalde");
  EXPECT_EQ(FieldString(first.teamFileStems[0]), "0");
  EXPECT_EQ(FieldString(first.teamNames[14]), FieldString(first.teamNames[0]));
  EXPECT_EQ(FieldString(first.teamLeagueShortNames[0]), "CLS");
  EXPECT_EQ(FieldString(first.teamLeagueShortNames[14]), FieldString(TeamFile("teams40/0/portalde.t40")->header.leagueShortName));
  // Division 1 has grown from four to five, and division 0 still counts five because the copy
  // fills the original's place.
  EXPECT_EQ(std::vector<int>(first.divisionTeamCounts, first.divisionTeamCounts + 3), (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(std::vector<int>(universe->divisionSizes1, universe->divisionSizes1 + 3), (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(universe->leagueCount, 2);
  ExpectPlayersCoded(*TeamFile("teams40/0/0.t40"), 0);
  ExpectPlayersCoded(*TeamFile("teams40/0/portalde.t40"), 14);
  // Second-league codes add 0x20 to the team number; 24 is the fifth place of division 2, 20 + 4.
  ExpectPlayersCoded(*TeamFile("teams40/0/crystalc.t40"), 0x20 + 24);
  EXPECT_EQ(TeamFile("teams40/0/portalde.t40")->header.divisionIndex, 1);
  ASSERT_TRUE(CachedTeam(0));
  EXPECT_EQ(FieldString(CachedTeam(0)->header.fileStem), "0");
}

TEST_F(UniverseAdminTest, EmptiedWesternAndCentralDivisionsConvertToOneDivisionAndBack) {
  std::optional<Alignment> alignment = ReadAlignment(AlignmentLayout::kThreeDivisions);
  ASSERT_TRUE(alignment);
  // Refused while the other two divisions still have teams, since a single division would have no
  // place for them.
  EXPECT_FALSE(CanConvertLeagueStructure(*alignment, 1));
  // Groups 0 and 8 are divisions 1 and 2 of the first league, and 24 and 32 those of the second.
  // Emptying the first slot eight times clears a full group, because the next team moves into it;
  // on an empty slot it does nothing.
  for (int group : {0, 8, 24, 32})
    for (int k = 0; k < 8; ++k) EmptySlot(*alignment, group);  // the group closes up each time
  EXPECT_EQ(alignment->slots[16].stemIndex, 0);  // division 0 keeps its teams
  ASSERT_TRUE(CanConvertLeagueStructure(*alignment, 1));
  SaveAlignment(*alignment);
  EXPECT_EQ(IsSingleDivisionUniverse(*CurrentUniverse), 1);
  EXPECT_EQ(FieldString(FirstLeague->teamFileStems[0]), "portalde");
  EXPECT_EQ(CurrentUniverse->divisionSizes1[0], 5);

  std::optional<Alignment> single = ReadAlignment(AlignmentLayout::kSingleDivision);
  ASSERT_TRUE(single);
  EXPECT_EQ(single->slots[4].stemIndex, 4);
  // The five teams of division 0 take slots 0 to 4 in the single layout, so slot 5 is the first
  // empty one.
  EXPECT_EQ(single->slots[5].stemIndex, 255);
  EXPECT_TRUE(CanConvertLeagueStructure(*single, 3));
  // Three more teams, each dropped on slot 9 and closed up, make 5 + 3 = 8. That is as many as one
  // division of the three-division layout can hold.
  for (int team : {5, 6, 7}) PlaceTeam(*single, 9, team);
  EXPECT_TRUE(CanConvertLeagueStructure(*single, 3));  // exactly eight are accepted
  PlaceTeam(*single, 9, 8);
  EXPECT_FALSE(CanConvertLeagueStructure(*single, 3));  // nine teams in the first league
}

TEST_F(UniverseAdminTest, RenumberingKeepsAllTenTeamsOfASingleDivisionLeague) {
  std::optional<Alignment> alignment = ReadAlignment(AlignmentLayout::kThreeDivisions);
  ASSERT_TRUE(alignment);
  for (int group : {0, 8, 24, 32})
    for (int k = 0; k < 8; ++k) EmptySlot(*alignment, group);
  SaveAlignment(*alignment);
  std::optional<Alignment> single = ReadAlignment(AlignmentLayout::kSingleDivision);
  ASSERT_TRUE(single);
  // Fills the first league to ten teams, two more than the eight slots of a division in the
  // three-division layout.
  for (int team : {5, 6, 7, 8, 9}) PlaceTeam(*single, 9, team);
  SaveAlignment(*single);
  ASSERT_EQ(FirstLeague->divisionTeamCounts[0], 10);

  TeamAdministration session;
  ASSERT_TRUE(session.Open());
  // Removes a team from the middle, so the teams behind it have to move up and be renumbered on
  // closing.
  ASSERT_TRUE(session.Remove(FieldString(FirstLeague->teamFileStems[2])));
  session.Close();
  EXPECT_EQ(FirstLeague->divisionTeamCounts[0], 9);
  // The codes must run from 0 to 8 without a gap. If closing used the layout with eight slots to a
  // division, the ninth team would have no place.
  for (int t = 0; t < 9; ++t) {
    ASSERT_TRUE(CachedTeam(t)) << t;
    EXPECT_EQ(CachedTeam(t)->header.teamCode, t);
  }
}

TEST_F(UniverseAdminTest, ADivisionBeyondItsSlotsIsRefusedWithANotice) {
  // Puts all teams in these slots into division 0, in memory only. That is more than its eight
  // slots can take.
  for (int slot = 0; slot < 30; ++slot)
    if (TeamRecord* team = CachedTeam(slot)) team->header.divisionIndex = 0;
  EXPECT_FALSE(ReadAlignment(AlignmentLayout::kThreeDivisions));
  // Exactly one notice: the reading stops at the refusal and does not report each surplus team.
  EXPECT_EQ(ui_.calls.size(), 1u);
  EXPECT_TRUE(ReadAlignment(AlignmentLayout::kSingleDivision) == std::nullopt);
}

TEST_F(UniverseAdminTest, ErasingTheLoadedUniverseOrFromTheDiscIsRefused) {
  for (const char* name : {"other", "mixed"}) {
    fs::create_directories(std::string("teams40/") + name);
    std::ofstream(std::string("teams40/") + name + "/" + name + ".m40") << "x";
  }
  // Makes "mixed" the loaded universe without loading it. The capitals differ from the folder on
  // disk and from the name asked for below, so the refusal must ignore case.
  std::snprintf(CurrentUniverse->universeFolder, sizeof CurrentUniverse->universeFolder, "Mixed");
  struct Case {
    uint8_t source;
    const char* folder;
    int answer;
    EraseOutcome outcome;
    const char* gone;  // the folder erased, if any
  };
  // The case that erases comes last, because the ones before it check that "other" still exists.
  // The refused cases answer yes, so the refusal cannot come from the answer. "../0" would lead
  // out of the listed folders.
  for (const Case& c : {Case{kDiscSource, "other", kYesAnswer, EraseOutcome::kRefused, nullptr},
                        Case{kHardDiskSource, "MIXED", kYesAnswer, EraseOutcome::kRefused, nullptr},
                        Case{kHardDiskSource, "../0", kYesAnswer, EraseOutcome::kRefused, nullptr},
                        Case{kHardDiskSource, "OTHER", kNoAnswer, EraseOutcome::kKept, nullptr},
                        Case{kHardDiskSource, "OTHER", kYesAnswer, EraseOutcome::kErased, "other"}}) {
    ui_.yesNoAnswers = {c.answer};
    uint32_t code = 0;
    EXPECT_EQ(EraseListedUniverse(c.source, c.folder, code), c.outcome) << c.folder;
    // The folder may be missing only after the case that erases it.
    EXPECT_EQ(fs::exists("teams40/other"), c.gone == nullptr) << c.folder;
    EXPECT_TRUE(fs::exists("teams40/mixed/mixed.m40"));
    EXPECT_TRUE(fs::exists("teams40/0/0.m40"));
  }
  // The calls are not cleared between the cases, so the notices of both refusals can be found
  // here.
  EXPECT_TRUE(Noticed("YOU CANNOT ERASE FROM"));
  EXPECT_TRUE(Noticed("You can't erase the universe you"));
}

TEST_F(UniverseAdminTest, ListsFoldersByTheirOwnNames) {
  fs::create_directory("teams40/old");
  std::vector<unsigned char> older(kOlderUniverseRecordSize, 0);
  // The folder name stored in the file differs from the real one, and the list has to give the
  // real one, "old". Its nine letters fill the older form's field without a terminator.
  std::memcpy(older.data(), "elsewhere", 9);
  // The title follows directly after the 9-byte folder name in the older form.
  std::memcpy(older.data() + 9, "OLD TIMES", 9);
  std::ofstream("teams40/old/old.m40", std::ios::binary).write(reinterpret_cast<char*>(older.data()), older.size());
  // Neither this folder nor the next has a universe file, so both are left out of the list.
  fs::create_directory("teams40/empty");
  fs::create_directory("teams40/with.dot");
  const std::vector<ListedUniverse> list = ListUniverses(kHardDiskSource);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].folder, "0");
  EXPECT_EQ(list[0].displayName, "CLASSIC");
  EXPECT_EQ(list[1].folder, "old");
  EXPECT_EQ(list[1].displayName, "OLD TIMES");
  // The disc is listed separately and holds only the stock universe; the folders made above must
  // not appear there.
  EXPECT_EQ(ListUniverses(kDiscSource).size(), 1u);
}

}  // namespace
}  // namespace vexo::testing
