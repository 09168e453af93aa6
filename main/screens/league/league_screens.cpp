#include "main/screens/league/league_screens.h"

#include "main/screens/league/play_league_games_screen.h"

namespace vexo {

void RegisterLeagueScreens() { RegisterPlayLeagueGamesScreen(); }

const std::vector<ScreenLabel>& LeagueScreenLabels(int screen) {
  static const std::vector<ScreenLabel> none;
  if (screen == kPlayLeagueGamesScreen) return PlayLeagueGamesLayout().Labels();
  return none;
}

}  // namespace vexo
