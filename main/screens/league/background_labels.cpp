/*
 * Sums a typical width for each character and shifts a label's centre by half the sum, so that one
 * edge lands on the given column.
 */
#include "main/screens/league/background_labels.h"

#include <cstring>

namespace vexo {

int EstimatedLabelWidth(const char* text) {
  int width = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (std::strchr(" IJ:,.-", *c)) width += 5;
    else if (*c == 'L') width += 7;
    else if (std::strchr("MW", *c)) width += 11;
    else if (std::strchr("CEFPSTYZ", *c)) width += 8;
    else width += 9;
  }
  return width;
}

void LabelFrom(ScreenLayout& layout, int left, int y, const char* text) {
  // For "LOB" the sum is 7 + 9 + 9 = 25, so the centre moves right by 12.
  layout.Label(left + EstimatedLabelWidth(text) / 2, y, text);
}

void LabelUpTo(ScreenLayout& layout, int right, int y, const char* text) {
  layout.Label(right - EstimatedLabelWidth(text) / 2, y, text);
}

}  // namespace vexo
