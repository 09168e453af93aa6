// A working folder part way through a season, damaged one file at a time, played on
// with vexosim: the program never hangs and never trips the sanitizers, changes nothing
// outside the folder, leaves every other file of the folder whole, and names a file it
// refuses.
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "data/universe_fixture.h"
#include "main/data/franchise.h"
#include "main/data/league.h"
#include "main/data/system.h"
#include "main/data/team.h"
#include "main/sim/game_record.h"
#include "support/files.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

enum class Damage { kCut, kExtended, kRandom, kAllOnes, kLinkOutside, kFifo, kFolder, kReadOnly };

const char* DamageName(Damage d) {
  switch (d) {
    case Damage::kCut: return "cut";
    case Damage::kExtended: return "extended";
    case Damage::kRandom: return "random";
    case Damage::kAllOnes: return "all 0xFF";
    case Damage::kLinkOutside: return "link outside";
    case Damage::kFifo: return "FIFO";
    case Damage::kFolder: return "folder";
    case Damage::kReadOnly: return "read-only";
  }
  return "?";
}

// Each damage gets its own bit, so one number can hold a set of them. A cut is 1, an extra byte 2,
// a FIFO 32 and a folder 64, which makes kUnreadable 99; kGarbled is 4 + 8 = 12. The order of the
// enum therefore matters only within one build.
constexpr unsigned Bit(Damage d) { return 1u << static_cast<int>(d); }
constexpr unsigned kUnreadable = Bit(Damage::kCut) | Bit(Damage::kExtended) | Bit(Damage::kFifo) | Bit(Damage::kFolder);
constexpr unsigned kGarbled = Bit(Damage::kRandom) | Bit(Damage::kAllOnes);

// A mask of 0 asks for no refusal, but the other checks still hold: no hang, no sanitizer report
// and no harm to other files.
struct FileKind {
  const char* path;  // in the working folder
  const char* verb;  // what reads it
  unsigned refused;  // the damages after which the file is refused and named
};

constexpr const char* kSeason = "season --to-day 7 --seed 1";  // one day on

// Every file kind that the verbs read or write. Any franchise block of the right size
// is taken; a stored schedule is read in whole entries; there is nothing to take over
// from a "game.40" that is no file.
const FileKind kKinds[] = {
    {"system.40", kSeason, kUnreadable | kGarbled},
    {"teams40/classic/classic.m40", kSeason, kUnreadable | kGarbled},
    {"teams40/classic/classic.c40", kSeason, kUnreadable},
    {"teams40/classic/bayport.t40", kSeason, kUnreadable | kGarbled},
    {"game.40", kSeason, Bit(Damage::kCut) | Bit(Damage::kExtended) | kGarbled},
    {"teams40/classic/special.b40", kSeason, 0},
    {"extras40/2a.sch", "new-season --type 0 --seed 1", Bit(Damage::kFifo) | Bit(Damage::kFolder) | kGarbled},
};

// Sizes a whole record file of the folder may have.
bool WholeSize(const fs::path& path, uintmax_t size) {
  // Game files may hold any whole number of records, and an empty one passes too. Names that match
  // no rule count as whole whatever their size.
  const std::string ext = path.extension().string();
  if (ext == ".m40") return size == sizeof(UniverseRecord);
  if (ext == ".c40") return size == sizeof(FranchiseBlock);
  if (ext == ".t40") return size == sizeof(TeamRecord);
  if (path.filename() == "system.40") return size == sizeof(SystemRecord);
  if (path.filename() == "game.40" || ext == ".b40") return size % sizeof(GameRecord) == 0;
  return true;
}

// VEXO_BUILD_DIR must be set, since a string cannot be made from a null pointer.
std::string Program() { return std::string(std::getenv("VEXO_BUILD_DIR")) + "/tools/vexosim/vexosim"; }

