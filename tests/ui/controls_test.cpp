// Control drawing: the looks of every kind pinned by hashes, text placement, boxes,
// rating bars, the text-case helpers, and the test screen saved as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/platform/window.h"
#include "main/platform/input.h"
#include "main/ui/controls.h"
#include "main/ui/widget_drawing.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "ui/test_screen.h"

namespace vexo::testing {
namespace {

// Draws the controls of a small test screen into ScreenImage and compares hashes of rectangles,
// single pixels or the pointer position with what is expected. DrawScreen makes that screen
// current; AreaOf and Hash then find a control through CurrentScreenDescriptor, so it has to run
// before them. Tests of boxes, bars and ticks draw at fixed places, mostly on a plain fill, so
// that a pixel's colour tells what was drawn there. Menu and cursor tests also go through the
// scripted input.
class ControlsTest : public ScreenTest {
 protected:
  // The test screen drawn over its background, without showing it.
  void DrawScreen(bool withText) {
    RegisterScreen(kTestScreen, nullptr);  // the fixture's own test screen gives way
    // Without text the controls keep their looks but leave the words out, so a test can draw the
    // expected text itself.
    RegisterScreen(kTestScreen, &TestScreenDescriptor(withText));
    SwitchScreen(kTestScreen, 0);
  }
  // The rectangle a control covers, with a margin for what is drawn beside it.
  struct Area {
    int x, y, width, height;
  };
  static Area AreaOf(uint32_t control) {
    ControlGeometry g = ReadControlGeometry(*CurrentScreenDescriptor, control);
    // Toggles get fixed sizes, 80 or 40 columns by style and 12 rows; other controls count as at
    // least 30 rows. A control 300 wide and 18 high gives an area of 308 by 38, starting two
    // pixels up and left of it.
    int height = g.kind == kControlToggle ? 12 : std::max<int>(g.height, 30);
    int width = g.kind == kControlToggle ? (g.style ? 80 : 40) : g.width;
    return {g.left - 2, g.top - 2, width + 8, height + 8};
  }
  uint64_t Hash(uint32_t control) {
    Area a = AreaOf(control);
    return HashScreenRect(a.x, a.y, a.width, a.height);
  }
};

TEST_F(ControlsTest, LooksOfEachKindArePinned) {
  struct Case {
    const char* name;
    uint32_t control;
    uint64_t normal, highlighted;
  };
  // The hashes cover the drawn pixels inside AreaOf, so an intended change to a look, to the
  // background or to those margins needs new values here.
  const Case cases[] = {
      {"list row", 2, 0x61f4d45e0f335677ull, 0x00635b22870296b8ull},
      {"box", kBoxControl, 0x3b6957eddc2ac4a3ull, 0x3d2da52de3b3847bull},
      {"bar button", kBarButton, 0x80c24d34130b805eull, 0xc608e35060d91cd4ull},
      {"framed button", kDoneButton, 0x25f7f29271cc1705ull, 0x81d64ead41d4ed93ull},
      {"pop-up done button", kCancelButton, 0xa68afce106371d7bull, 0x91b669144acaddc2ull},
      {"small toggle", kSmallToggle, 0xdfe5f4d16c995343ull, 0xd2cc25cc775e5193ull},
      {"wide toggle", kWideToggle, 0x5417fb9b702a4243ull, 0xff4eea0d8f40be23ull},
  };
  DrawScreen(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawControl(c.control);
    uint64_t normal = Hash(c.control);
    DrawControlHighlighted(c.control);
    uint64_t highlighted = Hash(c.control);
    // Drawn a third time because the normal look must cover the highlight completely; a pixel left
    // over inside the area would change the hash.
    DrawControl(c.control);
    EXPECT_EQ(Hash(c.control), normal) << "drawing it normal again gives the normal look back";
    EXPECT_NE(normal, highlighted);
    EXPECT_EQ(normal, c.normal);
    EXPECT_EQ(highlighted, c.highlighted);
  }
}

TEST_F(ControlsTest, TestScreenSavedAsPng) {
  DrawScreen(true);
  DrawControlHighlighted(2);
  DrawControlHighlighted(kBarButton);
  DrawControlHighlighted(kSmallToggle);
  // A path cannot be made from a null pointer, so VEXO_BUILD_DIR must be set in the environment
  // when the test runs.
  const std::filesystem::path folder = std::filesystem::path(std::getenv("VEXO_BUILD_DIR")) / "tests" / "ui";
  std::filesystem::create_directories(folder);
  SavePng(folder / "test_screen.png", ScreenImage);
  // And with the Season menu open and "Standings" highlighted, as the pull-down shows it.
  uint32_t now = Script().Polls();
  // Steps are timed from the polls already made, since drawing the screen may have used some: with
  // now at 5 they fall on polls 5, 7 and 9.
  Script().At(now).MoveTo(200, 10);
  // Row 27 + 100 + 12 = 139 is the middle of the fifth 25-row entry, counted from row 27 where the
  // pull-down starts.
  Script().At(now + 2).MoveTo(200, 27 + 25 * 4 + 12).KeyUp(VK_SHIFT);
  // A press away from the menu ends it without a choice, which is why kNoMenuChoice is expected.
  Script().At(now + 4).MoveTo(600, 300).LeftDown();
  PumpMessages();
  PollCursorPosition();
  EXPECT_EQ(RunMenuBar(1), kNoMenuChoice);
  const auto& frames = Script().Frames();
  ASSERT_GE(frames.size(), 3u);
  // The frame before the last still shows the open menu, as the last one follows the press that
  // closes it. The size check above keeps this index valid.
  SavePng(folder / "test_screen_menu.png", frames[frames.size() - 2].pixels.data());
}

TEST_F(ControlsTest, BarButtonTextIsWordCapitalisedBelowItsTop) {
  struct Case {
    bool highlighted;
    int slot, dx, dy;
  };
  // When highlighted, the text moves two pixels right and two down, from (0, 6) to (2, 8), and
  // uses another font slot.
  for (const Case& c : {Case{false, kMenuTitleSlot, 0, 6}, Case{true, kOpenMenuTitleSlot, 2, 8}}) {
    SCOPED_TRACE(c.highlighted);
    DrawScreen(true);
    c.highlighted ? DrawControlHighlighted(kBarButton) : DrawControl(kBarButton);
    uint64_t drawn = Hash(kBarButton);
    DrawScreen(false);
    c.highlighted ? DrawControlHighlighted(kBarButton) : DrawControl(kBarButton);
    ControlGeometry g = ReadControlGeometry(*CurrentScreenDescriptor, kBarButton);
    int w = MeasureText("Play Ball", c.slot);
    DrawText("Play Ball", g.left + c.dx + HalfDifference(g.width, w) + 1, g.top + c.dy, c.slot,
             ScreenImage);
    EXPECT_EQ(Hash(kBarButton), drawn);
  }
}

TEST_F(ControlsTest, NoControlDrawsNothing) {
  DrawScreen(true);
  std::vector<uint16_t> before(ScreenImage, ScreenImage + kImagePixels);
  // Cleared first, so that a flag still false after the loop shows that no call asked for a
  // present. Drawing a real control at the end proves that the flag does get set.
  PresentRequestFlag = false;
  for (uint32_t control : {kNoControl, kControlCount, 0xFFFFu}) {
    DrawControl(control);
    DrawControlHighlighted(control);
    DrawFramedButtonHighlighted(control);
  }
  EXPECT_FALSE(PresentRequestFlag);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), ScreenImage));
  DrawControl(kBoxControl);
  EXPECT_TRUE(PresentRequestFlag);
}

