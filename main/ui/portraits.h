// Player portraits: "port40\portrait.40", records of 125 x 128 16-bit 1-5-5-5 pixels
// (32,000 bytes, rows top-down), record n for portrait number n.
#pragma once

#include <cstdint>

namespace vexo {

inline constexpr int kPortraitWidth = 125;
inline constexpr int kPortraitHeight = 128;
inline constexpr int kPortraitRecordSize = kPortraitWidth * kPortraitHeight * 2;

// Draws portrait `number` into ScreenImage with its top-left at (x, y). The file is looked
// for in the working folder, then under the data root; nothing is drawn without it. A
// number whose record is not wholly in the file draws a blank portrait.
void DrawPortrait(uint16_t number, int y, int x);
// The same operation under the name the player cards call.
void DrawPortraitDuplicate(uint16_t number, int y, int x);

}  // namespace vexo
