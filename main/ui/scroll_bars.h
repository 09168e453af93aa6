// Vertical list scroll bars and horizontal column scroll bars: drawing, the hit test of
// a mouse press, thumb drags and the scroll steps applied to a list's state.
//
// A screen describes each scrolled list once as a ScrollList: where its bar sits, its
// rows and the state it keeps (first shown item, thumb percentage, highlighted row).
// The bars keep nothing themselves. A hit stores its ScrollCode as the
// CurrentControlIndex.
#pragma once

#include <cstdint>

namespace vexo {

enum ScrollCode : uint32_t {
  kScrollUp = 0xFFFF,        // one item back
  kScrollDown = 0xFFFE,      // one item forward
  kScrollPageUp = 0xFFFD,
  kScrollPageDown = 0xFFFC,
  kScrollThumbDrag = 0xFFFB,     // go to the dragged percentage
  kScrollLeft = 0xFFFA,
  kScrollRight = 0xFFF9,
  kScrollPageLeft = 0xFFF8,
  kScrollPageRight = 0xFFF7,
  kScrollKnobDrag = 0xFFF6,
};
inline constexpr bool IsVerticalScrollCode(uint32_t code) { return code >= kScrollThumbDrag && code <= kScrollUp; }
inline constexpr bool IsScrollCode(uint32_t code) { return code >= kScrollKnobDrag && code <= kScrollUp; }

inline constexpr int kThumbRows = 22;
inline constexpr uint8_t kNoHighlight = 255;

struct ListScrollState {
  uint32_t firstShown = 0;
  uint32_t thumbPercent = 0;       // 0..100, written by a thumb drag
  uint8_t highlightedRow = kNoHighlight;  // control index of the highlighted row
  // Back to the first item, as a list does when it starts or loads a new list.
  void Rewind() {
    firstShown = 0;
    thumbPercent = 0;
  }
};
// The three list states that all screens share; a screen resets the one it uses.
extern ListScrollState ListScrollStates[3];

// Where a bar sits. Vertical: the track from `start` (its top) to `end` (its bottom; the
// track runs 9 rows further) at x `across`, the arrows above and below. Horizontal: the
// track from `start` (left) to `end` - 1 (right) at row `across`, the arrows beside it.
// Nothing is drawn for an all-zero place (a screen without a bar).
struct ScrollBarPlace {
  bool horizontal = false;
  int start = 0, end = 0, across = 0;
};
constexpr ScrollBarPlace VerticalBar(int top, int bottom, int x) { return {false, top, bottom, x}; }
constexpr ScrollBarPlace HorizontalBar(int left, int right, int y) { return {true, left, right, y}; }

// One scrolled list: its bar, its rows (consecutive controls from `firstRow`, at most
// 255 shown) over `total` items, and the state the screen keeps for it. The state lives
// with the screen (or in a shared ListScrollStates entry); a ScrollList is built where it
// is needed and refers to it.
struct ScrollList {
  ScrollList(ScrollBarPlace bar, uint32_t firstRow, uint32_t rowsShown, uint32_t total, ListScrollState& state)
      : ScrollList(bar, firstRow, rowsShown, total, state.firstShown, state.thumbPercent, state.highlightedRow) {}
  // A list whose highlight is not its own (one selection over two lists).
  ScrollList(ScrollBarPlace bar, uint32_t firstRow, uint32_t rowsShown, uint32_t total, uint32_t& firstShown,
             uint32_t& thumbPercent, uint8_t& highlight)
      : bar(bar), firstRow(firstRow), rowsShown(rowsShown), total(total), firstShown(firstShown),
        thumbPercent(thumbPercent), highlight(highlight) {}

  // The bar at the list's position.
  void Draw() const;
  // True when the last polled pointer is on the bar: the ScrollCode is then the
  // CurrentControlIndex, and a thumb press has been dragged to its release and the
  // percentage written.
  bool HitTest() const;
  // Applies a ScrollCode of the bar's direction: moves the first shown item and the
  // highlight, redraws the rows when asked, draws the bar and presents. False (and nothing
  // done) for any other code.
  bool Apply(uint32_t code, bool redraw) const;

  ScrollBarPlace bar;
  uint32_t firstRow;
  uint32_t rowsShown;
  uint32_t total;
  uint32_t& firstShown;
  uint32_t& thumbPercent;
  uint8_t& highlight;
};

// Where the thumb of a vertical bar whose track ends at `trackEnd` stands for first item
// `first`, and the knob of a horizontal bar.
uint32_t ScrollThumbPosition(uint32_t first, uint32_t trackEnd, uint32_t top, uint32_t total,
                             uint32_t shown);
uint32_t HorizontalThumbPosition(uint32_t first, int left, int right, uint32_t total,
                                 uint32_t shown);

}  // namespace vexo