TEST_F(ControlsTest, BoxStyles) {
  DrawScreen(false);
  const int top = 300, left = 100;
  auto pixel = [&] { return ScreenImage[(top + 1) * kImageWidth + left + 1]; };
  uint16_t background = BackgroundImage[(top + 1) * kImageWidth + left + 1];
  // The argument orders differ: FillRect takes left, top, width, height, while DrawBox takes top,
  // left, height, width. Both calls cover the same 20 by 10 pixels.
  FillRect(left, top, 20, 10, 0);
  DrawBox(top, left, 10, 20, kBoxRestore);
  EXPECT_EQ(pixel(), background);
  DrawBox(top, left, 10, 20, kBoxWhite);
  // The expected colour is blended from the background, although other boxes were drawn here
  // before: a box starts again from BackgroundImage and does not build up on the last one.
  EXPECT_EQ(pixel(), BlendPixel(background, PackRgbColour(255, 255, 255), 204));
  DrawBox(top, left, 10, 20, kBoxBlue);
  EXPECT_EQ(pixel(), BlendPixel(background, PackRgbColour(50, 50, 225), 204));
  DrawBox(top, left, 10, 20, kBoxPale);
  EXPECT_EQ(pixel(), BlendPixel(background, PackRgbColour(200, 210, 235), 210));
  // A value that is none of the named styles is used as the plain colour itself, unblended.
  DrawBox(top, left, 10, 20, 0x1234);
  EXPECT_EQ(pixel(), 0x1234);
  DrawBox(top, left, 0, 20, kBoxRestore);
  DrawBox(top, left, 10, 0, kBoxRestore);
  EXPECT_EQ(pixel(), 0x1234) << "an empty box draws nothing";
}

