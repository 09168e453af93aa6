/*
 * Drives the font code with a made-up font whose pixel values name their glyph, so a pixel read
 * back from the screen image tells which character was drawn there. FontTest binds that font to
 * one slot and checks measuring, drawing, blending and recording. The kerning test works on a
 * slot's table without any font, and LoadFontsTest runs the start-up load on files written to
 * temporary folders. The slots are global, so the fixtures free the fonts after a test and the
 * kerning test clears its own slot.
 */
#include "main/ui/fonts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "data/temp_folder.h"
#include "support/files.h"
#include "support/scoped_environment.h"
#include "ui/display_fixture.h"
#include "ui/drawn_text.h"

namespace vexo {
namespace {

using testing::WriteFile;
using Bytes = std::vector<uint8_t>;

// A test font: glyph i is (4 + i % 5) pixels wide and 6 high, side by side in one row;
// every pixel of glyph i has the 1-5-5-5 value i + 1, so a drawn pixel tells its glyph.
struct TestFont {
  static constexpr int kHeight = 6;
  std::array<GlyphRect, kGlyphCount> glyphs{};
  int sheetWidth = 0;
  std::vector<uint16_t> pixels;

  TestFont() {
    // Each glyph starts where the one before it ends. Widths run 4, 5, 6, 7, 8 and repeat, so a
    // mix-up of neighbouring glyphs changes the measured width.
    for (int i = 0; i < kGlyphCount; ++i) {
      glyphs[i].x.set(static_cast<uint16_t>(sheetWidth));
      glyphs[i].width.set(static_cast<uint16_t>(Width(i)));
      glyphs[i].height.set(kHeight);
      sheetWidth += Width(i);
    }
    // The sheet width is known only after the loop above, so the pixels are sized here.
    pixels.resize(std::size_t(sheetWidth) * kHeight);
    for (int i = 0; i < kGlyphCount; ++i)
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < Width(i); ++x)
          pixels[y * sheetWidth + glyphs[i].x.get() + x] = static_cast<uint16_t>(i + 1);
  }
  static int Width(int index) { return 4 + index % 5; }
  // The sheet begins at the space, code 32. 'A' is glyph 33 and 7 wide, 'V' is glyph 54 and 8
  // wide, and the space is 4 wide.
  static int Width(char c) { return Width(c - 32); }
  Bytes File() const { return EncodeScreenFontFile(sheetWidth, kHeight, glyphs, pixels); }
};

// An 8-bit picture with the same alpha in all its pixels, which follow the header directly. The
// size is a parameter so that a sheet that does not match the font can be made.
std::string AlphaSheetFile(int width, int height, uint8_t alpha) {
  TgaHeader header = MakeTgaHeader(width, height, 8);
  std::string file(reinterpret_cast<const char*>(&header), sizeof header);
  return file + std::string(std::size_t(width) * height, static_cast<char>(alpha));
}

class FontTest : public testing::DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    // A fatal failure here keeps the test body from running on an unbound slot.
    ASSERT_TRUE(BindFontSlot(font_.File(), kSlot));
    ClearKerning(kSlot, 0);
  }
  void TearDown() override {
    FreeFonts();
    DisplayTest::TearDown();
  }
  // The glyph number drawn at (x, y) of the screen, 0 for none.
  int GlyphAt(int x, int y) const {
    // Undoes the conversion to the display's pixel layout, which gives back the glyph index plus
    // one. Zero is the cleared background, so the tests fill the image with 0 first.
    uint16_t p = ScreenImage[y * kImageWidth + x];
    return p == 0 ? 0 : DisplayToPixel1555(p);
  }

  static constexpr int kSlot = 7;
  TestFont font_;
};

TEST_F(FontTest, MeasuresGlyphWidthsPlusPairAdjustments) {
  ApplyKerningText("AV -2\nVA  1\n", kSlot);
  // Tracking is added to all pairs of the slot: AV becomes -3, VA becomes 0, and untouched pairs
  // become -1.
  AddTracking(kSlot, -1);
  struct Case {
    const char* text;
    int width;
  };
  const int a = TestFont::Width('A'), v = TestFont::Width('V');
  // With A 7 and V 8 wide, AV measures 12 and AVA 19. A single letter gets no adjustment, because
  // only pairs have one. A character outside the sheet counts as wide as a space and brings no
  // pair value.
  for (auto [text, width] : {Case{"", 0}, Case{"A", a}, Case{"AV", a + v - 3},
                             Case{"AVA", a + v - 3 + a + 0}, Case{"VV", 2 * v - 1},
                             Case{"A\xC8", a + TestFont::Width(' ')}}) {
    EXPECT_EQ(MeasureText(text, kSlot), width) << text;
  }
}

