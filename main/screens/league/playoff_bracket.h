// The playoff teams' bracket of a postseason-only season, apart from its screen: the
// universe's teams that have a team file, the bracket place of each slot control, and
// what a drag between the list and the slots does. The bracket itself is the season
// engine's PlayoffTeamsChoice (main/season/new_season.h): per league entries 0..3 the
// opening series, 4 and 5 the next series, 6 the final.
#pragma once

#include <cstdint>

namespace vexo {

// Controls of the playoff teams screen.
inline constexpr uint32_t kPlayoffSlotCount = 14;  // controls 0..13
inline constexpr uint32_t kFirstPlayoffListRow = 14;
inline constexpr uint32_t kPlayoffListRows = 16;  // controls 14..29
inline constexpr uint32_t kPlayoffDone = 30;
inline constexpr uint32_t kPlayoffTeamsControlCount = 31;

inline constexpr int kPlayoffListCapacity = 60;
inline constexpr uint8_t kNoPlayoffTeam = 255;

// The universe's teams in list order: codes (bit 0x20 the second league) and beside
// each its team number; 255 past the used entries.
struct PlayoffTeamListRecord {
  uint8_t codes[kPlayoffListCapacity];
  uint8_t numbers[kPlayoffListCapacity];
};
extern PlayoffTeamListRecord PlayoffTeamList;
extern uint32_t PlayoffTeamCount;
// The control the last drag started on (255 none) and the team it placed (255 none).
extern uint8_t PlayoffDragSource;
extern uint8_t PlayoffDraggedTeam;

// The teams of both leagues, first league first, whose team file can be read; returns
// how many were written to codes and numbers (at most 60).
uint32_t ListUniverseTeamFiles(uint8_t* codes, uint8_t* numbers);

// The bracket entry that slot control 0..13 shows.
uint8_t& PlayoffBracketEntry(uint32_t slot);

// A drag from PlayoffDragSource released over target (255 none), the list showing
// entries from firstShown on. A drop on its own source only ends the drag. A team from
// the list fills the slot it is dropped on; a team dragged out of a slot leaves it, and
// fills the slot it is dropped on (replacing what was there).
void DropPlayoffTeam(uint32_t target, uint32_t firstShown);

}  // namespace vexo
