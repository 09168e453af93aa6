// Sprite sets, widget art, portraits, screenshots and the background copy.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/ui/portraits.h"
#include "main/ui/screenshots.h"
#include "main/ui/sprites.h"
#include "main/ui/widget_art.h"
#include "ui/picture_files.h"

namespace vexo {
namespace {

using testing::Bytes;
using testing::TgaFile;
using testing::WriteFile;

// Builds a sprite file in memory: a 16-bit frame count, low byte first, then for each frame a
// 12-byte header and rows x bytesPerRow bytes. Frame k is filled with fill + k, so a test can tell
// from one byte which frame it holds.
Bytes SpriteSet(int frames, int rows, int bytesPerRow, uint8_t fill) {
  Bytes file = {static_cast<uint8_t>(frames), static_cast<uint8_t>(frames >> 8)};
  for (int k = 0; k < frames; ++k) {
    Bytes header(12, 0);
    header[1] = 7;
    // Only the low byte of each size is written, so rows and bytesPerRow must stay below 256.
    header[2] = static_cast<uint8_t>(rows);
    header[4] = static_cast<uint8_t>(bytesPerRow);
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), std::size_t(rows) * bytesPerRow, static_cast<uint8_t>(fill + k));
  }
  return file;
}

class SpritesTest : public ::testing::Test {
 protected:
  // The sprite table is global, so frames left in it would shift the start of the next test's
  // sets.
  void TearDown() override { FreeSprites(); }
  // The sprite files are written and looked up by relative paths, which this folder keeps apart
  // from the real working folder.
  testing::TempWorkingFolder folder_;
};

TEST_F(SpritesTest, SetsFollowEachOtherInTheTable) {
  WriteFile("anms40/misc.ani", SpriteSet(3, 2, 4, 10));
  WriteFile("anms40/MISC2.ANI", SpriteSet(2, 1, 1, 50));
  LoadSpriteSets();
  EXPECT_EQ(SpriteFrameCount, 5);
  EXPECT_EQ(SpriteSetFirstFrame[0], 0);
  EXPECT_EQ(SpriteSetFirstFrame[1], 3);
  // A table entry keeps the 12-byte header in front of its 2 x 4 bytes of picture.
  EXPECT_EQ(SpriteFrameTable[2].size(), 12u + 8u);
  // The first byte after the header: frame 2 of a set filled from 10 holds 12.
  EXPECT_EQ(SpriteFrameTable[2][12], 12);
  EXPECT_EQ(SpriteFrameTable[SpriteSetFirstFrame[1] + 1].back(), 51);
  FreeSprites();
  EXPECT_EQ(SpriteFrameCount, 0);
  EXPECT_TRUE(SpriteFrameTable[0].empty());
}

TEST_F(SpritesTest, EmptyCutAndOverfullSets) {
  WriteFile("anms40/misc.ani", SpriteSet(0, 1, 1, 0));
  LoadAnimationFrames(0, 0);
  EXPECT_EQ(SpriteFrameCount, 0);

  Bytes cut = SpriteSet(3, 2, 2, 0);
  // A frame that is cut short is dropped, while the whole frames before it stay.
  cut.pop_back();  // the third frame lacks a byte
  WriteFile("anms40/misc2.ani", cut);
  LoadAnimationFrames(1, 1);
  EXPECT_EQ(SpriteFrameCount, 2);

  WriteFile("anms40/misc.ani", SpriteSet(600, 1, 1, 0));
  LoadAnimationFrames(0, 0);
  // Loading a set again appends it rather than replacing it, so set 0 now starts after the two
  // frames already there. The 600 new frames are cut off at the table's limit.
  EXPECT_EQ(SpriteSetFirstFrame[0], 2);
  EXPECT_EQ(SpriteFrameCount, kSpriteFrameLimit);
}

