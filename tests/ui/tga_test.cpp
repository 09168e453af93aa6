/*
 * Builds TGA files in memory and checks that parsing, loading from disk and encoding agree on
 * pixel values and row order. TgaFile takes rows top-down and stores them bottom-up, so a parsed
 * image should match the array it was given. Sixteen-bit pixels are converted to the current
 * display layout, which is global, so tests that compare them set it first.
 */
#include "main/ui/tga.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "data/temp_folder.h"
#include "main/platform/pixels.h"
#include "main/ui/implode.h"
#include "support/files.h"

namespace vexo {
namespace {

using testing::WriteFile;
using Bytes = std::vector<uint8_t>;

// A TGA file of the given rows (top-down, as words or bytes per pixel), stored bottom-up.
Bytes TgaFile(int width, int height, int bits, const std::vector<uint16_t>& topDown) {
  TgaHeader header = MakeTgaHeader(width, height, bits);
  Bytes file(kTgaHeaderSize);
  std::memcpy(file.data(), &header, kTgaHeaderSize);
  for (int r = height - 1; r >= 0; --r)
    for (int x = 0; x < width; ++x) {
      uint16_t v = topDown[r * width + x];
      // Low byte first. An 8-bit file keeps only this byte of the word.
      file.push_back(static_cast<uint8_t>(v));
      if (bits == 16) file.push_back(static_cast<uint8_t>(v >> 8));
    }
  return file;
}

TEST(TgaTest, ConvertsSixteenBitPixelsTopDownInBothLayouts) {
  // Pure red, green, blue and white, bit 15 set on one to show that it is dropped.
  const std::vector<uint16_t> pixels = {0x7C00, 0x03E0, 0x001F, 0xFFFF, 0x0000, 0x4210};
  struct Case {
    PixelMasks masks;
    std::vector<uint16_t> expected;
  };
  // In 565 the five green bits move up by one and the new low bit stays 0, so 0x03E0 becomes
  // 0x07C0 and white becomes 0xFFDF, not 0xFFFF.
  for (const auto& [masks, expected] :
       {Case{kMasks565, {0xF800, 0x07C0, 0x001F, 0xFFDF, 0x0000, 0x8410}},
        Case{kMasks555, {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x0000, 0x4210}}}) {
    SetPixelLayout(masks);
    TgaImage image;
    ASSERT_TRUE(ParseTgaImage(TgaFile(3, 2, 16, pixels), image));
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.Height(), 2);
    EXPECT_EQ(image.pixels16, expected);
    // Converting back must restore all 15 colour bits in either layout.
    for (std::size_t i = 0; i < pixels.size(); ++i)
      EXPECT_EQ(DisplayToPixel1555(image.pixels16[i]), pixels[i] & 0x7FFF);
  }
}

TEST(TgaTest, EightBitMaskKeepsItsBytesInReversedRows) {
  TgaImage image;
  ASSERT_TRUE(ParseTgaImage(TgaFile(2, 3, 8, {1, 2, 3, 4, 5, 6}), image));
  EXPECT_EQ(image.BitsPerPixel(), 8);
  // The file holds the rows as 5 6, 3 4, 1 2; parsing puts the top row first again.
  EXPECT_EQ(image.bytes, (Bytes{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(image.pixels16.empty());
}

TEST(TgaTest, RefusesFilesShorterThanTheirHeaderSays) {
  const Bytes good = TgaFile(4, 4, 16, std::vector<uint16_t>(16, 0x1234));
  struct Case {
    const char* what;
    Bytes file;
  };
  Bytes zeroWidth = good;
  // Bytes 12 and 13 of a TGA header are the width, low byte first.
  zeroWidth[12] = zeroWidth[13] = 0;
  Bytes wide = good;
  wide[13] = 0xFF;  // width 65,284
  for (const auto& [what, file] :
       {Case{"empty", {}}, Case{"header cut", Bytes(good.begin(), good.begin() + 17)},
        Case{"pixels cut", Bytes(good.begin(), good.end() - 1)}, Case{"zero width", zeroWidth},
        Case{"huge width", wide}}) {
    TgaImage image;
    EXPECT_FALSE(ParseTgaImage(file, image)) << what;
    EXPECT_FALSE(image.Loaded()) << what;
  }
  TgaImage image;
  Bytes longer = good;
  longer.push_back(9);  // bytes after the pixels are not looked at
  EXPECT_TRUE(ParseTgaImage(longer, image));
}

TEST(TgaTest, PackedFileLoadsLikeThePlainOne) {
  testing::TempWorkingFolder folder;
  SetPixelLayout(kMasks565);
  std::vector<uint16_t> pixels(64 * 16);
  // Each value repeats for seven pixels, which gives the packer runs to shorten while the rows
  // still differ.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint16_t>(i / 7 * 3);
  const Bytes file = TgaFile(64, 16, 16, pixels);
  WriteFile("pic.tga", file);
  WriteFile("pic.cmp", Implode(file));
  Bytes broken = Implode(file);
  // Half of a packed stream ends before the picture is complete, so loading must report 0.
  broken.resize(broken.size() / 2);
  WriteFile("broken.cmp", broken);

  TgaImage plain, packed, none;
  ASSERT_EQ(LoadTgaImage("pic.tga", plain), 1);
  // The file was written as pic.cmp; the capitals check that the lookup ignores case.
  ASSERT_EQ(LoadTgaImage("PIC.cmp", packed), 1);
  EXPECT_EQ(packed.pixels16, plain.pixels16);
  EXPECT_EQ(LoadTgaImage("broken.cmp", none), 0);
  EXPECT_EQ(LoadTgaImage("missing.tga", none), 0);
  EXPECT_FALSE(none.Loaded());
}

TEST(TgaTest, EncodedScreenReadsBack) {
  SetPixelLayout(kMasks555);
  // Bit 15 is clear in all four values, so the 555 layout brings them back unchanged.
  std::vector<uint16_t> screen = {0x7FFF, 0x0001, 0x1234, 0x4321};
  TgaImage image;
  const Bytes file = EncodeTgaFile(screen, 2, 2);
  ASSERT_EQ(file.size(), kTgaHeaderSize + 8);
  // Type 2 is uncompressed true colour. Byte 17 is the descriptor: one attribute bit, and a clear
  // origin bit that marks bottom-up rows.
  EXPECT_EQ(file[2], 2);
  EXPECT_EQ(file[17], 1);
  ASSERT_TRUE(ParseTgaImage(file, image));
  EXPECT_EQ(image.pixels16, screen);
}

}  // namespace
}  // namespace vexo
