// The games-of-note categories as the archive and its screen name them: 1..14 the
// categories the user switches on, 16 a postseason game.
#pragma once

#include <cstdint>

namespace vexo {

constexpr uint16_t kPostseasonNoteCategory = 16;

// The label of a games-of-note category 1..14 on the games-of-note screen ("HIT FOR THE
// CYCLE" ..); empty for any other value.
const char* GameOfNoteLabel(int category);

}  // namespace vexo
