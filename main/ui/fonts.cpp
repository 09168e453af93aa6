/*
 * Turns font files into slots of glyph rectangles, pixels and pair adjustments, then draws or
 * measures strings from them. Loading has a fixed order: the font file first, then the alpha
 * sheet, which is checked against the sheet size just bound, then the kerning pairs, and tracking
 * last because it is added to the kerning cells. Drawing and measuring both go through WalkText,
 * so a string measures exactly as wide as it draws. The slots are global, and an unbound one
 * leaves the pen where it started.
 */
#include "main/ui/fonts.h"

#include <cstring>
#include <string>

#include "main/data/data_root.h"
#include "main/base/record_file.h"
#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/ui/hooks.h"

namespace vexo {

FontSlot FontSlots[kFontSlotCount];

namespace {

struct SlotFiles {
  const char* metrics;
  const char* sheet;
  const char* kerning;  // null: none
  int tracking;
};

// Indexed by slot number, so the rows must stay in the order of the slot constants. Slots 2 and 3
// have their own metrics but share one sheet and one kerning file.
constexpr SlotFiles kSlotFiles[kFontSlotCount] = {
    {"menufnt.sfn", "menufnta.tga", nullptr, -2},   {"menufnth.sfn", "menufntb.tga", nullptr, -1},
    {"pldnfnt.sfn", "pldnfnta.tga", "kern2.txt", -1}, {"pldnfnth.sfn", "pldnfnta.tga", "kern2.txt", -1},
    {"scrnfnt.sfn", "scrnfnta.tga", nullptr, 0},    {"teamfnt.sfn", "teamfnta.tga", nullptr, -3},
    {"subhead.sfn", "subheada.tga", "kernsh.txt", -4}, {"blackfnt.sfn", "blakfnta.tga", "kernblk.txt", -1},
    {"chatfnt.sfn", "chatfnta.tga", nullptr, 0},    {"lrgfont.sfn", "lrgfonta.tga", nullptr, 0},
    {"endfont.sfn", "endfonta.tga", nullptr, 1},    {"smtmfnt.sfn", "smtmfnta.tga", nullptr, -2},
};

DrawnTextObserver textObserver = nullptr;

// Runs before the slot is checked, so text meant for an empty slot is reported too.
void NoteDrawnText(const char* text, int x, int y, int slot) {
  if (textObserver != nullptr && text != nullptr) textObserver(text, x, y, slot);
}

bool ValidSlot(int slot) { return slot >= 0 && slot < kFontSlotCount; }

// Index into the glyph and kerning tables: characters outside 32..127 are the space.
int GlyphIndex(unsigned char c) { return c >= 32 && c <= 127 ? c - 32 : 0; }

// At the end of a string next is the terminating zero, which is below 32, so the last character
// takes neither kerning nor tracking.
int PairAdjustment(const FontSlot& font, unsigned char c, unsigned char next) {
  if (c < 32 || c > 127 || next < 32 || next > 127) return 0;
  return font.kerning[c - 32][next - 32];
}

// Subtracts instead of adding, so a huge offset or length cannot wrap round and pass. With size
// 1000 and offset 990, a length of 20 fails because only 10 bytes remain.
bool Inside(std::size_t offset, std::size_t length, std::size_t size) {
  return offset <= size && length <= size - offset;
}

std::string FontPath(const std::string& root, const char* name) {
  return root + "newfonts\\" + name;
}

void LoadSlot(int slot, const std::string& root) {
  FreeFontSlot(slot);
  const std::string metrics = FontPath(root, kSlotFiles[slot].metrics);
  if (auto image = LoadFontMetrics(metrics)) {
    BindFontSlot(std::move(*image), slot);
  } else {
    ReportUnreadableDataFile(metrics);
  }
  // If the metrics were not bound, this returns before it opens the sheet.
  LoadGlyphSheet(FontPath(root, kSlotFiles[slot].sheet), slot);
}

// The glyph rectangle of the sheet placed at (x, y) of the image.
template <typename Descriptor>
Descriptor GlyphPlacement(const FontSlot& font, const GlyphRect& g, int x, int y, uint16_t* image) {
  Descriptor blit;
  blit.x0 = g.x.get();
  blit.y0 = g.y.get();
  blit.x1 = g.x.get() + g.width.get();
  blit.y1 = g.y.get() + g.height.get();
  blit.sourceRowLength = font.sheetWidth;
  blit.sourceRows = font.sheetHeight;
  blit.destinationX = x;
  blit.destinationY = y;
  blit.source = font.pixels.data();
  blit.destination = image;
  return blit;
}

// Copies the glyph rectangle opaque, row by row.
void CopyGlyph(const FontSlot& font, const GlyphRect& g, int x, int y, uint16_t* image) {
  BlitWithDescriptor(GlyphPlacement<BlitDescriptor>(font, g, x, y, image));
}

template <typename Descriptor>
Descriptor GlyphBlend(const FontSlot& font, const GlyphRect& g, int x, int y, uint16_t* image) {
  // One source rectangle and row length serve both the colour pixels and the alpha map, so the two
  // sheets must be equally wide; LoadGlyphSheet checks that.
  Descriptor blit = GlyphPlacement<Descriptor>(font, g, x, y, image);
  blit.mode = font.alphaSheet.BitsPerPixel();
  blit.alphaMap = font.alphaSheet.bytes.data();
  return blit;
}

int DrawGlyphTinted(unsigned char c, int x, int y, int slot, uint16_t* image, uint16_t tint,
                    int amount) {
  const FontSlot& font = FontSlots[slot];
  const GlyphRect& g = font.glyphs[GlyphIndex(c)];
  // Without an alpha sheet the glyph is copied opaque, and tint and amount have no effect.
  if (font.alphaSheet.Loaded()) {
    auto blit = GlyphBlend<TintedAlphaBlitDescriptor>(font, g, x, y, image);
    blit.tintColour = tint;
    blit.tintAmount = static_cast<uint16_t>(amount);
    TintedAlphaBlit(blit);
  } else {
    CopyGlyph(font, g, x, y, image);
  }
  return g.width.get();
}

// Walks the text with the pen: drawOne(c, x) draws (or only measures) one character and
// returns its width. Returns the pen position after the last character.
template <typename DrawOne>
int WalkText(const char* text, int x, int slot, DrawOne drawOne) {
  if (!ValidSlot(slot) || !FontSlots[slot].Bound() || text == nullptr) return x;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  // Each step adds the glyph's width and its adjustment to the following character. From x 100,
  // widths 8 and 7 with an adjustment of -1 put the second glyph at 107 and return 114.
  for (; *p != 0; ++p) x += drawOne(*p, x) + PairAdjustment(FontSlots[slot], p[0], p[1]);
  return x;
}

}  // namespace

std::vector<uint8_t> EncodeScreenFontFile(int sheetWidth, int sheetHeight,
                                          std::span<const GlyphRect, kGlyphCount> glyphs,
                                          std::span<const uint16_t> topDownPixels1555) {
  ScreenFontHeader header{};
  header.pixelForm.set(16);
  header.sheetWidth.set(static_cast<uint16_t>(sheetWidth));
  header.sheetHeight.set(static_cast<uint16_t>(sheetHeight));
  header.glyphTableOffset.set(sizeof header);
  header.pixelOffset.set(sizeof header + kGlyphCount * sizeof(GlyphRect));
  // The pixels start at 24 + 96 * 8 = 792, so a 256 x 16 sheet gives a file of 792 + 8192 = 8984
  // bytes. The pixel span must hold sheetWidth * sheetHeight entries.
  std::vector<uint8_t> file(header.pixelOffset.get() + std::size_t(sheetWidth) * sheetHeight * 2);
  std::memcpy(file.data(), &header, sizeof header);
  std::memcpy(file.data() + sizeof header, glyphs.data(), kGlyphCount * sizeof(GlyphRect));
  uint8_t* out = file.data() + header.pixelOffset.get();
  for (int r = sheetHeight - 1; r >= 0; --r)
    for (int x = 0; x < sheetWidth; ++x) {
      uint16_t p = topDownPixels1555[std::size_t(r) * sheetWidth + x];
      *out++ = static_cast<uint8_t>(p);
      *out++ = static_cast<uint8_t>(p >> 8);
    }
  return file;
}

std::optional<std::vector<uint8_t>> LoadFontMetrics(std::string_view path) {
  return ReadWholeFile(path);
}

bool BindFontSlot(std::vector<uint8_t> image, int slot) {
  if (!ValidSlot(slot)) return false;
  FontSlot& font = FontSlots[slot];
  // The old font is dropped before any check, so each failure below leaves the slot empty instead
  // of keeping the previous font. The kerning table is not touched.
  font.image.clear();
  font.pixels.clear();
  font.alphaSheet.Free();
  if (image.size() < sizeof(ScreenFontHeader)) return false;
  ScreenFontHeader header;
  std::memcpy(&header, image.data(), sizeof header);
  const std::size_t width = header.sheetWidth.get(), height = header.sheetHeight.get();
  const std::size_t pixelBytes = width * height * 2;
  if (header.pixelForm.get() == 8 || width == 0 || height == 0 ||
      !Inside(header.glyphTableOffset.get(), sizeof font.glyphs, image.size()) ||
      !Inside(header.pixelOffset.get(), pixelBytes, image.size()))
    return false;
  std::array<GlyphRect, kGlyphCount> glyphs;
  std::memcpy(glyphs.data(), image.data() + header.glyphTableOffset.get(), sizeof glyphs);
  // The drawing functions use these rectangles without checking them again, so one bad glyph
  // refuses the whole font. In a 256-pixel-wide sheet, x 250 with width 8 ends at 258 and fails.
  for (const GlyphRect& g : glyphs)
    if (g.x.get() + std::size_t{g.width.get()} > width ||
        g.y.get() + std::size_t{g.height.get()} > height)
      return false;

  TgaImage sheet;
  // A made-up TGA header lets the TGA converter turn the stored bottom-up pixels into the top-down
  // display layout.
  sheet.header = MakeTgaHeader(static_cast<int>(width), static_cast<int>(height), 16);
  ConvertTgaPixels(sheet, std::span(image).subspan(header.pixelOffset.get(), pixelBytes));
  font.glyphs = glyphs;
  font.sheetWidth = static_cast<int>(width);
  font.sheetHeight = static_cast<int>(height);
  font.pixels = std::move(sheet.pixels16);
  // Moved last, because the conversion above still reads from image, and a non-empty image is what
  // makes Bound() true.
  font.image = std::move(image);
  return true;
}

void LoadGlyphSheet(std::string_view path, int slot) {
  if (!ValidSlot(slot)) return;
  FontSlot& font = FontSlots[slot];
  font.alphaSheet.Free();
  TgaImage sheet;
  if (!font.Bound() || !LoadTgaImage(path, sheet)) return;
  // Extra rows below the glyph sheet's height do no harm, since the glyph rectangles end within
  // that height. A sheet that fails the test is discarded and the slot draws opaque.
  if (sheet.BitsPerPixel() == 8 && sheet.Width() == font.sheetWidth &&
      sheet.Height() >= font.sheetHeight)
    font.alphaSheet = std::move(sheet);
}

// The kerning table survives, which lets BindMenuFonts swap fonts without applying tracking again.
void FreeFontSlot(int slot) {
  if (!ValidSlot(slot)) return;
  FontSlot& font = FontSlots[slot];
  font.image.clear();
  font.pixels.clear();
  font.alphaSheet.Free();
}

void ClearKerning(int slot, int8_t value) {
  if (ValidSlot(slot)) std::memset(FontSlots[slot].kerning, value, sizeof FontSlots[slot].kerning);
}

void AddTracking(int slot, int delta) {
  if (!ValidSlot(slot)) return;
  // The sum is cut to 8 bits, so a cell of -126 with delta -4 becomes 126, not -130.
  for (auto& row : FontSlots[slot].kerning)
    for (int8_t& cell : row) cell = static_cast<int8_t>(static_cast<uint8_t>(cell + delta));
}

void SetKerningPair(int slot, unsigned first, unsigned second, int8_t value) {
  if (ValidSlot(slot) && first >= 32 && first <= 127 && second >= 32 && second <= 127)
    FontSlots[slot].kerning[first - 32][second - 32] = value;
}

void ApplyKerningText(std::string_view text, int slot) {
  std::string records;
  for (char c : text)
    if (c != '\r') records.push_back(c);
  // The record "AV -2" plus its newline sets the pair A, V to -2. Fewer than six characters left
  // at the end are ignored, so a last record needs its newline.
  for (std::size_t at = 0; at + 6 <= records.size(); at += 6) {
    const auto first = static_cast<unsigned char>(records[at]);
    const auto second = static_cast<unsigned char>(records[at + 1]);
    const char digit = records[at + 4];
    // Ends the whole text, not just this record; pairs already set stay.
    if (digit == '.') return;
    int value = digit - '0';
    if (records[at + 3] == '-') value = -value;
    SetKerningPair(slot, first, second, static_cast<int8_t>(value));
  }
}

void LoadKerningFile(std::string_view path, int slot) {
  if (auto file = ReadWholeFile(path))
    ApplyKerningText(std::string_view(reinterpret_cast<const char*>(file->data()), file->size()),
                     slot);
}

void LoadFonts() {
  const std::string root = GetDataRootPath();
  for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10}) LoadSlot(slot, root);
  // The small team font alone may also come from the working folder.
  FreeFontSlot(11);
  // An unreadable file here is not reported; LoadSlot reports it only if the relative path fails
  // as well.
  if (auto image = LoadFontMetrics(FontPath(root, kSlotFiles[11].metrics))) {
    BindFontSlot(std::move(*image), 11);
    LoadGlyphSheet(FontPath(root, kSlotFiles[11].sheet), 11);
  } else {
    LoadSlot(11, "");
  }
  // Clearing first keeps a repeated load from adding tracking twice. Kerning must come before
  // tracking because SetKerningPair replaces a cell: in slot 6 a pair of -2 ends as -6 with
  // tracking -4, while the reverse order would lose the -4.
  for (int slot = 0; slot < kFontSlotCount; ++slot) ClearKerning(slot, 0);
  // Only slots with a kerning name in kSlotFiles may be listed, since FontPath cannot append a
  // null name.
  for (int slot : {2, 3, 6, 7}) LoadKerningFile(FontPath(root, kSlotFiles[slot].kerning), slot);
  for (int slot : {0, 1, 2, 3, 5, 6, 10, 11, 7}) AddTracking(slot, kSlotFiles[slot].tracking);
}

