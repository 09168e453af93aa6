#include "tools/vexosim/stand_ins.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "main/data/league.h"
#include "main/data/screen_numbers.h"
#include "main/data/team.h"
#include "main/data/universe_files.h"
#include "main/season/new_season.h"
#include "main/season/postseason.h"
#include "main/season/season_choices.h"
#include "main/season/season_hooks.h"
#include "main/season/season_queries.h"
#include "main/season/standings.h"

namespace vexo {

namespace {

// Stands in for the playoff-teams screen of a postseason-only season: the clubs the
// finished season's standings would send into the postseason.
void PickPlayoffTeamsFromStandings() {
  SortAllStandings();
  ClearPlayoffTeamsChoice();
  for (int index = 0; index < 2; ++index) {
    const LeagueRecord& league = index == 0 ? *FirstLeague : *SecondLeague;
    const uint8_t bit = index == 0 ? 0 : kSecondLeagueBit;
    uint8_t* places = PlayoffTeamsChoice[index];
    std::vector<uint8_t> leaders;
    for (const auto& list : league.divisionOrders)
      if (list[0] != kEmptySlot) leaders.push_back(static_cast<uint8_t>(list[0] | bit));
    if (leaders.size() == 3) {
      auto seeded = std::make_unique<LeagueRecord>(league);
      SeedDivisionSeries(*seeded);
      for (int k = 0; k < 4; ++k)
        if (seeded->postseasonSlots[k] != kEmptySlot) places[k] = static_cast<uint8_t>(seeded->postseasonSlots[k] | bit);
    } else if (leaders.size() == 2) {
      places[4] = leaders[0];
      places[5] = leaders[1];
    } else if (leaders.size() == 1) {
      places[6] = leaders[0];
    }
  }
}

// The start-new-season screen is pressed as the game's screen takes it: START NEW SEASON
// on the choices the command prepared or, once a challenge's first season was started,
// left at once for the off-season to build the season. Every other screen is left with
// 256, the playoff-teams screen after the standings' choice.
int StandInScreen(int screen) {
  if (screen == kStartNewSeasonScreen) {
    const UniverseRecord& u = *CurrentUniverse;
    return u.generalManagerMode != 0 && u.gamesPerTeam != 0 ? 256 : StartNewSeason();
  }
  if (screen == kPlayoffTeamsScreen) PickPlayoffTeamsFromStandings();
  return 256;
}

}  // namespace

void InstallVexosimStandIns() { SeasonHookTable().runScreen = StandInScreen; }

}  // namespace vexo
