// Drawing of the current screen's controls in their normal and highlighted states, the
// text of a control or cell (asked of the screen's CellText handler), and the small
// drawing operations screens call directly: boxes, the framed button, rating bars, the
// tick mark and text-case helpers.
//
// Everything draws into ScreenImage and never presents; the control drawers set
// PresentRequestFlag so the screen's event loop presents after the event.
#pragma once

#include <cstdint>

#include "main/ui/tga.h"

namespace vexo {

// Box styles; any other value is a display pixel that fills the box.
inline constexpr uint16_t kBoxRestore = 0xFFFF;
inline constexpr uint16_t kBoxWhite = 0xFFFE;
inline constexpr uint16_t kBoxBlue = 0xFFFD;
inline constexpr uint16_t kBoxPale = 0xFFFC;

// Colour codes of CellAttributes::colour that tint the text.
inline constexpr uint8_t kTextRed = 99;
inline constexpr uint8_t kTextBlue = 98;
inline constexpr uint8_t kTextGreen = 92;
inline constexpr uint8_t kTextGrey = 27;

void DrawControl(uint32_t control);
void DrawControlHighlighted(uint32_t control);
// For a button: the framed button's down look at its place whatever its style, text
// highlighted. Other kinds only set PresentRequestFlag.
void DrawFramedButtonHighlighted(uint32_t control);
void DrawControlText(uint32_t control, uint32_t cell, bool highlighted);
// Puts the pointer just inside a control of the current screen (a box, column k of a
// list row, or a button), so a pop-up can offer its default choice under it.
void MoveCursorToControl(uint32_t control, uint32_t column);

void DrawBox(int top, int left, int height, int width, uint16_t style);
// Up: the width x 15 rectangle restored; down: the three framed-button pieces.
void DrawFramedButton(int left, int top, int width, bool down);
// A horizontal bar of value x 1.55 columns with ticks every 7 columns.
void DrawRatingBar(int value, int x, int y);
// The columns of a rating bar of the value (0 for a negative one).
int RatingBarColumns(int value);
// The area at (x, y) that erases a rating bar.
inline constexpr int kRatingAreaWidth = 336, kRatingAreaHeight = 22;
void RestoreRatingBarArea(int x, int y);
// The choice marker with its top-left at (x - 9, y - 3).
void DrawTickMark(int x, int y);

// Capitals that do not begin a word become small letters: "ALL-STAR" -> "All-star".
void CapitaliseWords(char* text);
void ToLowerCase(char* text);
// Half of a - b, rounded up for an odd difference.
int HalfDifference(int a, int b);
uint16_t ReadPixel(const uint16_t* image, int x, int y, int rowWidth);

// The framed-button pieces "sqbuttle", "sqbuttmd", "sqbuttre" of the data root's
// "newart2\": loaded once at start-up beside the widget art, freed at shutdown.
enum FramedButtonPiece { kFramedLeft, kFramedMiddle, kFramedRight, kFramedPieceCount };
extern TgaImage FramedButtonArt[kFramedPieceCount];
void LoadFramedButtonArt();
void FreeFramedButtonArt();

}  // namespace vexo
