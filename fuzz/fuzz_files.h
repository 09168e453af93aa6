// What the record-loader targets share: fuzz input written as a file, raw or fitted
// to the size a loader accepts. The targets link scratch_folder.cpp, which runs them
// in a scratch working folder of their own.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace vexo::fuzz {

// The bytes cut or zero-padded to exactly size.
inline std::vector<uint8_t> Fitted(const uint8_t* data, std::size_t size, std::size_t target) {
  std::vector<uint8_t> bytes(target, 0);
  std::copy_n(data, std::min(size, target), bytes.begin());
  return bytes;
}

// Writes the bytes as the file (a host path), creating its folders.
inline void WriteFile(const std::filesystem::path& path, const uint8_t* data, std::size_t size) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  WriteFile(path, bytes.data(), bytes.size());
}

// The input as a loader's file: when the first byte is 0 the rest raw, so that sizes
// the loader refuses are tried; otherwise the rest fitted to one of the accepted sizes,
// chosen by the first byte.
inline std::vector<uint8_t> AsRecordFile(const uint8_t* data, std::size_t size,
                                         std::initializer_list<std::size_t> accepted) {
  if (size == 0) return {};
  if (data[0] == 0) return std::vector<uint8_t>(data + 1, data + size);
  const std::size_t target = accepted.begin()[data[0] % accepted.size()];
  return Fitted(data + 1, size - 1, target);
}

}  // namespace vexo::fuzz