class WidgetArtTest : public testing::DataRootTest {
 protected:
  void TearDown() override {
    FreeWidgetSkin();
    DataRootTest::TearDown();
  }
};

TEST_F(WidgetArtTest, LoadsPiecesAndSwitchesTheMenuLook) {
  // The pictures differ in width, 2 against 3, so Width() tells which file stands in kBarMiddle.
  WriteFile(root_ / "newart2" / "Bar_Open.tga", TgaFile(2, 1, 16, {1, 1}));
  WriteFile(root_ / "newart2" / "gmbarmid.tga", TgaFile(3, 1, 16, {2, 2, 2}));
  WriteFile(root_ / "newart2" / "smallsli" / "smsl2a.tga", TgaFile(1, 1, 8, {77}));
  LoadWidgetSkin();
  EXPECT_EQ(WidgetArt[kBarMiddle].Width(), 2);
  EXPECT_EQ(WidgetArt[kSmallBar2Mask].bytes, Bytes{77});
  // No file was written for this piece: it stays unloaded and the rest of the skin still loads.
  EXPECT_FALSE(WidgetArt[kSun].Loaded());
  SetMenuLook(true);
  EXPECT_EQ(WidgetArt[kBarMiddle].Width(), 3);
  EXPECT_FALSE(WidgetArt[kBarLeftEdge].Loaded());
  SetMenuLook(false);
  EXPECT_EQ(WidgetArt[kBarMiddle].Width(), 2);
  FreeWidgetSkin();
  EXPECT_FALSE(WidgetArt[kBarMiddle].Loaded());
}

class PortraitTest : public testing::DataRootTest {
 protected:
  // Portrait n is filled with the 1-5-5-5 value fill + n.
  static Bytes PortraitFile(int count, uint16_t fill) {
    // Records follow each other without a header, each pixel low byte first, so record n starts at
    // n times the portrait's size in bytes.
    Bytes file;
    for (int n = 0; n < count; ++n)
      for (int i = 0; i < kPortraitWidth * kPortraitHeight; ++i) {
        file.push_back(static_cast<uint8_t>(fill + n));
        file.push_back(static_cast<uint8_t>((fill + n) >> 8));
      }
    return file;
  }
  // Takes x first, while DrawPortrait takes the row first: DrawPortrait(0, 42, 34) has its corner
  // at At(34, 42).
  uint16_t At(int x, int y) const { return ScreenImage[y * kImageWidth + x]; }
};

TEST_F(PortraitTest, DrawsTheNumberedRecordAtItsPlace) {
  WriteFile(root_ / "port40" / "portrait.40", PortraitFile(3, 0x100));
  std::fill(ScreenImage, ScreenImage + kImagePixels, 0);
  DrawPortrait(0, 42, 34);
  EXPECT_EQ(At(34, 42), Pixel1555ToDisplay(0x100));
  // The last pixel of a 125 x 128 portrait: 34 + 124 = 158 and 42 + 127 = 169. The next column and
  // the next row must stay 0.
  EXPECT_EQ(At(158, 169), Pixel1555ToDisplay(0x100));
  EXPECT_EQ(At(159, 169), 0);
  EXPECT_EQ(At(158, 170), 0);
  DrawPortraitDuplicate(2, 103, 368);
  EXPECT_EQ(At(368, 103), Pixel1555ToDisplay(0x102));
}

TEST_F(PortraitTest, WorkingFolderCopyFirstThenDataRootAndBlankPastTheEnd) {
  WriteFile(root_ / "port40" / "portrait.40", PortraitFile(3, 0x100));
  WriteFile("port40/portrait.40", PortraitFile(2, 0x200));
  // Filled with 9, so that the zeros expected below prove that a blank was painted, not that
  // nothing was drawn.
  std::fill(ScreenImage, ScreenImage + kImagePixels, 9);
  DrawPortrait(1, 0, 0);
  EXPECT_EQ(At(0, 0), Pixel1555ToDisplay(0x201));
  // The data root's file does have a record 2, but the choice is made per file, not per record, so
  // the shorter copy still wins.
  DrawPortrait(2, 0, 200);  // past the end of the working folder's file
  EXPECT_EQ(At(200, 0), 0);
  EXPECT_EQ(At(324, 127), 0);
  std::filesystem::remove_all("port40");
  DrawPortrait(2, 0, 400);  // the data root's copy
  EXPECT_EQ(At(400, 0), Pixel1555ToDisplay(0x102));
}