void FreeFonts() {
  for (int slot = 0; slot < kFontSlotCount; ++slot) FreeFontSlot(slot);
}

int DrawGlyph(unsigned char c, int x, int y, int slot, uint16_t* image) {
  if (!ValidSlot(slot) || !FontSlots[slot].Bound()) return 0;
  const FontSlot& font = FontSlots[slot];
  const GlyphRect& g = font.glyphs[GlyphIndex(c)];
  if (font.alphaSheet.Loaded())
    AlphaBlit(GlyphBlend<AlphaBlitDescriptor>(font, g, x, y, image));
  else
    CopyGlyph(font, g, x, y, image);
  return g.width.get();
}

DrawnTextObserver SetDrawnTextObserver(DrawnTextObserver observer) {
  DrawnTextObserver previous = textObserver;
  textObserver = observer;
  return previous;
}

void DrawText(const char* text, int x, int y, int slot, uint16_t* image) {
  NoteDrawnText(text, x, y, slot);
  WalkText(text, x, slot, [&](unsigned char c, int at) { return DrawGlyph(c, at, y, slot, image); });
}

void DrawTextTinted(const char* text, int x, int y, int slot, uint16_t* image,
                    uint16_t tintColour, int tintAmount) {
  NoteDrawnText(text, x, y, slot);
  WalkText(text, x, slot, [&](unsigned char c, int at) {
    return DrawGlyphTinted(c, at, y, slot, image, tintColour, tintAmount);
  });
}

