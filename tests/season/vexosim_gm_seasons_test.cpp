// A whole general-manager season through vexosim on a copy of the stock universe: the
// off-season and the season end leave whole honours files, and every computer manager's
// roster within its limits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "season/vexosim_fixture.h"

namespace vexo::testing {
namespace {

std::string OutputText() {
  std::ifstream in("out.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(VexosimSeasonTest, GeneralManagerSeasonsLeaveWholeHonoursFiles) {
  ASSERT_EQ(Run("gm-seasons 1 --users 1 --seed 5"), 0) << OutputText();
  const std::string output = OutputText();
  EXPECT_NE(output.find("1 user-managed teams"), std::string::npos) << output;
  EXPECT_EQ(output.find("BROKEN"), std::string::npos) << output;
  EXPECT_NE(output.find("retired players:"), std::string::npos) << output;
  EXPECT_NE(output.find("awards:"), std::string::npos) << output;
  const fs::path folder = fs::path("teams40") / "gm_0";
  EXPECT_EQ(fs::file_size(folder / "awards.sea"), 780u);
  EXPECT_EQ(fs::file_size(folder / "records.use"), 26u * 94u);
  EXPECT_EQ(fs::file_size(folder / "minors.pla"), 1269000u);
  for (const char* name : {"retired.pla", "hallof.fam"}) {
    if (!fs::exists(folder / name)) continue;
    EXPECT_EQ(fs::file_size(folder / name) % 43, 0u) << name;
  }
  EXPECT_FALSE(fs::exists(folder / "hall.tmp"));
}

}  // namespace
}  // namespace vexo::testing
