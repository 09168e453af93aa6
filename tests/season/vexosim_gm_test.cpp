// A general-manager season through vexosim on a copy of the stock universe: the computer
// general managers act while it plays, and the franchise data it leaves keep every rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "season/vexosim_fixture.h"

namespace vexo::testing {
namespace {

std::string OutputText() {
  std::ifstream in("out.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int TradeOfferCount(const std::string& report) {
  constexpr std::string_view kLabel = "trade offers: ";
  const std::size_t at = report.find(kLabel);
  return at == std::string::npos ? -1 : std::atoi(report.c_str() + at + kLabel.size());
}

TEST_F(VexosimSeasonTest, GeneralManagerSeasonKeepsTheFranchiseRules) {
  ASSERT_EQ(Run("gm-start --users 2"), 0);
  EXPECT_NE(OutputText().find("2 user-managed teams"), std::string::npos) << OutputText();
  ASSERT_EQ(Run("new-season --type 3 --games 162 --seed 7"), 0);
  ASSERT_EQ(Run("gm-report"), 0);
  EXPECT_NE(OutputText().find("free agents: 35"), std::string::npos) << OutputText();
  ASSERT_EQ(Run("season --to-day 183 --seed 8"), 0);
  EXPECT_EQ(Run("gm-report --check"), 0) << OutputText();
  const std::string report = OutputText();
  EXPECT_NE(report.find("check: all rules hold"), std::string::npos) << report;
  // The computer managers judge players by the worth norms of the pool analysis, and
  // they did act: their signings are in the news. With injuries on (the starting system
  // record's option), the season fills the whole news log.
  EXPECT_NE(report.find("worth norms: computed"), std::string::npos) << report;
  EXPECT_NE(report.find("news entries: 40\n"), std::string::npos) << report;
  EXPECT_NE(report.find(" SIGNED "), std::string::npos) << report;
  // Players of every position hit alike, so a computer manager finds players worth his
  // bait at his weakest position, and some of them play for the user-managed teams.
  EXPECT_GE(TradeOfferCount(report), 1) << report;
  EXPECT_NE(report.find(" OFFERS "), std::string::npos) << report;
}

}  // namespace
}  // namespace vexo::testing
