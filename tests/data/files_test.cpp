// The universe, system record and team cache together on disk.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "data/temp_folder.h"
#include "data/universe_fixture.h"
#include "main/data/draft_hooks.h"
#include "main/data/file_reports.h"
#include "main/base/record_file.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "support/files.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::BytesOf;
using testing::FullDiskWrite;
using testing::PutBytes;
using testing::ReadBytes;
using testing::TempWorkingFolder;
using testing::TinyUniverse;

// The franchise block LoadUniverse makes when there is no franchise file.
std::vector<uint8_t> EmptyFranchiseBytes() {
  // make_unique value-initialises the block, so what the two clearing calls leave alone starts
  // from zero and the whole block can be compared byte for byte.
  auto franchise = std::make_unique<FranchiseBlock>();
  ClearTradeOffers(*franchise);
  ClearFreeAgentPool(*franchise);
  return BytesOf(*franchise);
}

// Members are destroyed after TearDown and in reverse order, so the temporary folder is still
// there while the shared cache and records are being released.
class FilesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    FreeTeamCache();
    FreeUniverse();
    WriteSystemRecord();  // frees it; the folder is thrown away
  }

  // The system record must come first, because its currentUniverse field names the universe to
  // load, and the teams come last. A failed ASSERT here leaves only this helper, not the calling
  // test.
  void LoadAll() {
    ASSERT_TRUE(ReadSystemRecord());
    ASSERT_TRUE(LoadUniverse());
    LoadTeamCache();
  }

  TempWorkingFolder folder_;
  TinyUniverse tiny_;
};

TEST_F(FilesTest, ChangedTeamAndUniverseSaveAndReloadByteForByte) {
  tiny_.Write();
  LoadAll();
  for (std::size_t i = 0; i < tiny_.teams.size(); ++i) {
    ASSERT_NE(CachedTeam(TinyUniverse::kTeams[i].slot), nullptr);
    EXPECT_EQ(BytesOf(*CachedTeam(TinyUniverse::kTeams[i].slot)), BytesOf(*tiny_.teams[i]));
  }
  EXPECT_EQ(CachedTeam(3), nullptr);
  EXPECT_EQ(FirstLeague, &CurrentUniverse->firstLeague);

  // The edit is made on a copy and reaches the cache only through StoreTeamInCache. The same two
  // values and day 45 are later put into tiny_, which then serves as the expected content of the
  // files.
  auto cubs = std::make_unique<TeamRecord>();
  ASSERT_EQ(CopyTeamFromCache(2, *cubs), 1);
  cubs->header.homeWins = 77;
  cubs->blocks[kSeasonBlock].players[5].age = 33;
  ASSERT_TRUE(StoreTeamInCache(*cubs));
  TeamCache.changed = true;
  CurrentUniverse->currentDay.set(45);

  RecordingUiServices ui;
  {
    ScopedUiServices installed(ui);
    EXPECT_EQ(SaveTeamCache(), TeamCacheSave::kSaved);
  }
  ASSERT_EQ(ui.calls.size(), 3u);
  EXPECT_EQ(ui.calls[0].value, kBusyCursor);
  EXPECT_EQ(ui.calls[1].lines[0], "Please Wait");
  EXPECT_EQ(ui.calls[1].lines[1], "Saving Teams");
  EXPECT_EQ(ui.calls[1].value, 0);
  EXPECT_EQ(ui.calls[2].value, kArrowCursor);
  // Dropping the cached teams, and the universe with its save, before the second LoadAll forces
  // that load to take its data from disk.
  FreeTeamCache();
  ASSERT_TRUE(SaveUniverse());
  // SaveUniverse releases the universe on success, so CurrentUniverse must not be used after it
  // until another load.
  EXPECT_EQ(CurrentUniverse, nullptr);
  ASSERT_TRUE(WriteSystemRecord());

  tiny_.teams[2]->header.homeWins = 77;
  tiny_.teams[2]->blocks[kSeasonBlock].players[5].age = 33;
  tiny_.universe->currentDay.set(45);
  std::string folder = TinyUniverse::kFolder;
  for (std::size_t i = 0; i < tiny_.teams.size(); ++i)
    EXPECT_EQ(ReadBytes(folder + TinyUniverse::kTeams[i].stem + ".T40"), BytesOf(*tiny_.teams[i]));
  EXPECT_EQ(ReadBytes(folder + "TINY.M40"), BytesOf(*tiny_.universe));
  EXPECT_EQ(ReadBytes(folder + "tiny.c40"), EmptyFranchiseBytes());
  EXPECT_EQ(ReadBytes("system.40"), BytesOf(*tiny_.system));
  // The exact count would expose a leftover temporary file or the same file under a second
  // spelling.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 7);

  LoadAll();
  EXPECT_EQ(BytesOf(*CachedTeam(2)), BytesOf(*tiny_.teams[2]));
  EXPECT_EQ(BytesOf(*CurrentUniverse), BytesOf(*tiny_.universe));
  EXPECT_EQ(BytesOf(*CurrentFranchise), EmptyFranchiseBytes());
}

