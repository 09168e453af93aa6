/*
 * Draws the current screen's controls into ScreenImage, looking up the place, kind and style of a
 * control by its index at the time of drawing. Boxes and pictures go down first and the text on
 * top: DrawControlText asks the screen's cellText handler for words and attributes, PlaceText
 * turns them into a rectangle and font, FittedTextX cuts and aligns, and DrawColouredText puts out
 * the glyphs. The normal look mostly restores the picture beneath, which is how a highlight is
 * erased. WidgetArt and FramedButtonArt have to be loaded before buttons, toggles or rating bars
 * are drawn.
 */
#include "main/ui/controls.h"

#include <algorithm>
#include <string>

#include "main/data/data_root.h"
#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/pixels.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_format.h"
#include "main/ui/widget_art.h"
#include "main/ui/widget_drawing.h"

namespace vexo {

TgaImage FramedButtonArt[kFramedPieceCount];

namespace {

// In the order of FramedButtonPiece, as the loader uses one index for both the file name and the
// image.
constexpr const char* kFramedButtonFiles[kFramedPieceCount] = {"sqbuttle.tga", "sqbuttmd.tga",
                                                               "sqbuttre.tga"};
constexpr int kFramedButtonRows = 15;
// An alignment code a cellText handler may give: centred, and in a list row the cell is whitened
// before the text. DrawControlText turns it into kAlignCentre before anything is placed.
constexpr uint8_t kClearedCentre = 100;

enum Alignment : uint8_t { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };

// The control of the current screen, when the index names one.
bool FindControl(uint32_t control, ControlGeometry& g) {
  // On false g is left unfilled, so callers must return without reading it. A screen without
  // controls and an index past the list both end here.
  const ScreenDescriptor* screen = CurrentScreenDescriptor;
  if (screen == nullptr || screen->controls == nullptr) return false;
  if (control >= CountControls(screen->controls)) return false;
  g = ReadControlGeometry(*screen, control);
  return true;
}

struct Rect {
  int left, top, width, height;
};

// Cell k of a list row: from its start to the pixel before the next separator; the
// last cell reaches the row's right end.
Rect CellRect(const ControlGeometry& g, uint32_t k) {
  // With left 100, width 200 and separators 150 and 220, the cells start at 100, 150 and 220 and
  // are 49, 69 and 80 wide. Separators too close together give width 0, which DrawBox skips.
  int start = k == 0 ? g.left : g.separators[k - 1];
  int end = k < g.separatorCount ? g.separators[k] - 1 : g.left + g.width;
  return {start, g.top, std::max(end - start, 0), g.height};
}

// Shared by both states of a toggle, so that the normal state restores exactly the area its
// highlight covered.
const TgaImage& TogglePicture(const ControlGeometry& g) {
  return WidgetArt[g.style == 0 ? kSquareButtonDown : kPopupRadioButton];
}

void RestorePictureArea(const TgaImage& picture, int left, int top) {
  RestoreRect(left, top, picture.Width(), picture.Height());
}

void DrawRowCells(uint32_t control, const ControlGeometry& g, uint16_t style, bool highlighted) {
  // The bound is inclusive because n separators make n + 1 cells. The box of a cell goes before
  // its text, which it would otherwise cover.
  for (uint32_t k = 0; k <= g.separatorCount; ++k) {
    Rect cell = CellRect(g, k);
    DrawBox(cell.top, cell.left, cell.height, cell.width, style);
    DrawControlText(control, k, highlighted);
  }
}

// Must cover the same place as DrawButtonHighlighted to take its look away. Style 3 has a down
// look but nothing to draw here, so in the normal state just its text is put out.
void DrawButtonNormal(const ControlGeometry& g) {
  switch (g.style) {
    case 0:
      DrawBarButton(g.left + 3, g.top + 2, g.width - 27, false);
      break;
    case 1:
    case 2:
      DrawFramedButton(g.left, g.top, g.width, false);
      break;
    case 4:
      RestorePictureArea(WidgetArt[kPopupDoneButton], g.left, g.top);
      break;
    default:
      break;
  }
}

void DrawButtonHighlighted(const ControlGeometry& g) {
  switch (g.style) {
    case 0:
      DrawBarButton(g.left + 3, g.top + 2, g.width - 27, true);
      break;
    case 1:
    case 2:
    case 3:
      DrawFramedButton(g.left, g.top, g.width, true);
      break;
    case 4:
      CopyPicture(WidgetArt[kPopupDoneButton], g.left, g.top);
      break;
    default:
      break;
  }
}

// Where and in which font a control's text goes.
struct TextPlace {
  Rect rect;
  int slot;
  bool upperCase = false;
  bool capitaliseWords = false;
};

// Settles rectangle, font and letter case by the kind of control, and for buttons overrides the
// alignment the handler chose. False means the kind carries no text. Highlighted button text moves
// a pixel or two, following the pressed look.
bool PlaceText(const ControlGeometry& g, uint32_t cell, bool highlighted, bool clearFirst,
               CellAttributes& a, TextPlace& p) {
  p.slot = a.fontSlot;
  switch (g.kind) {
    case kControlListRow:
      p.rect = CellRect(g, cell);
      // Cleared here, after the row's own box was drawn, so the cell stays white even when the row
      // is highlighted in another style.
      if (clearFirst) DrawBox(p.rect.top, p.rect.left, p.rect.height, p.rect.width, kBoxWhite);
      p.upperCase = true;
      return true;
    case kControlBox:
      p.rect = {g.left, g.top, g.width, g.height};
      // DrawColouredText lowers this font by 3, so the text ends 1 below the box's top: a box at
      // 150 has its text at 151.
      if (p.slot == kBlackSlot) p.rect.top -= 2;
      return true;
    case kControlButton:
      p.rect = {g.left, g.top, g.width, g.height};
      a.alignment = kAlignCentre;
      if (g.style == 0) {
        // Colour 0 is none of the tinting codes, so the bar button's title is drawn untinted
        // whatever the handler asked.
        a.colour = 0;
        p.capitaliseWords = true;
        p.slot = highlighted ? kOpenMenuTitleSlot : kMenuTitleSlot;
        p.rect.top += highlighted ? 8 : 6;
        if (highlighted) p.rect.left += 2;
      } else if (g.style == 4) {
        p.slot = kScreenTextSlot;
        if (highlighted) {
          p.rect.top += 1;
          p.rect.left += 1;
        }
      } else {
        p.slot = kSubheadSlot;
        if (highlighted) p.rect.top += 1;
      }
      return true;
    default:
      return false;
  }
}

// The width a control's text may cover: what its box or cell leaves beside the margin a
// left or right alignment keeps (TextX); a centred text may be as wide as the box, the
// glyphs' own margins keeping its ink off the edges; on a bar button what lies between
// the rounded ends. A longer text (a name as long as its record allows, in a wide font)
// is cut rather than drawn over its neighbours or off the screen.
int TextRoom(const ControlGeometry& g, const Rect& r, int alignment) {
  constexpr int kBarButtonEnds = 18;
  if (g.kind == kControlButton && g.style == 0) return std::max(0, r.width - kBarButtonEnds);
  // These margins have to agree with TextX: a box 60 wide leaves 57 for left-aligned text and 56
  // for right-aligned.
  const int margin = alignment == kAlignCentre ? 0 : alignment == kAlignRight ? 4 : 3;
  return std::max(0, r.width - margin);
}

// For a rectangle at 100 that is 91 wide and a text of 40, left gives 103, right gives 147 and
// centre 100 + 26 + 1 = 127.
int TextX(const Rect& r, int alignment, int textWidth) {
  switch (alignment) {
    case kAlignCentre:
      return r.left + HalfDifference(r.width, textWidth) + 1;
    case kAlignRight:
      return r.left + r.width - textWidth - 4;
    default:
      return r.left + 3;
  }
}

// Where a control's text starts. A text too wide for its room is cut to it, but a figure
// is never cut, as a cut number reads as another: one wider than its room takes the
// box's margin, and one wider than its box is drawn whole from where its alignment puts
// it, over the box's edge, kept on the screen.
int FittedTextX(const ControlGeometry& g, const TextPlace& p, int alignment, char* text) {
  // The cut is made in the caller's buffer, so the text drawn afterwards is the shortened one.
  if (!IsFigure(text)) return TextX(p.rect, alignment, CutTextToWidth(text, p.slot, TextRoom(g, p.rect, alignment)));
  const int width = MeasureText(text, p.slot);
  int x = TextX(p.rect, alignment, width);
  // The test keeps clamp's lower bound from exceeding its upper one, which std::clamp does not
  // allow. A figure 58 wide, right-aligned in a box 60 wide at 100, would start at 98 and is moved
  // to 100.
  if (width <= p.rect.width) x = std::clamp(x, p.rect.left, p.rect.left + p.rect.width - width);
  return std::clamp(x, 0, std::max(0, kImageWidth - width));
}

void DrawTinted(const char* text, int x, int y, int slot, int red, int green, int blue, int strength) {
  DrawTextTinted(text, x, y, slot, ScreenImage, PackRgbColour(red, green, blue), strength);
}

// In the black font a highlight wins over the colour and red is the one code that tints; the other
// fonts ignore the highlight and follow the colour code.
void DrawColouredText(const char* text, int x, int y, int slot, uint8_t colour, bool highlighted) {
  if (slot == kBlackSlot) {
    y += 3;
    if (highlighted) {
      DrawTinted(text, x, y, slot, 10, 255, 20, 195);
    } else if (colour == kTextRed) {
      DrawTinted(text, x, y, slot, 255, 10, 20, 195);
    } else {
      DrawText(text, x, y, slot, ScreenImage);
    }
    return;
  }
  switch (colour) {
    case kTextRed:
      DrawTinted(text, x, y, slot, 255, 10, 20, 170);
      break;
    case kTextBlue:
      DrawTinted(text, x, y, slot, 10, 10, 255, 170);
      break;
    case kTextGreen:
      DrawTinted(text, x, y, slot, 10, 255, 10, 170);
      break;
    case kTextGrey:
      DrawTinted(text, x, y, slot, 195, 195, 195, 127);
      break;
    default:
      DrawText(text, x, y, slot, ScreenImage);
      break;
  }
}

// The rating-bar piece of column k (counted from 3): a long tick every 14, a short one
// every 7.
WidgetPicture BarPiece(int k, WidgetPicture plain, WidgetPicture shortTick, WidgetPicture longTick) {
  // Multiples of 14 are multiples of 7 too, so the long tick has to be tested first.
  if (k % 14 == 0) return longTick;
  if (k % 7 == 0) return shortTick;
  return plain;
}

// Returns the piece's width so the caller can move its pen on by it.
int BlendBarPiece(WidgetPicture piece, int x, int y) {
  BlendPicture(WidgetArt[piece], WidgetArt[piece + 1], x, y);  // each mask follows its picture
  return WidgetArt[piece].Width();
}

}  // namespace

void DrawControl(uint32_t control) {
  ControlGeometry g;
  if (!FindControl(control, g)) return;
  // Set after the lookup, so an index that names no control asks for no present.
  PresentRequestFlag = true;
  switch (g.kind) {
    case kControlListRow:
      DrawRowCells(control, g, g.style, false);
      break;
    case kControlBox:
      DrawBox(g.top, g.left, g.height, g.width, g.style);
      DrawControlText(control, 0, false);
      break;
    case kControlButton:
      DrawButtonNormal(g);
      DrawControlText(control, 0, false);
      break;
    case kControlToggle:
      RestorePictureArea(TogglePicture(g), g.left, g.top);
      break;
    default:
      break;
  }
}

void DrawControlHighlighted(uint32_t control) {
  ControlGeometry g;
  if (!FindControl(control, g)) return;
  PresentRequestFlag = true;
  // A control whose highlight is the white box keeps its normal text colour; button text is always
  // drawn highlighted.
  bool textHighlighted = g.highlightStyle != kBoxWhite;
  switch (g.kind) {
    case kControlListRow:
      DrawRowCells(control, g, g.highlightStyle, textHighlighted);
      break;
    case kControlBox:
      DrawBox(g.top, g.left, g.height, g.width, g.highlightStyle);
      DrawControlText(control, 0, textHighlighted);
      break;
    case kControlButton:
      DrawButtonHighlighted(g);
      DrawControlText(control, 0, true);
      break;
    case kControlToggle:
      CopyPicture(TogglePicture(g), g.left, g.top);
      break;
    default:
      break;
  }
}

void DrawFramedButtonHighlighted(uint32_t control) {
  ControlGeometry g;
  if (!FindControl(control, g)) return;
  PresentRequestFlag = true;
  if (g.kind != kControlButton) return;
  DrawFramedButton(g.left, g.top, g.width, true);
  DrawControlText(control, 0, true);
}

void DrawControlText(uint32_t control, uint32_t cell, bool highlighted) {
  ControlGeometry g;
  if (!FindControl(control, g) || CurrentScreenDescriptor->cellText == nullptr) return;
  CellAttributes a;
  // Zero-filled so that a handler which writes nothing yields an empty text, and ended by force
  // below in case it fills the whole buffer.
  char text[kCellTextSize] = {};
  CurrentScreenDescriptor->cellText(control, cell, a, text);
  text[kCellTextSize - 1] = '\0';
  bool clearFirst = a.alignment == kClearedCentre;
  if (clearFirst) a.alignment = kAlignCentre;
  // 255 means no text at all; it has to be caught before the next line, which gives other
  // out-of-range slots the screen text font.
  if (a.fontSlot == 255) return;
  if (a.fontSlot >= kFontSlotCount) a.fontSlot = kScreenTextSlot;
  TextPlace p;
  if (!PlaceText(g, cell, highlighted, clearFirst, a, p)) return;
  // Letter case is settled before FittedTextX measures, as capitals and small letters can differ
  // in width.
  if (p.upperCase) ToUpperCase(text);
  if (p.capitaliseWords) CapitaliseWords(text);
  // A box that reaches past the screen's edge holds its text on the screen.
  p.rect.width = std::min(p.rect.width, kImageWidth - p.rect.left);
  DrawColouredText(text, FittedTextX(g, p, a.alignment, text), p.rect.top, p.slot, a.colour, highlighted);
}

void MoveCursorToControl(uint32_t control, uint32_t column) {
  PresentRequestFlag = true;
  ControlGeometry g;
  if (!FindControl(control, g)) return;
  const int y = g.top + 4;
  // Column 0 has no separator before it and uses the control's left edge, as a box does; column k
  // starts at separator k - 1. Toggles leave the pointer where it is.
  if (g.kind == kControlBox || (g.kind == kControlListRow && column == 0)) {
    SetCursorPos(g.left - 4, y);
  } else if (g.kind == kControlListRow && column <= g.separatorCount) {
    SetCursorPos(g.separators[column - 1] - 4, y);  // a column past the row's list stays put
  } else if (g.kind == kControlButton) {
    SetCursorPos(g.left - 1, y);
  }
}

// Takes top before left and height before width, the reverse of RestoreRect, BlendRect and
// FillRect.
void DrawBox(int top, int left, int height, int width, uint16_t style) {
  if (height == 0 || width == 0) return;
  switch (style) {
    case kBoxRestore:
      RestoreRect(left, top, width, height);
      break;
    case kBoxWhite:
      // Restored before blending, here and in the other tinted styles, because a second blend over
      // the first would deepen the tint with every redraw.
      RestoreRect(left, top, width, height);
      BlendRect(left, top, width, height, 255, 255, 255, 204);
      break;
    case kBoxBlue:
      RestoreRect(left, top, width, height);
      BlendRect(left, top, width, height, 50, 50, 225, 204);
      break;
    case kBoxPale:
      RestoreRect(left, top, width, height);
      BlendRect(left, top, width, height, 200, 210, 235, 210);
      break;
    default:
      FillRect(left, top, width, height, style);
      break;
  }
}

void DrawFramedButton(int left, int top, int width, bool down) {
  if (!down) {
    RestoreRect(left, top, width, kFramedButtonRows);
    return;
  }
  const TgaImage& l = FramedButtonArt[kFramedLeft];
  const TgaImage& r = FramedButtonArt[kFramedRight];
  int rows = l.Height();
  // The middle fills what the two ends leave: with ends of 8 columns, a width of 91 gives 75. A
  // width smaller than both ends gives 0, and the ends are still drawn whole.
  int middle = std::max(width - (l.Width() + r.Width()), 0);
  CopyPicture(l, left, top, rows);
  FillFromFirstColumn(FramedButtonArt[kFramedMiddle], left + l.Width(), top, middle, rows);
  CopyPicture(r, left + l.Width() + middle, top, rows);
}

// 1.55f lies just below 1.55, so at double precision 20 gives 30.999999 and truncates to 30; a
// single-precision product would round to 31 and add a column.
int RatingBarColumns(int value) {
  // The single-precision 1.55 taken at double precision: 10 gives 15, 20 gives 30.
  return std::max(static_cast<int>(value * static_cast<double>(1.55f)), 0);
}

void DrawRatingBar(int value, int x, int y) {
  // Zero draws nothing and leaves an older bar standing, so RestoreRatingBarArea has to come first
  // when a bar changes. A negative value still gets the two ends.
  if (value == 0) return;
  int columns = RatingBarColumns(value);
  const TgaImage& start = WidgetArt[kSmallBarLeft];
  BlendPicture(start, WidgetArt[kSmallBarLeftMask], x + 4, y + 3);
  // The columns start 3 pixels inside the left piece, which is why they are counted from 3. A
  // value of 10 has 15 columns, 3 to 17, with a short tick at 7 and a long one at 14.
  int penX = x + 4 + start.Width() - 3;
  int penY = y + 4;
  for (int i = 0; i < columns; ++i) {
    penX += BlendBarPiece(BarPiece(i + 3, kSmallBar1, kSmallBar2, kSmallBar3), penX, penY);
  }
  // The closing piece overlaps the last column by one pixel and takes its tick from the next
  // count, 18 for a value of 10.
  penX -= 1;
  BlendBarPiece(BarPiece(columns + 3, kSmallBarRight1, kSmallBarRight2, kSmallBarRight3), penX,
                penY);
}

void RestoreRatingBarArea(int x, int y) { RestoreRect(x, y, kRatingAreaWidth, kRatingAreaHeight); }

void DrawTickMark(int x, int y) {
  BlendPicture(WidgetArt[kTickMark], WidgetArt[kTickMarkMask], x - 9, y - 3);
}

void CapitaliseWords(char* text) {
  // The loop starts at the second character, which for an empty text would lie past its end.
  if (text[0] == '\0') return;
  for (char* c = text + 1; *c != '\0'; ++c) {
    if (*c != ' ' && c[-1] != ' ' && *c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
  }
}

void ToLowerCase(char* text) {
  for (char* c = text; *c != '\0'; ++c) {
    if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
  }
}

int HalfDifference(int a, int b) {
  int d = a - b;
  // The shift rounds down and the odd bit adds one back, so 5 gives 3 and -5 gives -2; callers
  // depend on the negative case for text wider than its box.
  return (d >> 1) + (d & 1);
}

uint16_t ReadPixel(const uint16_t* image, int x, int y, int rowWidth) {
  // rowWidth counts pixels, not bytes. Nothing is checked, so x and y must lie inside the image.
  return image[static_cast<ptrdiff_t>(y) * rowWidth + x];
}

void LoadFramedButtonArt() {
  for (int piece = 0; piece < kFramedPieceCount; ++piece) {
    LoadTgaImage(GetDataRootPath() + "newart2\\" + kFramedButtonFiles[piece], FramedButtonArt[piece]);
  }
}

void FreeFramedButtonArt() {
  for (TgaImage& piece : FramedButtonArt) piece.Free();
}

}  // namespace vexo
