#include "tools/mkdataroot/widget_art.h"

#include <algorithm>
#include <cmath>

#include "main/ui/menu_bar.h"
#include "main/ui/widget_art.h"
#include "tools/mkdataroot/art_style.h"
#include "tools/mkdataroot/output.h"

namespace vexo::mkdataroot {

namespace {

using namespace colours;

// Title-button pieces: a 25-column button cut into left cap, fill column and right cap.
constexpr int kButtonLeft = 11, kButtonMiddle = 4, kButtonRight = 10;
constexpr int kButtonWidth = kButtonLeft + kButtonMiddle + kButtonRight;
constexpr int kBarEdgeWidth = 12;

class WidgetWriter {
 public:
  explicit WidgetWriter(const std::string& root) : root_(root), folder_(root + "\\newart2\\") {}

  bool Ok() const { return ok_; }
  bool Ready() { return ok_ = MakeFolders(root_, "newart2\\smallsli"); }

  void Picture(const std::string& file, const Canvas& canvas) { ok_ = ok_ && WriteTga(folder_ + file, canvas); }
  void Mask(const std::string& file, const Canvas& canvas) { ok_ = ok_ && WriteMask(folder_ + file, canvas); }
  // A widget-table picture, and its mask when the table has one right after it.
  void Widget(int picture, const Canvas& canvas, bool withMask = false) {
    Picture(WidgetArtFiles[picture], canvas);
    if (withMask) Mask(WidgetArtFiles[picture + 1], canvas);
  }