TEST_F(FilesTest, OlderFormsAreWidenedAndWrittenBackCurrent) {
  tiny_.Write();
  std::vector<uint8_t> system = BytesOf(*tiny_.system);
  // Removing bytes 9 to 14 makes each record six bytes shorter, which is the older layout; the
  // size checks below tie that to the constants.
  system.erase(system.begin() + 9, system.begin() + 15);
  PutBytes("system.40", system.data(), system.size());
  std::vector<uint8_t> universe = BytesOf(*tiny_.universe);
  universe.erase(universe.begin() + 9, universe.begin() + 15);
  PutBytes("TEAMS40/TINY/TINY.M40", universe.data(), universe.size());
  ASSERT_EQ(system.size(), kOlderSystemRecordSize);
  ASSERT_EQ(universe.size(), kOlderUniverseRecordSize);

  LoadAll();
  ASSERT_TRUE(SaveUniverse());
  ASSERT_TRUE(WriteSystemRecord());

  // Bytes 9..14 are not taken from the file: they start as zero.
  std::fill_n(reinterpret_cast<uint8_t*>(tiny_.system.get()) + 9, 6, 0);
  std::fill_n(reinterpret_cast<uint8_t*>(tiny_.universe.get()) + 9, 6, 0);
  EXPECT_EQ(ReadBytes("system.40"), BytesOf(*tiny_.system));
  EXPECT_EQ(ReadBytes("TEAMS40/TINY/TINY.M40"), BytesOf(*tiny_.universe));
}

TEST_F(FilesTest, AnyOtherSizeIsAFileThatCannotBeOpened) {
  tiny_.Write();
  // The list steps around 136 and 142, the older and current sizes, which differ by the same six
  // bytes.
  for (std::size_t size : {0, 135, 137, 141, 143}) {
    // Capping the count keeps PutBytes from reading past the record; for 143 the missing last byte
    // is appended afterwards.
    PutBytes("system.40", tiny_.system.get(), std::min(size, sizeof(SystemRecord)));
    if (size > sizeof(SystemRecord)) std::ofstream("system.40", std::ios::app) << 'x';
    EXPECT_FALSE(ReadSystemRecord()) << size;
    // A refused read leaves a cleared record in place rather than a null pointer or half-filled
    // fields.
    EXPECT_EQ(BytesOf(*CurrentSystemRecord), BytesOf(SystemRecord{})) << size;
  }
  testing::PutRecord("system.40", *tiny_.system);
  ASSERT_TRUE(ReadSystemRecord());
  // Neighbours of 58514 and 58520, the two accepted sizes. None exceeds the record, so no byte
  // beyond it is read.
  for (std::size_t size : {58513, 58515, 58519}) {
    PutBytes("TEAMS40/TINY/TINY.M40", tiny_.universe.get(), size);
    EXPECT_FALSE(LoadUniverse()) << size;
  }
}

TEST_F(FilesTest, UnreadableUniverseIsNeverOverwritten) {
  tiny_.Write();
  PutBytes("TEAMS40/TINY/TINY.M40", tiny_.universe.get(), 1000);
  ASSERT_TRUE(ReadSystemRecord());
  EXPECT_FALSE(LoadUniverse());
  // With no universe loaded the save must refuse: going ahead would replace the 1000 bytes and
  // create a franchise file beside them.
  EXPECT_FALSE(SaveUniverse());
  EXPECT_EQ(ReadBytes("TEAMS40/TINY/TINY.M40").size(), 1000u);
  EXPECT_FALSE(fs::exists("TEAMS40/TINY/tiny.c40"));
}

TEST_F(FilesTest, FranchiseIsKeptAsReadWhenItNamesTrades) {
  tiny_.Write();
  auto franchise = testing::SeededRecord<FranchiseBlock>(7);
  testing::PutRecord("TEAMS40/TINY/TINY.C40", *franchise);
  LoadAll();
  EXPECT_EQ(BytesOf(*CurrentFranchise), BytesOf(*franchise));
  ASSERT_TRUE(SaveUniverse());
  EXPECT_EQ(ReadBytes("TEAMS40/TINY/TINY.C40"), BytesOf(*franchise));
}

