// Pictures of the art tests saved as PNG files to look at: display pixels of either
// layout turned into RGB, and a contact sheet of many 640 x 480 frames at half size.
#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "main/platform/pixels.h"

namespace vexo::testing {

inline void SaveRgbPng(const std::filesystem::path& path, const std::vector<uint8_t>& rgb, int width, int height) {
  std::filesystem::create_directories(path.parent_path());
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGB;
  png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr);
}

// One display pixel as 8-bit red, green and blue.
inline void PixelToRgb(uint16_t p, uint8_t* rgb) {
  const PixelLayout& l = DisplayPixelLayout;
  const int channels[3] = {static_cast<int>((p & l.redMask) >> l.redShift),
                           static_cast<int>((p & l.greenMask) >> l.greenShift), static_cast<int>(p & l.blueMask)};
  for (int c = 0; c < 3; ++c) rgb[c] = static_cast<uint8_t>((channels[c] & 31) << 3 | (channels[c] & 31) >> 2);
}

inline void SaveDisplayPng(const std::filesystem::path& path, const uint16_t* pixels, int width, int height) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) PixelToRgb(pixels[i], &rgb[3 * i]);
  SaveRgbPng(path, rgb, width, height);
}

// Frames of 640 x 480 side by side at half size, `columns` to a row.
inline void SaveContactSheet(const std::filesystem::path& path, const std::vector<std::vector<uint16_t>>& frames,
                             int columns) {
  constexpr int kThumbWidth = 320, kThumbHeight = 240, kGap = 8;
  const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
  const int width = columns * (kThumbWidth + kGap) + kGap, height = rows * (kThumbHeight + kGap) + kGap;
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3, 40);
  for (size_t f = 0; f < frames.size(); ++f) {
    const int x0 = kGap + static_cast<int>(f % columns) * (kThumbWidth + kGap);
    const int y0 = kGap + static_cast<int>(f / columns) * (kThumbHeight + kGap);
    for (int y = 0; y < kThumbHeight; ++y)
      for (int x = 0; x < kThumbWidth; ++x)
        PixelToRgb(frames[f][(2 * y) * 640 + 2 * x], &rgb[(static_cast<size_t>(y0 + y) * width + x0 + x) * 3]);
  }
  SaveRgbPng(path, rgb, width, height);
}

}  // namespace vexo::testing