TEST_F(FontTest, DrawTextPlacesEachGlyphAtItsPenPosition) {
  ApplyKerningText("AV -2\n", kSlot);
  std::fill(ScreenImage, ScreenImage + kImagePixels, 0);
  DrawText("AV", 100, 50, kSlot, ScreenImage);
  // 100 + 7 - 2 = 105, so V covers the last two columns of A. The later glyph wins where they
  // overlap.
  const int vAt = 100 + TestFont::Width('A') - 2;
  EXPECT_EQ(GlyphAt(100, 50), 'A' - 32 + 1);
  EXPECT_EQ(GlyphAt(vAt, 50), 'V' - 32 + 1);
  // The last column and bottom row of V, at 112 and 55. The column after it and the row below the
  // text must stay empty.
  EXPECT_EQ(GlyphAt(vAt + TestFont::Width('V') - 1, 55), 'V' - 32 + 1);
  EXPECT_EQ(GlyphAt(vAt + TestFont::Width('V'), 50), 0);
  EXPECT_EQ(GlyphAt(100, 56), 0);
}

TEST_F(FontTest, CharactersOutsideTheSheetDrawAsSpace) {
  std::fill(ScreenImage, ScreenImage + kImagePixels, 0);
  EXPECT_EQ(DrawGlyph(200, 10, 10, kSlot, ScreenImage), TestFont::Width(' '));
  EXPECT_EQ(DrawGlyph(7, 30, 10, kSlot, ScreenImage), TestFont::Width(' '));
  // Glyph 0 is the space and has pixel value 1 in this font, so the replacement can be told from
  // nothing being drawn.
  EXPECT_EQ(GlyphAt(10, 10), 1);
  EXPECT_EQ(GlyphAt(30, 10), 1);
}

TEST_F(FontTest, AlphaSheetBlendsAndTints) {
  testing::TempWorkingFolder folder;
  WriteFile("half.tga", AlphaSheetFile(font_.sheetWidth, TestFont::kHeight, 128));
  // One row lower than the font. An alpha sheet must fit the glyph sheet exactly, so loading this
  // one leaves the slot without alpha. It goes first, while no good sheet is loaded that could
  // hide a failure.
  WriteFile("short.tga", AlphaSheetFile(font_.sheetWidth, TestFont::kHeight - 1, 255));
  LoadGlyphSheet("short.tga", kSlot);
  EXPECT_FALSE(FontSlots[kSlot].alphaSheet.Loaded());
  LoadGlyphSheet("half.tga", kSlot);
  ASSERT_TRUE(FontSlots[kSlot].alphaSheet.Loaded());

  // A white background makes the blend visible, because the result depends on both the glyph and
  // what was below it.
  const uint16_t white = PackRgbColour(255, 255, 255);
  std::fill(ScreenImage, ScreenImage + kImagePixels, white);
  DrawText("\x7F", 0, 0, kSlot, ScreenImage);  // glyph 95: 1-5-5-5 value 96 = green 3
  const uint16_t blended = ScreenImage[0];
  EXPECT_EQ(blended, BlendPixel(white, Pixel1555ToDisplay(96), 128));
  // Row 10 is clear of the six rows drawn above. The tint replaces the glyph's colour with black
  // before blending, while the alpha of 128 still applies.
  DrawTextTinted("\x7F", 0, 10, kSlot, ScreenImage, 0, 0);  // tinted fully toward black
  EXPECT_EQ(ScreenImage[10 * kImageWidth], BlendPixel(white, 0, 128));
}

