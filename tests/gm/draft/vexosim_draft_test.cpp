// The built vexosim holds a draft of the stock universe: roster limits and the cap hold,
// a draft stopped and resumed saves the same league byte for byte, and the drafted
// league plays a season to a champion with its teams in the divisions they came from.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "frontend/frontend_fixture.h"
#include "main/base/le.h"
#include "main/data/league.h"
#include "main/data/team.h"
#include "support/files.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

class VexosimDraftTest : public ::testing::Test {
 protected:
  // Runs vexosim in the sub-folder; its output is kept in out.txt there.
  static int Run(const std::string& folder, const std::string& arguments) {
    fs::create_directories(folder);
    const std::string program = std::string(VEXO_BUILD_DIR) + "/tools/vexosim/vexosim";
    const int status =
        std::system(("cd " + folder + " && " + program + " " + arguments + " > out.txt 2> err.txt").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static std::string Output(const std::string& folder) {
    std::stringstream text;
    text << std::ifstream(folder + "/out.txt").rdbuf() << std::ifstream(folder + "/err.txt").rdbuf();
    return text.str();
  }

  template <typename Record>
  static std::unique_ptr<Record> Read(const fs::path& path) {
    auto record = std::make_unique<Record>();
    const std::vector<uint8_t> bytes = ReadBytes(path);
    EXPECT_EQ(bytes.size(), sizeof(Record)) << path;
    if (bytes.size() == sizeof(Record)) std::memcpy(record.get(), bytes.data(), sizeof(Record));
    return record;
  }

  // The folder the draft printed.
  static std::string DraftedFolder(const std::string& output) {
    const std::size_t at = output.find("drafted league: ");
    if (at == std::string::npos) return {};
    return output.substr(at + 16, output.find('\n', at) - at - 16);
  }

  // Team names by league x 3 + division.
  static std::map<int, std::set<std::string>> TeamsByDivision(const UniverseRecord& u) {
    std::map<int, std::set<std::string>> divisions;
    for (int league = 0; league < 2; ++league) {
      const LeagueRecord& l = league == 0 ? u.firstLeague : u.secondLeague;
      for (int t = 0; t < kTeamsPerLeague; ++t)
        if (l.teamFileStems[t][0] != 0) divisions[league * 3 + t / 10].insert(FieldString(l.teamNames[t]));
    }
    return divisions;
  }

  TempWorkingFolder folder_;
  ScopedDataRoot root_{GeneratedDataRoot()};
};

TEST_F(VexosimDraftTest, DraftOfTheStockUniverseKeepsItsRulesResumesAlikeAndItsLeaguePlaysASeason) {
  for (const char* folder : {"whole", "parts"}) ASSERT_EQ(Run(folder, "setup classic"), 0) << Output(folder);
  const std::vector<uint8_t> stockBefore = ReadBytes("whole/teams40/classic/classic.m40");
  ASSERT_EQ(Run("whole", "draft --seed 5"), 0) << Output("whole");
  const std::string output = Output("whole");
  const std::string drafted = DraftedFolder(output);
  ASSERT_FALSE(drafted.empty()) << output;

  // From round 4 no pick costs more than the team has left unless every team in the rest
  // of the order is over the cap.
  std::istringstream lines(output);
  int picks = 0;
  for (std::string line; std::getline(lines, line);) {
    int round = 0, pick = 0, row = 0, points = 0, capLeft = 0, allOver = 0;
    if (std::sscanf(line.c_str(), "pick %d.%d row %d points %d cap-left %d all-over %d", &round, &pick, &row, &points,
                    &capLeft, &allOver) != 6)
      continue;
    ++picks;
    if (round >= 4) {
      EXPECT_TRUE(points <= capLeft || allOver == 1) << line;
    }
  }
  EXPECT_EQ(picks, 28 * 27);

  const fs::path league = fs::path("whole/teams40") / drafted;
  int teams = 0;
  for (const auto& entry : fs::directory_iterator(league)) {
    if (entry.path().extension() != ".t40") continue;
    ++teams;
    const auto team = Read<TeamRecord>(entry.path());
    int pitchers = 0, others = 0;
    for (const PlayerRecord& p : team->historicalBlock().players)
      if (IsSlotInUse(p)) ++(IsPitcher(p) ? pitchers : others);
    EXPECT_LE(pitchers, 16) << entry.path();
    EXPECT_LE(others, 24) << entry.path();
    EXPECT_EQ(pitchers + others, 27) << entry.path();
  }
  EXPECT_EQ(teams, 28);
  EXPECT_EQ(ReadBytes("whole/teams40/classic/classic.m40"), stockBefore);

  // Stopped after round 10 and resumed from "draft.sav": the same league, byte for byte.
  ASSERT_EQ(Run("parts", "draft --seed 5 --stop-after-round 10"), 0) << Output("parts");
  EXPECT_TRUE(fs::exists("parts/draft.sav"));
  EXPECT_FALSE(fs::exists(fs::path("parts/teams40") / drafted));
  ASSERT_EQ(Run("parts", "draft --resume"), 0) << Output("parts");
  ASSERT_EQ(DraftedFolder(Output("parts")), drafted);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(league)) {
    names.insert(entry.path().filename().string());
    EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(fs::path("parts/teams40") / drafted / entry.path().filename()))
        << entry.path().filename();
  }
  EXPECT_EQ(names.size(), 29u);

  const auto stock = Read<UniverseRecord>("whole/teams40/classic/classic.m40");
  ASSERT_EQ(Run("whole", "select " + drafted), 0) << Output("whole");
  ASSERT_EQ(Run("whole", "new-season --type 3 --games 162 --seed 7"), 0) << Output("whole");
  ASSERT_EQ(Run("whole", "season --seed 7"), 0) << Output("whole");
  EXPECT_NE(Output("whole").find("champion: "), std::string::npos) << Output("whole");
  const auto played = Read<UniverseRecord>(league / (drafted + ".m40"));
  EXPECT_EQ(TeamsByDivision(*played), TeamsByDivision(*stock));
  EXPECT_NE(played->firstLeague.postseasonSlots[8], 255);
}

}  // namespace
}  // namespace vexo::testing
