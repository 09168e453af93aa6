// Places the texts painted into a league screen's background so that they line up on a
// left or a right edge: the data-root generator centres every label on its point, and
// the fonts are not loaded when a screen's layout is built, so the width comes from the
// usual widths of capitals in the label font.
#pragma once

#include "main/frontend/screen_layout.h"

namespace vexo {

int EstimatedLabelWidth(const char* text);
// The label starting at x = left, centred on row y.
void LabelFrom(ScreenLayout& layout, int left, int y, const char* text);
// The label ending at x = right, centred on row y.
void LabelUpTo(ScreenLayout& layout, int right, int y, const char* text);

}  // namespace vexo
