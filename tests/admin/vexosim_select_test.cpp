// A universe made by the administration plays headless: created from the stock
// universe, two teams placed in a second division each, then selected, given a generated
// 162-game season and played to a champion by the built vexosim.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "admin/admin_fixture.h"
#include "main/admin/alignment.h"
#include "main/admin/universe_creation.h"
#include "main/admin/universe_selection.h"
#include "main/base/le.h"

namespace vexo::testing {
namespace {

int Vexosim(const std::string& arguments) {
  const std::string program = std::string(VEXO_BUILD_DIR) + "/tools/vexosim/vexosim";
  const int status = std::system((program + " " + arguments + " > out.txt 2> err.txt").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Output() {
  std::string text;
  for (const char* name : {"out.txt", "err.txt"}) {
    std::stringstream part;
    part << std::ifstream(name).rdbuf();  // an empty file leaves part failed, not text
    text += part.str();
  }
  return text;
}

using VexosimSelectTest = AdminFixture;

TEST_F(VexosimSelectTest, CreatedAndRealignedUniversePlaysToAChampion) {
  ASSERT_EQ(Vexosim("setup CLASSIC"), 0) << Output();
  ASSERT_TRUE(Load("classic"));
  UniverseRecord names{};
  std::snprintf(names.universeTitle, sizeof names.universeTitle, "HEADLESS");
  ASSERT_EQ(CreateUniverse(names, "classic", kHardDiskSource), std::optional<std::string>("0"));
  ASSERT_TRUE(Load("0"));
  std::optional<Alignment> alignment = ReadAlignment(AlignmentLayout::kThreeDivisions);
  ASSERT_TRUE(alignment);
  PlaceTeam(*alignment, 7, 0);   // a second team in division 1
  PlaceTeam(*alignment, 15, 1);  // and one in division 2: the league stays even
  SaveAlignment(*alignment);
  SaveTeamCache();
  FreeTeamCache();
  ASSERT_TRUE(SaveUniverse());

  EXPECT_EQ(Vexosim("select nothere"), 1);
  EXPECT_EQ(Vexosim("select ../0"), 1);
  ASSERT_EQ(Vexosim("select 0"), 0) << Output();
  ASSERT_TRUE(ReadSystemRecord());
  EXPECT_EQ(FieldString(CurrentSystemRecord->currentUniverse), "0");
  ASSERT_EQ(Vexosim("new-season --type 3 --games 162 --seed 7"), 0) << Output();
  ASSERT_EQ(Vexosim("season --seed 7"), 0) << Output();
  EXPECT_NE(Output().find("champion: "), std::string::npos) << Output();
  ASSERT_TRUE(Load("0"));
  EXPECT_NE(FirstLeague->postseasonSlots[8], 255);
  EXPECT_EQ(FieldString(FirstLeague->teamFileStems[0]), "0");
}

}  // namespace
}  // namespace vexo::testing