TEST_F(ControlsTest, ListRowCellsLeaveThePixelBeforeEachSeparator) {
  DrawScreen(false);
  // The fill serves as a marker: a pixel still 0x0001 was not touched. With a separator at 200,
  // pixel 199 must keep it and pixel 200 must not.
  FillRect(0, 0, kImageWidth, kImageHeight, 0x0001);
  const ScreenDescriptor& screen = *CurrentScreenDescriptor;
  ControlGeometry g = ReadControlGeometry(screen, 0);
  DrawControlHighlighted(0);
  int y = g.top + 2;
  for (int s = 0; s < g.separatorCount; ++s) {
    EXPECT_EQ(ScreenImage[y * kImageWidth + g.separators[s] - 1], 0x0001) << s;
    EXPECT_NE(ScreenImage[y * kImageWidth + g.separators[s]], 0x0001) << s;
  }
  EXPECT_NE(ScreenImage[y * kImageWidth + g.left + g.width - 1], 0x0001);
  EXPECT_EQ(ScreenImage[y * kImageWidth + g.left + g.width], 0x0001);
}

TEST_F(ControlsTest, CursorMovesJustInsideTheControl) {
  DrawScreen(false);
  const ScreenDescriptor& screen = *CurrentScreenDescriptor;
  ControlGeometry row = ReadControlGeometry(screen, kFirstRow);
  ControlGeometry box = ReadControlGeometry(screen, kBoxControl);
  ControlGeometry done = ReadControlGeometry(screen, kDoneButton);
  ASSERT_GE(row.separatorCount, 1);
  // Column 0 counts from the control's left edge and column n from separators[n - 1], so a
  // separator at 200 puts the pointer at 196. The done button is offset by 1 instead of 4.
  struct Case {
    uint32_t control, column;
    int x, y;
  } cases[] = {
      {kFirstRow, 0, row.left - 4, row.top + 4},
      {kFirstRow, 1, row.separators[0] - 4, row.top + 4},
      {kBoxControl, 0, box.left - 4, box.top + 4},
      {kDoneButton, 0, done.left - 1, done.top + 4},
  };
  for (const Case& c : cases) {
    PresentRequestFlag = false;
    MoveCursorToControl(c.control, c.column);
    // PointerX and PointerY are read only after a poll, which brings them up to date with the
    // moved cursor.
    PollCursorPosition();
    EXPECT_EQ(PointerX, c.x) << c.control << "/" << c.column;
    EXPECT_EQ(PointerY, c.y) << c.control << "/" << c.column;
    EXPECT_TRUE(PresentRequestFlag);
  }
  // A row has separatorCount + 1 columns, numbered from 0, so this is the first number past the
  // end. The pointer must stay at the done button, which has to remain the last case above.
  MoveCursorToControl(kFirstRow, row.separatorCount + 1);  // no such column: stays put
  MoveCursorToControl(kControlCount, 0);                   // no such control
  PollCursorPosition();
  EXPECT_EQ(PointerX, done.left - 1);
}

