#include "tools/mkdataroot/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/ui/fonts.h"
#include "main/ui/tga.h"

namespace vexo::mkdataroot {

namespace {

// The game's fonts carry the half-game mark of the standings in the place of "@"; no
// text of the game shows an at sign.
FT_ULong DrawnCharacter(int c) { return c == '@' ? 0xBD : static_cast<FT_ULong>(c); }

constexpr const char* kFaceFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr int kSheetWidth = 512;

struct Rgb {
  int r, g, b;  // 0..255
};

// How one font looks. Light fonts get a dark one-pixel outline so that they read on dark
// and light panels alike; the dark font is drawn without one.
struct FontLook {
  const char* face;
  int pixelSize;
  int cellHeight;  // every glyph rectangle is this high: one line of text
  int padding;     // columns added to each advance (outline room, offsets the tracking)
  Rgb fill;
  bool outlined;
  double figureWidth = 1;   // the digits and the marks between them drawn at this share of their width
  double capitalWidth = 1;  // the capital letters drawn at this share of their width
};

// The characters figures are written with.
bool IsFigureCharacter(int c) { return (c >= '0' && c <= '9') || std::strchr(".,:-/", c) != nullptr; }

// The share of its width a character is drawn at in the font.
double WidthShare(const FontLook& look, int c) {
  if (IsFigureCharacter(c)) return look.figureWidth;
  return c >= 'A' && c <= 'Z' ? look.capitalWidth : 1;
}

constexpr Rgb kWhite{244, 244, 236}, kYellow{255, 222, 80}, kGold{236, 200, 120},
    kDark{16, 20, 48}, kOutline{8, 8, 16};

struct FontFile {
  const char* metrics;
  const char* sheet;  // null when an earlier font of the same shape wrote it
  const char* kerning;
  FontLook look;
};

// Sizes follow the places the fonts are drawn, so that every text stays inside its box:
// the 27-row menu bar and its buttons (condensed, for the longest titles such as
// "Select Stadium"), 25-row pull-down rows of 232 pixels, general text whose lines
// stand 10 rows apart in lists of two lines a game, team names in 12-row standings
// rows, 15-row buttons, the choosers' 15-row league tabs (slot 9), and the help
// viewer's 13-row lines of 515 pixels (slot 8, whose text the help generator wraps to
// fit). The figures of the general text (slot 4) and of the draft's dark lists (slot 7)
// are narrowed so that the lists' cells hold them whole: innings with their third in the
// draft's 25-pixel column, and two-digit runs, hits and errors in the calendars' 14-pixel
// steps with three columns of background between them, outlines included. The general
// text's capitals are narrowed a little too, so that a three-letter team abbreviation
// ends as far before the calendars' runs.
const FontFile kFontFiles[] = {
    {"menufnt.sfn", "menufnta.tga", nullptr, {"DejaVuSansCondensed-Bold.ttf", 13, 20, 2, kWhite, true}},
    {"gmcfont.sfn", nullptr, nullptr, {"DejaVuSansCondensed-Bold.ttf", 13, 20, 2, kGold, true}},
    {"menufnth.sfn", "menufntb.tga", nullptr, {"DejaVuSansCondensed-Bold.ttf", 13, 20, 1, kYellow, true}},
    {"pldnfnt.sfn", "pldnfnta.tga", "kern2.txt", {"DejaVuSansCondensed-Bold.ttf", 12, 18, 2, kWhite, true}},
    {"pldnfnth.sfn", nullptr, nullptr, {"DejaVuSansCondensed-Bold.ttf", 12, 18, 2, kYellow, true}},
    {"scrnfnt.sfn", "scrnfnta.tga", nullptr, {"DejaVuSans-Bold.ttf", 9, 11, 1, kWhite, true, 0.7, 0.92}},
    {"teamfnt.sfn", "teamfnta.tga", nullptr,
     {"DejaVuSansCondensed-Bold.ttf", 13, 14, 3, kWhite, true}},
    {"subhead.sfn", "subheada.tga", "kernsh.txt", {"DejaVuSans-Bold.ttf", 11, 15, 5, kWhite, true}},
    {"blackfnt.sfn", "blakfnta.tga", "kernblk.txt", {"DejaVuSans-Bold.ttf", 10, 13, 2, kDark, false, 0.6}},
    {"chatfnt.sfn", "chatfnta.tga", nullptr, {"DejaVuSans.ttf", 10, 13, 1, kWhite, true}},
    {"lrgfont.sfn", "lrgfonta.tga", nullptr, {"DejaVuSans-Bold.ttf", 14, 15, 1, kWhite, true}},
    {"endfont.sfn", "endfonta.tga", nullptr, {"DejaVuSans-Bold.ttf", 15, 22, 0, kWhite, true}},
    {"smtmfnt.sfn", "smtmfnta.tga", nullptr,
     {"DejaVuSansCondensed-Bold.ttf", 10, 13, 3, kWhite, true}},
};

struct RenderedFont {
  int width = kSheetWidth, height = 0;
  std::array<GlyphRect, kGlyphCount> glyphs{};
  std::vector<uint16_t> pixels;  // top-down 1-5-5-5
  std::vector<uint8_t> alpha;    // top-down
  std::string kerning;           // the kerning file's records
};

uint16_t Pack1555(Rgb c) {
  return static_cast<uint16_t>((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
}

Rgb Mix(Rgb from, Rgb to, int share255) {
  auto mix = [&](int a, int b) { return a + (b - a) * share255 / 255; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

class Renderer {
 public:
  Renderer() { ok_ = FT_Init_FreeType(&library_) == 0; }
  ~Renderer() {
    if (face_) FT_Done_Face(face_);
    if (ok_) FT_Done_FreeType(library_);
  }
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool Render(const FontLook& look, RenderedFont& font) {
    if (!ok_ || !OpenFace(look.face) || FT_Set_Pixel_Sizes(face_, 0, look.pixelSize) != 0)
      return false;
    const int ascender = static_cast<int>(face_->size->metrics.ascender >> 6);
    const int descender = static_cast<int>(-face_->size->metrics.descender >> 6);
    const int baseline = (look.cellHeight - ascender - descender) / 2 + ascender;

    // Cells left to right, a new row of cells when the sheet's width is used up.
    std::vector<std::vector<uint8_t>> coverage(kGlyphCount);
    int x = 0, y = 0;
    for (int i = 0; i < kGlyphCount; ++i) {
      const int c = 32 + i;
      int advance = 0;
      FT_Matrix narrowed{static_cast<FT_Fixed>(WidthShare(look, c) * 0x10000), 0, 0, 0x10000};
      FT_Set_Transform(face_, &narrowed, nullptr);
      if (c != 127 && FT_Load_Char(face_, DrawnCharacter(c), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0)
        advance = static_cast<int>((face_->glyph->advance.x + 32) >> 6);
      const int width = std::max(1, advance + look.padding);
      if (x + width > kSheetWidth) {
        x = 0;
        y += look.cellHeight;
      }
      font.glyphs[i].x.set(static_cast<uint16_t>(x));
      font.glyphs[i].y.set(static_cast<uint16_t>(y));
      font.glyphs[i].width.set(static_cast<uint16_t>(width));
      font.glyphs[i].height.set(static_cast<uint16_t>(look.cellHeight));
      coverage[i] = c == 127 ? std::vector<uint8_t>(width * look.cellHeight)
                             : GlyphCoverage(width, look.cellHeight, look.padding / 2, baseline);
      x += width;
    }
    FT_Set_Transform(face_, nullptr, nullptr);
    font.height = y + look.cellHeight;
    font.pixels.assign(std::size_t(font.width) * font.height, 0);
    font.alpha.assign(std::size_t(font.width) * font.height, 0);
    for (int i = 0; i < kGlyphCount; ++i) PaintGlyph(look, font.glyphs[i], coverage[i], font);
    font.kerning = KerningRecords();
    return true;
  }

 private:
  bool OpenFace(const char* name) {
    if (face_) FT_Done_Face(face_);
    face_ = nullptr;
    const std::string path = std::string(kFaceFolder) + name;
    if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
      face_ = nullptr;
      std::fprintf(stderr, "mkdataroot: cannot read the font face %s\n", path.c_str());
      return false;
    }
    return true;
  }

  // The loaded glyph's grey levels placed in a cell with the pen at column `left`.
  std::vector<uint8_t> GlyphCoverage(int width, int height, int left, int baseline) const {
    std::vector<uint8_t> cell(std::size_t(width) * height, 0);
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    const int x0 = left + face_->glyph->bitmap_left, y0 = baseline - face_->glyph->bitmap_top;
    for (unsigned by = 0; by < bitmap.rows; ++by)
      for (unsigned bx = 0; bx < bitmap.width; ++bx) {
        const int cx = x0 + int(bx), cy = y0 + int(by);
        if (cx >= 0 && cx < width && cy >= 0 && cy < height)
          cell[cy * width + cx] = bitmap.buffer[by * bitmap.pitch + bx];
      }
    return cell;
  }

  static void PaintGlyph(const FontLook& look, const GlyphRect& g, const std::vector<uint8_t>& fill,
                         RenderedFont& font) {
    const int w = g.width.get(), h = g.height.get();
    auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : fill[y * w + x]; };
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int f = at(x, y), a = f;
        if (look.outlined)  // the outline: the glyph grown by one pixel every way
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) a = std::max(a, at(x + dx, y + dy));
        const Rgb colour = a == 0 ? kOutline : Mix(kOutline, look.fill, look.outlined ? f * 255 / a : 255);
        const std::size_t index = std::size_t(g.y.get() + y) * font.width + g.x.get() + x;
        font.pixels[index] = Pack1555(colour);
        font.alpha[index] = static_cast<uint8_t>(a);
      }
  }

  // Records "AV -1" for every pair of characters 32..126 the face kerns by a whole pixel
  // or more, then the record that ends the list.
  std::string KerningRecords() const {
    std::string records;
    if (FT_HAS_KERNING(face_))
      for (int a = 32; a < 127; ++a)
        for (int b = 32; b < 127; ++b) {
          FT_Vector delta;
          const FT_UInt left = FT_Get_Char_Index(face_, DrawnCharacter(a));
          const FT_UInt right = FT_Get_Char_Index(face_, DrawnCharacter(b));
          if (FT_Get_Kerning(face_, left, right, FT_KERNING_DEFAULT, &delta) != 0)
            continue;
          const int value = std::clamp(static_cast<int>((delta.x + 32) >> 6), -9, 9);
          if (value == 0) continue;
          records += {static_cast<char>(a), static_cast<char>(b), ' ', value < 0 ? '-' : ' ',
                      static_cast<char>('0' + std::abs(value)), '\n'};
        }
    return records + "..  .\n";
  }

  FT_Library library_{};
  FT_Face face_ = nullptr;
  bool ok_ = false;
};

bool Write(const std::string& path, const void* bytes, std::size_t size) {
  if (WriteRecordFile(path, bytes, size)) return true;
  std::fprintf(stderr, "mkdataroot: cannot write %s\n", HostPath(path).c_str());
  return false;
}

bool WriteAlphaSheet(const std::string& path, const RenderedFont& font) {
  const TgaHeader header = MakeTgaHeader(font.width, font.height, 8);
  std::vector<uint8_t> file(reinterpret_cast<const uint8_t*>(&header),
                            reinterpret_cast<const uint8_t*>(&header) + sizeof header);
  for (int r = font.height - 1; r >= 0; --r)  // stored bottom row first
    file.insert(file.end(), font.alpha.begin() + std::size_t(r) * font.width,
                font.alpha.begin() + std::size_t(r + 1) * font.width);
  return Write(path, file.data(), file.size());
}

}  // namespace

bool WriteFonts(const std::string& folder) {
  const std::string fonts = folder + "\\newfonts\\";
  if (!CreateFolder(fonts)) {
    std::fprintf(stderr, "mkdataroot: cannot create %s\n", HostPath(fonts).c_str());
    return false;
  }
  Renderer renderer;
  for (const FontFile& file : kFontFiles) {
    RenderedFont font;
    if (!renderer.Render(file.look, font)) return false;
    const std::vector<uint8_t> metrics =
        EncodeScreenFontFile(font.width, font.height, font.glyphs, font.pixels);
    if (!Write(fonts + file.metrics, metrics.data(), metrics.size())) return false;
    if (file.sheet && !WriteAlphaSheet(fonts + file.sheet, font)) return false;
    if (file.kerning && !Write(fonts + file.kerning, font.kerning.data(), font.kerning.size()))
      return false;
  }
  return true;
}

}  // namespace vexo::mkdataroot
