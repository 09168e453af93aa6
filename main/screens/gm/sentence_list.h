// The two sentence lists of the general-manager challenge, the league news and the
// trade offers: seven groups of three text rows, one group per entry, scrolled by entry
// with the list position the framework's list screens share.
#pragma once

#include <cstdint>

#include "main/gm/sentence_lines.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kSentenceGroups = 7;
inline constexpr uint32_t kSentenceRows = 3 * kSentenceGroups;

// The 21 rows at x 46, 520 x 12, a group 50 pixels below the one before; `linePitch`
// between the lines of a group.
void LayOutSentenceRows(ScreenLayout& layout, int linePitch);

// The first shown entry for `used` entries, kept within 0..max(0, used - 7): the shared
// position may come from a longer list of another screen.
void ClampFirstSentence(uint32_t used);
uint32_t FirstShownSentence();

// The entry a row shows and the line of its sentence.
inline uint32_t SentenceOfRow(uint32_t row) { return FirstShownSentence() + row / 3; }

// The row's line of a sentence, left-aligned in the screen font.
void SentenceRowText(const SentenceText& sentence, uint32_t row, CellAttributes& attributes, char* text);

// The scroll bar (x 575, y 94 to 406) over `used` entries.
void DrawSentenceBar(uint32_t used);
// A press on the bar: true when it was hit, the list then moved and every row redrawn.
bool ScrollSentencesOnPress(uint32_t used);
// Rows, bar: after a scroll or a redraw.
void DrawSentenceRows();

}  // namespace vexo