// Each damage is refused with one notice naming the file, and the damaged file is
// never written over; a franchise file only a general-manager universe needs.
TEST_F(FilesTest, DamagedUniverseOrFranchiseIsToldOnceAndNeverWrittenOver) {
  // loads and toldFile are independent: a cut franchise without the challenge is told and still
  // loads.
  struct Case {
    const char* name;
    const char* folderField;
    int franchiseSize;  // -1: no franchise file
    uint8_t generalManager;
    bool loads;
    const char* toldFile;  // nullptr: nothing told
  };
  const Case cases[] = {
      {"folder field names another folder", "OTHER", -1, 0, false, "TEAMS40\\TINY\\TINY.M40"},
      {"folder field in other letter case", "tInY", -1, 0, true, nullptr},
      {"cut franchise, no challenge", "TINY", 1000, 0, true, "TEAMS40\\TINY\\TINY.C40"},
      {"cut franchise, challenge", "TINY", 1000, 1, false, "TEAMS40\\TINY\\TINY.C40"},
      {"no franchise, challenge", "TINY", -1, 1, true, nullptr},
  };
  auto franchise = testing::SeededRecord<FranchiseBlock>(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reports are remembered by file across cases. Without forgetting, the second cut-franchise
    // case would stay silent, as the one before it named the same TINY.C40.
    ForgetReportedFiles();
    fs::remove_all("TEAMS40");
    testing::SetField(tiny_.universe->universeFolder, c.folderField);
    tiny_.universe->generalManagerMode = c.generalManager;
    tiny_.Write();
    if (c.franchiseSize >= 0) PutBytes("TEAMS40/TINY/TINY.C40", franchise.get(), c.franchiseSize);
    const std::vector<uint8_t> universeBefore = ReadBytes("TEAMS40/TINY/TINY.M40");
    RecordingUiServices ui;
    ScopedUiServices installed(ui);
    ASSERT_TRUE(ReadSystemRecord());
    EXPECT_EQ(LoadUniverse(), c.loads);
    LoadUniverse();  // told once only
    SaveUniverse();
    // A universe that loads may be rewritten by the save, so its bytes are compared only after a
    // refusal.
    if (!c.loads) {
      EXPECT_EQ(ReadBytes("TEAMS40/TINY/TINY.M40"), universeBefore);
    }
    // Holds even where the universe loaded and was saved: the cut franchise stays at 1000 bytes
    // instead of being replaced by an empty block.
    if (c.franchiseSize >= 0) {
      EXPECT_EQ(fs::file_size("TEAMS40/TINY/TINY.C40"), static_cast<uintmax_t>(c.franchiseSize));
    }
    ASSERT_EQ(ui.calls.size(), c.toldFile ? 1u : 0u);
    if (c.toldFile) {
      EXPECT_EQ(ui.calls[0].lines[0], std::string("CANNOT USE ") + c.toldFile);
    }
  }
}

// A save that the start could not finish is told before the fonts are there, once they
// are: the file, why, and that the save waits.
TEST(FileReportsTest, ASaveThatCannotBeFinishedIsToldWithTheFileAndWhy) {
  ForgetReportedFiles();
  RecordingUiServices ui;
  ScopedUiServices installed(ui);
  HoldFileReports();
  ReportUnfinishedSave({"teams40/classic/allstar1.t40", EISDIR});
  EXPECT_TRUE(ui.calls.empty());
  ReleaseFileReports();
  ASSERT_EQ(ui.calls.size(), 1u);
  // The path keeps its forward slashes and is only put in capitals; the second line is the
  // system's text for EISDIR, in capitals too.
  EXPECT_EQ(ui.calls[0].lines[0], "CANNOT FINISH SAVING TEAMS40/CLASSIC/ALLSTAR1.T40");
  EXPECT_EQ(ui.calls[0].lines[1], "IS A DIRECTORY");
  EXPECT_EQ(ui.calls[0].lines[2], "THE SAVE WAITS FOR THE NEXT START.");
  ForgetReportedFiles();
}

int draftSteps = 0;
void CountDraftStep() { ++draftSteps; }

TEST_F(FilesTest, DraftDefaultsFollowEveryLoadButDuringADraft) {
  tiny_.Write();
  draftSteps = 0;
  {
    ScopedDraftDefaultsStep counting(&CountDraftStep);
    ASSERT_TRUE(ReadSystemRecord());
    LoadUniverse();
    // The first load counts one step; with this code set the second adds none, which leaves 1.
    CurrentSystemRecord->handOverCode = kHandOverDraft;
    LoadUniverse();
  }
  EXPECT_EQ(draftSteps, 1);
}

TEST_F(FilesTest, FailedWritesKeepTheOldFilesAndReportFailure) {
  tiny_.Write();
  LoadAll();
  TeamCache.changed = true;
  CurrentUniverse->currentDay.set(99);
  TeamCacheSave teams;
  bool universe;
  {
    // The replacement ends with the block, so both results are kept and checked once ordinary
    // writing is back, which TearDown also uses.
    ScopedWriteFunction failing(&FullDiskWrite);
    teams = SaveTeamCache();
    universe = SaveUniverse();
  }
  EXPECT_EQ(teams, TeamCacheSave::kFailed);
  EXPECT_FALSE(universe);
  EXPECT_EQ(ReadBytes("TEAMS40/TINY/TINY.M40"), BytesOf(*tiny_.universe));
  EXPECT_EQ(ReadBytes("TEAMS40/TINY/ALES.T40"), BytesOf(*tiny_.teams[0]));
  EXPECT_FALSE(fs::exists("TEAMS40/TINY/tiny.c40"));
}