TEST_F(FontTest, RecorderSeesPlainAndTintedTextUntilItEnds) {
  using testing::DrawnText;
  testing::ScopedTextRecorder outer;
  DrawText("OUT", 1, 2, kSlot, ScreenImage);
  {
    testing::ScopedTextRecorder inner;
    DrawText("AV", 100, 50, kSlot, ScreenImage);
    // The fixture binds only slot 7, yet this text in slot 3 is recorded: the recorder sees the
    // request, not the drawn glyphs.
    DrawTextTinted("RED", 30, 40, 3, ScreenImage, 0, 0);
    MeasureText("MEASURED ONLY", kSlot);
    EXPECT_EQ(inner.texts(), (std::vector<DrawnText>{{100, 50, kSlot, "AV"}, {30, 40, 3, "RED"}}));
    // RED was drawn second but stands higher, at y 40 against 50, so it comes first as a line.
    EXPECT_EQ(inner.LinesIn(0, 0, 640, 60), (std::vector<std::string>{"RED", "AV"}));
  }
  DrawText("BACK", 5, 6, kSlot, ScreenImage);
  // What was drawn while the inner recorder lived is missing here, and recording resumes as soon
  // as that one ends.
  EXPECT_EQ(outer.texts(), (std::vector<DrawnText>{{1, 2, kSlot, "OUT"}, {5, 6, kSlot, "BACK"}}));
}

TEST_F(FontTest, EmptySlotDrawsNothingAndMeasuresZero) {
  FreeFontSlot(kSlot);
  std::fill(ScreenImage, ScreenImage + kImagePixels, 0);
  DrawText("HELLO", 0, 0, kSlot, ScreenImage);
  EXPECT_EQ(DrawGlyph('H', 0, 0, kSlot, ScreenImage), 0);
  EXPECT_EQ(MeasureText("HELLO", kSlot), 0);
  // The fixture never binds slot 12, so a slot without a font behaves like one that was freed.
  EXPECT_EQ(MeasureText("HELLO", 12), 0);
  EXPECT_EQ(std::count(ScreenImage, ScreenImage + kImagePixels, 0), kImagePixels);
}

TEST_F(FontTest, BindsOnlyFontsWhosePartsLieInsideTheFile) {
  const Bytes good = font_.File();
  struct Case {
    const char* what;
    Bytes file;
  };
  Bytes cut(good.begin(), good.end() - 1);
  Bytes glyphOutside = good;
  // Glyph records are 8 bytes each after a 24-byte header. The last glyph starts at column 570;
  // this byte moves it to 767 or beyond, past the 574 columns of the sheet.
  glyphOutside[24 + 8 * 95] = 0xFF;  // x of the last glyph far right of the sheet
  Bytes tableOutside = good;
  tableOutside[19] = 0x7F;
  Bytes eightBit = good;
  eightBit[0] = 8;
  for (const auto& [what, file] : {Case{"header only", Bytes(good.begin(), good.begin() + 24)},
                                   Case{"pixels cut", cut}, Case{"glyph outside", glyphOutside},
                                   Case{"table outside", tableOutside},
                                   Case{"8-bit form", eightBit}}) {
    EXPECT_FALSE(BindFontSlot(file, kSlot)) << what;
    // The slot held a good font from SetUp. A refused file must leave it empty and not with the
    // old font or half of the new one.
    EXPECT_FALSE(FontSlots[kSlot].Bound()) << what;
  }
}

TEST(KerningTest, RecordsAppliedAsTheFileSays) {
  struct Case {
    const char* what;
    std::string text;
    int av;  // resulting value of the pair A, V
    int vv;
  };
  // A record counts only when its line is ended, so the unfinished VV is ignored. A dot in place
  // of the number stops the reading, while a record with a character outside the sheet is skipped
  // and the next one still applies.
  for (const auto& [what, text, av, vv] :
       {Case{"plain", "AV -2\nVV  3\n", -2, 3}, Case{"CR LF", "AV -2\r\nVV  3\r\n", -2, 3},
        Case{"later wins", "AV -2\nAV  3\n", 3, 0}, Case{"dot ends", "AV -2\nXX  .\nVV  3\n", -2, 0},
        Case{"no end record", "AV -2\nVV  3", -2, 0}, Case{"outside", "\xC8V -2\n\x01V -2\nVV  1\n", 0, 1},
        Case{"positive sign", "AV +4\n", 4, 0}}) {
    // Records only overwrite the pairs they name, so values of the case before would remain
    // without this.
    ClearKerning(3, 0);
    ApplyKerningText(text, 3);
    EXPECT_EQ(FontSlots[3].kerning['A' - 32]['V' - 32], av) << what;
    EXPECT_EQ(FontSlots[3].kerning['V' - 32]['V' - 32], vv) << what;
  }
  ClearKerning(3, 0);
  AddTracking(3, -4);
  // Setting a pair replaces what tracking had put there, while tracking adds. AV goes -4, -2, -6,
  // and a pair that was never set goes -4, -8.
  SetKerningPair(3, 'A', 'V', -2);
  AddTracking(3, -4);
  EXPECT_EQ(FontSlots[3].kerning['A' - 32]['V' - 32], -6);
  EXPECT_EQ(FontSlots[3].kerning[0][0], -8);
  ClearKerning(3, 0);
}

