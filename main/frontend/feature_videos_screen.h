// The feature videos (screen 23, button 5 of the main menu): the fifteen titles of the
// data disc's feature videos in a pop-up list over the dimmed main menu; a title plays
// its video in a small framed window, after which the list comes back. DONE closes it.
#pragma once

#include <array>
#include <cstdint>

#include "main/data/screen_numbers.h"
#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr int kFeatureVideoCount = 15;
inline constexpr uint32_t kFeatureVideoRows = 5;
inline constexpr uint32_t kFeatureVideoLowerHalves = 5;  // controls 5..9, the rows' lower halves
inline constexpr uint32_t kFeatureVideosDone = 10;
inline constexpr uint8_t kNoPendingVideo = 255;

extern const std::array<const char*, kFeatureVideoCount> FeatureVideoTitles;
// The video number of each title.
extern const std::array<uint8_t, kFeatureVideoCount> FeatureVideoOrder;
// The video chosen and not yet played, or 255; it plays at the event loop's next pass.
extern uint8_t PendingFeatureVideo;

void FeatureVideosInit();
void FeatureVideosCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t FeatureVideosEvent(uint32_t code);
void RedrawFeatureVideos();

void RegisterFeatureVideosScreen();

void RegisterFeatureVideosScreen();

}  // namespace vexo
