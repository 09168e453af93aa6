// The panel of a park's values that the stadium information and stadium assignment
// screens share: five fence distances, capacity, wind speed and direction, the two
// climate values, the park value and the expected attendance (controls 0..11), with
// their labels.
#pragma once

#include <cstdint>
#include <span>

#include "main/data/system.h"
#include "main/ui/screen_layout.h"

namespace vexo {

inline constexpr uint32_t kParkPanelControls = 12;

struct ParkPanelValues {
  int windSpeed = 0;
  int windDirection = 8;  // 8 calm
  int wordClimate = 0;
  int byteClimate = 0;
  int parkValue = 0;
};

// Controls 0..11 in the panel's places, and their labels.
void LayOutParkPanel(ScreenLayout& layout);
// The text of panel control 0..11 for the park and the values shown beside it.
void ParkPanelText(uint32_t control, const StadiumRecord& park, const ParkPanelValues& values, std::span<char> out);

}  // namespace vexo
