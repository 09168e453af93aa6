// A general-manager season through vexosim on a copy of the stock universe: the computer
// general managers act while it plays, and the franchise data it leaves keep every rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/season/new_season.h"
#include "main/season/schedule.h"
#include "main/season/season_hooks.h"
#include "main/season/season_queries.h"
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

// The selected universe of the working folder, loaded as the program loads it at start.
class LoadedWorkingUniverse {
 public:
  LoadedWorkingUniverse() {
    EXPECT_TRUE(ReadSystemRecord());
    EXPECT_TRUE(LoadUniverse());
    LoadTeamCache();
  }
  ~LoadedWorkingUniverse() {
    FreeTeamCache();
    FreeUniverse();
    delete CurrentSystemRecord;
    CurrentSystemRecord = nullptr;
  }
  LoadedWorkingUniverse(const LoadedWorkingUniverse&) = delete;
  LoadedWorkingUniverse& operator=(const LoadedWorkingUniverse&) = delete;
};

// A challenge that vexosim starts is the folder the game makes: the off-season that the
// challenge's first START NEW SEASON runs at once has run, so after a whole season the
// next one runs a single off-season and builds its own schedule.
TEST_F(VexosimSeasonTest, APreparedChallengeStartsItsNextSeasonAsTheGameDoes) {
  ASSERT_EQ(Run("gm-start --users 1"), 0);
  ASSERT_EQ(Run("new-season --type 3 --games 4 --seed 7"), 0);
  uint16_t firstYear, firstDay;
  {
    LoadedWorkingUniverse loaded;
    firstYear = CurrentUniverse->firstManagerYear.get();
    firstDay = CurrentUniverse->currentDay.get();
    EXPECT_EQ(CurrentUniverse->year.get(), firstYear + 1);
  }
  ASSERT_EQ(Run("season --seed 8"), 0);

  ScopedSeasonHooks hooks;
  static int offSeasons;
  offSeasons = 0;
  SeasonHookTable().agePlayers = [] { ++offSeasons; };
  RecordingUiServices ui;
  ScopedUiServices installed(ui);
  LoadedWorkingUniverse loaded;
  ASSERT_NE(FirstLeague->postseasonSlots[8], kEmptySlot);
  EXPECT_EQ(RunNewSeasonSetup(), 32);
  EXPECT_EQ(offSeasons, 1);
  EXPECT_EQ(CurrentUniverse->year.get(), firstYear + 2);
  EXPECT_EQ(CurrentUniverse->currentDay.get(), firstDay);
  EXPECT_EQ(FirstLeague->postseasonSlots[8], kEmptySlot);
  EXPECT_FALSE(IsEmptyEntry(FirstLeague->schedule[0]));
  EXPECT_FALSE(IsPlayed(FirstLeague->schedule[0]));
}

// A later season of the challenge starts in gm-seasons as Season > Start New Season
// starts it: the screen leaves at once and the off-season alone builds the season, so the
// off-season draws what it draws from the set-up of new-season on the same seed, and
// retires the same players.
TEST_F(VexosimSeasonTest, GmSeasonsStartsALaterSeasonAsNewSeasonDoes) {
  ASSERT_EQ(Run("gm-start --users 1"), 0);
  ASSERT_EQ(Run("new-season --type 3 --games 2 --seed 7"), 0);
  ASSERT_EQ(Run("season --seed 8"), 0);
  const fs::path retired = fs::path("teams40") / "gm_0" / "retired.pla";
  std::vector<uint8_t> retiredInGmSeasons;
  {
    const fs::path prepared = fs::current_path();
    TempWorkingFolder twin;
    fs::copy(prepared, twin.path(), fs::copy_options::recursive);
    ASSERT_EQ(Run("gm-seasons 1 --seed 9"), 0);
    retiredInGmSeasons = ReadBytes(retired);
  }
  ASSERT_EQ(Run("new-season --seed 9"), 0);
  EXPECT_FALSE(retiredInGmSeasons.empty());
  EXPECT_TRUE(ReadBytes(retired) == retiredInGmSeasons);
}

}  // namespace
}  // namespace vexo::testing
