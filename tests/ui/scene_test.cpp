// The generated fonts on a background with a pop-up: every slot draws a line, fits the
// places the screens give it, and the scene is saved as a PNG to look at.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/ui/fonts.h"
#include "main/ui/pictures.h"
#include "ui/picture_files.h"

namespace vexo {
namespace {

using testing::TgaFile;
using testing::WriteFile;

// Drops the low three bits of each channel: (222, 214, 190) becomes 27, 26, 23 and so 0x6F57.
// Channels must be 0-255, since 256 >> 3 is 32 and would spill into the neighbouring field.
uint16_t Rgb1555(int r, int g, int b) { return static_cast<uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)); }

// A dark blue gradient with a darker menu bar and bottom bar.
std::vector<uint16_t> BackgroundArt() {
  // The bars are 27 rows each, 0-26 and 453-479. Between them green runs from 43 to 96 and blue
  // from 90 to 153, well inside the 0-255 that Rgb1555 takes.
  std::vector<uint16_t> art(640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      art[y * 640 + x] = (y < 27 || y >= 453) ? Rgb1555(20, 24, 40) : Rgb1555(24, 40 + y / 8, 90 + x / 10);
  return art;
}

// A light panel at (300, 300)-(620, 440) with a soft one-pixel edge in its mask.
void PopupArt(std::vector<uint16_t>& picture, std::vector<uint16_t>& mask) {
  // Whatever the vectors held is replaced. Outside the panel the picture is black, but the mask is
  // 0 there, so that black does not reach the screen.
  picture.assign(640 * 480, Rgb1555(0, 0, 0));
  mask.assign(640 * 480, 0);
  for (int y = 299; y <= 440; ++y)
    for (int x = 299; x <= 620; ++x) {
      // The loops include the edge, which leaves a full-strength interior of columns 300-619 and
      // rows 300-439. Alpha 235 of 255 lets a little of the background through, and 128 on the
      // edge about half.
      bool edge = y == 299 || y == 440 || x == 299 || x == 620;
      picture[y * 640 + x] = Rgb1555(222, 214, 190);
      mask[y * 640 + x] = edge ? 128 : 235;
    }
}

// Unpacks display pixels with the current layout's masks and stretches 0-31 to 0-255, so 31 gives
// 255 and 16 gives 131. Blue is not shifted, which relies on its field being the lowest bits.
void SavePng(const std::filesystem::path& path, const uint16_t* image) {
  std::vector<uint8_t> rgb(kImagePixels * 3);
  const PixelLayout& layout = DisplayPixelLayout;
  for (uint32_t i = 0; i < kImagePixels; ++i) {
    const uint16_t p = image[i];
    rgb[3 * i] = static_cast<uint8_t>(((p & layout.redMask) >> layout.redShift) * 255 / 31);
    rgb[3 * i + 1] = static_cast<uint8_t>(((p & layout.greenMask) >> layout.greenShift) * 255 / 31);
    rgb[3 * i + 2] = static_cast<uint8_t>((p & layout.blueMask) * 255 / 31);
  }
  // libpng's simplified API wants the structure zeroed and its version set before use. In the
  // write call, stride 0 means tightly packed rows, and the colour map is null because plain RGB
  // has none. A failed ASSERT leaves only this helper; the calling test carries on.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = kImageWidth;
  png.height = kImageHeight;
  png.format = PNG_FORMAT_RGB;
  ASSERT_TRUE(png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr));
}

class FontSceneTest : public testing::DataRootTest {
 protected:
  // The base SetUp must run first, as it sets root_ and creates the folder the fonts are copied
  // into. VEXO_BUILD_DIR must be set, because a path cannot be built from a null pointer. If the
  // ASSERT fails, GoogleTest skips the test body but still runs TearDown.
  void SetUp() override {
    DataRootTest::SetUp();
    const std::filesystem::path fonts =
        std::filesystem::path(std::getenv("VEXO_BUILD_DIR")) / "dataroot" / "newfonts";
    ASSERT_TRUE(std::filesystem::exists(fonts / "scrnfnt.sfn"))
        << "the build writes the stand-in data root's fonts (target dataroot)";
    // The copy has to precede LoadFonts, which reads from the scratch root. Without options it
    // takes the files directly in the folder and does not descend into subfolders.
    std::filesystem::copy(fonts, root_ / "newfonts");
    LoadFonts();
  }
  void TearDown() override {
    FreeFonts();
    DataRootTest::TearDown();
  }
  // Glyph tables start at the space, character 32, so 'A' is entry 33. Its height stands for the
  // whole slot in the checks below.
  int GlyphHeight(int slot) const { return FontSlots[slot].glyphs['A' - 32].height.get(); }
};

