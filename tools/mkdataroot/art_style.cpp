/*
 * Paints the shared shapes by layering gradients, flat rectangles and bevels onto the caller's
 * canvas, where later calls cover earlier ones. Nothing is kept between calls, and only pixels
 * change: a caller that needs a mask sets it itself.
 */
#include "tools/mkdataroot/art_style.h"

namespace vexo::mkdataroot {

using namespace colours;

BarLook NormalBarLook() {
  return {{46, 70, 128}, kNight, kGold, {92, 122, 182}, {40, 62, 118}, {150, 116, 40}, {226, 182, 76}};
}

BarLook GeneralManagerBarLook() {
  return {{44, 104, 62}, kPine, kGold, {70, 140, 88}, {28, 80, 44}, {150, 116, 40}, {226, 182, 76}};
}

// Rows of one colour compress to almost nothing; the faint bands keep the field from
// looking flat.
void PaintField(Canvas& canvas) {
  const int h = canvas.Height();
  canvas.Gradient(0, 0, canvas.Width(), h, {30, 52, 100}, {12, 26, 58});
  // The bands sit at rows 40, 88, 136 and so on, in one fixed colour: 60 of 255 from {30, 52, 100}
  // towards kSteel gives {38, 61, 110}.
  for (int y = 40; y < h; y += 48) canvas.FillRect(0, y, canvas.Width(), 1, Mix({30, 52, 100}, kSteel, 60));
}

void PaintPanelFrame(Canvas& canvas, int x, int y, int w, int h, int margin) {
  canvas.FillRect(x - margin - 2, y - margin - 2, w + 2 * margin + 4, h + 2 * margin + 4, kNight);
  // Leaves a one-pixel rim of kNight. PaintPanelFill must come after this, or the inside stays
  // kGoldDark.
  canvas.FillRect(x - margin - 1, y - margin - 1, w + 2 * margin + 2, h + 2 * margin + 2, kGoldDark);
}

void PaintPanelFill(Canvas& canvas, int x, int y, int w, int h, int margin) {
  canvas.Gradient(x - margin, y - margin, w + 2 * margin, h + 2 * margin, kPanel, kPanelShade);
}

void PaintRaisedButton(Canvas& canvas, int x, int y, int w, int h) {
  canvas.Gradient(x, y, w, h, kSky, kSteel);
  canvas.Bevel(x, y, w, h, kWhite, kNight);
}

void PaintTrack(Canvas& canvas, int x, int y, int w, int h) {
  canvas.Gradient(x, y, w, h, kNight, kSteel);
  canvas.Bevel(x, y, w, h, kNight, kSky);
}

void PaintPressedButton(Canvas& canvas, int x, int y, int w, int h) {
  canvas.Gradient(x, y, w, h, kGoldDark, kGold);
  canvas.Bevel(x, y, w, h, kNight, kWhite);
}

void PaintBarButton(Canvas& canvas, int x, int w, const BarLook& look, bool pressed) {
  canvas.RoundRect(x, 2, w, 23, 9, look.edge);
  for (int row = 0; row < 21; ++row) {
    const Colour c = pressed ? Mix(look.pressedTop, look.pressedBottom, row * 255 / 20)
                             : Mix(look.buttonTop, look.buttonBottom, row * 255 / 20);
    for (int col = x + 1; col < x + w - 1; ++col) {
      // inside the rounded outline, one pixel in
      const int inset = row < 3 ? 3 - row : row > 17 ? row - 17 : 0;
      // With x 10 and w 50, row 0 has inset 3 and fills columns 14 to 55, while rows 3 to 17 fill
      // 11 to 58, which leaves the edge colour showing around them.
      if (col >= x + 1 + inset && col < x + w - 1 - inset) canvas.Plot(col, 3 + row, c);
    }
  }
}

}  // namespace vexo::mkdataroot
