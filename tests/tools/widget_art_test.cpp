// The generated widget art, intro pictures and fixed pictures read through the game's
// own loaders: present, in the sizes the drawing code is built around, masks matching
// their pictures; drawn on the scripted backend and kept as PNGs to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "main/data/data_root.h"
#include "main/data/screen_numbers.h"
#include "main/platform/images.h"
#include "main/platform/scripted_backend.h"
#include "main/screens/gm/value_bars.h"
#include "main/screens/screens.h"
#include "main/ui/controls.h"
#include "main/ui/dialogs.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/widget_art.h"
#include "main/ui/widget_drawing.h"
#include "tools/art_png.h"
#include "tools/data_root_fixture.h"
#include "tools/mkdataroot/fixed_pictures.h"
#include "tools/mkdataroot/widget_art.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;
using namespace mkdataroot;

// Builds the path of the folder that receives the PNGs. The fixture loads the widget pictures,
// framed button pieces and fonts into tables that the drawing calls read, so its SetUp has to run
// before a test draws. Some tests compare loaded pictures with the size and mask tables or with
// literal sizes; others draw into ScreenImage, or take a frame recorded by the scripted backend,
// and inspect pixels. The PNGs are output for a person and are not read back here.
fs::path ArtFolder() { return fs::path(VEXO_BUILD_DIR) / "art"; }

// Widget pictures and the masks they are blended through.
constexpr std::pair<WidgetPicture, WidgetPicture> kMasked[] = {
    {kPullDownTop, kPullDownTopMask},         {kPullDownMiddle, kPullDownMiddleMask},
    {kPullDownBottom, kPullDownBottomMask},   {kPullDownHighlight, kPullDownHighlightMask},
    {kScrollBarTop, kScrollBarTopMask},       {kScrollBarBottom, kScrollBarBottomMask},
    {kHScrollLeftEnd, kHScrollLeftEndMask},   {kHScrollRightEnd, kHScrollRightEndMask},
    {kSliderLeftEnd, kSliderLeftEndMask},     {kSliderSmall, kSliderSmallMask},
    {kSliderMiddle, kSliderMiddleMask},       {kSliderLarge, kSliderLargeMask},
    {kSliderEndSmall, kSliderEndSmallMask},   {kSliderEndMiddle, kSliderEndMiddleMask},
    {kSliderEndLarge, kSliderEndLargeMask},   {kSliderPointer, kSliderPointerMask},
    {kSmallBarLeft, kSmallBarLeftMask},       {kSmallBar1, kSmallBar1Mask},
    {kSmallBar2, kSmallBar2Mask},             {kSmallBar3, kSmallBar3Mask},
    {kSmallBarRight1, kSmallBarRight1Mask},   {kSmallBarRight2, kSmallBarRight2Mask},
    {kSmallBarRight3, kSmallBarRight3Mask},   {kSmallPointer, kSmallPointerMask},
    {kTickMark, kTickMarkMask}};

struct Size {
  WidgetPicture picture;
  int width, height;  // 0: any
};
// Expected sizes are named constants rather than literals, so changing a constant without changing
// the picture to match makes the size test fail. A row such as {kBarMiddle, 0, kMenuBarHeight}
// checks the height and leaves the width free.
constexpr Size kSizes[] = {
    {kBarMiddle, 0, kMenuBarHeight},           {kBarLeftEdge, 0, kMenuBarHeight},
    {kBarRightEdge, 0, kMenuBarHeight},        {kButtonRightUp, 0, kMenuBarHeight},
    {kButtonLeftUp, 0, kMenuBarHeight},        {kButtonMiddleUp, 0, kMenuBarHeight},
    {kButtonRightDown, 0, kMenuBarHeight},     {kButtonLeftDown, 0, kMenuBarHeight},
    {kButtonMiddleDown, 0, kMenuBarHeight},    {kPullDownTop, kPullDownWidth, kPullDownRowHeight},
    {kPullDownMiddle, kPullDownWidth, kPullDownRowHeight}, {kPullDownBottom, kPullDownWidth, 0},
    {kPullDownHighlight, kPullDownWidth, kPullDownRowHeight}, {kScrollBarTop, 0, kScrollArrowRows},
    {kScrollBarBottom, 0, kScrollArrowRows}, {kScrollThumb, 0, kScrollThumbRows},
    {kSquareButtonDown, kSmallToggleWidth, kToggleHeight}, {kPopupRadioButton, kWideToggleWidth, kToggleHeight},
    {kPopupDoneButton, kDoneButtonWidth, kDoneButtonHeight}};

class GeneratedArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadWidgetSkin();
    LoadFramedButtonArt();
    LoadFonts();
    // DrawWidgetSheet draws ActiveMenuBar, so the menus are put back to their starting state and a
    // bar is selected before each test.
    ResetMenus();
    SelectMenuBar(kNormalBar);
  }
  void TearDown() override {
    // The menu look is global and two tests switch it to true, so it is put back here rather than
    // left for the next test.
    SetMenuLook(false);
    FreeWidgetSkin();
    FreeFramedButtonArt();
    FreeFonts();
  }

  // Members are built before SetUp and destroyed after TearDown, so the working folder and the
  // platform exist while art is loaded and while it is freed. The folder comes first and therefore
  // also outlives the platform.
  DataRootWorkingFolder folder_;
  ScriptedPlatform platform_;
};

TEST_F(GeneratedArtTest, EveryWidgetPictureLoadsInTheSizeItsDrawingExpects) {
  // The same index is used for WidgetArt and WidgetArtFiles, so both must keep the order of the
  // WidgetPicture enumerators; the file name then tells which picture failed to load.
  for (int p = 0; p < kWidgetPictureCount; ++p) EXPECT_TRUE(WidgetArt[p].Loaded()) << WidgetArtFiles[p];
  for (auto [picture, mask] : kMasked) {
    SCOPED_TRACE(WidgetArtFiles[mask]);
    // A picture holds 16-bit colours and its mask one byte per pixel. Their dimensions must agree
    // so that one position means the same pixel in both.
    EXPECT_EQ(WidgetArt[picture].BitsPerPixel(), 16);
    EXPECT_EQ(WidgetArt[mask].BitsPerPixel(), 8);
    EXPECT_EQ(WidgetArt[mask].Width(), WidgetArt[picture].Width());
    EXPECT_EQ(WidgetArt[mask].Height(), WidgetArt[picture].Height());
  }
  for (const Size& s : kSizes) {
    SCOPED_TRACE(WidgetArtFiles[s.picture]);
    if (s.width != 0) {
      EXPECT_EQ(WidgetArt[s.picture].Width(), s.width);
    }
    if (s.height != 0) {
      EXPECT_EQ(WidgetArt[s.picture].Height(), s.height);
    }
  }
  for (const TgaImage& piece : FramedButtonArt) EXPECT_EQ(piece.Height(), kFramedButtonRows);
  SetMenuLook(true);
  // The bar pieces are measured again after the switch to the other look. The loop runs over
  // consecutive enumerators, so a picture inserted between these two is held to the menu bar
  // height as well.
  for (int p = kBarMiddle; p <= kButtonMiddleDown; ++p) EXPECT_EQ(WidgetArt[p].Height(), kMenuBarHeight) << p;
}

