// Whole games between generated teams, pinned by a digest of every byte they
// leave behind (game records, team records, generator state). Any change to the
// number or order of random draws or to a recorded byte changes the digest, so
// speed work on the simulation cannot quietly change its behaviour.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "main/data/league.h"
#include "main/data/lineups.h"
#include "main/data/player_generation.h"
#include "main/data/random.h"
#include "main/data/season_generation.h"
#include "main/data/system.h"
#include "main/data/team.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/sim/game_driver.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "sim/generated_team.h"
#include "support/digest.h"

namespace vexo::testing {
namespace {

void SetLeague(LeagueRecord& league, uint8_t designatedHitter) {
  static constexpr uint16_t kRates[8] = {1550, 450, 50, 250, 850, 1700, 250, 10000};
  std::memset(league.postseasonSlots, 255, sizeof league.postseasonSlots);
  for (auto& hand : league.leagueAverages.rates) {
    for (auto& side : hand) {
      for (int i = 0; i < 8; ++i) side[i].set(kRates[i]);
    }
  }
  league.designatedHitter = designatedHitter;
}


class GameDigestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    universe_ = std::make_unique<UniverseRecord>();
    system_ = std::make_unique<SystemRecord>();
    home_ = std::make_unique<TeamRecord>();
    visitors_ = std::make_unique<TeamRecord>();
    CurrentUniverse = universe_.get();
    FirstLeague = &universe_->firstLeague;
    SecondLeague = &universe_->secondLeague;
    CurrentSystemRecord = system_.get();
    SetLeague(universe_->firstLeague, 0);
    SetLeague(universe_->secondLeague, 1);
    universe_->currentDay.set(60);
    universe_->lastRegularDay.set(182);
    GameHomeTeam = home_.get();
    GameVisitingTeam = visitors_.get();
  }
  void TearDown() override {
    FreeGameRecord();
    GameHomeTeam = GameVisitingTeam = nullptr;
    CurrentUniverse = nullptr;
    FirstLeague = SecondLeague = nullptr;
    CurrentSystemRecord = nullptr;
  }

  // Generates the two teams from `teamSeed`, then plays `games` games in a row
  // (the teams carry their fatigue and injuries from game to game), seeding each
  // game with the next seed. Digests every finished record and the generator.
  uint64_t PlaySeries(uint32_t teamSeed, uint8_t homeCode, uint8_t visitorCode, uint8_t kind, int games) {
    SeedRandom(teamSeed);
    GenerateSimTeam(*home_, homeCode, "HOME");
    GenerateSimTeam(*visitors_, visitorCode, "AWAY");
    Digest digest;
    for (int g = 0; g < games; ++g) {
      SeedRandom(teamSeed * 1000u + static_cast<uint32_t>(g));
      StartComputerGame({homeCode, visitorCode, kind});
      SimulateGame();
      digest.Add(CurrentGame, sizeof *CurrentGame);
      digest.Add(RandomState());
    }
    digest.Add(home_.get(), sizeof *home_);
    digest.Add(visitors_.get(), sizeof *visitors_);
    return digest.value();
  }

  std::unique_ptr<UniverseRecord> universe_;
  std::unique_ptr<SystemRecord> system_;
  std::unique_ptr<TeamRecord> home_;
  std::unique_ptr<TeamRecord> visitors_;
};

struct SeriesCase {
  uint32_t teamSeed;
  uint8_t homeCode;
  uint8_t visitorCode;
  uint8_t kind;
  uint64_t digest;
};

// Digests recorded from the simulation as it stood when this guard was written.
constexpr SeriesCase kSeries[] = {
    {20240601, 1, 2, kExhibitionGame, 0xa51922328493dabcull},
    {7, 1, 2, kRegularSeasonGame, 0x64dde046ecbcdd35ull},
    {11, 1 | kSecondLeagueBit, 2 | kSecondLeagueBit, kRegularSeasonGame, 0xa4e7b523eaaa5e63ull},
    {13, 1 | kSecondLeagueBit, 2, kPostseasonGame, 0xa1751b493bdb925aull},
};

TEST_F(GameDigestTest, SeededSeriesLeaveTheRecordedBytes) {
  for (const SeriesCase& c : kSeries) {
    SCOPED_TRACE(::testing::Message() << "team seed " << c.teamSeed);
    const uint64_t digest = PlaySeries(c.teamSeed, c.homeCode, c.visitorCode, c.kind, 40);
    EXPECT_EQ(digest, c.digest) << std::hex << "0x" << digest;
  }
}

}  // namespace
}  // namespace vexo::testing
