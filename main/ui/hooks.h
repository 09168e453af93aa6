// Small shared services: the debug log, the disk-space test, the one point where a
// failed open is reported, and the diagnostic hooks that the drag loop calls at fixed
// points (they do nothing; they mark where the loop idles and what the pointer does).
#pragma once

#include <cstdint>
#include <string_view>

namespace vexo {

// Appends the text, " " and a line break to "debug.txt" in the working folder. When the
// file cannot be opened the user is told in a notice and one key press is awaited.
void AppendDebugLog(std::string_view text);
// Always 1: there is always enough space.
int CheckDiskSpace(uint32_t bytes);
int MinimumInt(int a, int b);

// A font or picture of the data root that cannot be read: told once per file on
// standard error, since a notice cannot be drawn without the fonts.
void ReportUnreadableDataFile(std::string_view path);

void InputIdleHook();
void PointerStateHook(int state);

}  // namespace vexo
