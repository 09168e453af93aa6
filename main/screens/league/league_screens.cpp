/*
 * Connects the league screens to the rest of the program: one function has each screen module
 * register itself, the other puts function pointers into the tables of the front end and the
 * season code. Those two sides can then call the screens through their tables without including
 * their headers.
 */
#include "main/screens/league/league_screens.h"

#include "main/frontend/services.h"

#include "main/screens/league/all_star_matchup_screen.h"
#include "main/screens/league/box_score_archive_screen.h"
#include "main/screens/league/box_score_screens.h"
#include "main/screens/league/games_of_note_screen.h"
#include "main/screens/league/championship_screen.h"
#include "main/screens/league/league_schedule_screen.h"
#include "main/screens/league/play_league_games_screen.h"
#include "main/screens/league/playoff_teams_screen.h"
#include "main/screens/league/season_progress_views.h"
#include "main/screens/league/standings_screen.h"
#include "main/screens/league/situational_leaders_screen.h"
#include "main/screens/league/start_new_season_screen.h"
#include "main/screens/league/statistical_leaders_screen.h"
#include "main/screens/league/team_schedule_screen.h"
#include "main/screens/league/watch_league_view.h"
#include "main/season/season_hooks.h"

namespace vexo {

void RegisterLeagueScreens() {
  RegisterPlayLeagueGamesScreen();
  RegisterStandingsScreens();
  RegisterStartNewSeasonScreen();
  RegisterAllStarMatchupScreen();
  RegisterChampionshipScreen();
  RegisterPlayoffTeamsScreen();
  RegisterLeagueScheduleScreen();
  RegisterSeasonProgressViews();
  RegisterBoxScoreScreens();
  RegisterTeamScheduleScreen();
  RegisterGamesOfNoteScreen();
  RegisterBoxScoreArchiveScreen();
  RegisterStatisticalLeadersScreen();
  RegisterSituationalLeadersScreen();
}

void InstallLeagueScreens() {
  // Must be a reference: the assignments have to land in the shared table, and a copy would be
  // lost on return. Members not named here keep what they hold.
  FrontendServices& services = FrontendServiceTable();
  services.runStandingsScreen = RunStandingsScreen;
  services.runLeadersScreens = RunLeadersScreens;
  services.runAllStarMatchup = RunAllStarMatchup;
  // The season code reaches the progress view and the list reset through these two pointers.
  SeasonHooks& hooks = SeasonHookTable();
  hooks.showSeasonView = ShowProgressViewStep;
  hooks.resetListScroll = ResetWatchLeagueList;
}

}  // namespace vexo
