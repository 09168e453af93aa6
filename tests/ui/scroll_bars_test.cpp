// Scroll bars: the 100-item list of the test screen scrolled by arrow, page and thumb
// drag, and the steps and hit zones on their own.
#include <gtest/gtest.h>

#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "ui/test_screen.h"

namespace vexo::testing {
namespace {

constexpr int kTrackEnd = kBarBottom + 9;
// Well inside the bar: the hit zone test shows that columns kBarX and kBarX + 16 already miss.
constexpr int kBarMiddleX = kBarX + 8;

using ScrollTest = ScreenTest;

// Thumb row for the test screen's own list and bar; only the first shown item varies.
uint32_t Thumb(uint32_t first) {
  return ScrollThumbPosition(first, kTrackEnd, kBarTop, kListItems, kRowCount);
}

TEST_F(ScrollTest, HundredItemsByArrowPageAndThumb) {
  // Thumb positions for the presses: first 1 -> 62 + 175/90 = 63, first 11 -> 83.
  ASSERT_EQ(Thumb(1), 63u);
  ASSERT_EQ(Thumb(11), 83u);
  // With 100 items and 10 rows the last possible first item is 90, which puts the thumb at the far
  // end of its 175 pixels of travel.
  EXPECT_EQ(Thumb(90), 62u + 175u);
  EXPECT_EQ(Thumb(95), 62u + 175u) << "a first item past the last page keeps the thumb on the track";
  // The track has 80 - 62 = 18 rows for a 22-row thumb, so the travel would be negative; the thumb
  // stays at the top instead of wrapping round in unsigned arithmetic.
  EXPECT_EQ(ScrollThumbPosition(3, 80, 62, 100, 10), 62u) << "a track shorter than the thumb";
  EXPECT_EQ(ScrollThumbPosition(3, kTrackEnd, 62, 10, 13), 62u) << "a list that fits";
  Click(30, kBarMiddleX, kTrackEnd + 5);  // down arrow: 1
  // With first item 1 the thumb covers rows 63 to 84, so a press at 200 lies below it and pages on
  // by the ten rows shown.
  Click(40, kBarMiddleX, 200);            // page forward: 11
  // Thumb pressed, dragged three quarters down (194: 132 x 100 / 175 = 75 %) and released:
  // (75 x 90 + 50) / 100 = 68.
  Script().At(50).MoveTo(kBarMiddleX, 90).LeftDown().At(53).MoveTo(kBarMiddleX, 194).At(54).LeftUp();
  Click(60, kBarMiddleX, kBarTop - 5);  // up arrow: 67
  // At first item 67 the thumb starts at 62 + 67 x 175 / 90 = 192, so row 100 is above it and
  // pages back.
  Click(70, kBarMiddleX, 100);          // page back: 57
  // Thumb (at 62 + 57 x 175 / 90 = 172) released above the track: 0 %.
  Script().At(80).MoveTo(kBarMiddleX, 180).LeftDown().At(83).MoveTo(kBarMiddleX, 10).At(84).LeftUp();
  // Scroll steps return kKeepScreen, so the script needs this click on the done button to end the
  // run.
  Click(100, kDoneLeft + 20, kDoneTop + 5);
  EXPECT_EQ(RunScreen(kTestScreen), kAccept);
  // The test screen logs the first item once per scroll step, so each drag counts as one step,
  // made on release.
  EXPECT_EQ(ScreenLog.firstShownSeen, (std::vector<uint32_t>{1, 11, 68, 67, 57, 0}));
  EXPECT_EQ(Script().CursorShape(), 0) << "the closed hand only while dragging";
}

TEST_F(ScrollTest, StepsFromTheirFormulas) {
  struct Case {
    const char* name;
    uint32_t code, first, total, shown, percent;
    uint8_t highlighted;
    uint32_t expectedFirst;
    uint8_t expectedHighlighted;
  };
  // Steps are clamped to 0 .. total - shown: 85 + 10 = 95 becomes 90, and 5 - 10 becomes 0 rather
  // than wrapping. A highlight follows its item on a single step, so forward turns row 3 into row
  // 2. It becomes 255, none, when its item leaves the view or when a page or thumb step moves the
  // list.
  const Case cases[] = {
      {"short list: one forward", kScrollDown, 0, 10, 13, 0, 255, 0, 255},
      {"short list: page forward", kScrollPageDown, 0, 10, 13, 0, 255, 0, 255},
      {"short list: thumb", kScrollThumbDrag, 0, 10, 13, 100, 255, 0, 255},
      {"page forward stops at total - shown", kScrollPageDown, 85, 100, 10, 0, 3, 90, 255},
      {"page back to 0", kScrollPageUp, 5, 100, 10, 0, 3, 0, 255},
      {"page back", kScrollPageUp, 30, 100, 10, 0, 255, 20, 255},
      {"forward from the first row drops the highlight", kScrollDown, 5, 100, 10, 0, 0, 6, 255},
      {"forward moves the highlight up", kScrollDown, 5, 100, 10, 0, 3, 6, 2},
      {"back moves the highlight down", kScrollUp, 5, 100, 10, 0, 3, 4, 4},
      {"back from the last row drops the highlight", kScrollUp, 5, 100, 10, 0, 9, 4, 255},
      {"back at the top changes nothing", kScrollUp, 0, 100, 10, 0, 3, 0, 3},
      {"forward at the end changes nothing", kScrollDown, 90, 100, 10, 0, 3, 90, 3},
      {"thumb at 75 %", kScrollThumbDrag, 0, 100, 10, 75, 2, 68, 255},
      {"a horizontal code does nothing here", kScrollLeft, 5, 100, 10, 0, 3, 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListScrollState state{c.first, c.percent, c.highlighted};
    // Taken before each step, because all cases share one script and its frames pile up.
    size_t frames = Script().Frames().size();
    const bool vertical = IsVerticalScrollCode(c.code);
    // The result tells whether the code belongs to this bar's direction, not whether the list
    // moved: a step at either end still returns true.
    EXPECT_EQ(ScrollList(VerticalBar(kBarTop, kBarBottom, kBarX), 0, c.shown, c.total, state).Apply(c.code, false),
              vertical);
    EXPECT_EQ(state.firstShown, c.expectedFirst);
    EXPECT_EQ(state.highlightedRow, c.expectedHighlighted);
    EXPECT_EQ(state.thumbPercent, c.percent) << "a step only reads the percentage";
    EXPECT_EQ(Script().Frames().size(), frames + (vertical ? 1 : 0)) << "every step presents";
  }
}

TEST_F(ScrollTest, HorizontalStepsUseTheirOwnCodes) {
  ListScrollState state{5, 0, kNoHighlight};
  // Six of 20 columns are shown, so the first column can't pass 20 - 6 = 14.
  const ScrollList columns(HorizontalBar(100, 300, 400), 0, 6, 20, state);
  EXPECT_TRUE(columns.Apply(kScrollRight, false));
  EXPECT_EQ(state.firstShown, 6u);
  EXPECT_TRUE(columns.Apply(kScrollPageRight, false));
  EXPECT_EQ(state.firstShown, 12u);
  state.thumbPercent = 50;
  EXPECT_TRUE(columns.Apply(kScrollKnobDrag, false));
  // (50 x 14 + 50) / 100 = 7, the same rounding as for the vertical thumb.
  EXPECT_EQ(state.firstShown, 7u);
  EXPECT_FALSE(columns.Apply(kScrollDown, false)) << "a vertical code does nothing here";
  EXPECT_EQ(state.firstShown, 7u);
  // Knob travel: left + (right - left - knob width) x first / (total - shown).
  EXPECT_EQ(HorizontalThumbPosition(7, 100, 300, 20, 6), 100u + 178u * 7 / 14);
  // When all columns fit, total - shown is 0; the knob stays at the left end and nothing is
  // divided by 0.
  EXPECT_EQ(HorizontalThumbPosition(0, 100, 300, 6, 6), 100u);
}

TEST_F(ScrollTest, HitZonesOfTheVerticalBar) {
  struct Case {
    int x, y;
    int hit;
    uint32_t code;
  };
  // The thumb covers the 22 rows 83 to 104. Row 105 answers nothing, and paging forward starts at
  // 106.
  const uint32_t t = Thumb(11);  // 83
  const Case cases[] = {
      {kBarMiddleX, kBarTop - 14, 1, kScrollUp},
      {kBarMiddleX, kBarTop - 15, 0, 0},
      {kBarMiddleX, kTrackEnd, 1, kScrollDown},
      {kBarMiddleX, kTrackEnd + 14, 1, kScrollDown},
      {kBarMiddleX, kTrackEnd + 15, 0, 0},
      {kBarMiddleX, kBarTop, 1, kScrollPageUp},
      {kBarMiddleX, static_cast<int>(t) - 1, 1, kScrollPageUp},
      {kBarMiddleX, static_cast<int>(t), 1, kScrollThumbDrag},
      {kBarMiddleX, static_cast<int>(t) + 21, 1, kScrollThumbDrag},
      {kBarMiddleX, static_cast<int>(t) + 22, 0, 0},  // the row just below the thumb
      {kBarMiddleX, static_cast<int>(t) + 23, 1, kScrollPageDown},
      {kBarX, 150, 0, 0},
      {kBarX + 16, 150, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    // A miss must leave the index alone, so it is cleared first; otherwise the code of the
    // previous case could pass for a result.
    CurrentControlIndex = kNoControl;
    PointerX = static_cast<int16_t>(c.x);
    PointerY = static_cast<int16_t>(c.y);
    ListScrollState state{11, 7, kNoHighlight};
    EXPECT_EQ(ScrollList(VerticalBar(kBarTop, kBarBottom, kBarX), 0, kRowCount, kListItems, state).HitTest(),
              c.hit == 1);
    // A hit leaves its scroll code in the same global that holds control numbers, from where the
    // screen's handler passes it on to Apply.
    EXPECT_EQ(CurrentControlIndex, c.hit ? c.code : kNoControl);
  }
}

TEST_F(ScrollTest, HorizontalHitZonesAndKnobDrag) {
  // Track 100..299 at row 400; arrows 15 wide, knob 22 x 14; 20 columns, 6 shown, first 7:
  // knob at 100 + 178 x 7 / 14 = 189.
  struct Case {
    int x, y;
    uint32_t code;  // 0: no hit
  };
  // Edges count as misses here: the knob drawn from column 189 is hit from 190 to 210, and rows
  // 400 and 414 miss although the knob is 14 high.
  const Case cases[] = {
      {90, 405, kScrollLeft},  {85, 405, 0},   {300, 405, 0},         {301, 405, kScrollRight},
      {150, 405, kScrollPageLeft}, {189, 405, 0}, {190, 405, kScrollKnobDrag},
      {210, 405, kScrollKnobDrag}, {211, 405, 0}, {212, 405, kScrollPageRight},
      {150, 400, 0}, {150, 414, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    CurrentControlIndex = kNoControl;
    PointerX = static_cast<int16_t>(c.x);
    PointerY = static_cast<int16_t>(c.y);
    // The percentage starts at 3, a value neither knob case gives, so an unchanged state would be
    // noticed.
    ListScrollState state{7, 3, kNoHighlight};
    EXPECT_EQ(ScrollList(HorizontalBar(100, 300, 400), 0, 6, 20, state).HitTest(), c.code != 0);
    EXPECT_EQ(CurrentControlIndex, c.code ? c.code : kNoControl);
    // With no button down a knob press ends at once, at the pointer: (x - left) x 100 / 185.
    if (c.code == kScrollKnobDrag) {
      // Column 190 gives 90 x 100 / 185 = 48 and column 210 gives 59; the division drops the
      // remainder.
      EXPECT_EQ(state.thumbPercent, static_cast<uint32_t>(c.x - 100) * 100 / 185);
    }
  }
}

TEST_F(ScrollTest, AllZeroBarsDrawNothing) {
  // Gives the screen known content first, and the comparison below then covers each pixel of it.
  CopyBytes(ScreenImage, BackgroundImage, kImageBytes);
  std::vector<uint16_t> before(ScreenImage, ScreenImage + kImagePixels);
  ListScrollState state;
  ScrollList(ScrollBarPlace{}, 0, 0, 0, state).Draw();
  ScrollList(HorizontalBar(0, 0, 0), 0, 0, 0, state).Draw();
  EXPECT_TRUE(std::equal(before.begin(), before.end(), ScreenImage));
}

// Two lists over one selection (a highlight that is not either list's own): a step of
// one list moves the shared highlight and leaves the other list where it was.
TEST_F(ScrollTest, TwoListsShareOneHighlight) {
  ListScrollState upper, lower;
  // Both lists count in one numbering: the upper one starts at 0 and the lower one at 10, so 12 is
  // row 12 - 10 = 2 of the lower list.
  uint8_t selection = 12;  // row 2 of the lower list
  // The state is passed field by field, so each list scrolls by its own first item and percentage
  // while both write to the one selection.
  const ScrollList upperList(VerticalBar(60, 100, kBarX), 0, 5, 8, upper.firstShown, upper.thumbPercent, selection);
  const ScrollList lowerList(VerticalBar(160, 200, kBarX), 10, 5, 8, lower.firstShown, lower.thumbPercent, selection);
  EXPECT_TRUE(lowerList.Apply(kScrollDown, true));
  EXPECT_EQ(lower.firstShown, 1u);
  EXPECT_EQ(selection, 11) << "the selected item moved up a row with the list";
  EXPECT_EQ(upper.firstShown, 0u);
  EXPECT_EQ(upper.highlightedRow, kNoHighlight) << "the lists' own highlights stay unused";
  // 0 + 5 is clamped to 8 - 5 = 3. The page step clears the selection even though 11 lies outside
  // the upper list's rows 0 to 4.
  EXPECT_TRUE(upperList.Apply(kScrollPageDown, true));
  EXPECT_EQ(upper.firstShown, 3u);
  EXPECT_EQ(selection, kNoHighlight);
}

}  // namespace
}  // namespace vexo::testing