TEST_F(ControlsTest, RatingBarColumnsAndTicks) {
  struct Case {
    int value, columns;
    WidgetPicture end;
  };
  // The columns agree with value * 154 / 100, fraction dropped: 10 gives 15.4 and so 15, and 89
  // gives 137.06 and so 137.
  const Case cases[] = {{10, 15, kSmallBarRight1}, {20, 30, kSmallBarRight1}, {3, 4, kSmallBarRight2},
                        {89, 137, kSmallBarRight3}, {100, 154, kSmallBarRight1}};
  // The pieces are told apart by colour alone; a piece missing from kBarPieceColours gives 0, the
  // same as the cleared image.
  auto colour = [](WidgetPicture piece) {
    for (const BarPieceColour& c : kBarPieceColours) {
      if (c.picture == piece) return PackRgbColour(c.red, c.green, c.blue);
    }
    return uint16_t{0};
  };
  const int x = 50, y = 200, row = (y + 4 + 5) * kImageWidth;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    FillRect(0, 0, kImageWidth, kImageHeight, 0);
    DrawRatingBar(c.value, x, y);
    const int pen = x + 7;  // x + 4 + start cap width (6) - 3
    // A bar of 4 columns ends before column 11, so the tick checks are left out for it.
    if (c.columns > 11) {
      EXPECT_EQ(ScreenImage[row + pen + 4], colour(kSmallBar2)) << "short tick at column 4";
      EXPECT_EQ(ScreenImage[row + pen + 11], colour(kSmallBar3)) << "long tick at column 11";
      EXPECT_EQ(ScreenImage[row + pen + 12], colour(kSmallBar1));
    }
    EXPECT_EQ(ScreenImage[row + pen + c.columns - 2], colour(kSmallBar1));
    // With x at 50 and 15 columns, pen is 57: the body ends at 70, the end cap covers 71 to 74,
    // and 75 is blank.
    EXPECT_EQ(ScreenImage[row + pen + c.columns - 1], colour(c.end)) << "end cap one column back";
    EXPECT_EQ(ScreenImage[row + pen + c.columns + 2], colour(c.end));
    EXPECT_EQ(ScreenImage[row + pen + c.columns + 3], 0);
  }
  FillRect(0, 0, kImageWidth, kImageHeight, 0);
  DrawRatingBar(0, x, y);
  DrawRatingBar(-5, x, y);
  // With no columns the end cap starts at x + 6, over the start cap, so x + 7 shows the end cap
  // and x + 5 still the start cap.
  EXPECT_EQ(ScreenImage[row + x + 7], colour(kSmallBarRight1)) << "a negative value is no columns";
  EXPECT_EQ(ScreenImage[row + x + 5], PackRgbColour(200, 60, 40)) << "the start cap";
}

TEST_F(ControlsTest, TickMarkSitsUpAndLeftOfItsPoint) {
  FillRect(0, 0, kImageWidth, kImageHeight, 0);
  DrawTickMark(100, 50);
  // The mark for (100, 50) begins at (91, 47), nine columns left and three rows up; the row above
  // and the column before it stay 0.
  EXPECT_EQ(ScreenImage[47 * kImageWidth + 91], BlendPixel(0, PackRgbColour(250, 250, 240), 115))
      << "the soft left edge of the test mark";
  EXPECT_EQ(ScreenImage[47 * kImageWidth + 92], BlendPixel(0, PackRgbColour(250, 250, 240), 230));
  EXPECT_EQ(ScreenImage[46 * kImageWidth + 92], 0);
  EXPECT_EQ(ScreenImage[47 * kImageWidth + 90], 0);
}

TEST(TextCase, CapitaliseWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"SEE PITCHERS", "See Pitchers"}, {"ALL-STAR", "All-star"}, {"2ND BASE", "2nd Base"},
      {"", ""}, {"A  B", "A  B"}, {"PLAY BALL", "Play Ball"}};
  for (auto [in, out] : cases) {
    // CapitaliseWords changes the text in place, so each literal is copied to a writable buffer; a
    // new case must fit in 32 bytes with its terminator. Only a space starts a new word:
    // "ALL-STAR" becomes "All-star".
    char text[32];
    std::strcpy(text, in);
    CapitaliseWords(text);
    EXPECT_STREQ(text, out);
  }
  char lower[] = "New YORK 42";
  ToLowerCase(lower);
  EXPECT_STREQ(lower, "new york 42");
}

TEST(TextCase, HalfDifference) {
  // Odd differences round up, not towards zero: 1.5 becomes 2 and -1.5 becomes -1. Centred text
  // relies on this when it is wider than its cell.
  EXPECT_EQ(HalfDifference(7, 4), 2);
  EXPECT_EQ(HalfDifference(4, 7), -1);
  EXPECT_EQ(HalfDifference(10, 4), 3);
  EXPECT_EQ(HalfDifference(4, 10), -3);
}

}  // namespace
}  // namespace vexo::testing
