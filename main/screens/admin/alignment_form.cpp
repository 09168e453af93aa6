/*
 * Serves two alignment layouts with one set of rules: drags, roles and texts all first turn a
 * control number into a slot or a team list entry, with -1 for neither, and work on from there.
 * The layout decides the control ranges, and the view adds the league shown and the scroll
 * position. Only DragAlignment changes the alignment.
 */
#include "main/screens/admin/alignment_form.h"

#include <cctype>

#include "main/ui/screen_table.h"

namespace vexo {
namespace {

bool ThreeDivisions(const Alignment& alignment) { return alignment.layout == AlignmentLayout::kThreeDivisions; }

// The list entry a row control shows, or -1.
int ListEntryOfControl(const Alignment& alignment, const AlignmentView& view, uint32_t control) {
  const uint32_t first = FirstListRow(alignment);
  if (control < first || control >= first + kAlignmentListRows) return -1;
  // In the three-division layout with firstShown 5, control 27 shows entry 5 + 27 - 24 = 8.
  const std::size_t entry = view.list.firstShown + control - first;
  return entry < alignment.teams.size() ? static_cast<int>(entry) : -1;
}

}  // namespace

int SlotOfControl(const Alignment& alignment, const AlignmentView& view, uint32_t control) {
  if (ThreeDivisions(alignment)) {
    if (control >= kDivisionSlotControls) return -1;
    // Slots 0 to 23 belong to the first league and 24 to 47 to the second, so control 9 means slot
    // 33 while shownLeague is 1.
    return static_cast<int>(control) + (view.shownLeague == 1 ? static_cast<int>(kDivisionSlotControls) : 0);
  }
  return control < kSingleSlotControls ? static_cast<int>(control) : -1;
}

uint32_t FirstListRow(const Alignment& alignment) {
  return ThreeDivisions(alignment) ? kDivisionListRow : kSingleListRow;
}

uint32_t ControlCount(const Alignment& alignment) {
  return ThreeDivisions(alignment) ? kDivisionControlCount : kSingleControlCount;
}

bool DragAlignment(Alignment& alignment, const AlignmentView& view, uint32_t from, uint32_t to) {
  if (from == to) return false;
  const int fromSlot = SlotOfControl(alignment, view, from);
  if (fromSlot >= 0) {
    // A stemIndex of 255 marks an empty slot, which has nothing to drag.
    if (alignment.slots[fromSlot].stemIndex == 255) return false;
    // The release point is not looked at: a team dropped on another slot is taken off, not moved
    // there.
    EmptySlot(alignment, fromSlot);
    return true;
  }
  const int entry = ListEntryOfControl(alignment, view, from);
  const int toSlot = to == kNoControl ? -1 : SlotOfControl(alignment, view, to);
  if (entry < 0 || toSlot < 0) return false;
  PlaceTeam(alignment, toSlot, entry);
  return true;
}

std::vector<uint8_t> AlignmentRoles(const Alignment& alignment, const AlignmentView& view) {
  std::vector<uint8_t> roles(ControlCount(alignment), kDragNone);
  for (uint32_t c = 0; c < roles.size(); ++c) {
    const int slot = SlotOfControl(alignment, view, c);
    if (slot >= 0) roles[c] = alignment.slots[slot].stemIndex == 255 ? kDragTarget : kDragBoth;
    else if (ListEntryOfControl(alignment, view, c) >= 0) roles[c] = kDragSource;
  }
  return roles;
}

std::string AlignmentTeamText(const Alignment& alignment, const AlignmentView& view, uint32_t control) {
  int entry = ListEntryOfControl(alignment, view, control);
  const int slot = SlotOfControl(alignment, view, control);
  if (slot >= 0) entry = alignment.slots[slot].listIndex;
  // Covers a control that shows no team, where entry is still -1, and a slot whose listIndex lies
  // outside the team list.
  if (entry < 0 || entry >= static_cast<int>(alignment.teams.size())) return "";
  std::string text = alignment.teams[entry].name;
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace vexo