// Runs vexosim in the working folder under a time-out; the shell's status.
int RunVexosim(const std::string& arguments, bool unprivileged) {
  std::string command = "timeout -s KILL 60 ";
  // Root ignores permission bits, so a read-only folder would not bind it. The shell opens out.txt
  // and err.txt before setpriv gives up root, so they can be made even where the child may not
  // write.
  if (unprivileged && ::geteuid() == 0) command += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  command += Program() + " " + arguments + " > out.txt 2> err.txt";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Capitals(std::string text) {
  // The parameter is an unsigned char because toupper is undefined for negative values other than
  // EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Every regular file under the folder with its bytes.
std::map<std::string, std::vector<uint8_t>> Snapshot(const fs::path& folder) {
  // Links are left out although is_regular_file follows them, so that the bytes of a target are
  // not taken for the folder's own. FIFOs are left out as well, since reading one would wait. The
  // relative names let two snapshots be compared directly.
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && !entry.is_symlink())
      files[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
  return files;
}

// Making a season takes several program runs, so it is made once for the suite and copied for each
// case. Damage is done to the copy in base_ and never to the pristine folder.
class DamagedFolderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The new folder becomes the working folder, so the runs below leave their files in it. They
    // depend on one another, and the chain stops at the first that fails; SetUp then reports it.
    pristine_ = new TempWorkingFolder;
    const fs::path root = fs::path(std::getenv("VEXO_BUILD_DIR")) / "dataroot";
    ::setenv("VEXO4_DATA_ROOT", root.c_str(), 1);
    // Part of a season with its archive, and an exhibition game handed over.
    ready_ = RunVexosim("setup classic", false) == 0 &&
             RunVexosim("new-season --type 3 --games 162 --seed 3", false) == 0 &&
             RunVexosim("season --to-day 6 --seed 4", false) == 0 && RunVexosim("game 1 0 --seed 5", false) == 0;
    // The output files of these runs must not be copied into each case's folder.
    fs::remove("out.txt");
    fs::remove("err.txt");
    // The archive holds postseason games only; give it one record so that it exists.
    if (!fs::exists("teams40/classic/special.b40"))
      PutBytes("teams40/classic/special.b40", ReadBytes("game.40").data(), sizeof(GameRecord));
  }
  static void TearDownTestSuite() {
    delete pristine_;
    pristine_ = nullptr;
    ::unsetenv("VEXO4_DATA_ROOT");
  }

  // The case's folder: "work" (a copy of the pristine folder) beside "outside".
  void SetUp() override {
    ASSERT_TRUE(ready_) << "the pristine season could not be made";
    fs::create_directories(base_.path() / "outside");
    PutBytes(base_.path() / "outside" / "sentinel", "keep", 4);
    fs::copy(pristine_->path(), work(), fs::copy_options::recursive);
    // The unprivileged child must reach the folders.
    fs::permissions(base_.path(), fs::perms::all);
    // The user that the read-only case runs as owns none of these files, so access has to come
    // from the bits for everyone.
    for (const auto& entry : fs::recursive_directory_iterator(base_.path()))
      fs::permissions(entry.path(), entry.is_directory() ? fs::perms::all : fs::perms(0666));
    // From here on the relative paths in the tables, in Apply and in the program's runs mean the
    // case's own copy.
    fs::current_path(work());
  }

  fs::path work() const { return base_.path() / "work"; }

  void Apply(const FileKind& kind, Damage damage) {
    const fs::path path = kind.path;
    // A file that does not exist is replaced by 64 zero bytes, so there is something to damage.
    std::vector<uint8_t> bytes = fs::exists(path) ? ReadBytes(path) : std::vector<uint8_t>(64, 0);
    // The seed is the file's size, so a file of the same size gets the same random bytes in every
    // run and a failure can be repeated.
    std::mt19937 random(static_cast<uint32_t>(bytes.size()));
    switch (damage) {
      case Damage::kCut:
        bytes.resize(bytes.size() / 2);
        break;
      case Damage::kExtended:
        bytes.push_back(0);
        break;
      case Damage::kRandom:
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
        break;
      case Damage::kAllOnes:
        std::fill(bytes.begin(), bytes.end(), 0xFF);
        break;
      case Damage::kLinkOutside:
        // The target holds the undamaged bytes, so the file reads as good through the link. A
        // program that writes through it changes the outside folder, which Check compares
        // afterwards.
        PutBytes(base_.path() / "outside" / "target", bytes.data(), bytes.size());
        fs::remove(path);
        fs::create_symlink(base_.path() / "outside" / "target", path);
        // The cases that replace the file with something else return here, since the write at the
        // end would go through the link or wait on the FIFO.
        return;
      case Damage::kFifo:
        fs::remove(path);
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
        return;
      case Damage::kFolder:
        fs::remove(path);
        fs::create_directory(path);
        return;
      case Damage::kReadOnly:
        for (const auto& entry : fs::recursive_directory_iterator(work()))
          fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0555) : fs::perms(0444));
        // The iterator does not yield the folder it starts from, so that one is set by itself.
        fs::permissions(work(), fs::perms(0555));
        return;
    }
    PutBytes(path, bytes.data(), bytes.size());
  }

  // Damages one file, runs the verb that reads it, and compares the folders before and after. Both
  // snapshots of the first state are taken after the damage, so the damage itself does not show up
  // as a change made by the program.
  void Check(const FileKind& kind, Damage damage) {
    SCOPED_TRACE(std::string(kind.path) + ", " + DamageName(damage));
    Apply(kind, damage);
    // A failed ASSERT in Apply leaves only Apply, so the run has to be stopped here.
    if (HasFatalFailure()) return;
    const auto outsideBefore = Snapshot(base_.path() / "outside");
    const auto before = Snapshot(work());
    const int status = RunVexosim(kind.verb, damage == Damage::kReadOnly);
    // Opens the folder again after the read-only case, so that it can be cleaned up.
    fs::permissions(work(), fs::perms::all);
    const std::string err = ReadText("err.txt");
    EXPECT_NE(status, -1) << "killed by the time-out or a signal";
    // Address and similar sanitizers put their names in the report, while the undefined-behaviour
    // one may print just "runtime error", hence the two searches.
    EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
    EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
    EXPECT_EQ(Snapshot(base_.path() / "outside"), outsideBefore);
    const auto after = Snapshot(work());
    for (const auto& [name, bytes] : after) {
      if (name == "out.txt" || name == "err.txt") continue;
      // The damaged file may still have the wrong size, because a refused file is left as it was.
      if (fs::path(name) == fs::path(kind.path)) continue;
      EXPECT_TRUE(WholeSize(name, bytes.size())) << name << " has " << bytes.size() << " bytes";
    }
    if (damage == Damage::kReadOnly) {
      for (const auto& [name, bytes] : before)
        if (name != "out.txt" && name != "err.txt") {
          // A file that has vanished makes at() throw, which fails the test as well.
          EXPECT_EQ(after.at(name), bytes) << name;
        }
    }
    // A refused file is named, and never written over.
    if (kind.refused & Bit(damage)) {
      // The notice gives file names in capitals, so bayport.t40 is looked for as BAYPORT.T40.
      EXPECT_NE(err.find(Capitals(fs::path(kind.path).filename().string())), std::string::npos) << err;
      const auto was = before.find(kind.path);
      const auto is = after.find(kind.path);
      // A FIFO or a folder is in neither snapshot, so for those the notice alone is checked.
      if (was != before.end() && is != after.end()) {
        EXPECT_EQ(is->second, was->second);
      }
    }
  }

  static TempWorkingFolder* pristine_;
  static bool ready_;
  TempWorkingFolder base_;
};

