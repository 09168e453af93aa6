// The working folder's small services that logic and screens share: the disk-space
// test made before large copies, and the debug log.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexo {

// Always 1: there is always enough space.
int CheckDiskSpace(uint32_t bytes);

// Appends the text, " " and a line break to "debug.txt" in the working folder. When the
// file cannot be opened the user is told in a notice that waits for a key.
void AppendDebugLog(std::string_view text);

}  // namespace vexo
