// Writing the generated files: whole files through the record writer, folders created
// component by component, and a message on stderr for whatever fails.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexo::mkdataroot {

// Creates folder + "\" + each component of the relative Windows-style path in turn;
// false (with a message) when one cannot be created.
bool MakeFolders(const std::string& folder, std::string_view relative);

// Creates or replaces the file with exactly these bytes; false (with a message) when
// it could not be written whole.
bool WriteOutputFile(const std::string& path, const void* bytes, std::size_t size);
inline bool WriteOutputFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  return WriteOutputFile(path, bytes.data(), bytes.size());
}

// Copies text into a fixed-width field, cut to leave room for the NUL; the rest of the
// field is zero.
void PutText(char* field, std::size_t width, std::string_view text);
template <std::size_t N>
void PutText(char (&field)[N], std::string_view text) {
  PutText(field, N, text);
}

}  // namespace vexo::mkdataroot