TEST_F(FilesTest, UnfitNamesAreRefusedAndNothingIsWritten) {
  tiny_.Write();
  // A path out of the folder, an empty name, nine letters, a space, and the name of the folder
  // that holds the universes.
  for (const char* name : {"../tiny", "", "tinytinyx", "ti ny", "TEAMS40"}) {
    testing::SetField(tiny_.system->currentUniverse, name);
    testing::PutRecord("system.40", *tiny_.system);
    ASSERT_TRUE(ReadSystemRecord());
    EXPECT_FALSE(LoadUniverse()) << name;
    EXPECT_FALSE(SaveUniverse()) << name;
  }
  // The same refusal is wanted where the name comes from the record, from a copy's target, from a
  // rename's first argument, and with a trailing slash.
  auto universe = testing::SeededRecord<UniverseRecord>(3);
  testing::SetField(universe->universeFolder, "a\\..\\b");
  EXPECT_FALSE(WriteUniverseRecord(*universe));
  EXPECT_FALSE(CopyUniverseOnDisk("tiny", "../x"));
  EXPECT_FALSE(RenameUniverseFile("../x", "tiny"));
  EXPECT_FALSE(UniverseFolderExists("tiny/"));
  // Nine entries: TEAMS40, TINY, system.40 and the six files Write puts in TINY.
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator("."), fs::recursive_directory_iterator()), 9);
}

TEST_F(FilesTest, UniverseFolderIsFoundInAnyLetterCase) {
  tiny_.Write();
  EXPECT_TRUE(UniverseFolderExists("tiny"));
  EXPECT_TRUE(UniverseFolderExists("Tiny"));
  EXPECT_FALSE(UniverseFolderExists("tin"));
}

TEST_F(FilesTest, UniversesCopyFileByFileAndTheirFileIsRenamed) {
  tiny_.Write();
  // Two decoys: a subfolder, which the copy passes over, and a folder whose name merely starts
  // like teams40.
  fs::create_directories("TEAMS40/TINY/SUBDIR");
  fs::create_directory("teams40x");
  fs::create_directories("TEAMS40/copy");
  ASSERT_TRUE(CopyUniverseOnDisk("Tiny", "COPY"));
  EXPECT_EQ(ReadBytes("TEAMS40/copy/cubs.t40"), BytesOf(*tiny_.teams[2]));
  EXPECT_FALSE(fs::exists("TEAMS40/copy/subdir"));
  // The first argument is the file's present name and the second both its folder and its new name.
  // A repeat fails because tiny.m40 is gone.
  ASSERT_TRUE(RenameUniverseFile("TINY", "copy"));
  EXPECT_EQ(ReadBytes("TEAMS40/copy/copy.m40"), BytesOf(*tiny_.universe));
  EXPECT_FALSE(fs::exists("TEAMS40/copy/tiny.m40"));
  EXPECT_FALSE(RenameUniverseFile("TINY", "copy"));
  EXPECT_FALSE(CopyUniverseOnDisk("tiny", "nowhere"));
}

TEST_F(FilesTest, StockUniverseCopiesFromTheDataRoot) {
  fs::create_directories("disc/PORT40");
  testing::PutBytes("disc/PORT40/PORTRAIT.40", "p", 1);
  fs::create_directories("disc/V4/TEAMS40/STOCK");
  testing::PutRecord("disc/V4/TEAMS40/STOCK/STOCK.M40", *tiny_.universe);
  ::setenv("VEXO4_DATA_ROOT", (fs::current_path() / "disc").c_str(), 1);
  fs::create_directories("teams40/mine");
  // Until the variable is unset no assertion can leave the test early, so the data root cannot
  // leak into later tests.
  bool copied = CopyUniverseFromDisc("stock", "Mine");
  // The working folder has no stock folder under teams40, so the universe can only come from the
  // disc root.
  testing::SetField(tiny_.system->currentUniverse, "Stock");
  testing::PutRecord("system.40", *tiny_.system);
  ReadSystemRecord();
  bool loaded = LoadUniverseFromDisc();
  ::unsetenv("VEXO4_DATA_ROOT");
  EXPECT_TRUE(copied);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(ReadBytes("teams40/mine/stock.m40"), BytesOf(*tiny_.universe));
  EXPECT_EQ(BytesOf(*CurrentUniverse), BytesOf(*tiny_.universe));
}

}  // namespace
}  // namespace vexo
