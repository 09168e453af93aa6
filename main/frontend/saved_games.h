// Games the action program saved in the loaded universe's folder ("game." and a number
// 0..29), their descriptions, and the load that hands one over to the action program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "main/sim/game_record.h"

namespace vexo {

inline constexpr int kSavedGameSlots = 30;

// The saved games of the universe folder by number, "game.0" first. Only "game." and a
// number 0..29 without leading zeros count; other names are passed over.
std::vector<std::string> ListSavedGames();
// The saved game of that name when its file holds exactly one game record; otherwise
// the record's team codes are 255 and false.
bool ReadSavedGame(const std::string& name, GameRecord& record);
// "VISITORS at HOME 3 to 2"; a saved all-star game names the two leagues.
std::string DescribeSavedGame(const GameRecord& record);
// The detail lines 0..5: the teams, the kind of game, the score, the inning, day or
// night, nothing.
std::string DescribeSavedGameLine(const GameRecord& record, int line);
// Reads the saved game whole, puts the run's Play Ball option bytes into it and writes
// it to "game.40" through a temporary file; false (a notice says why, nothing written)
// when either fails.
bool CopySavedGameToHandover(const std::string& name);

}  // namespace vexo
