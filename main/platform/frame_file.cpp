/*
 * Converts the pixels to bytes, writes them under a temporary name and renames the finished file.
 */
#include "main/platform/frame_file.h"

#include <cstdio>
#include <vector>

namespace vexo {

bool WriteFrameFile(const std::string& path, const uint16_t* pixels, size_t count) {
  std::vector<unsigned char> bytes(count * 2);
  for (size_t i = 0; i < count; ++i) {
    // Low byte first on any host: 0xF800 becomes 00 F8.
    bytes[2 * i] = static_cast<unsigned char>(pixels[i]);
    bytes[2 * i + 1] = static_cast<unsigned char>(pixels[i] >> 8);
  }
  std::string temporary = path + ".part";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Closing flushes buffered bytes and can fail too; it comes first so that the file is closed
  // even after a short write.
  if (std::fclose(file) != 0 || !written) {
    std::remove(temporary.c_str());
    return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace vexo
