// Hand-over of a game to the action program: the game record is built for the two
// teams, the pre-game option pages and the line-up screens run, and PLAY BALL writes
// "game.40" and sets the hand-over code to 3, so that main ends with exit code 3.
#pragma once

#include <cstdint>

#include "main/data/league.h"
#include "main/data/screen_numbers.h"
#include "main/sim/game_record.h"

namespace vexo {

inline constexpr const char* kGameHandoverFile = "game.40";
inline constexpr int kFirstOptionPage = kControlOptionsScreen;

// Main > "Exhibition Game": 0x4000 after PLAY BALL, else the code that ended the set-up.
uint32_t HandOverExhibitionGame();
// A featured game of the schedule (kind 0 regular season, 1 post-season): 257 after
// PLAY BALL; otherwise both teams' rotation offsets are put back and the code that ended
// the set-up is returned.
uint32_t HandOverScheduledGame(const ScheduleEntry& entry, int kind);
// The all-star game between the two all-star records GameHomeTeam and GameVisitingTeam
// point at (built by the all-star matchup): 257 after PLAY BALL.
uint32_t HandOverAllStarGame();
// This computer joins a remote game: an empty record with the Play Ball bytes. 257.
uint32_t HandOverRemoteGame();

// The option pages 130..136, moved between by their tabs, until a page leaves with
// anything but a tab code; returns that code.
uint32_t RunGameOptionPages();

// The run's four Play Ball option bytes into the game's last four bytes.
void CopyPlayBallOptions(GameRecord& game);

// Writes CurrentGame to "game.40" (a temporary file renamed over it). When it cannot be
// written a notice says so and the hand-over code stays as it was; true when written
// (the hand-over code is then 3).
bool WriteGameHandoverFile();

}  // namespace vexo
