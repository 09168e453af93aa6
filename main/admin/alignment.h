// Divisional alignment: which of the universe's team files play in which league and
// division. The form edits slots (three divisions of 8 per league, or one division of
// 10); saving rewrites both leagues, every placed team file and the TeamCache.
// RenumberLeaguesFromCache closes the leagues up again after teams were removed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "main/admin/team_admin.h"

namespace vexo {

enum class AlignmentLayout : uint8_t {
  kThreeDivisions,  // 48 slots; per league 0..7 -> teams 10..17, 8..15 -> 20..27, 16..23 -> 0..7
  kSingleDivision,  // 20 slots; per league slot i -> team i
};

struct AlignmentSlot {
  uint8_t listIndex = 255;  // entry of the team list (for the name shown)
  uint8_t stemIndex = 255;  // the universe's stem-table entry; 255 empty
};

struct Alignment {
  AlignmentLayout layout = AlignmentLayout::kThreeDivisions;
  std::array<AlignmentSlot, 48> slots{};
  std::vector<UniverseTeamEntry> teams;  // the universe's team files
  bool edited = false;
};

int AlignmentSlotCount(AlignmentLayout layout);
// League (0, 1) and team number of a slot.
int SlotLeague(AlignmentLayout layout, int slot);
int SlotTeamNumber(AlignmentLayout layout, int slot);

// The universe's teams and the alignment the TeamCache holds; nothing, after a notice,
// when a division holds more teams than the layout has slots for it.
std::optional<Alignment> ReadAlignment(AlignmentLayout layout);

// The edits of the form; each closes up the slot groups and marks the alignment edited.
void PlaceTeam(Alignment& alignment, int slot, int listIndex);
void EmptySlot(Alignment& alignment, int slot);

// Target 1 (one division): no team in divisions 1 and 2 of either league; target 3
// (three divisions): no league with more than 8 teams.
bool CanConvertLeagueStructure(const Alignment& alignment, int target);

// Writes the alignment: chosen teams forgotten, every team out of the leagues, a copy
// of a team placed more than once, each placed team with its code, league and division
// in its file and the cache, the league entries, division sizes and league count in
// the universe file. Then marks the cache changed and resets the season. The caller
// clears its own user-team-loaded flag.
void SaveAlignment(Alignment& alignment);

// After removals: the cached teams, in the order of their divisions, take the team
// numbers of the alignment form again; their files, the league entries and the
// division sizes follow, and the cache is loaded afresh.
void RenumberLeaguesFromCache();

// Copies the team file of the stem entry under a fresh stem into the first stem entry
// whose file does not exist; that entry, or 255 when there is none or the team cannot
// be read.
uint8_t DuplicateTeamFile(uint8_t stemIndex);

// The system record's user, trade and watched teams become 255.
void ClearChosenTeamBytes();

}  // namespace vexo
