/*
 * Draws scroll bars, turns a mouse press on one into a ScrollCode and applies that code to a
 * list's first item and highlight. HitTest leaves the code in CurrentControlIndex and, after a
 * thumb drag, the percentage in thumbPercent; Apply must then be given that code to move the list.
 * Drawing and hit testing take the thumb's place from the same position functions, so a press is
 * judged against the thumb as drawn.
 */
#include "main/ui/scroll_bars.h"

#include <algorithm>

#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/window.h"
#include "main/ui/controls.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_art.h"
#include "main/ui/widget_drawing.h"

namespace vexo {

ListScrollState ListScrollStates[3];

namespace {

// Rows of each vertical arrow that react to a press; the drawing goes by the height of the up
// arrow's picture instead.
constexpr int kArrowRows = 15;
constexpr int kTrackExtension = 9;  // rows below the given bottom that belong to the track

// The codes of one bar's five steps.
struct StepCodes {
  uint32_t back, forward, pageBack, pageForward, percent;
};
// The order follows the StepCodes fields: back, forward, page back, page forward, percent. Two
// swapped codes would still compile and reverse a step.
constexpr StepCodes kVerticalCodes{kScrollUp, kScrollDown, kScrollPageUp, kScrollPageDown,
                                   kScrollThumbDrag};
constexpr StepCodes kHorizontalCodes{kScrollLeft, kScrollRight, kScrollPageLeft,
                                     kScrollPageRight, kScrollKnobDrag};

// Thumb travel for first item `first` of a list: where a list fits in its rows, or the
// track is shorter than the thumb, the thumb stays at the start; a first item past the
// last page (a list that shrank) puts it at the end, never beyond the track.
uint32_t TravelPosition(uint32_t first, int travel, uint32_t total, uint32_t shown) {
  // This test also guards the unsigned subtraction and the division below: lastFirst is at least 1
  // from here on.
  if (total <= shown || travel <= 0) return 0;
  uint64_t lastFirst = total - shown;
  // Multiplied in 64 bits before the division, so nothing overflows or is rounded early. With
  // total 100, shown 10 and travel 180, first 45 gives 45 * 180 / 90 = 90; first 95 is held to 90
  // and gives 180.
  return static_cast<uint32_t>(std::min<uint64_t>(first, lastFirst) * static_cast<uint32_t>(travel) /
                               lastFirst);
}

// Polls the pointer in each round, so that the caller finds the release position in PointerX and
// PointerY. A posted quit message ends the wait even while a button is still down.
void WaitForButtonRelease() {
  while (MouseButtonFlags != 0 && !QuitMessagePosted()) {
    if (!PumpMessages()) IdleSleep();
    PollCursorPosition();
  }
}

// Percentage of the pointer along a travel: 0 before its start or for no travel, at most 100.
uint32_t DragPercent(int pointer, int start, int travel) {
  // A pointer before the start must leave here, as the negative difference would become a huge
  // unsigned number below.
  if (travel <= 0 || pointer < start) return 0;
  // Rounds down: with start 100 and travel 200, pointer 250 gives 150 * 100 / 200 = 75, and
  // pointer 320 gives 110, held to 100.
  return std::min<uint32_t>(static_cast<uint32_t>(pointer - start) * 100 / travel, 100);
}

void DrawVerticalTrack(int top, int trackEnd, int x) {
  const TgaImage& track = WidgetArt[kScrollBar];
  for (int row = top; row < trackEnd; ++row) CopyPicture(track, x, row, 1);
}

void DrawHorizontalTrack(int left, int right, int y) {
  const TgaImage& track = WidgetArt[kHScrollMiddle];
  FillFromFirstColumn(track, left, y, right - left, track.Height());
}

// Rows are control indexes, the same numbering as the highlight. kNoHighlight matches no row as
// long as the rows stay below 255.
void RedrawRows(uint32_t row0, uint32_t shown, uint8_t highlighted) {
  for (uint32_t row = row0; row < row0 + shown; ++row) {
    if (row == highlighted) {
      DrawControlHighlighted(row);
    } else {
      DrawControl(row);
    }
  }
}

// The five steps of either bar; true when the code is one of them.
bool ApplyStep(const StepCodes& codes, uint32_t& first, uint32_t percent, uint32_t code,
               uint32_t total, uint32_t row0, uint32_t shown, uint8_t& highlighted) {
  uint32_t lastRow = row0 + shown - 1;
  if (code == codes.back) {
    if (first > 0) {
      --first;
      // The highlight follows its item, which moves one row down; an item pushed out at the last
      // row loses it. With row0 20 and shown 10, highlight 24 becomes 25 and 29 becomes
      // kNoHighlight.
      highlighted = (highlighted == kNoHighlight || highlighted == lastRow) ? kNoHighlight
                                                                             : highlighted + 1;
    }
  } else if (code == codes.forward) {
    if (first + shown < total) {
      ++first;
      // The mirror case: items move one row up, and the one at row0 leaves the view.
      highlighted = (highlighted == kNoHighlight || highlighted == row0) ? kNoHighlight
                                                                          : highlighted - 1;
    }
  } else if (code == codes.pageBack) {
    if (first > 0) {
      // The comparison keeps the unsigned subtraction from wrapping: with shown 10, first 7 goes
      // to 0 and first 25 to 15.
      first = first <= shown ? 0 : first - shown;
      highlighted = kNoHighlight;
    }
  } else if (code == codes.pageForward) {
    if (first + shown < total) {
      // Stops at the last full page: with total 25 and shown 10, first 10 goes to min(20, 15) =
      // 15.
      first = std::min(first + shown, total - shown);
      highlighted = kNoHighlight;
    }
  } else if (code == codes.percent) {
    if (shown < total) {
      // Adding 50 rounds to the nearest item: with total 25 and shown 10, 50 percent gives (750 +
      // 50) / 100 = 8, and 100 percent gives 15, the last page.
      first = (percent * (total - shown) + 50) / 100;
      highlighted = kNoHighlight;
    }
  } else {
    return false;
  }
  // A known code counts as applied even when the list could not move, so Apply still draws and
  // presents.
  return true;
}

void DrawScrollBar(int top, int bottom, int x, uint32_t shown, uint32_t total, uint32_t first) {
  if (bottom <= top) return;
  int trackEnd = bottom + kTrackExtension;
  int thumb = static_cast<int>(ScrollThumbPosition(first, trackEnd, top, total, shown));
  const TgaImage& up = WidgetArt[kScrollBarTop];
  // Placed by its own height above the track, so that its last row meets the track's first.
  BlendPicture(up, WidgetArt[kScrollBarTopMask], x, top - up.Height());
  BlendPicture(WidgetArt[kScrollBarBottom], WidgetArt[kScrollBarBottomMask], x, trackEnd);
  // The track must come before the thumb, since it covers the thumb's whole travel.
  DrawVerticalTrack(top, trackEnd, x);
  CopyPicture(WidgetArt[kScrollThumb], x + 2, thumb);
}

// True when the last polled pointer is on the bar (a thumb press is dragged to its
// release and the percentage written).
bool HitTestScrollBar(uint32_t first, uint32_t& percent, int x, int top, int bottom,
                     uint32_t total, uint32_t shown) {
  int trackEnd = bottom + kTrackExtension;
  if (trackEnd <= top) return false;
  int thumb = static_cast<int>(ScrollThumbPosition(first, trackEnd, top, total, shown));
  if (!(x < PointerX && PointerX < x + WidgetArt[kScrollBarTop].Width())) return false;
  int y = PointerY;
  uint32_t code;
  if (top - kArrowRows < y && y < top) {
    PresentScreenImage(0);
    code = kScrollUp;
  } else if (trackEnd <= y && y < trackEnd + kArrowRows) {
    PresentScreenImage(0);
    code = kScrollDown;
  } else if (top <= y && y < thumb) {
    code = kScrollPageUp;
  } else if (thumb + kThumbRows < y && y < trackEnd) {
    code = kScrollPageDown;
  } else if (thumb <= y && y < thumb + kThumbRows) {
    SetCursorShape(kCursorHand);
    // Leaves the track without a thumb during the drag; the Draw at the end of Apply puts the
    // thumb back.
    DrawVerticalTrack(top, trackEnd, x);
    WaitForButtonRelease();
    // Measured from the track's top to the pointer at release, not from where the thumb was
    // gripped, so a press without any movement also yields a new percentage.
    percent = DragPercent(PointerY, top, trackEnd - top - kThumbRows);
    SetCursorShape(kCursorArrow);
    code = kScrollThumbDrag;
  } else {
    return false;
  }
  // Reached on a hit only; a miss returns earlier and leaves both CurrentControlIndex and the
  // percentage as they were.
  CurrentControlIndex = code;
  return true;
}

void DrawHorizontalScrollBar(int left, int right, int y, uint32_t shown, uint32_t total,
                             uint32_t first) {
  if (right <= left) return;
  const TgaImage& leftArrow = WidgetArt[kHScrollLeftEnd];
  BlendPicture(leftArrow, WidgetArt[kHScrollLeftEndMask], left - leftArrow.Width(), y);
  BlendPicture(WidgetArt[kHScrollRightEnd], WidgetArt[kHScrollRightEndMask], right, y);
  DrawHorizontalTrack(left, right, y);
  CopyPicture(WidgetArt[kHScrollKnob],
              static_cast<int>(HorizontalThumbPosition(first, left, right, total, shown)), y);
}

bool HitTestHorizontalScrollBar(uint32_t first, uint32_t& percent, int y, int left, int right,
                               uint32_t total, uint32_t shown) {
  if (right <= left) return false;
  const TgaImage& leftArrow = WidgetArt[kHScrollLeftEnd];
  const TgaImage& rightArrow = WidgetArt[kHScrollRightEnd];
  const TgaImage& knob = WidgetArt[kHScrollKnob];
  int k = static_cast<int>(HorizontalThumbPosition(first, left, right, total, shown));
  int px = PointerX, py = PointerY;
  bool knobRows = y < py && py < y + knob.Height();
  uint32_t code;
  if (left - leftArrow.Width() < px && px < left && y < py && py < y + leftArrow.Width()) {
    PresentScreenImage(0);
    code = kScrollLeft;
  } else if (right < px && px < right + rightArrow.Width() && y < py &&
             py < y + rightArrow.Height()) {
    PresentScreenImage(0);
    code = kScrollRight;
  } else if (knobRows && left < px && px < k) {
    code = kScrollPageLeft;
  } else if (knobRows && k + knob.Width() < px && px < right) {
    code = kScrollPageRight;
  } else if (knobRows && k < px && px < k + knob.Width()) {
    SetCursorShape(kCursorHand);
    DrawHorizontalTrack(left, right, y);
    // Unlike the vertical thumb, the knob stays visible at its old place while it is dragged.
    CopyPicture(knob, k, y);
    WaitForButtonRelease();
    percent = DragPercent(PointerX, left, right - left - leftArrow.Width());
    SetCursorShape(kCursorArrow);
    code = kScrollKnobDrag;
  } else {
    return false;
  }
  CurrentControlIndex = code;
  return true;
}

}  // namespace

uint32_t ScrollThumbPosition(uint32_t first, uint32_t trackEnd, uint32_t top, uint32_t total,
                             uint32_t shown) {
  // Signed, so a track shorter than the thumb gives a negative travel, which TravelPosition
  // answers with 0; an unsigned difference would wrap to a huge travel.
  int travel = static_cast<int>(trackEnd) - static_cast<int>(top) - kThumbRows;
  return top + TravelPosition(first, travel, total, shown);
}

uint32_t HorizontalThumbPosition(uint32_t first, int left, int right, uint32_t total,
                                 uint32_t shown) {
  // Less the knob's own width, so that at the last page its right edge stops at `right`.
  int travel = right - left - WidgetArt[kHScrollKnob].Width();
  return static_cast<uint32_t>(left) + TravelPosition(first, travel, total, shown);
}

void ScrollList::Draw() const {
  if (bar.horizontal) {
    DrawHorizontalScrollBar(bar.start, bar.end, bar.across, rowsShown, total, firstShown);
  } else {
    DrawScrollBar(bar.start, bar.end, bar.across, rowsShown, total, firstShown);
  }
}

bool ScrollList::HitTest() const {
  if (bar.horizontal) {
    return HitTestHorizontalScrollBar(firstShown, thumbPercent, bar.across, bar.start, bar.end, total, rowsShown);
  }
  return HitTestScrollBar(firstShown, thumbPercent, bar.across, bar.start, bar.end, total, rowsShown);
}

// Const although it changes the list: the first item and the highlight are references to state
// kept elsewhere.
bool ScrollList::Apply(uint32_t code, bool redraw) const {
  const StepCodes& codes = bar.horizontal ? kHorizontalCodes : kVerticalCodes;
  if (!ApplyStep(codes, firstShown, thumbPercent, code, total, firstRow, rowsShown, highlight)) return false;
  // Rows are drawn from the updated state and before the present, so list and bar change together.
  // Without redraw they keep their old contents until the caller draws them.
  if (redraw) RedrawRows(firstRow, rowsShown, highlight);
  Draw();
  PresentScreenImage(0);
  return true;
}

}  // namespace vexo
