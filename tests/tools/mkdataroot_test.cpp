// The generator program: the same seed writes the same bytes, another seed other
// players, and it refuses arguments it does not know.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "main/data/team.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

// Every file under the folder by its path relative to it.
std::map<std::string, std::vector<unsigned char>> FolderFiles(const fs::path& folder) {
  std::map<std::string, std::vector<unsigned char>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = FileBytes(entry.path());
  return files;
}

// The names of every player of every stock team.
std::set<std::string> PlayerNames(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(root / "v4" / "teams40" / "classic")) {
    if (entry.path().extension() != ".t40") continue;
    const std::vector<unsigned char> bytes = FileBytes(entry.path());
    if (bytes.size() != sizeof(TeamRecord)) continue;
    const auto* team = reinterpret_cast<const TeamRecord*>(bytes.data());
    for (const PlayerRecord& p : team->historicalBlock().players)
      if (IsSlotInUse(p))
        names.insert(std::string(p.firstName, FieldLength(p.firstName)) + " " +
                     std::string(p.lastName, FieldLength(p.lastName)));
  }
  return names;
}

TEST(MkdatarootTest, SameSeedWritesTheSameBytes) {
  TempWorkingFolder folder;
  ASSERT_EQ(RunMkdataroot("first --seed 77"), 0);
  ASSERT_EQ(RunMkdataroot("second --seed 77"), 0);
  const auto first = FolderFiles(folder.path() / "first");
  const auto second = FolderFiles(folder.path() / "second");
  EXPECT_GT(first.size(), 60u);
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [path, bytes] : first) {
    ASSERT_TRUE(second.count(path)) << path;
    EXPECT_TRUE(second.at(path) == bytes) << path;
  }
}

TEST(MkdatarootTest, DefaultSeedIsTheBuildsDataRoot) {
  TempWorkingFolder folder;
  ASSERT_EQ(RunMkdataroot("root"), 0);
  EXPECT_TRUE(FileBytes(folder.path() / "root" / "v4" / "teams40" / "classic" / "classic.m40") ==
              FileBytes(BuildDataRoot() / "v4" / "teams40" / "classic" / "classic.m40"));
  EXPECT_TRUE(FileBytes(folder.path() / "root" / "stats40" / "hhstats.40") ==
              FileBytes(BuildDataRoot() / "stats40" / "hhstats.40"));
}

TEST(MkdatarootTest, AnotherSeedMakesOtherPlayers) {
  TempWorkingFolder folder;
  ASSERT_EQ(RunMkdataroot("other --seed 2"), 0);
  const std::set<std::string> ours = PlayerNames(BuildDataRoot());
  const std::set<std::string> theirs = PlayerNames(folder.path() / "other");
  ASSERT_EQ(ours.size() > 700, true) << ours.size();
  ASSERT_EQ(theirs.size() > 700, true) << theirs.size();
  std::size_t shared = 0;
  for (const std::string& name : theirs) shared += ours.count(name);
  EXPECT_LT(shared, theirs.size() / 10);
}

TEST(MkdatarootTest, RefusesUnknownArguments) {
  TempWorkingFolder folder;
  for (const char* arguments : {"", "root --seed", "root --seed -1", "root --seed 4294967296", "root --sed 3"})
    EXPECT_EQ(RunMkdataroot(arguments), 2) << arguments;
  EXPECT_FALSE(fs::exists(folder.path() / "root"));
}

}  // namespace
}  // namespace vexo::testing