TEST_F(FontSceneTest, FontsFitTheirPlaces) {
  for (int slot = 0; slot < kFontSlotCount; ++slot) {
    EXPECT_TRUE(FontSlots[slot].Bound()) << slot;
    EXPECT_TRUE(FontSlots[slot].alphaSheet.Loaded()) << slot;
  }
  EXPECT_LE(GlyphHeight(kMenuTitleSlot), 27);
  EXPECT_LE(GlyphHeight(kPullDownSlot), 25);
  EXPECT_LE(GlyphHeight(kScreenTextSlot), 13);
  EXPECT_LE(GlyphHeight(kBlackSlot), 13);
  EXPECT_LE(GlyphHeight(kSubheadSlot), 15);
  // The help's font is proportional: every line of the generated help text fits its
  // 515-pixel row, in the row's 13 pixels.
  EXPECT_LE(GlyphHeight(kChatSlot), 13);
  std::ifstream help(std::filesystem::path(std::getenv("VEXO_BUILD_DIR")) / "dataroot" / "working-seed" /
                     "extras40" / "help.txt");
  int lines = 0;
  for (std::string line; std::getline(help, line); ++lines) {
    EXPECT_LE(line.size(), 89u) << line;
    EXPECT_LE(MeasureText(line.c_str(), kChatSlot), 515) << line;
  }
  // Also guards the loop above: if the file could not be opened, no line would be read and its
  // checks would pass without testing anything.
  EXPECT_GT(lines, 2000);
  // The kerning file of the pull-down font tightens at least one pair beyond its tracking.
  bool kerned = false;
  // A value of -1 is the font's ordinary tracking, so only pairs at -2 or tighter count as kerned.
  for (auto& row : FontSlots[kPullDownSlot].kerning)
    kerned |= std::any_of(std::begin(row), std::end(row), [](int8_t v) { return v < -1; });
  EXPECT_TRUE(kerned);
  // The general manager's menu font has the same shape as the menu font whose sheet it uses.
  BindMenuFonts(true);
  // Rebinding comes last because it changes what the menu title slot refers to, and the height
  // checks above are meant for the fonts as first loaded.
  EXPECT_TRUE(FontSlots[kMenuTitleSlot].Bound());
  EXPECT_TRUE(FontSlots[kMenuTitleSlot].alphaSheet.Loaded());
  EXPECT_TRUE(FontSlots[kOpenMenuTitleSlot].alphaSheet.Loaded());
}

TEST_F(FontSceneTest, BackgroundPopupAndALineInEverySlot) {
  std::vector<uint16_t> popup, mask;
  PopupArt(popup, mask);
  WriteFile(root_ / "newscrns" / "backgrd.cmp", Implode(TgaFile(640, 480, 16, BackgroundArt())));
  WriteFile(root_ / "newscrns" / "yesno.cmp", Implode(TgaFile(640, 480, 16, popup)));
  WriteFile(root_ / "newscrns" / "yesnoa.tga", TgaFile(640, 480, 8, mask));
  // The background must be loaded before the pop-up, which blends over what ScreenImage holds; in
  // the other order the background would cover it.
  LoadBackgroundImage(0);
  DrawPopupImage(11);

  struct Line {
    int slot, x, y;
    const char* text;
  };
  const Line lines[] = {
      {kMenuTitleSlot, 12, 4, "MAIN  LEAGUE  SEASON"},
      {kOpenMenuTitleSlot, 330, 4, "MANAGER  UTILITIES"},
      {kPullDownSlot, 12, 34, "PLAY LEAGUE GAMES (2)"},
      {kPullDownHighlightSlot, 12, 59, "VIEW STANDINGS (3)"},
      {kScreenTextSlot, 12, 90, "SCREEN TEXT 4: AVERAGE .312, 1,234 AB"},
      {kTeamSlot, 12, 110, "TEAM FONT 5: RIVERTON OWLS"},
      {kSubheadSlot, 12, 142, "SUBHEAD 6: YES  NO"},
      {kChatSlot, 12, 164, "Help text 8: the quick brown fox jumps over the lazy dog. 0123456789"},
      {kLargeSlot, 12, 184, "LARGE FONT 9"},
      {kEndSlot, 12, 222, "END FONT 10: WORLD CHAMPIONS"},
      {kSmallTeamSlot, 12, 252, "SMALL TEAM FONT 11: OWLS 5, HAWKS 3"},
      {kBlackSlot, 312, 312, "BLACK FONT 7: SAVE CHANGES?"},
      {kBlackSlot, 312, 330, "AV WA TO LY - kerned pairs"},
  };
  for (const Line& line : lines) {
    // Keeps the 13 full-width rows from the line's top as they were, so any changed pixel there
    // proves that the slot drew. The copy is taken afresh for each line, so text drawn earlier in
    // those rows does not count.
    std::vector<uint16_t> before(ScreenImage + line.y * 640, ScreenImage + (line.y + 13) * 640);
    DrawText(line.text, line.x, line.y, line.slot, ScreenImage);
    EXPECT_FALSE(std::equal(before.begin(), before.end(), ScreenImage + line.y * 640))
        << "slot " << line.slot << " drew nothing";
    // Text starting at x = 330 may measure at most 309 pixels and still end before the right
    // border.
    EXPECT_LT(line.x + MeasureText(line.text, line.slot), 640) << line.slot;
  }
  // This and the bottom bar line are drawn for the saved picture only; no check follows them. Row
  // 360 lies on the pop-up's panel, below the two black lines.
  DrawTextTinted("TINTED SCREEN TEXT (GREYED)", 312, 360, kScreenTextSlot, ScreenImage,
                 PackRgbColour(128, 128, 128), 64);
  DrawText("BOTTOM BAR: DONE", 12, 460, kMenuTitleSlot, ScreenImage);

  // Saved in the build folder instead of the test's temporary one, so that the picture can be
  // looked at after the run.
  const auto png = std::filesystem::path(std::getenv("VEXO_BUILD_DIR")) / "ui_font_scene.png";
  SavePng(png, ScreenImage);
  std::cout << "scene: " << png.string() << "\n";
}

}  // namespace
}  // namespace vexo
