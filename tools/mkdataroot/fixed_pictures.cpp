#include "tools/mkdataroot/fixed_pictures.h"

#include <cmath>

#include "main/platform/images.h"
#include "main/ui/fonts.h"
#include "tools/mkdataroot/art_style.h"
#include "tools/mkdataroot/output.h"

namespace vexo::mkdataroot {

namespace {

using namespace colours;

// The fallbacks stand for any picture or mask that is missing: the field alone, and
// masks opaque everywhere, so whatever a screen draws over them stays readable.
bool WriteFallbacks(const std::string& screens) {
  Canvas field(kImageWidth, kImageHeight);
  PaintField(field);
  field.MaskRect(0, 0, kImageWidth, kImageHeight, 255);
  return WritePacked(screens + "bkgrnd.cmp", field) && WriteMask(screens + "bkgrnda.tga", field) &&
         WriteMask(screens + "batpop2a.tga", field);
}

// A caption floating over a chooser's pop-up: the text opaque, a dark halo around it
// half so, the rest clear: one line of a box's height, centred on column `centre`.
Canvas CaptionPicture(const std::string& text, int width, int centre) {
  constexpr int kRows = 13;
  Canvas c(width, kRows, kNight);
  c.CentredText(text, centre, kRows / 2, kSubheadSlot);
  Canvas halo = c;
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < width; ++x) {
      if (c.MaskAt(x, y) != 0) continue;
      bool near = false;
      for (int dy = -2; dy <= 2 && !near; ++dy)
        for (int dx = -2; dx <= 2 && !near; ++dx)
          near = x + dx >= 0 && y + dy >= 0 && x + dx < width && y + dy < kRows && c.MaskAt(x + dx, y + dy) == 255;
      if (near) halo.MaskRect(x, y, 1, 1, 128);
    }
  return halo;
}

bool WriteCaptions(const std::string& screens) {
  // The three-division choosers draw every caption at (85, 60): centred on their caption
  // box (157..488, rows 58..72). The single-division choosers draw them at x 152 or 115
  // and row 142, above their lists and clear of every box.
  constexpr int kWidth = 476, kCentre = 238;
  for (int i = 0; i < 3; ++i) {
    const Canvas caption = CaptionPicture(kChoiceCaptions[i], kWidth, kCentre);
    const std::string stem = screens + "chose3" + char('1' + i);
    if (!WriteTga(stem + ".tga", caption) || !WriteMask(stem + "a.tga", caption)) return false;
  }
  return true;
}

// The notice box: drawn at (100, 124), its three lines centred at y 164, 184 and 204.
bool WriteNoticeBox(const std::string& screens) {
  constexpr int kWidth = 442, kHeight = 132;
  Canvas box(kWidth, kHeight, kNight);
  box.Gradient(2, 2, kWidth - 4, kHeight - 4, kNavy, kNight);
  box.Bevel(0, 0, kWidth, kHeight, kGold, kGoldDark, 2);
  box.FillRect(12, 30, kWidth - 24, 1, kGoldDark);
  box.FillRect(12, kHeight - 26, kWidth - 24, 1, kGoldDark);
  return WriteTga(screens + "genmsg.tga", box);
}

// A ball field seen from above the plate, for the intro pictures.
void PaintDiamond(Canvas& c, int cx, int cy, int size) {
  c.Disc(cx, cy, size * 1.05, {36, 112, 52});
  for (int y = -size; y <= size; ++y) {
    const int half = size - std::abs(y);
    c.FillRect(cx - half, cy + y, 2 * half + 1, 1, {176, 126, 76});
  }
  const int inner = size * 3 / 4;
  for (int y = -inner; y <= inner; ++y) {
    const int half = inner - std::abs(y);
    c.FillRect(cx - half, cy + y, 2 * half + 1, 1, {52, 132, 64});
  }
  c.Disc(cx, cy, size / 7.0, {176, 126, 76});
  for (auto [dx, dy] : {std::pair{0, size}, {size, 0}, {0, -size}, {-size, 0}})
    c.FillRect(cx + dx - 3, cy + dy - 3, 7, 7, kWhite);
}

Canvas IntroPicture(int which) {
  Canvas c(kImageWidth, kImageHeight);
  PaintField(c);
  PaintDiamond(c, 320, 300, 110);
  const char* lines[3][2] = {{"VEXO DA VERMO", "BASEBALL 4"},
                             {"MANAGE A UNIVERSE", "TWO LEAGUES, ONE CHAMPION"},
                             {"PLAY BALL!", "PRESS ANY KEY"}};
  c.CentredText(lines[which][0], 320, 80, kLargeSlot);
  c.CentredText(lines[which][1], 320, 124, which == 0 ? kLargeSlot : kEndSlot);
  c.FillRect(120, 150, 400, 2, kGold);
  return c;
}

// The frame around the 200 x 144 video window at (220, 168), drawn at (207, 157).
bool WriteVideoFrame(const std::string& screens) {
  constexpr int kWidth = 226, kHeight = 166;
  Canvas frame(kWidth, kHeight, kNight);
  frame.Gradient(0, 0, kWidth, kHeight, kSteel, kNavy);
  frame.Bevel(0, 0, kWidth, kHeight, kWhite, kNight, 2);
  frame.FillRect(12, 10, 202, 146, kGold);
  frame.FillRect(13, 11, 200, 144, kNight);
  return WriteTga(screens + "tframe.tga", frame);
}

}  // namespace

bool WriteFixedPictures(const std::string& folder) {
  if (!MakeFolders(folder, "newscrns")) return false;
  const std::string screens = folder + "\\newscrns\\";
  if (!WriteFallbacks(screens) || !WriteCaptions(screens) || !WriteNoticeBox(screens) ||
      !WriteVideoFrame(screens))
    return false;
  for (int i = 0; i < 3; ++i)
    if (!WritePacked(screens + kIntroPictures[i], IntroPicture(i))) return false;
  return true;
}

}  // namespace vexo::mkdataroot
