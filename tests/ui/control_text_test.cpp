// Text of controls: font slots out of range, no text, cleared centred cells, the green of
// highlighted black text, compared with the text drawn directly where it belongs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_drawing.h"
#include "ui/drawn_text.h"
#include "ui/test_screen.h"

namespace vexo::testing {
namespace {

// A list row (one separator at 200) with a highlight style of 0xFFFE, and a box.
constexpr uint16_t kPool[] = {0xFFFF, 100, 100, 300, 18, 0xFFFE, 1, 14,
                              0xFFFF, 150, 100, 300, 18, 0xFFFD, 200};
constexpr ControlEntry kControls[] = {{kControlListRow, 0}, {kControlBox, 8}, {kControlEnd, 0}};

CellAttributes cellAttributes;
const char* wideText = nullptr;  // in both cells when set
void CellText(uint32_t, uint32_t cell, CellAttributes& a, char* text) {
  a = cellAttributes;
  std::snprintf(text, kCellTextSize, "%s", wideText != nullptr ? wideText : cell == 0 ? "left cell" : "right cell");
}
constexpr ScreenDescriptor kScreen{nullptr, kControls, kPool, nullptr, nullptr, CellText, nullptr};

class ControlTextTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    RegisterScreen(kTestScreen, nullptr);  // the fixture's own test screen gives way
    RegisterScreen(kTestScreen, &kScreen);
    SetCurrentScreen(kTestScreen);
  }
  // The row's pixels after drawing with the attributes, and after drawing what the
  // expectation says by hand over the row drawn without text.
  std::vector<uint16_t> Drawn(const CellAttributes& a, bool highlighted) {
    Clear();
    cellAttributes = a;
    highlighted ? DrawControlHighlighted(0) : DrawControl(0);
    return Row();
  }
  std::vector<uint16_t> Expected(bool highlighted, void (*draw)()) {
    Clear();
    cellAttributes = CellAttributes{255, 0, 0, 0, 0};
    highlighted ? DrawControlHighlighted(0) : DrawControl(0);
    draw();
    return Row();
  }
  static void Clear() {
    for (uint32_t i = 0; i < kImagePixels; ++i) BackgroundImage[i] = static_cast<uint16_t>(i * 7);
    CopyBytes(ScreenImage, BackgroundImage, kImageBytes);
  }
  static std::vector<uint16_t> Row() {
    return {ScreenImage + 95 * kImageWidth, ScreenImage + 125 * kImageWidth};
  }

  struct Cell {
    int left, width;
  };
  // Draws the text in the row's two cells and in the box, in each alignment, and hands
  // every drawn text to check with its cell (0 and 1 the row's, 2 the box) and alignment.
  template <typename Check>
  static void DrawInEveryCell(const char* text, Check check) {
    static constexpr Cell kCells[] = {{100, 99}, {200, 200}, {100, 300}};
    wideText = text;
    for (uint8_t alignment : {0, 1, 2}) {
      SCOPED_TRACE(alignment);
      cellAttributes = CellAttributes{kScreenTextSlot, 0, 0, alignment, 0};
      ScopedTextRecorder recorder;
      DrawControl(0);
      DrawControl(1);
      ASSERT_EQ(recorder.texts().size(), 3u);
      for (size_t i = 0; i < 3; ++i) check(recorder.texts()[i], kCells[i], i, alignment);
    }
    wideText = nullptr;
  }
};

TEST_F(ControlTextTest, SlotsAboveElevenDrawInSlotFour) {
  auto drawn = Drawn({12, 0, 0, 0, 0}, false);
  ASSERT_NE(drawn, Expected(false, [] {})) << "the text shows";
  EXPECT_EQ(drawn, Expected(false, [] {
              DrawText("LEFT CELL", 103, 100, kScreenTextSlot, ScreenImage);
              DrawText("RIGHT CELL", 203, 100, kScreenTextSlot, ScreenImage);
            }));
}

TEST_F(ControlTextTest, SlotTwoFiftyFiveDrawsTheBoxesOnly) {
  auto drawn = Drawn({255, 0, 0, 0, 0}, true);
  Clear();
  DrawBox(100, 100, 18, 99, kBoxWhite);
  DrawBox(100, 200, 18, 200, kBoxWhite);
  EXPECT_EQ(drawn, Row());
}

