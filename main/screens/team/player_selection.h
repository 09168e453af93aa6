// The list behind the select-a-player pop-up: which players of a team it offers, by
// name, for a pitcher choice or for a batter of the game being played.
#pragma once

#include <array>
#include <cstdint>

#include "main/data/team.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

inline constexpr int kSelectionEntries = 40;
inline constexpr int kSelectionNameSize = 23;
// The list of pitchers; any other kind lists the batters of the CurrentGame's side.
inline constexpr int kPitcherSelection = 0;

struct PlayerSelectionTable {
  std::array<std::array<char, kSelectionNameSize>, kSelectionEntries> names{};
  std::array<uint8_t, kSelectionEntries> slots{};
  uint8_t count = 0;
  ListScrollState list;
};
extern PlayerSelectionTable PlayerSelection;
// The chosen player slot; 255 until a choice is made.
extern uint32_t SelectedPlayerSlot;

// Empties the table: no names, every slot 255, the list at its top.
void ClearPlayerSelection(PlayerSelectionTable& table);

// Fills the table for `kind` and returns the number of entries. Pitchers: every slot
// whose player has a last name and pitches, in slot order. Batters (the team being one
// side of the CurrentGame): the side's batting order, its game bench, then, unless the
// game limits substitutes to those, every other named player. A slot of 255, one beyond
// the roster or one already listed is passed over, and the list stops at 40.
int ListSelectablePlayers(int kind, const TeamRecord& team, PlayerSelectionTable& table);

}  // namespace vexo
