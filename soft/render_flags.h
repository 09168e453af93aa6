// RenderFlags fields and their capping by the render mask.
#pragma once

#include <cstdint>

namespace vexo {

constexpr uint16_t kFlagPerspective = 0x0004;
constexpr uint16_t kFlagEndpoint = 0x0008;
constexpr uint16_t kFlagTransparency = 0x0030;
constexpr uint16_t kTransparencyKeyed = 0x0010;
constexpr uint16_t kTransparencyTranslucent = 0x0020;
constexpr uint16_t kFlagFill = 0x1000;
constexpr uint16_t kFlagPerspectiveInterpolants = 0x2000;
constexpr uint16_t kFlagMode = 0xC000;
constexpr uint16_t kModeFlat = 0x4000;
constexpr uint16_t kModeTextured = 0x8000;
constexpr uint16_t kModeTexturedOther = 0xC000;
constexpr uint16_t kDefaultRenderMask = 0xF1FF;

// Each field of the request is limited to the mask's value of that field (numerically, so a
// mask can lower textured to flat or translucent to colour-keyed); bits 0x0E00 never pass.
uint16_t ClampFlagsToRenderMask(uint16_t requested, uint16_t mask);

}  // namespace vexo
