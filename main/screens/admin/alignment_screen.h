// What the two divisional alignment screens share: the slots and the universe's team
// list dragged between them, RESTORE, the structure change to the other screen, and
// the question that saves the edits when the menu bar leaves. League > "Divisional
// Alignment" runs screen 82 after a code 256 and screen 40 after 257.
#pragma once

#include <cstdint>

#include "main/screens/admin/alignment_form.h"
#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kShowSingleDivisionAlignment = 256;
inline constexpr uint32_t kShowDivisionalAlignment = 257;
inline constexpr uint32_t kAlignmentAfresh = 0x14;  // League > "Divisional Alignment"

struct AlignmentScreen {
  int number = 0;
  uint16_t picture = 0;
  AlignmentLayout layout = AlignmentLayout::kThreeDivisions;
  int barX = 0, barTop = 0, barBottom = 0;
  uint32_t restore = 0, convert = 0;
  int convertTarget = 0;        // CanConvertLeagueStructure's target
  uint32_t convertedCode = 0;   // the screen that follows a change of structure
  const char* refusal[3] = {};  // why the structure cannot change
};

// The edits on the screen (for its tests).
extern Alignment ShownAlignment;
extern AlignmentView ShownAlignmentView;

void StartAlignment(const AlignmentScreen& screen);
uint32_t AlignmentEvent(uint32_t code);
// The whole screen again from the background copy (its controls, list and bar).
void RedrawAlignment();
// Slots and list rows; other controls get an empty text.
void AlignmentTeamCell(uint32_t control, CellAttributes& attributes, char* text);

}  // namespace vexo
