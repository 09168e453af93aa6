// Vertical list scroll bars and horizontal column scroll bars: drawing, the hit test of
// a mouse press, thumb drags and the scroll steps applied to a list's state.
//
// The bars keep nothing: the screen holds the first shown item, the thumb percentage and
// the highlighted row and passes them in with the bar's geometry. A hit stores its
// ScrollCode as the CurrentControlIndex.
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

inline constexpr int kThumbRows = 22;
inline constexpr uint8_t kNoHighlight = 255;

struct ListScrollState {
  uint32_t firstShown = 0;
  uint32_t thumbPercent = 0;       // 0..100, written by a thumb drag
  uint8_t highlightedRow = kNoHighlight;  // control index of the highlighted row
};
// The three list states that all screens share; a screen resets the one it uses.
extern ListScrollState ListScrollStates[3];

// Vertical bar: the track runs from top to bottom + 9, the arrows sit above and below it.
uint32_t ScrollThumbPosition(uint32_t first, uint32_t trackEnd, uint32_t top, uint32_t total,
                             uint32_t shown);
void DrawScrollBar(int top, int bottom, int x, uint32_t shown, uint32_t total, uint32_t first);
// 1 when the last polled pointer is on the bar (a thumb press is dragged to its release
// and the percentage written); else 0.
int HitTestScrollBar(uint32_t first, uint32_t& percent, int x, int top, int bottom,
                     uint32_t total, uint32_t shown);
// Applies a vertical ScrollCode; the rows are the controls row0 .. row0 + shown - 1.
// Other codes do nothing.
void ApplyScrollCode(uint32_t& first, uint32_t percent, uint32_t code, uint32_t total,
                     uint32_t row0, uint32_t shown, int top, int bottom, int x,
                     uint8_t& highlighted, bool redraw);

// Horizontal bar: the track runs from left to right - 1 at row y.
uint32_t HorizontalThumbPosition(uint32_t first, int left, int right, uint32_t total,
                                 uint32_t shown);
void DrawHorizontalScrollBar(int left, int right, int y, uint32_t shown, uint32_t total,
                             uint32_t first);
int HitTestHorizontalScrollBar(uint32_t first, uint32_t& percent, int y, int left, int right,
                               uint32_t total, uint32_t shown);
void ApplyHorizontalScrollCode(uint32_t& first, uint32_t percent, uint32_t code, uint32_t total,
                               uint32_t column0, uint32_t shown, int left, int right, int y,
                               uint8_t& highlighted, bool redraw);

}  // namespace vexo