 private:
  std::string root_, folder_;
  bool ok_ = true;
};

void PaintBar(Canvas& c, const BarLook& look) {
  c.Gradient(0, 0, c.Width(), kMenuBarHeight, look.top, look.bottom);
  c.FillRect(0, 0, c.Width(), 1, Mix(look.top, kWhite, 90));
  c.FillRect(0, kMenuBarHeight - 2, c.Width(), 1, look.edge);
  c.FillRect(0, kMenuBarHeight - 1, c.Width(), 1, kNight);
}

// The bar's end: a gold post on the bar colours, mirrored for the right end.
Canvas BarEnd(const BarLook& look, bool right) {
  Canvas c(kBarEdgeWidth, kMenuBarHeight);
  PaintBar(c, look);
  const int x = right ? kBarEdgeWidth - 6 : 2;
  c.Gradient(x, 3, 4, kMenuBarHeight - 6, look.edge, Mix(look.edge, kGoldDark, 160));
  c.FillRect(right ? x - 1 : x + 4, 3, 1, kMenuBarHeight - 6, kNight);
  return c;
}

// Writes the nine menu pictures of one look, in the order of the widget table's roles.
void WriteMenuLook(WidgetWriter& out, const BarLook& look, const char* const names[9]) {
  Canvas bar(4, kMenuBarHeight);
  PaintBar(bar, look);
  out.Picture(names[0], bar);
  out.Picture(names[1], BarEnd(look, false));
  out.Picture(names[2], BarEnd(look, true));
  for (bool pressed : {false, true}) {
    Canvas button(kButtonWidth, kMenuBarHeight);
    PaintBar(button, look);
    PaintBarButton(button, 0, kButtonWidth, look, pressed);
    const int first = pressed ? 6 : 3;  // right, left, middle
    out.Picture(names[first], Crop(button, kButtonLeft + kButtonMiddle, 0, kButtonRight, kMenuBarHeight));
    out.Picture(names[first + 1], Crop(button, 0, 0, kButtonLeft, kMenuBarHeight));
    out.Picture(names[first + 2], Crop(button, kButtonLeft, 0, kButtonMiddle, kMenuBarHeight));
  }
}

void WriteMenuBars(WidgetWriter& out) {
  const char* const normal[9] = {WidgetArtFiles[kBarMiddle],        WidgetArtFiles[kBarLeftEdge],
                                 WidgetArtFiles[kBarRightEdge],     WidgetArtFiles[kButtonRightUp],
                                 WidgetArtFiles[kButtonLeftUp],     WidgetArtFiles[kButtonMiddleUp],
                                 WidgetArtFiles[kButtonRightDown],  WidgetArtFiles[kButtonLeftDown],
                                 WidgetArtFiles[kButtonMiddleDown]};
  const char* const manager[9] = {"gmbarmid.tga", "gmbarlft.tga", "gmbarrt.tga", "gmbru.tga", "gmblu.tga",
                                  "gmbmu.tga",    "gmbrd.tga",    "gmbld.tga",   "gmbmd.tga"};
  WriteMenuLook(out, NormalBarLook(), normal);
  WriteMenuLook(out, GeneralManagerBarLook(), manager);
}

// The pull-down box: a top row with the frame's top, middle rows, a closing bottom, and
// the highlight laid over a row. The box hides the screen under its entries.
void PaintPullDownSides(Canvas& c, int y, int h) {
  c.Gradient(2, y, kPullDownWidth - 4, h, {30, 50, 100}, {22, 40, 84});
  c.FillRect(0, y, 1, h, kNight);
  c.FillRect(1, y, 1, h, kGold);
  c.FillRect(kPullDownWidth - 2, y, 1, h, kGold);
  c.FillRect(kPullDownWidth - 1, y, 1, h, kNight);
  c.MaskRect(0, y, kPullDownWidth, h, 255);
}

void WritePullDown(WidgetWriter& out) {
  Canvas top(kPullDownWidth, kPullDownRowHeight);
  PaintPullDownSides(top, 0, kPullDownRowHeight);
  top.FillRect(0, 0, kPullDownWidth, 1, kNight);
  top.FillRect(1, 1, kPullDownWidth - 2, 1, kGold);
  top.MaskRect(0, 0, kPullDownWidth, 2, 255);
  out.Widget(kPullDownTop, top, true);

  Canvas middle(kPullDownWidth, kPullDownRowHeight);
  PaintPullDownSides(middle, 0, kPullDownRowHeight);
  middle.FillRect(8, 0, kPullDownWidth - 16, 1, {44, 66, 116});
  out.Widget(kPullDownMiddle, middle, true);

  constexpr int kBottomRows = 12;
  Canvas bottom(kPullDownWidth, kBottomRows);
  PaintPullDownSides(bottom, 0, kBottomRows - 3);
  bottom.FillRect(1, kBottomRows - 4, kPullDownWidth - 2, 1, kGold);
  bottom.FillRect(0, kBottomRows - 3, kPullDownWidth, 1, kNight);
  bottom.MaskRect(0, kBottomRows - 4, kPullDownWidth, 2, 255);
  bottom.MaskRect(3, kBottomRows - 2, kPullDownWidth - 3, 2, 90);  // a soft shadow
  out.Widget(kPullDownBottom, bottom, true);

  Canvas highlight(kPullDownWidth, kPullDownRowHeight);
  highlight.Gradient(0, 0, kPullDownWidth, kPullDownRowHeight, kGold, kGoldDark);
  highlight.MaskRoundRect(4, 2, kPullDownWidth - 8, kPullDownRowHeight - 3, 6, 150);
  out.Widget(kPullDownHighlight, highlight, true);
}

// An arrow piece: a rounded button with a triangle pointing `direction` (0 up, 1 down,
// 2 left, 3 right).
Canvas ArrowPiece(int w, int h, int direction) {
  Canvas c(w, h, kSteel);
  c.Gradient(0, 0, w, h, kSky, kSteel);
  c.MaskRoundRect(0, 0, w, h, 4, 255);
  const double cx = w / 2.0, cy = h / 2.0;
  for (int half = 0; half < 5; ++half) {
    const int i = half;
    if (direction == 0) c.FillRect(int(cx) - half, int(cy) - 2 + i, 2 * half + 1, 1, kNight);
    if (direction == 1) c.FillRect(int(cx) - half, int(cy) + 2 - i, 2 * half + 1, 1, kNight);
    if (direction == 2) c.FillRect(int(cx) - 2 + i, int(cy) - half, 1, 2 * half + 1, kNight);
    if (direction == 3) c.FillRect(int(cx) + 2 - i, int(cy) - half, 1, 2 * half + 1, kNight);
  }
  return c;
}

void WriteScrollBars(WidgetWriter& out) {
  constexpr int kBarWidth = 16;
  Canvas track(kBarWidth, 4);
  track.FillRect(0, 0, kBarWidth, 4, kNight);
  track.FillRect(1, 0, kBarWidth - 2, 4, {40, 58, 100});
  track.FillRect(kBarWidth / 2, 0, 1, 4, {24, 36, 70});
  out.Widget(kScrollBar, track);
  out.Widget(kScrollBarTop, ArrowPiece(kBarWidth, kScrollArrowRows, 0), true);
  out.Widget(kScrollBarBottom, ArrowPiece(kBarWidth, kScrollArrowRows, 1), true);
  Canvas thumb(kBarWidth - 4, kScrollThumbRows);
  PaintPressedButton(thumb, 0, 0, kBarWidth - 4, kScrollThumbRows);
  for (int y : {8, 11, 14}) thumb.FillRect(3, y, kBarWidth - 10, 1, kGoldDark);
  out.Widget(kScrollThumb, thumb);

  constexpr int kHRows = 15;
  Canvas knob(22, kHRows);
  PaintPressedButton(knob, 0, 0, 22, kHRows);
  for (int x : {8, 11, 14}) knob.FillRect(x, 4, 1, kHRows - 8, kGoldDark);
  out.Widget(kHScrollKnob, knob);
  out.Widget(kHScrollLeftEnd, ArrowPiece(kHRows, kHRows, 2), true);
  out.Widget(kHScrollRightEnd, ArrowPiece(kHRows, kHRows, 3), true);
  Canvas hTrack(2, kHRows);
  hTrack.FillRect(0, 0, 2, kHRows, kNight);
  hTrack.FillRect(0, 1, 2, kHRows - 2, {40, 58, 100});
  out.Widget(kHScrollMiddle, hTrack);
}

// A bar piece `w` columns wide and `h` rows: gold fill inside a dark rim; `tick` 1 marks
// a short tick, 2 a long one; caps round off the left or right end.
enum class Cap { kNone, kLeft, kRight };
Canvas BarPiece(int w, int h, int tick, Cap cap) {
  Canvas c(w, h);
  c.Gradient(0, 0, w, h, {250, 214, 120}, kGoldDark);
  c.FillRect(0, 0, w, 1, kNight);
  c.FillRect(0, h - 1, w, 1, kNight);
  if (tick > 0) c.FillRect(0, tick == 1 ? h / 2 : 1, 1, tick == 1 ? h / 2 - 1 : h - 2, kGoldDark);
  if (tick == 2) c.FillRect(0, 1, 1, h - 2, kNight);
  c.MaskRect(0, 0, w, h, 255);
  if (cap != Cap::kNone) {
    Canvas rounded(w, h);
    rounded.MaskRoundRect(cap == Cap::kLeft ? 0 : -w, 0, 2 * w, h, h / 2, 255);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) c.MaskRect(x, y, 1, 1, rounded.MaskAt(x, y));
    c.FillRect(cap == Cap::kLeft ? 0 : w - 1, 2, 1, h - 4, kNight);
  }
  return c;
}

void WriteSliders(WidgetWriter& out) {
  constexpr int kRows = 20;
  out.Widget(kSliderLeftEnd, BarPiece(8, kRows, 0, Cap::kLeft), true);
  out.Widget(kSliderSmall, BarPiece(4, kRows, 0, Cap::kNone), true);
  out.Widget(kSliderMiddle, BarPiece(4, kRows, 1, Cap::kNone), true);
  out.Widget(kSliderLarge, BarPiece(4, kRows, 2, Cap::kNone), true);
  out.Widget(kSliderEndSmall, BarPiece(8, kRows, 0, Cap::kRight), true);
  out.Widget(kSliderEndMiddle, BarPiece(8, kRows, 1, Cap::kRight), true);
  out.Widget(kSliderEndLarge, BarPiece(8, kRows, 2, Cap::kRight), true);
  Canvas pointer(13, 16);
  for (int y = 0; y < 16; ++y) {
    const int half = y < 6 ? 6 : std::max(0, 6 - (y - 6) * 6 / 9);
    pointer.FillRect(6 - half, y, 2 * half + 1, 1, y < 6 ? kWhite : kSky);
    pointer.MaskRect(6 - half, y, 2 * half + 1, 1, 255);
  }
  pointer.Bevel(0, 0, 13, 6, kWhite, kNight);
  out.Widget(kSliderPointer, pointer, true);

  // Rating bars: a 2-column tile per step, so that a rating of 100 (154 steps) fits the
  // 336-column area the screens clear. The value bars draw the same pieces from 4 rows
  // below their 16-row area's top, the tiles a row lower than the taller left cap: ten
  // rows keep every piece inside the area that erases the bar.
  constexpr int kSmallRows = 10;
  out.Widget(kSmallBarLeft, BarPiece(8, kSmallRows + 2, 0, Cap::kLeft), true);
  out.Widget(kSmallBar1, BarPiece(2, kSmallRows, 0, Cap::kNone), true);
  out.Widget(kSmallBar2, BarPiece(2, kSmallRows, 1, Cap::kNone), true);
  out.Widget(kSmallBar3, BarPiece(2, kSmallRows, 2, Cap::kNone), true);
  out.Widget(kSmallBarRight1, BarPiece(5, kSmallRows, 0, Cap::kRight), true);
  out.Widget(kSmallBarRight2, BarPiece(5, kSmallRows, 1, Cap::kRight), true);
  out.Widget(kSmallBarRight3, BarPiece(5, kSmallRows, 2, Cap::kRight), true);
  Canvas point(9, 12);
  for (int y = 0; y < 12; ++y) {
    const int half = y < 4 ? 4 : std::max(0, 4 - (y - 4) / 2);
    point.FillRect(4 - half, y, 2 * half + 1, 1, y < 4 ? kWhite : kSky);
    point.MaskRect(4 - half, y, 2 * half + 1, 1, 255);
  }
  out.Widget(kSmallPointer, point, true);
}

// The tick mark: a baseball with its red seams, `clear` empty columns left of it.
Canvas Baseball(int size, int clear, Colour background) {
  Canvas c(clear + size, size, background);
  const double r = size / 2.0 - 0.5, cx = clear + size / 2.0, cy = size / 2.0;
  c.Disc(cx, cy, r, kInk);
  c.Disc(cx, cy, r - 1, kWhite);
  c.Disc(cx + 1.5, cy + 1.5, r - 3, {222, 222, 212});
  c.Disc(cx - 1, cy - 1, r - 4, kWhite);
  for (int side : {-1, 1})
    for (int i = -4; i <= 4; ++i) {
      const int y = int(cy) + i * size / 12;
      const int x = int(cx + side * (r * 0.55 + (i * i) * 0.18));
      c.Plot(x, y, kRed);
      c.Plot(x - side, y, kRed);
    }
  c.MaskDisc(cx, cy, r + 0.5, 255);
  return c;
}

Canvas SunOrMoon(bool moon) {
  Canvas c(16, 16, kCream);
  if (moon) {
    c.FillRect(0, 0, 16, 16, kNavy);
    c.Disc(8, 8, 6, {240, 236, 190});
    c.Disc(11, 6, 5.5, kNavy);
  } else {
    for (int i = 0; i < 8; ++i) {
      const double a = i * 3.14159265 / 4;
      c.Line(8, 8, 8 + int(7.4 * std::cos(a)), 8 + int(7.4 * std::sin(a)), kGoldDark);
    }
    c.Disc(8, 8, 4.5, kGold);
  }
  c.Bevel(0, 0, 16, 16, kWhite, kCreamShade);
  return c;
}

void WriteMarkers(WidgetWriter& out) {
  out.Widget(kSun, SunOrMoon(false));
  out.Widget(kMoon, SunOrMoon(true));
  Canvas day(24, 23);
  PaintPressedButton(day, 0, 0, 24, 23);
  out.Widget(kCalendarBox, day);
  Canvas month(40, 17);
  PaintPressedButton(month, 0, 0, 40, 17);
  out.Widget(kCalendarBox2, month);
  // The screens draw the tick 9 columns left of and 3 rows above the point they mark.
  // On the print options that is 4 columns left of the printer box, and choosing the
  // file redraws only that box (31 rows from a row above the tick): the ball keeps off
  // those 4 columns and stays within the box's rows, so that no sliver of it is left.
  out.Widget(kTickMark, Baseball(19, 4, kCream), true);

  Canvas square(kSmallToggleWidth, kToggleHeight);
  PaintPressedButton(square, 0, 0, kSmallToggleWidth, kToggleHeight);
  out.Widget(kSquareButtonDown, square);
  Canvas radio(kWideToggleWidth, kToggleHeight);
  PaintPressedButton(radio, 0, 0, kWideToggleWidth, kToggleHeight);
  out.Widget(kPopupRadioButton, radio);
  Canvas done(kDoneButtonWidth, kDoneButtonHeight);
  PaintPressedButton(done, 0, 0, kDoneButtonWidth, kDoneButtonHeight);
  out.Widget(kPopupDoneButton, done);
}

// The framed button's pressed look, in three pieces; its middle is one column repeated.
void WriteFramedButton(WidgetWriter& out) {
  constexpr int kCap = 6, kMiddle = 2;
  Canvas button(2 * kCap + kMiddle, kFramedButtonRows);
  PaintPressedButton(button, 0, 0, 2 * kCap + kMiddle, kFramedButtonRows);
  out.Picture("sqbuttle.tga", Crop(button, 0, 0, kCap, kFramedButtonRows));
  out.Picture("sqbuttmd.tga", Crop(button, kCap, 0, kMiddle, kFramedButtonRows));
  out.Picture("sqbuttre.tga", Crop(button, kCap + kMiddle, 0, kCap, kFramedButtonRows));
}

}  // namespace

bool WriteWidgetArt(const std::string& folder) {
  WidgetWriter out(folder);
  if (!out.Ready()) return false;
  WriteMenuBars(out);
  WritePullDown(out);
  WriteScrollBars(out);
  WriteSliders(out);
  WriteMarkers(out);
  WriteFramedButton(out);
  return out.Ok();
}

}  // namespace vexo::mkdataroot
