// The rules of the divisional alignment screens (screen 40: one league at a time in
// three divisions of 8; screen 82: both leagues in one division of 10 each): which slot
// a control shows, what a drag does and what each control says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "main/admin/alignment.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

inline constexpr uint32_t kAlignmentListRows = 13;

// Screen 40's controls.
inline constexpr uint32_t kDivisionSlotControls = 24;  // 0..7 West, 8..15 Central, 16..23 East
inline constexpr uint32_t kDivisionListRow = 24;
inline constexpr uint32_t kOtherLeagueButton = 37;
inline constexpr uint32_t kShownLeagueName = 38;
inline constexpr uint32_t kDivisionRestore = 39;
inline constexpr uint32_t kOneDivisionButton = 40;
inline constexpr uint32_t kDivisionControlCount = 41;

// Screen 82's controls.
inline constexpr uint32_t kSingleSlotControls = 20;  // 0..9 first league, 10..19 second
inline constexpr uint32_t kSingleListRow = 20;
inline constexpr uint32_t kAlignedUniverseName = 33;
inline constexpr uint32_t kSingleRestore = 34;
inline constexpr uint32_t kFirstLeagueNameBox = 35;
inline constexpr uint32_t kSecondLeagueNameBox = 36;
inline constexpr uint32_t kThreeDivisionsButton = 37;
inline constexpr uint32_t kSingleControlCount = 38;

struct AlignmentView {
  uint8_t shownLeague = 0;  // screen 40 only
  ListScrollState list;  // the team list
};

// The slot a control shows, or -1 for a control that shows none.
int SlotOfControl(const Alignment& alignment, const AlignmentView& view, uint32_t control);
// The team list's first row control.
uint32_t FirstListRow(const Alignment& alignment);
uint32_t ControlCount(const Alignment& alignment);

// A drag released on a control (kNoControl: on none). A placed team dragged off its slot
// leaves it; a list team dropped on a slot takes it. True when the alignment changed.
bool DragAlignment(Alignment& alignment, const AlignmentView& view, uint32_t from, uint32_t to);

// Drag roles: a slot is a target and, while filled, a source; a list row with a team a
// source.
std::vector<uint8_t> AlignmentRoles(const Alignment& alignment, const AlignmentView& view);

// The name a slot or list row shows, upper-cased; empty otherwise.
std::string AlignmentTeamText(const Alignment& alignment, const AlignmentView& view, uint32_t control);

}  // namespace vexo