// The start-up load from a data root: slot files, kerning files and tracking together.
class LoadFontsTest : public testing::DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    root_ = folder_.path() / "root";
    WriteFile(root_ / "port40" / "portrait.40", std::string("x"));
    dataRoot_.emplace(root_);
  }
  void TearDown() override {
    FreeFonts();
    DisplayTest::TearDown();
  }
  testing::TempWorkingFolder folder_;
  std::filesystem::path root_;
  // Optional because the data root is set only after its folder has been filled. Declared after
  // the folder, it is destroyed first, so the root is released while the folder still exists.
  std::optional<testing::ScopedDataRoot> dataRoot_;
  TestFont font_;
};

TEST_F(LoadFontsTest, KerningAndTrackingOfEachSlot) {
  const char* names[] = {"menufnt", "menufnth", "pldnfnt", "pldnfnth", "scrnfnt", "teamfnt",
                         "subhead", "blackfnt", "chatfnt", "lrgfont", "endfont"};
  for (const char* name : names)
    WriteFile(root_ / "NEWFONTS" / (std::string(name) + ".SFN"), font_.File());
  WriteFile(root_ / "NEWFONTS" / "blakfnta.tga", AlphaSheetFile(font_.sheetWidth, 6, 255));
  WriteFile(root_ / "NEWFONTS" / "kernblk.txt", std::string("AV -3\r\nXX  .\r\n"));
  WriteFile(root_ / "NEWFONTS" / "kernsh.txt", std::string("AV -2\n"));
  // The small team font is missing from the data root and found in the working folder.
  WriteFile(folder_.path() / "newfonts" / "smtmfnt.sfn", font_.File());
  WriteFile(folder_.path() / "newfonts" / "smtmfnta.tga", AlphaSheetFile(font_.sheetWidth, 6, 255));
  LoadFonts();
  EXPECT_TRUE(FontSlots[kSmallTeamSlot].alphaSheet.Loaded());

  const int a = TestFont::Width('A'), v = TestFont::Width('V');
  // The file gives -3 and the slot's tracking another -1: 7 + 8 - 4 = 11. The subhead slot gets -2
  // and -4, which makes 9.
  EXPECT_EQ(MeasureText("AV", kBlackSlot), a + v - 3 - 1);
  EXPECT_TRUE(FontSlots[kBlackSlot].alphaSheet.Loaded());
  EXPECT_EQ(MeasureText("AV", kSubheadSlot), a + v - 2 - 4);
  EXPECT_EQ(MeasureText("AV", kEndSlot), a + v + 1);
  EXPECT_EQ(MeasureText("AV", kScreenTextSlot), a + v);
  EXPECT_EQ(MeasureText("AV", kSmallTeamSlot), a + v - 2);
  EXPECT_EQ(MeasureText("AV", kMenuTitleSlot), a + v - 2);

  BindMenuFonts(true);  // no "gmcfont.sfn": the menu slots stay empty
  // Switching the menu fonts unbinds the old ones even when the new file is missing, so the text
  // measures 0 instead of using the wrong font.
  EXPECT_EQ(MeasureText("AV", kMenuTitleSlot), 0);
  BindMenuFonts(false);
  // Switching back gives the font together with its pair adjustment, the same width as after the
  // start-up load.
  EXPECT_EQ(MeasureText("AV", kMenuTitleSlot), a + v - 2);
}

}  // namespace
}  // namespace vexo