TempWorkingFolder* DamagedFolderTest::pristine_ = nullptr;
bool DamagedFolderTest::ready_ = false;

// The read-only damage is missing here because it acts on the whole folder and not on one file; it
// has a test of its own.
constexpr Damage kFileDamages[] = {Damage::kCut,         Damage::kExtended, Damage::kRandom, Damage::kAllOnes,
                                   Damage::kLinkOutside, Damage::kFifo,     Damage::kFolder};

// One file kind per test, so that the kinds run side by side.
class DamagedFileTest : public DamagedFolderTest, public ::testing::WithParamInterface<int> {};

TEST_P(DamagedFileTest, EveryDamage) {
  const FileKind& kind = kKinds[GetParam()];
  for (Damage damage : kFileDamages) {
    // Each case on a fresh copy.
    fs::current_path(base_.path());
    fs::permissions(work(), fs::perms::all);
    fs::remove_all(work());
    // The outside folder is made anew too, as the link case leaves its target there.
    fs::remove_all(base_.path() / "outside");
    SetUp();
    Check(kind, damage);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTest, ::testing::Range(0, static_cast<int>(std::size(kKinds))),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Test names may hold only letters, digits and underscores and must
                           // differ from one another, so classic.m40 becomes classic_m40.
                           std::string name = fs::path(kKinds[info.param].path).filename().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// The first kind just lends its verb. The read-only bit is 128 and not part of its mask, so no
// notice is asked for.
TEST_F(DamagedFolderTest, ReadOnlyFolderIsLeftAsItWas) { Check(kKinds[0], Damage::kReadOnly); }

constexpr const char* kStoredSchedule = "extras40/2a.sch";
constexpr const char* kUniverseFile = "teams40/classic/classic.m40";

// Reads the stored schedule without the empty entries at its end, so that front and back are both
// real games, as the swap of days needs.
std::vector<ScheduleEntry> StoredEntries() {
  const std::vector<uint8_t> bytes = ReadBytes(kStoredSchedule);
  std::vector<ScheduleEntry> entries(bytes.size() / sizeof(ScheduleEntry));
  std::memcpy(entries.data(), bytes.data(), entries.size() * sizeof(ScheduleEntry));
  while (!entries.empty() && entries.back().day.get() == kEmptyScheduleDay) entries.pop_back();
  return entries;
}

void PutStoredEntries(const std::vector<ScheduleEntry>& entries) {
  PutBytes(kStoredSchedule, entries.data(), entries.size() * sizeof(ScheduleEntry));
}

void SetFirstLeagueStem(int team, const char* stem, std::size_t length) {
  std::vector<uint8_t> bytes = ReadBytes(kUniverseFile);
  char* field = reinterpret_cast<UniverseRecord*>(bytes.data())->firstLeague.teamFileStems[team];
  // The field is 9 bytes long and length may not exceed that. A shorter stem ends in the zeros set
  // here, while one of 9 bytes fills the field and leaves no zero.
  std::memset(field, 0, 9);
  std::memcpy(field, stem, length);
  PutBytes(kUniverseFile, bytes.data(), bytes.size());
}

struct ToldDamage {
  const char* what;
  const char* verb;
  // A plain function pointer, so the lambdas in the table can capture nothing. They use relative
  // paths and must run after SetUp has entered the case's folder.
  void (*damage)();
  const char* told;  // in the notice; empty: the stored schedule is not named
};

constexpr const char* kNewStoredSeason = "new-season --type 0 --seed 1";
constexpr const char* kGames = "games 2 --seed 1";

// Damages that the stored schedules' check and vexosim games must tell, naming the file
// and why, where they were taken in silence; a stored schedule that is missing is no
// damage and stays silent.
const ToldDamage kToldDamages[] = {
    {"a stored schedule of 1,105 bytes", kNewStoredSeason,
     [] { std::filesystem::resize_file(kStoredSchedule, 1105); }, "2A.SCH IT IS NOT MADE OF WHOLE GAMES"},
    {"a stored schedule whose days go backwards", kNewStoredSeason,
     [] {
       std::vector<ScheduleEntry> entries = StoredEntries();
       // Puts the latest day first and the earliest last, while every entry stays whole.
       std::swap(entries.front(), entries.back());
       PutStoredEntries(entries);
     },
     "2A.SCH ITS GAMES ARE OUT OF DAY ORDER"},
    {"a stored schedule naming a team outside its divisions", kNewStoredSeason,
     [] {
       std::vector<ScheduleEntry> entries = StoredEntries();
       entries.front().home = 7;
       PutStoredEntries(entries);
     },
     "2A.SCH A GAME NAMES"},
    {"a stored schedule with every flag byte 0xFF", kNewStoredSeason,
     [] {
       std::vector<ScheduleEntry> entries = StoredEntries();
       for (ScheduleEntry& e : entries) e.flags = 0xFF;
       PutStoredEntries(entries);
     },
     "2A.SCH A GAME IS MARKED AS PLAYED"},
    {"a stored schedule cut short at a game's end", kNewStoredSeason,
     [] {
       std::vector<ScheduleEntry> entries = StoredEntries();
       // Half of the entries are dropped at an entry's end, so the file's size is still fit and
       // the fault shows in the number of games the teams have.
       entries.resize(entries.size() / 2);
       PutStoredEntries(entries);
     },
     "2A.SCH A TEAM HAS"},
    {"a missing stored schedule", kNewStoredSeason, [] { std::filesystem::remove(kStoredSchedule); }, ""},
    {"a missing team file", kGames, [] { std::filesystem::remove("teams40/classic/bayport.t40"); },
     "BAYPORT.T40 IT IS MISSING"},
    {"a team file of the wrong size", kGames, [] { std::filesystem::resize_file("teams40/classic/bayport.t40", 100); },
     "BAYPORT.T40 IT HAS THE WRONG SIZE"},
    {"a team stem \"..\"", kGames, [] { SetFirstLeagueStem(0, "..", 2); }, "NOT A FIT FILE NAME"},
    {"a team stem with a backslash", kGames, [] { SetFirstLeagueStem(0, "a\\b", 3); }, "NOT A FIT FILE NAME"},
    {"a team stem without its zero", kGames, [] { SetFirstLeagueStem(0, "bayportxx", 9); }, "NOT A FIT FILE NAME"},
    {"a franchise file of the wrong size", kGames,
     [] { std::filesystem::resize_file("teams40/classic/classic.c40", 100); }, "CLASSIC.C40 IT HAS THE WRONG SIZE"},
    {"two teams in one team file", kGames,
     [] {
       const std::vector<uint8_t> bytes = ReadBytes(kUniverseFile);
       const char* first = reinterpret_cast<const UniverseRecord*>(bytes.data())->firstLeague.teamFileStems[0];
       // The length is limited to 9 because a stem that fills its field has no zero to stop at.
       SetFirstLeagueStem(1, first, strnlen(first, 9));
     },
     "ANOTHER TEAM USES ITS FILE"},
};

TEST_F(DamagedFolderTest, DamagesAreToldNamingTheFile) {
  for (const ToldDamage& c : kToldDamages) {
    SCOPED_TRACE(c.what);
    fs::current_path(base_.path());
    fs::remove_all(work());
    fs::remove_all(base_.path() / "outside");
    SetUp();
    c.damage();
    const int status = RunVexosim(c.verb, false);
    const std::string err = ReadText("err.txt");
    EXPECT_NE(status, -1) << "killed by the time-out or a signal";
    // For a missing schedule the run must succeed and say nothing of it. In the other cases the
    // notice is what counts, and the exit status may be any but -1.
    if (*c.told == 0) {
      EXPECT_EQ(status, 0) << err;
      EXPECT_EQ(err.find("2A.SCH"), std::string::npos) << err;
    } else {
      EXPECT_NE(err.find(c.told), std::string::npos) << err;
    }
  }
}

}  // namespace
}  // namespace vexo::testing
