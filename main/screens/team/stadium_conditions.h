// The conditions of the coming game's park as the stadium information screen sets
// them: the park's own values copied into the game, the wind turned and strengthened a
// step at a time, the two climate values and the park value within their ranges, and
// the two lines of park trivia of a home city.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "main/data/system.h"
#include "main/sim/game_record.h"

namespace vexo {

inline constexpr int kMaximumWindSpeed = 75;
inline constexpr int kCalmDirection = 8;

// The park's wind, its two season values and its park value into the game; the game's
// stadium stem stays as it was.
void CopyStadiumIntoGame(const StadiumRecord& park, GameRecord& game);
// Writes the stem (up to 8 characters) as the game's stadium.
void SetGameStadium(GameRecord& game, std::string_view stem);

int WindSpeed(const GameRecord& game);
int WindDirection(const GameRecord& game);  // 0..7, 8 calm
// The texts of directions 0..8, "BLOWING OUT" .. "CALM".
const char* WindDirectionText(int direction);

// One step down (up = false) or up; a wind from calm blows out at speed 1, speed 1 down
// is calm, and the speed never passes 75.
void ChangeWindSpeed(GameRecord& game, bool up);
// The next direction back or forward at the same speed; calm cannot be turned.
void ChangeWindDirection(GameRecord& game, bool forward);

// The byte-table value (0..110), the word-table value (0..100) and the park value
// (0..50,000 in steps of 100), one step down or up.
void StepByteClimate(GameRecord& game, bool up);
void StepWordClimate(GameRecord& game, bool up);
void StepParkValue(GameRecord& game, bool up);
uint8_t ByteClimate(const GameRecord& game);
uint8_t WordClimate(const GameRecord& game);
uint16_t ParkValue(const GameRecord& game);

// Line 0 or 1 of the trivia of a home city (without regard to case); the random word
// chooses among a city's variants. Empty for a city without trivia.
std::string GetStadiumTriviaLine(std::string_view city, int line, uint16_t random);

}  // namespace vexo