// The pen starts at 0 and nothing is drawn, so its end position is the width.
int MeasureText(const char* text, int slot) {
  return WalkText(text, 0, slot, [&](unsigned char c, int) {
    return int{FontSlots[slot].glyphs[GlyphIndex(c)].width.get()};
  });
}

int CutTextToWidth(char* text, int slot, int width) {
  int covered = MeasureText(text, slot);
  if (covered <= width) return covered;
  size_t length = std::strlen(text);
  // Text that already fits returned above with its trailing spaces intact; only cut text loses
  // them. With letters 10 wide, a space of 4 and no adjustments, "AB CD" covers 44. At width 30 it
  // drops D (34), then C (24), then the space, and returns 20.
  while (length > 0 && (covered > width || text[length - 1] == ' ')) {  // no space left at the cut
    text[--length] = '\0';
    covered = MeasureText(text, slot);
  }
  return covered;
}

void DrawStyledText(const TextStyle&, int, int, const char*) {}

// Slots 0 and 1 keep the tracking that LoadFonts gave them, whichever font is bound. With the
// general manager's look both slots load the same two files. A font file that cannot be read
// leaves its slot empty.
void BindMenuFonts(bool generalManagerLook) {
  const std::string root = GetDataRootPath();
  for (int slot : {0, 1}) {
    FreeFontSlot(slot);
    const char* metrics = generalManagerLook ? "gmcfont.sfn" : kSlotFiles[slot].metrics;
    const char* sheet = generalManagerLook ? "menufnta.tga" : kSlotFiles[slot].sheet;
    if (auto image = LoadFontMetrics(FontPath(root, metrics))) BindFontSlot(std::move(*image), slot);
    LoadGlyphSheet(FontPath(root, sheet), slot);
  }
}

}  // namespace vexo