class ScreenshotTest : public testing::DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    // The counter outlives a test, and the file names below count from 0.
    ResetScreenshotNumber();
  }
  testing::TempWorkingFolder folder_;
};

TEST_F(ScreenshotTest, ReadsBackAsTheScreenUpToTheLowestGreenBit) {
  std::filesystem::create_directory("SCRNSHOT");
  // The multiplication wraps and scatters the bits, so the pixels take many different values and
  // use all parts of the 16 bits.
  for (uint32_t i = 0; i < kImagePixels; ++i) ScreenImage[i] = static_cast<uint16_t>(i * 2654435761u >> 7);
  SaveScreenshot();
  // An 18-byte header and two bytes per pixel: 614418 - 18 = 614400, or 307200 pixels.
  EXPECT_EQ(std::filesystem::file_size("SCRNSHOT/vqb0.tga"), 614418u);
  TgaImage image;
  // Written under an upper-case folder name, read back in lower case with a backslash; the loader
  // has to find it all the same.
  ASSERT_EQ(LoadTgaImage("scrnshot\\vqb0.tga", image), 1);
  ASSERT_EQ(image.pixels16.size(), kImagePixels);
  for (uint32_t i = 0; i < kImagePixels; ++i)
    ASSERT_EQ(image.pixels16[i], ScreenImage[i] & ~0x0020) << i;  // 5-6-5: green's low bit
  std::ifstream file("SCRNSHOT/vqb0.tga", std::ios::binary);
  char header[18];
  file.read(header, 18);
  EXPECT_EQ(Bytes(header, header + 18),
            (Bytes{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 2, 0xE0, 1, 16, 1}));
}

TEST_F(ScreenshotTest, NumbersCountUpEvenWithoutTheFolder) {
  // The number is used up even so: this call takes 0, and the ten calls below take 1 to 10.
  SaveScreenshot();  // no folder: nothing written
  EXPECT_FALSE(std::filesystem::exists("scrnshot"));
  std::filesystem::create_directory("scrnshot");
  for (int i = 1; i <= 10; ++i) SaveScreenshot();
  EXPECT_FALSE(std::filesystem::exists("scrnshot/vqb0.tga"));
  EXPECT_TRUE(std::filesystem::exists("scrnshot/vqb1.tga"));
  EXPECT_TRUE(std::filesystem::exists("scrnshot/vqb10.tga"));
  EXPECT_EQ(NextScreenshotNumber(), 11u);
}

TEST_F(ScreenshotTest, BackgroundCopyComesBack) {
  std::fill(BackgroundImage, BackgroundImage + kImagePixels, 3);
  SaveBackgroundCopy();
  std::fill(BackgroundImage, BackgroundImage + kImagePixels, 4);
  std::fill(ScreenImage, ScreenImage + kImagePixels, 5);
  RestoreBackgroundCopy();
  EXPECT_EQ(BackgroundImage[12345], 3);
  // Only the background comes back; the screen keeps what was drawn on it since.
  EXPECT_EQ(ScreenImage[12345], 5);
  std::fill(BackgroundImage, BackgroundImage + kImagePixels, 4);
  // The first restore used up the copy, so this one must leave the 4s alone.
  RestoreBackgroundCopy();  // no copy left: nothing
  EXPECT_EQ(BackgroundImage[0], 4);
}

}  // namespace
}  // namespace vexo
