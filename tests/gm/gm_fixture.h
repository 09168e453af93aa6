// Fixture of the general-manager tests: teams built in the test placed in the TeamCache,
// a franchise block, a general-manager universe on a given day and recorded notices.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/player_fixture.h"
#include "main/data/franchise.h"
#include "main/data/league.h"
#include "main/data/random.h"
#include "main/data/roster.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/gm/sentence_lines.h"
#include "main/gm/team_moves.h"
#include "main/season/season_hooks.h"

namespace vexo::testing {

class GmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreeTeamCache();
    ClearTradeOffers(*franchise_);
    universe_->generalManagerMode = 1;
    universe_->currentDay.set(10);
    universe_->targetDay.set(100);
    CurrentUniverse = universe_.get();
    CurrentFranchise = franchise_.get();
    SeedRandom(1);
  }
  void TearDown() override {
    FreeTeamCache();
    TeamCache.changed = false;
    CurrentUniverse = nullptr;
    CurrentFranchise = nullptr;
  }

  // A cached team of the slot named after it, with `batters` batters (positions 1..8
  // in turn) and `pitchers` pitchers, every player with a first and a last name.
  TeamRecord& AddTeam(int slot, const char* name, int batters, int pitchers, bool userManaged = false) {
    auto team = EmptyTeam();
    SetName(team->header.teamName, name);
    team->header.teamCode = TeamCodeOfSlot(slot);
    team->header.userManaged = userManaged ? 1 : 0;
    for (int k = 0; k < batters + pitchers; ++k)
      PutEverywhere(*team, k, Player(name, k, static_cast<uint8_t>(k < batters ? 1 + k % 8 : 0)));
    StoreTeamInCache(*team);
    return *CachedTeam(slot);
  }

  static PlayerRecord Player(const char* team, int number, uint8_t position) {
    const std::string last = std::string(team).substr(0, 6) + std::to_string(number % 100);
    return NamedPlayer(last.c_str(), position, "Al");
  }

  static void PutEverywhere(TeamRecord& team, int slot, const PlayerRecord& player) {
    for (PlayerBlock& block : team.blocks) block.players[slot] = player;
    for (PlayerBlock& block : team.blocks) block.players[slot].teamCode = team.header.teamCode;
  }

  std::unique_ptr<UniverseRecord> universe_ = std::make_unique<UniverseRecord>();
  std::unique_ptr<FranchiseBlock> franchise_ = std::make_unique<FranchiseBlock>();
  ScopedSeasonHooks hooks_;
  RecordingUiServices ui_;
  ScopedUiServices installed_{ui_};
};

}  // namespace vexo::testing
