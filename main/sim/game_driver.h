// The computer-played game: set-up completion, nine innings and extra innings
// half-inning by half-inning, the end of the game and the pitchers' rest.
#pragma once

#include <cstdint>

namespace vexo {

inline constexpr int kGoOn = 0x4000;

// The season view shown between plate appearances: it shows itself once, polls
// the input once and returns kGoOn, or the command the user picked.
using SeasonViewPoll = int (*)(uint8_t* leagueIndex, uint8_t* choice, uint8_t* view, int flags);
// Installs the season view's poll; nullptr restores the default, which always
// answers kGoOn.
void SetSeasonViewPoll(SeasonViewPoll poll);

// Plays CurrentGame to its end. The caller has created the record, set both
// team codes, kind and night flag, and pointed the team and league pointers at
// the two teams. Returns the last poll result: kGoOn, or the first command the
// user picked (the game is still played to its end).
int SimulateGame(uint8_t* leagueIndex, uint8_t* choice, uint8_t* view);

// One half-inning; the walk-off flag is set for bottom halves from the ninth on.
int PlayHalfInning(bool walkOffHalf, uint8_t* leagueIndex, uint8_t* choice, uint8_t* view, int poll);

// Adds one play of an outcome to the situation counters of batter and pitcher.
void CountSituationPlay(int situation, int outcome);

}  // namespace vexo
