// Writes an 8-bit palettized image as an indexed PNG.
#pragma once

#include "soft/surface.h"

#include <cstdint>
#include <string>

namespace vexo {

bool WriteIndexedPng(const std::string& path, const uint8_t* pixels, int32_t width, int32_t height, int32_t pitch,
                     const PaletteEntry (&palette)[256]);

}  // namespace vexo
