// The one look of the generated art: its colours and the shapes that widget pictures,
// screen backgrounds and the fixed pictures share, so that a button painted into a
// background matches the widget picture drawn over it when it is pressed.
#pragma once

#include "tools/mkdataroot/canvas.h"

namespace vexo::mkdataroot {

namespace colours {
inline constexpr Colour kNight{10, 20, 46}, kNavy{22, 40, 84}, kSteel{64, 92, 146}, kSky{128, 158, 210},
    kCream{238, 232, 212}, kCreamShade{196, 188, 160}, kPanel{184, 198, 224}, kPanelShade{158, 174, 208}, kGold{228, 184, 72}, kGoldDark{146, 104, 28},
    kWhite{248, 248, 240}, kInk{16, 20, 48}, kRed{196, 36, 40}, kGrass{40, 110, 58}, kPine{18, 60, 32};
}

// The menu bar's colours: the normal look and the general manager's.
struct BarLook {
  Colour top, bottom, edge, buttonTop, buttonBottom, pressedTop, pressedBottom;
};
BarLook NormalBarLook();
BarLook GeneralManagerBarLook();

// The calm field of a full-screen picture.
void PaintField(Canvas& canvas);
// A light panel for text cells and hot areas, `margin` pixels around the rectangle: light
// enough for the dark text font, dark enough for the outlined light ones.
void PaintPanelFrame(Canvas& canvas, int x, int y, int w, int h, int margin);
void PaintPanelFill(Canvas& canvas, int x, int y, int w, int h, int margin);
// The raised look of a button or toggle (painted into backgrounds) and its pressed
// look (the widget pictures).
void PaintRaisedButton(Canvas& canvas, int x, int y, int w, int h);
void PaintPressedButton(Canvas& canvas, int x, int y, int w, int h);
// The sunken groove a slider's bar and knob run in.
void PaintTrack(Canvas& canvas, int x, int y, int w, int h);
// A 27-row rounded button on the bar colours.
void PaintBarButton(Canvas& canvas, int x, int w, const BarLook& look, bool pressed);

}  // namespace vexo::mkdataroot
