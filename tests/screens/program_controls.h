// The controls that the whole-program tests click on their way through the program,
// named once; nothing else in the tests repeats them.
#pragma once

#include <cstdint>

#include "main/data/screen_numbers.h"
#include "main/frontend/handover.h"
#include "main/frontend/menu_loop.h"
#include "main/screens/league/play_league_games_screen.h"
#include "main/screens/league/season_calendar.h"
#include "main/ui/help.h"
#include "screens/click_control.h"

namespace vexo::testing {

inline constexpr ScreenControl kHelpDone{kHelpScreen, 19};

inline constexpr ScreenControl kExhibitionGameButton{kMainMenuScreen, 0};
inline constexpr ScreenControl kFeatureVideosButton{kMainMenuScreen, 5};
// Utilities > "Assign Stadiums": the last shown row of the stadium list on the right.
inline constexpr ScreenControl kAssignStadiumsLastParkRow{kAssignStadiumsScreen, 27};
// League > "Create Baseball Universe": the universe's name.
inline constexpr ScreenControl kCreateUniverseNameField{kCreateUniverseScreen, 0};
// The teams of the chooser's first division, in team order.
inline constexpr ScreenControl ChooserTeam(uint32_t team) { return {kTwoTeamSelectionScreen, team}; }
inline constexpr ScreenControl kOptionPagesDone{kFirstOptionPage, 29};
inline constexpr ScreenControl kOptionPagesSelectStadium{kFirstOptionPage, 30};
inline constexpr ScreenControl kLineupPlayBall{kLineupExchangeScreen, 20};

inline constexpr ScreenControl kNextFeaturedGameButton{
    kPlayLeagueGamesScreen, kFirstTargetButton + static_cast<uint32_t>(TargetPoint::kNextFeaturedGame)};
inline constexpr ScreenControl kCalendarPlayBall{kPlayLeagueGamesScreen, kPlayBallButton};

// The remote game screen: who sets the game up, the remote choices, PLAY BALL.
inline constexpr ScreenControl kRemoteSetUpHere{kRemoteGameScreen, 0};
inline constexpr ScreenControl kRemoteJoin{kRemoteGameScreen, 1};
inline constexpr ScreenControl RemoteChoice(uint32_t choice) { return {kRemoteGameScreen, 2 + choice}; }
inline constexpr ScreenControl kRemotePlayBall{kRemoteGameScreen, 10};

}  // namespace vexo::testing
