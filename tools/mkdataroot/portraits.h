// "port40\portrait.40": placeholder faces for the portrait numbers the stock players
// use. Records of 125 x 128 pixels, rows top to bottom, 16-bit 1-5-5-5 little-endian,
// 32,000 bytes each, no header. The file also marks the folder as the data root.
#pragma once

#include <cstdint>
#include <string>

#include "main/ui/portraits.h"

namespace vexo::mkdataroot {

// Faces per skin tone; the file holds two sets, one per value of the skin bit.
constexpr int kFacesPerSkin = 8;
constexpr int kPortraitCount = 2 * kFacesPerSkin;

// A portrait number for a player of that skin bit (handedness bit 0), drawn from
// RandomBelow.
uint16_t ChoosePortrait(uint8_t skin);

bool WritePortraits(const std::string& folder);

}  // namespace vexo::mkdataroot
