// The value bar of the trades and scouting-emphasis screens: 0..100 units of the small
// slider art, a brighter tile every fifth unit and another every tenth, and its erase.
#pragma once

#include <vector>

#include "main/ui/widget_art.h"

namespace vexo {

inline constexpr int kValueBarAreaWidth = 230, kValueBarAreaHeight = 16;

// The pictures a bar of `value` units is drawn from, left cap first, right cap last;
// none for 0. A negative value draws the two caps only, above 100 counts as 100.
std::vector<WidgetPicture> ValueBarPieces(int value);

// The bar at (x, y) in the ScreenImage, blended through the pieces' masks.
void DrawValueBar(int value, int x, int y);
// The 230 x 16 area at (x, y) back from the BackgroundImage.
void RestoreBarBackground(int x, int y);

}  // namespace vexo