// Menu bar, pull-down, scroll bars, rating bars, sliders, buttons and markers on one
// picture, in both menu looks.
void DrawWidgetSheet() {
  // Filling the whole image first keeps the sheet of the previous look from showing under this
  // one.
  FillRect(0, 0, kImageWidth, kImageHeight, PackRgbColour(30, 52, 100));
  DrawMenuBar(ActiveMenuBar);
  // The pull-down is stacked in steps of 25 rows: top at 27, middles at 52, 77 and 102, bottom at
  // 127. The entry texts sit two rows below the start of their piece, at 29, 54, 79 and 104.
  BlendPicture(WidgetArt[kPullDownTop], WidgetArt[kPullDownTopMask], 20, 27);
  for (int k = 0; k < 3; ++k) BlendPicture(WidgetArt[kPullDownMiddle], WidgetArt[kPullDownMiddleMask], 20, 52 + 25 * k);
  BlendPicture(WidgetArt[kPullDownBottom], WidgetArt[kPullDownBottomMask], 20, 27 + 25 * 4);
  // Blended over the middle piece at row 52, so it has to come after that piece and before the
  // texts. It lies under the second entry, which is why i == 1 takes the highlight slot.
  BlendPicture(WidgetArt[kPullDownHighlight], WidgetArt[kPullDownHighlightMask], 20, 27 + 25);
  const char* entries[4] = {"Exhibition Game", "Load Saved Game", "Play Remote Game", "Exit to System"};
  for (int i = 0; i < 4; ++i) DrawText(entries[i], 36, 29 + 25 * i, i == 1 ? kPullDownHighlightSlot : kPullDownSlot, ScreenImage);
  ListScrollState rows{30, 0, kNoHighlight}, columns{7, 0, kNoHighlight};
  ScrollList(VerticalBar(60, 200, 600), 0, 10, 100, rows).Draw();
  ScrollList(HorizontalBar(300, 560, 420), 0, 5, 20, columns).Draw();
  // The arguments are value, x and y: values 10, 40, 70 and 100 at rows 60, 84, 108 and 132.
  for (int i = 0; i < 4; ++i) DrawRatingBar(10 + 30 * i, 270, 60 + 24 * i);
  int x = 280;
  // The mask is taken as p + 1, so each slider piece listed here needs its mask as the very next
  // enumerator. Moving x on by the width of the piece just drawn makes the pieces join without a
  // gap.
  for (WidgetPicture p : {kSliderLeftEnd, kSliderSmall, kSliderSmall, kSliderMiddle, kSliderSmall, kSliderLarge,
                          kSliderSmall, kSliderEndMiddle}) {
    BlendPicture(WidgetArt[p], WidgetArt[p + 1], x, 170);
    x += WidgetArt[p].Width();
  }
  BlendPicture(WidgetArt[kSliderPointer], WidgetArt[kSliderPointerMask], 290, 192);
  DrawTickMark(300, 230);
  DrawTickMark(340, 230);
  DrawFramedButton(280, 260, 120, true);
  DrawBarButton(280, 290, 90, false);
  DrawBarButton(420, 290, 90, true);
  CopyPicture(WidgetArt[kSquareButtonDown], 280, 330);
  CopyPicture(WidgetArt[kPopupRadioButton], 340, 330);
  CopyPicture(WidgetArt[kPopupDoneButton], 440, 330);
  CopyPicture(WidgetArt[kSun], 280, 360);
  CopyPicture(WidgetArt[kMoon], 300, 360);
  CopyPicture(WidgetArt[kCalendarBox], 330, 360);
  DrawText("12", 336, 362, kSubheadSlot, ScreenImage);
  CopyPicture(WidgetArt[kCalendarBox2], 370, 360);
  DrawText("APR", 374, 362, kSubheadSlot, ScreenImage);
  DrawBottomBar();
}

// A bar at its longest stays inside the area its screens restore before they draw the
// next one, so that no piece of an old bar is left behind beside the controls under it.
TEST_F(GeneratedArtTest, LongestBarsStayInsideTheAreasTheirErasesRestore) {
  struct Case {
    const char* bar;
    void (*draw)(int value, int x, int y);
    int width, height;
  };
  // Both functions take value, x and y, so one loop can run them. The limits are the area
  // constants, which ties the length of a bar to the area that is restored.
  const Case cases[] = {{"value bar", DrawValueBar, kValueBarAreaWidth, kValueBarAreaHeight},
                        {"rating bar", DrawRatingBar, kRatingAreaWidth, kRatingAreaHeight}};
  constexpr int kX = 100, kY = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    // On an image filled with 0 a non-zero pixel can only come from the bar, so scanning the whole
    // image also finds pixels far away from it.
    FillRect(0, 0, kImageWidth, kImageHeight, 0);
    c.draw(100, kX, kY);
    for (int y = 0; y < kImageHeight; ++y)
      for (int x = 0; x < kImageWidth; ++x)
        if (ScreenImage[y * kImageWidth + x] != 0) {
          // The limits are half open: for x they run from 100 up to, but not including, 100 +
          // width. ASSERT ends the test at the first stray pixel instead of reporting each one.
          ASSERT_TRUE(x >= kX && x < kX + c.width && y >= kY && y < kY + c.height) << "pixel at " << x << ", " << y;
        }
  }
}

// The entries of a pull-down stand on its top and middle pieces: nothing of the screen
// under them may show through.
TEST_F(GeneratedArtTest, PullDownEntriesHideTheScreenBelow) {
  for (WidgetPicture mask : {kPullDownTopMask, kPullDownMiddleMask}) {
    SCOPED_TRACE(WidgetArtFiles[mask]);
    const std::vector<uint8_t>& alpha = WidgetArt[mask].bytes;
    // std::all_of returns true for an empty range, so a mask without bytes would pass the next
    // check unnoticed.
    ASSERT_FALSE(alpha.empty());
    EXPECT_TRUE(std::all_of(alpha.begin(), alpha.end(), [](uint8_t a) { return a == 255; }));
  }
}