TEST_F(ControlTextTest, CentredOnAClearedCell) {
  auto drawn = Drawn({kScreenTextSlot, 0, 0, 100, 0}, false);
  EXPECT_EQ(drawn, Expected(false, [] {
              DrawBox(100, 100, 18, 99, kBoxWhite);
              int w = MeasureText("LEFT CELL", kScreenTextSlot);
              DrawText("LEFT CELL", 100 + HalfDifference(99, w) + 1, 100, kScreenTextSlot, ScreenImage);
              DrawBox(100, 200, 18, 200, kBoxWhite);
              w = MeasureText("RIGHT CELL", kScreenTextSlot);
              DrawText("RIGHT CELL", 200 + HalfDifference(200, w) + 1, 100, kScreenTextSlot, ScreenImage);
            }));
}

TEST_F(ControlTextTest, BlackTextTurnsGreenOnlyUnderARealHighlight) {
  // Highlight style 0xFFFE: the row is highlighted but its black text stays plain.
  auto drawn = Drawn({kBlackSlot, 0, 0, 2, 0}, true);
  EXPECT_EQ(drawn, Expected(true, [] {
              int w = MeasureText("LEFT CELL", kBlackSlot);
              DrawText("LEFT CELL", 100 + 99 - w - 4, 103, kBlackSlot, ScreenImage);
              w = MeasureText("RIGHT CELL", kBlackSlot);
              DrawText("RIGHT CELL", 200 + 200 - w - 4, 103, kBlackSlot, ScreenImage);
            }));
  // A box with a blue highlight: green text, two rows higher than a row's.
  cellAttributes = {kBlackSlot, 99, 0, 0, 0};
  Clear();
  DrawControlHighlighted(1);
  std::vector<uint16_t> box(ScreenImage + 145 * kImageWidth, ScreenImage + 175 * kImageWidth);
  Clear();
  DrawBox(150, 100, 18, 300, kBoxBlue);
  DrawTextTinted("left cell", 103, 151, kBlackSlot, ScreenImage, PackRgbColour(10, 255, 20), 195);
  EXPECT_TRUE(std::equal(box.begin(), box.end(), ScreenImage + 145 * kImageWidth));
}

// A text wider than its cell or box, in any alignment, is cut to the longest start that
// fits beside the margin the alignment keeps (none for a centred text).
TEST_F(ControlTextTest, TextWiderThanItsCellIsCutToFitIt) {
  const std::string wide(60, 'W');
  DrawInEveryCell(wide.c_str(), [&](const DrawnText& t, Cell cell, size_t, uint8_t alignment) {
    EXPECT_FALSE(t.text.empty());
    EXPECT_EQ(wide.substr(0, t.text.size()), t.text);
    const int room = cell.width - (alignment == 0 ? 3 : alignment == 2 ? 4 : 0);  // beside the margin
    EXPECT_LE(MeasureText(t.text.c_str(), kScreenTextSlot), room) << t.text;
    EXPECT_GT(MeasureText(wide.substr(0, t.text.size() + 1).c_str(), kScreenTextSlot), room) << t.text;
  });
}

// A figure is never cut, as a cut number reads as another: one wider than its room
// takes its box's margin and stays inside the box; one wider than its box is drawn whole
// over the box's edges.
TEST_F(ControlTextTest, FigureWiderThanItsCellIsDrawnWhole) {
  std::string figure = "1,";
  while (MeasureText(figure.c_str(), kScreenTextSlot) <= 120) figure += "8";
  const int width = MeasureText(figure.c_str(), kScreenTextSlot);
  DrawInEveryCell(figure.c_str(), [&](const DrawnText& t, Cell cell, size_t i, uint8_t) {
    EXPECT_EQ(t.text, figure);
    if (i > 0) {
      EXPECT_GE(t.x, cell.left);
      EXPECT_LE(t.x + width, cell.left + cell.width);
    }
  });
}

}  // namespace
}  // namespace vexo::testing
