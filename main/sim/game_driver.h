// The computer-played game: set-up completion, nine innings and extra innings
// half-inning by half-inning, the end of the game and the pitchers' rest.
#pragma once

#include <cstdint>

namespace vexo {

inline constexpr int kGoOn = 0x4000;

// What the game asks after each plate appearance (the season view while a season
// plays: it shows itself, polls the input once): kGoOn to go on asking, or the
// command the user picked. Without a function the game never asks.
struct GamePoll {
  int (*function)(void* context) = nullptr;
  void* context = nullptr;
  int operator()() const { return function != nullptr ? function(context) : kGoOn; }
};

// Plays CurrentGame to its end. The caller has started it (StartComputerGame). Asks
// the poll after each plate appearance until it answers other than kGoOn. Returns the
// last answer: kGoOn, or the first command the user picked (the game is still played
// to its end).
int SimulateGame(GamePoll poll = {});

// One half-inning; the walk-off flag is set for bottom halves from the ninth on.
// `answer` is the poll's answer so far, returned as it stands once it is a command.
int PlayHalfInning(bool walkOffHalf, GamePoll poll, int answer);

// Adds one play of an outcome to the situation counters of batter and pitcher.
void CountSituationPlay(int situation, int outcome);

}  // namespace vexo