TEST_F(GeneratedArtTest, WidgetSheetsOfBothMenuLooksAreSaved) {
  // The normal look has to come first: its pass fills normalBar, which the manager pass compares
  // with. With the order turned round, normalBar would be empty when it is indexed.
  for (bool manager : {false, true}) {
    SetMenuLook(manager);
    DrawWidgetSheet();
    std::set<uint16_t> colours(ScreenImage, ScreenImage + kImagePixels);
    // A sheet left at its fill colour would still save as a PNG, so the number of distinct colours
    // shows that the pieces were really drawn.
    EXPECT_GT(colours.size(), 100u);
    // The bar and its buttons differ between the looks.
    static std::vector<uint16_t> normalBar;
    const std::vector<uint16_t> bar(ScreenImage, ScreenImage + kMenuBarHeight * kImageWidth);
    if (manager) {
      // Each comparison adds 0 or 1. More than half of the bar's pixels must differ, so a changed
      // button or two on an otherwise equal bar is not enough.
      size_t differing = 0;
      for (size_t i = 0; i < bar.size(); ++i) differing += bar[i] != normalBar[i];
      EXPECT_GT(differing, bar.size() / 2);
    } else {
      normalBar = bar;
    }
    SaveDisplayPng(ArtFolder() / (manager ? "widgets_gm.png" : "widgets.png"), ScreenImage, kImageWidth, kImageHeight);
  }
  std::cout << "widget sheets: " << ArtFolder().string() << "\n";
}

TEST_F(GeneratedArtTest, IntroPicturesAreWholeScreens) {
  for (const char* name : kIntroPictures) {
    SCOPED_TRACE(name);
    TgaImage picture;
    ASSERT_EQ(LoadTgaImage(GetDataRootPath() + "newscrns\\" + name, picture), 1);
    // These are ASSERTs because SaveDisplayPng below is given the full image size with a bare
    // pointer to pixels16; a smaller picture or one of another depth would be read past its end.
    ASSERT_EQ(picture.Width(), kImageWidth);
    ASSERT_EQ(picture.Height(), kImageHeight);
    ASSERT_EQ(picture.BitsPerPixel(), 16);
    std::set<uint16_t> colours(picture.pixels16.begin(), picture.pixels16.end());
    EXPECT_GT(colours.size(), 40u);
    // The PNG takes the first six characters of the picture's name, so names need at least six,
    // and two names that share them would write to the same file.
    SaveDisplayPng(ArtFolder() / (std::string(name, 6) + ".png"), picture.pixels16.data(), kImageWidth, kImageHeight);
  }
}

TEST_F(GeneratedArtTest, FixedPicturesHaveTheirSizesAndMasks) {
  struct Expected {
    const char* name;
    int width, height, bits;
  };
  // The .cmp picture goes through the same TGA loader as the others, in spite of its extension.
  const Expected pictures[] = {{"bkgrnd.cmp", 640, 480, 16}, {"bkgrnda.tga", 640, 480, 8},
                               {"batpop2a.tga", 640, 480, 8}, {"genmsg.tga", 442, 132, 16},
                               {"tframe.tga", 226, 166, 16}};
  for (const Expected& e : pictures) {
    SCOPED_TRACE(e.name);
    TgaImage picture;
    ASSERT_EQ(LoadTgaImage(GetDataRootPath() + "newscrns\\" + e.name, picture), 1);
    EXPECT_EQ(picture.Width(), e.width);
    EXPECT_EQ(picture.Height(), e.height);
    EXPECT_EQ(picture.BitsPerPixel(), e.bits);
  }
  for (char which : {'1', '2', '3'}) {
    TgaImage caption, mask;
    // For '1' the stem ends in chose31, which gives chose31.tga for the caption and chose31a.tga
    // for its mask.
    const std::string stem = GetDataRootPath() + "newscrns\\chose3" + which;
    ASSERT_EQ(LoadTgaImage(stem + ".tga", caption), 1);
    ASSERT_EQ(LoadTgaImage(stem + "a.tga", mask), 1);
    EXPECT_EQ(mask.BitsPerPixel(), 8);
    EXPECT_EQ(mask.Width(), caption.Width());
    EXPECT_EQ(mask.Height(), caption.Height());
    EXPECT_LE(85 + caption.Width(), kImageWidth);
  }
}

