// What the seven pages of the player card show in each cell, from the record shown:
// identity, batting and pitching lines and splits, season counts, situational lines and
// fielding. Pure texts, so that every cell is tested without a screen.
#pragma once

#include <cstdint>
#include <string>

#include "main/data/player.h"

namespace vexo {

// Situations 0..10 are stored; 11, 12 and 13 are the whole line less situation 8, 9 and
// 10 (home, surface, day game), floored at 0 where a stored line outgrew the whole.
inline constexpr int kCardSituations = 14;

// The words of situation 0..13 ("APRIL" .. "NIGHT"); empty past them.
const char* CardSituationName(int situation);

// One line in a situation: for a batter at-bats, for a pitcher batters faced.
struct SituationLine {
  uint32_t chances = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0;
};
SituationLine BattingSituationLine(const PlayerRecord& p, int situation);
SituationLine PitchingSituationLine(const PlayerRecord& p, int situation);

struct CardCell {
  std::string text;
  uint8_t alignment = 2;  // 0 left, 1 centred, 2 right
  uint8_t font = 7;
};

// Cell `cell` of card page `screen` (101..106, 71) for the shown record; `situation` is
// the one page 103 or 106 shows. Buttons and tabs are given by the pages themselves.
CardCell CardCellText(int screen, uint32_t cell, const PlayerRecord& p, int situation);

}  // namespace vexo
