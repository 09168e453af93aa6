// The stock universe "v4\teams40\CLASSIC\": two leagues of 14 teams in divisions of 5,
// 4 and 5, every team a full generated roster with line-ups, staff, reserves and a
// park, league averages computed, as a new-season reset leaves a universe without
// the general-manager challenge, and no schedule yet.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "main/data/league.h"
#include "main/data/system.h"
#include "main/data/team.h"

namespace vexo::mkdataroot {

inline constexpr std::string_view kStockUniverseName = "CLASSIC";
inline constexpr int kStockYear = 1998;

struct StockUniverse {
  std::unique_ptr<UniverseRecord> universe;
  // The first league's teams by team number, then the second league's.
  std::vector<std::unique_ptr<TeamRecord>> teams;
};

// Builds the universe and its teams, each team playing in one of the parks (given in
// the order of kStadiumStems). Opens and closes the name lists of the data root, so the
// folder must already be the data root. Draws from RandomBelow.
StockUniverse BuildStockUniverse(const std::vector<StadiumRecord>& parks);

// Writes the universe file and the team files under "v4\teams40\" + name + "\".
bool WriteStockUniverse(const std::string& folder, const StockUniverse& stock);

}  // namespace vexo::mkdataroot
