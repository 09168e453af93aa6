/*
 * Writes the palette and the rows of indexes through libpng, without converting pixels to RGB.
 */
#include "tools/softdemo/indexed_png.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace vexo {

bool WriteIndexedPng(const std::string& path, const uint8_t* pixels, int32_t width, int32_t height, int32_t pitch,
                     const PaletteEntry (&palette)[256]) {
  // The pointer closes the file on every return, after the png structures are destroyed.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // libpng reports an error by jumping back here, so this must be set before the calls below that
  // can fail.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = {palette[i].red, palette[i].green, palette[i].blue};
  png_set_PLTE(png, info, colours, 256);
  png_write_info(png, info);
  // Rows lie pitch bytes apart, but libpng reads only width bytes of each, so padding stays out of
  // the picture.
  for (int32_t y = 0; y < height; ++y) png_write_row(png, pixels + size_t(y) * size_t(pitch));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace vexo
