// The general manager profile (screen 114): a drafting team's preset profile, or its
// own percentages typed in, always brought back to a total of 100.
#pragma once

#include <cstdint>

namespace vexo {

inline constexpr uint32_t kProfilePresetTicks = 0;   // 0..4 presets, 5 custom
inline constexpr uint32_t kProfilePresetNames = 9;   // 9..14
inline constexpr uint32_t kProfileFirstPercent = 27;  // 27..33
inline constexpr uint32_t kProfileTotal = 35;
inline constexpr uint32_t kProfileNewTeam = 37;
inline constexpr uint32_t kProfileRestore = 38;

// The row screen 114 shows.
extern int ProfileRowShown;

void RegisterDraftProfileScreen();

// Draft > "General Manager Profile".
uint32_t EditDraftProfiles();

}  // namespace vexo
