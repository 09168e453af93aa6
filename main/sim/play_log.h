// The play log of the scoring half-innings and the phrases of its event codes.
#pragma once

#include <cstdint>

namespace vexo {

// Fields of an advances word: bases moved by the runners on first, second and
// third, and the base the batter ends on (4 a home run, 0 out or not on base).
inline constexpr int kAdvanceFirst = 0;
inline constexpr int kAdvanceSecond = 1;
inline constexpr int kAdvanceThird = 2;
inline constexpr int kAdvanceBatter = 3;
inline int AdvanceField(uint32_t advances, int field) { return (advances >> (3 * field)) & 7; }

// Writes the play as the next entry of the current scoring half-inning of
// CurrentGame and prepares the runner bytes of the entry after it. Does nothing
// past 18 entries or 18 scoring half-innings.
void AppendPlayLogEntry(int event, uint32_t advances);

// Clears the runner bytes of the current scoring half-inning's entries.
void ClearPlayLogRunners();

// The stored phrase of an event code ("" for codes without one).
const char* PlayEventPhrase(int event);

}  // namespace vexo
