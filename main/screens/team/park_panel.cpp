/*
 * Lays out a two-column panel of park values and formats the text of each control. The order of
 * the boxes and the branches of ParkPanelText must agree: 0 to 5 run down the left column, 6 to 11
 * down the right.
 */
#include "main/screens/team/park_panel.h"

#include <cstdio>

#include "main/data/text.h"
#include "main/screens/team/stadium_conditions.h"
#include "main/ui/text_format.h"

namespace vexo {
namespace {

constexpr int kLeftColumn = 163, kRightColumn = 377, kFirstTop = 125, kPitch = 24, kHeight = 13;

}  // namespace

void LayOutParkPanel(ScreenLayout& layout) {
  static constexpr const char* kFences[5] = {"LEFT FIELD", "LEFT CENTER", "CENTER FIELD", "RIGHT CENTER",
                                             "RIGHT FIELD"};
  static constexpr const char* kConditions[6] = {"WIND SPEED", "WIND", "HUMIDITY", "TEMPERATURE", "PARK VALUE",
                                                 "ATTENDANCE"};
  for (int k = 0; k < 5; ++k) layout.Box(kLeftColumn, kFirstTop + kPitch * k, 40, kHeight);
  layout.Box(kLeftColumn, kFirstTop + kPitch * 5, 85, kHeight);
  for (int k = 0; k < 5; ++k) layout.Box(kRightColumn, kFirstTop + kPitch * k, 162, kHeight);
  layout.Box(kRightColumn, kFirstTop + kPitch * 5, 85, kHeight);
  // Labels end 8 pixels left of their box, at the middle of its 13-pixel height.
  for (int k = 0; k < 5; ++k) layout.LabelUpTo(kLeftColumn - 8, kFirstTop + kPitch * k + 6, kFences[k]);
  layout.LabelUpTo(kLeftColumn - 8, kFirstTop + kPitch * 5 + 6, "CAPACITY");
  for (int k = 0; k < 6; ++k) layout.LabelUpTo(kRightColumn - 8, kFirstTop + kPitch * k + 6, kConditions[k]);
}

// A control above 11 leaves `out` untouched. Wind speed and both climate values are cast to
// unsigned, so they must not be negative.
void ParkPanelText(uint32_t control, const StadiumRecord& park, const ParkPanelValues& values, std::span<char> out) {
  char number[16] = {};
  if (control < 5) {
    FormatUnsigned(park.fenceDistances[control].get(), out);
  } else if (control == 5) {
    FormatThousands(park.capacity.get(), out);
  } else if (control == 6) {
    FormatUnsigned(static_cast<uint32_t>(values.windSpeed), out);
  } else if (control == 7) {
    CopyText(WindDirectionText(values.windDirection), out);
  } else if (control == 8 || control == 9) {
    FormatUnsigned(static_cast<uint32_t>(control == 8 ? values.wordClimate : values.byteClimate), out);
  } else if (control == 10) {
    // Printed as a signed number, so a negative park value keeps its minus sign.
    std::snprintf(number, sizeof number, "%d", values.parkValue);
    CopyText(number, out);
  } else if (control == 11) {
    // The product is formed in 64 bits so that a large capacity cannot overflow; the division
    // drops the fraction. Capacity 45555 at factor 77 shows 35077.
    FormatThousands(static_cast<int32_t>(static_cast<int64_t>(park.capacity.get()) * park.attendanceFactor / 100), out);
  }
}

}  // namespace vexo
