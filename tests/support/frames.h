// Presented frames as the screenshot tests compare them with a real window's pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vexo::testing {

// 16-bit 5-6-5 pixels widened to 8 bits per channel.
inline std::vector<uint8_t> ExpandColours(const std::vector<uint8_t>& frame) {
  std::vector<uint8_t> rgb;
  rgb.reserve(frame.size() / 2 * 3);
  for (std::size_t i = 0; i + 1 < frame.size(); i += 2) {
    const unsigned p = frame[i] | frame[i + 1] << 8;
    rgb.push_back(static_cast<uint8_t>(((p >> 11) & 31) * 255 / 31));
    rgb.push_back(static_cast<uint8_t>(((p >> 5) & 63) * 255 / 63));
    rgb.push_back(static_cast<uint8_t>((p & 31) * 255 / 31));
  }
  return rgb;
}

}  // namespace vexo::testing
