// The twelve bitmap fonts and text drawing into 640-pixel-wide 16-bit images.
//
// A font is a glyph sheet (16-bit pixels, characters 32..127 at rectangles given by a
// table), an 8-bit alpha sheet of the same width, and a 96 x 96 table of signed pixel
// adjustments between character pairs (kerning plus the slot's tracking). Text is read
// as unsigned bytes; characters outside 32..127 draw as a space and take no kerning.
// A slot whose font could not be loaded stays empty: it draws nothing and measures 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "main/base/le.h"
#include "main/base/scoped_seam.h"
#include "main/ui/tga.h"

namespace vexo {

inline constexpr int kFontSlotCount = 12;
inline constexpr int kGlyphCount = 96;  // characters 32..127
inline constexpr int kMenuTitleSlot = 0, kOpenMenuTitleSlot = 1, kPullDownSlot = 2,
                     kPullDownHighlightSlot = 3, kScreenTextSlot = 4, kTeamSlot = 5,
                     kSubheadSlot = 6, kBlackSlot = 7, kChatSlot = 8, kLargeSlot = 9,
                     kEndSlot = 10, kSmallTeamSlot = 11;

// The header of a font file (".sfn"); offsets count from byte 0 of the file.
struct ScreenFontHeader {
  le16 pixelForm;  // 8: palette and 8-bit pixels; anything else: 16-bit 1-5-5-5 pixels
  le16 unused0;
  le32 paletteOffset;
  le16 unused1;
  le16 sheetWidth;
  le16 sheetHeight;
  le16 unused2;
  le32 glyphTableOffset;  // 96 GlyphRects
  le32 pixelOffset;       // sheetWidth x sheetHeight pixels, bottom row first
};
static_assert(sizeof(ScreenFontHeader) == 24);
static_assert(offsetof(ScreenFontHeader, paletteOffset) == 4 &&
              offsetof(ScreenFontHeader, sheetWidth) == 10 &&
              offsetof(ScreenFontHeader, sheetHeight) == 12 &&
              offsetof(ScreenFontHeader, glyphTableOffset) == 16 &&
              offsetof(ScreenFontHeader, pixelOffset) == 20);

// A character's place in the top-down sheet; its width is also its advance.
struct GlyphRect {
  le16 x, y, width, height;
};
static_assert(sizeof(GlyphRect) == 8);

// The bytes of a 16-bit font file: header, glyph table, then the sheet's pixels
// (given top-down in 1-5-5-5, stored bottom row first). The data root's generator
// writes fonts with it.
std::vector<uint8_t> EncodeScreenFontFile(int sheetWidth, int sheetHeight,
                                          std::span<const GlyphRect, kGlyphCount> glyphs,
                                          std::span<const uint16_t> topDownPixels1555);

struct FontSlot {
  std::vector<uint8_t> image;  // the font file as read; empty for an empty slot
  std::array<GlyphRect, kGlyphCount> glyphs{};
  int sheetWidth = 0, sheetHeight = 0;
  std::vector<uint16_t> pixels;  // the sheet, top-down, in the display's layout
  TgaImage alphaSheet;           // not loaded: glyphs are drawn opaque
  int8_t kerning[kGlyphCount][kGlyphCount] = {};

  bool Bound() const { return !image.empty(); }
};
extern FontSlot FontSlots[kFontSlotCount];

// Loads every slot from the data root's "newfonts\" with kerning and tracking; FreeFonts
// empties them.
void LoadFonts();
void FreeFonts();

// The whole font file, or nothing when it cannot be read.
std::optional<std::vector<uint8_t>> LoadFontMetrics(std::string_view path);
// Binds a font file to a slot when its header, glyph table and pixel block lie inside
// the file and every glyph inside the sheet; otherwise the slot stays empty. The alpha
// sheet is dropped either way. True when bound.
bool BindFontSlot(std::vector<uint8_t> image, int slot);
// Loads the slot's alpha sheet; kept only when it is 8-bit, as wide as the glyph sheet
// and at least as high.
void LoadGlyphSheet(std::string_view path, int slot);
void FreeFontSlot(int slot);

void ClearKerning(int slot, int8_t value);
// Adds delta to every pair (8-bit wrap-around).
void AddTracking(int slot, int delta);
void SetKerningPair(int slot, unsigned first, unsigned second, int8_t value);
// Applies the records of a kerning file's text: six characters each (first, second,
// separator, sign, digit or "." to end, newline); CRs are dropped first and records of
// characters outside 32..127 are passed over.
void ApplyKerningText(std::string_view text, int slot);
void LoadKerningFile(std::string_view path, int slot);

// Draws one character with its top-left at (x, y) of a 640 x 480 image; returns its width.
int DrawGlyph(unsigned char c, int x, int y, int slot, uint16_t* image);
void DrawText(const char* text, int x, int y, int slot, uint16_t* image);
// As DrawText with each glyph tinted toward a display colour; amount 255 keeps the
// glyph's colours, 0 gives the tint colour.
void DrawTextTinted(const char* text, int x, int y, int slot, uint16_t* image,
                    uint16_t tintColour, int tintAmount);
// Every text DrawText or DrawTextTinted is asked to draw is also handed to this
// observer, so that tests can see what a screen shows without reading its pixels.
// Null (the start) observes nothing; returns the observer that was in place.
using DrawnTextObserver = void (*)(const char* text, int x, int y, int slot);
DrawnTextObserver SetDrawnTextObserver(DrawnTextObserver observer);
// Puts an observer in for one scope and the previous one back at its end.
using ScopedDrawnTextObserver = ScopedSeam<SetDrawnTextObserver>;
// The width DrawText covers: glyph widths plus the adjustment of each adjacent pair.
int MeasureText(const char* text, int slot);
// Cuts the text in place to the characters that cover at most `width` pixels in the
// slot; returns the width it then covers.
int CutTextToWidth(char* text, int slot, int width);

// The text operation of the retired 8-bit drawing path: its fonts are never loaded, so
// it draws nothing.
struct TextStyle {
  uint8_t font = 0;
  uint8_t colour = 0;
};
void DrawStyledText(const TextStyle& style, int y, int x, const char* text);

// Binds slots 0 and 1 to the general manager's menu font, or back to the normal files;
// the kerning tables stay as they are.
void BindMenuFonts(bool generalManagerLook);

}  // namespace vexo