// The notice box and the team chooser's caption as the game draws them.
TEST_F(GeneratedArtTest, NoticeBoxAndCaptionsAreSaved) {
  LoadBackgroundImage(22);
  ShowNoticeBox("", "THAT TEAM IS COMPUTER MANAGED.", "", 0);
  const auto& frames = platform_.backend.Frames();
  // The notice box is taken from the last recorded frame, not from ScreenImage, and back() must
  // not be called when no frame was recorded.
  ASSERT_FALSE(frames.empty());
  SaveDisplayPng(ArtFolder() / "notice.png", frames.back().pixels.data(), kImageWidth, kImageHeight);
  LoadBackgroundImage(22);
  DrawPopupImage(107);
  DrawChoiceImage(152, 142, 0, true);
  DrawChoiceImage(115, 400, 2, true);
  SaveDisplayPng(ArtFolder() / "captions.png", ScreenImage, kImageWidth, kImageHeight);
}

// A pop-up's mask lets its panel through wherever its controls sit and keeps the screen
// below at the corners.
TEST_F(GeneratedArtTest, PopupMasksAreOpaqueOverTheirControls) {
  // The result of FindScreen is dereferenced directly below, so the screens have to be registered
  // before the loop.
  RegisterAllScreens();
  for (int screen : {kYesNoBoxScreen, kGmNameEntryScreen, kPrintOptionsScreen, kTeamSelectionScreen,
                     kSingleDivisionTeamSelectionScreen}) {
    SCOPED_TRACE(screen);
    ASSERT_NE(FindScreenArt(screen), nullptr);
    const auto mask = LoadPopupImage(FindScreenArt(screen)->popupPicture);
    ASSERT_TRUE(mask.has_value());
    const ScreenDescriptor& d = *FindScreen(screen);
    for (uint32_t c = 0; c < CountControls(d.controls); ++c) {
      const ControlGeometry g = ReadControlGeometry(d, c);
      // The mask is as wide as the screen, so a pixel's index is row * kImageWidth + column. Only
      // the middle of each control is sampled: one at (100, 100), 300 wide and 18 high, is tested
      // at (250, 109).
      EXPECT_EQ(mask->bytes[(g.top + g.height / 2) * kImageWidth + g.left + g.width / 2], 255) << c;
    }
    // One pixel near the bottom left corner, column 2 of the third row from the bottom, stands for
    // the corners.
    EXPECT_EQ(mask->bytes[(kImageHeight - 3) * kImageWidth + 2], 0);
  }
}

// Choosing FILE on the print options redraws only the printer box (from column 135 and
// row 160 on, 31 rows) before it ticks the file box: the tick drawn for the printer at
// (131, 161) may leave nothing of itself beside that box.
TEST_F(GeneratedArtTest, ChoosingFileLeavesNoTickBesideThePrinterBox) {
  RegisterAllScreens();
  EnablePrintOption();
  FillRect(0, 0, kImageWidth, kImageHeight, 0);
  // Both clicks are queued beforehand, because AskPrintDestination reads input itself until a
  // choice ends it. FILE is pressed at (150, 206) and CANCEL later at (425, 242), so the redraw
  // after FILE is over before the pop-up closes.
  platform_.backend.At(20).MoveTo(135 + 15, 191 + 15).LeftDown().At(22).LeftUp();  // FILE
  platform_.backend.At(30).MoveTo(395 + 30, 236 + 6).LeftDown().At(32).LeftUp();   // CANCEL
  char name[9] = {};
  ASSERT_EQ(AskPrintDestination(name), kKeepScreen);
  // The shown frame is copied before ScreenImage is rebuilt as the reference. Both start from a
  // fill of 0, so where the pop-up's mask lets the ground through the two still agree.
  const std::vector<uint16_t> shown = platform_.backend.Frames().back().pixels;

  FillRect(0, 0, kImageWidth, kImageHeight, 0);  // the pop-up as it was drawn, without ticks
  DrawPopupImage(FindScreenArt(kPrintOptionsScreen)->popupPicture);
  const int width = WidgetArt[kTickMark].Width(), height = WidgetArt[kTickMark].Height();
  auto inside = [](int x, int y, int left, int top, int w, int h) {
    return x >= left && x < left + w && y >= top && y < top + h;
  };
  // Walks the area of the printer's tick and leaves out the printer box and the new tick at (131,
  // 192). Pixel (134, 170) is in neither, so it must match the reference; (135, 170) is inside the
  // box and is skipped.
  for (int y = 161; y < 161 + height; ++y)
    for (int x = 131; x < 131 + width; ++x)
      if (!inside(x, y, 135, 160, 38, 31) && !inside(x, y, 131, 192, width, height)) {
        EXPECT_EQ(shown[y * kImageWidth + x], ScreenImage[y * kImageWidth + x]) << "at " << x << ", " << y;
      }
}

}  // namespace
}  // namespace vexo::testing
