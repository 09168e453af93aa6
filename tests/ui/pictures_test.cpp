/*
 * Checks how numbered pictures become pixels, from files each test writes itself into the scratch
 * data root. A test writes plain one-colour or half-and-half art, fills the image buffers with a
 * marker value, calls one load or draw function and then compares pixels. ScreenImage and
 * BackgroundImage are the shared state: a background load sets both, while a pop-up blends into
 * the first and leaves its unblended picture in the second. Missing or misfit files are part of
 * the input, so fallbacks and calls that draw nothing are checked the same way.
 */
#include "main/ui/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "ui/picture_files.h"

namespace vexo {
namespace {

using testing::Bytes;
using testing::PackedScreen;
using testing::TgaFile;
using testing::WriteFile;

// Each has one five-bit channel full and the others zero, in the 1-5-5-5 order of the files: red
// in bits 10-14, green in 5-9, blue in 0-4.
constexpr uint16_t kRed = 0x7C00, kGreen = 0x03E0, kBlue = 0x001F;

class PicturesTest : public testing::DataRootTest {
 protected:
  void WriteScreen(const char* name, uint16_t colour) {
    WriteFile(root_ / "NEWSCRNS" / name, PackedScreen(colour));
  }
  // The split is at width / 2, so a 640-wide mask holds `left` in columns 0-319 and `right` in
  // 320-639. All rows are alike, so the bottom-up storage cannot affect a result. The mask is
  // written unpacked, unlike the screens.
  void WriteMask(const char* name, uint8_t left, uint8_t right, int width = 640, int height = 480) {
    std::vector<uint16_t> alpha(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) alpha[y * width + x] = x < width / 2 ? left : right;
    WriteFile(root_ / "NEWSCRNS" / name, TgaFile(width, height, 8, alpha));
  }
  static bool Filled(const uint16_t* image, uint16_t colour) {
    return std::all_of(image, image + kImagePixels, [&](uint16_t p) { return p == colour; });
  }
  // Image buffers hold the display's own pixel format, so an expected file colour has to pass
  // through the same conversion before it is compared.
  static uint16_t Display(uint16_t p1555) { return Pixel1555ToDisplay(p1555); }
};

TEST_F(PicturesTest, BackgroundGoesIntoBothImages) {
  WriteScreen("yesno.cmp", kRed);
  LoadBackgroundImage(11);
  EXPECT_TRUE(Filled(ScreenImage, Display(kRed)));
  EXPECT_TRUE(Filled(BackgroundImage, Display(kRed)));
}

TEST_F(PicturesTest, MissingOrUnfitBackgroundFallsBackThenDrawsBlack) {
  WriteScreen("bkgrnd.cmp", kGreen);
  WriteFile(root_ / "NEWSCRNS" / "stand3.cmp",
            Implode(TgaFile(320, 240, 16, std::vector<uint16_t>(320 * 240, kRed))));
  for (int number : {0, 1, 90, -1, 251}) {  // missing, too small, empty entry, out of range
    // The marker 1 is put back before each number; otherwise the green left by the previous round
    // would pass for a fresh load.
    std::fill(ScreenImage, ScreenImage + kImagePixels, 1);
    LoadScreenImage(number);
    EXPECT_TRUE(Filled(ScreenImage, Display(kGreen))) << number;
    EXPECT_TRUE(Filled(BackgroundImage, Display(kGreen))) << number;
  }
  // Both images are still green from the loop, so finding zeros shows that they were cleared and
  // not merely left alone.
  std::filesystem::remove(root_ / "NEWSCRNS" / "bkgrnd.cmp");
  LoadScreenImageDuplicate(0);
  EXPECT_TRUE(Filled(ScreenImage, 0));
  EXPECT_TRUE(Filled(BackgroundImage, 0));
}

TEST_F(PicturesTest, PopupBlendsThroughItsMask) {
  WriteScreen("yesno.cmp", kBlue);
  WriteMask("yesnoa.tga", 0, 255);
  std::fill(ScreenImage, ScreenImage + kImagePixels, Display(kRed));
  DrawPopupImage(11);
  // The mask changes between columns 319 and 320: alpha 0 keeps the red already on screen, alpha
  // 255 replaces it with the pop-up's blue. Testing the first and last rows shows that the blend
  // covers the full height.
  EXPECT_EQ(ScreenImage[10], Display(kRed));
  EXPECT_EQ(ScreenImage[479 * 640 + 319], Display(kRed));
  EXPECT_EQ(ScreenImage[320], Display(kBlue));
  EXPECT_EQ(ScreenImage[479 * 640 + 639], Display(kBlue));
  EXPECT_TRUE(Filled(BackgroundImage, Display(kBlue)));
}

TEST_F(PicturesTest, PopupMaskFallbacks) {
  WriteScreen("bkgrnd.cmp", kGreen);
  WriteScreen("yesno.cmp", kBlue);
  WriteMask("batpop2a.tga", 255, 0);
  WriteMask("bkgrnda.tga", 0, 255);
  WriteMask("yesnoa.tga", 255, 255, 320, 240);  // not the picture's size: not used
  struct Case {
    int number;
    uint16_t picture;
    uint8_t leftAlpha;
  };
  // Opposite left halves tell the two fallback masks apart: 255 can only come from batpop2a.tga,
  // used for 11 because its own mask has the wrong size, and 0 only from bkgrnda.tga, which goes
  // with the fallback picture for 12.
  for (auto [number, picture, leftAlpha] :
       {Case{11, kBlue, 255}, Case{12, kGreen, 0}}) {  // 12: fallback picture, its own mask
    std::optional<TgaImage> mask = LoadPopupImage(number);
    ASSERT_TRUE(mask) << number;
    EXPECT_EQ(mask->bytes[0], leftAlpha) << number;
    EXPECT_TRUE(Filled(BackgroundImage, Display(picture))) << number;
  }
}

TEST_F(PicturesTest, UnusablePopupChangesNothing) {
  WriteScreen("yesno.cmp", kBlue);  // no mask anywhere
  // Different markers in the two images would also reveal a copy from one to the other.
  std::fill(ScreenImage, ScreenImage + kImagePixels, 5);
  std::fill(BackgroundImage, BackgroundImage + kImagePixels, 6);
  DrawPopupImage(11);
  DrawPopupImage(12);  // no picture, no fallback
  EXPECT_TRUE(Filled(ScreenImage, 5));
  EXPECT_TRUE(Filled(BackgroundImage, 6));
}

TEST_F(PicturesTest, ChoicePictureOpaqueOrThroughMask) {
  WriteFile(root_ / "NEWSCRNS" / "chose32.tga", TgaFile(4, 2, 16, std::vector<uint16_t>(8, kRed)));
  WriteFile(root_ / "NEWSCRNS" / "chose32a.tga", TgaFile(4, 2, 8, {0, 255, 0, 255, 0, 255, 0, 255}));
  std::fill(ScreenImage, ScreenImage + kImagePixels, 0);
  // The mask file exists here too, yet column 10, where its alpha is 0, must come out red: with
  // false the mask is ignored. The 4 by 2 picture covers columns 10-13 and rows 20-21, so row 22
  // stays 0.
  DrawChoiceImage(10, 20, 1, false);
  EXPECT_EQ(ScreenImage[20 * 640 + 10], Display(kRed));
  EXPECT_EQ(ScreenImage[21 * 640 + 13], Display(kRed));
  EXPECT_EQ(ScreenImage[22 * 640 + 10], 0);
  DrawChoiceImage(100, 20, 1, true);
  EXPECT_EQ(ScreenImage[20 * 640 + 100], 0);
  EXPECT_EQ(ScreenImage[20 * 640 + 101], Display(kRed));
  DrawChoiceImage(200, 20, 0, false);  // missing: nothing
  DrawChoiceImage(200, 20, 3, false);  // no such picture
  EXPECT_EQ(ScreenImage[20 * 640 + 200], 0);
}

TEST_F(PicturesTest, OverlayDrawsGreyLevelsSkippingItsKey) {
  const Bytes pixels = {9, 200, 9, 100, 9, 50};  // 2 rows of 3, key 9
  Bytes file(18, 0);
  file[1] = 9;
  file[2] = 2;
  file[4] = 3;
  const Bytes packed = Implode(pixels);
  // The packed length goes into a single byte here, so the test's pixels must pack to fewer than
  // 256 bytes. Byte 14 holds the unpacked count, 2 * 3 = 6.
  file[10] = static_cast<uint8_t>(packed.size());
  file[14] = 6;
  file.insert(file.end(), packed.begin(), packed.end());
  WriteFile(root_ / "OVRLYS40" / "salbat.cmp", file);
  std::fill(ScreenImage, ScreenImage + kImagePixels, 1);
  // The row comes before the column. Row 30 gets 9, 200, 9 from column 638 on and row 31 gets 100,
  // 9, 50; the key 9 leaves the marker 1 standing, and the third value of each row would be column
  // 640.
  DrawOverlay(218, 30, 638, ScreenImage);  // the last column falls outside and is cut
  EXPECT_EQ(ScreenImage[30 * 640 + 638], 1);
  EXPECT_EQ(ScreenImage[30 * 640 + 639], PackRgbColour(200, 200, 200));
  EXPECT_EQ(ScreenImage[31 * 640 + 638], PackRgbColour(100, 100, 100));
  EXPECT_EQ(ScreenImage[31 * 640 + 639], 1);
  DrawOverlay(219, 0, 0, ScreenImage);  // missing file: nothing
  EXPECT_EQ(ScreenImage[0], 1);
}

}  // namespace
}  // namespace vexo
