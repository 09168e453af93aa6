// Small shared helpers: the report of unreadable data-root files, and the diagnostic
// hooks that the drag loop calls at fixed points (they do nothing; they mark where the
// loop idles and what the pointer does).
#pragma once

#include <cstdint>
#include <string_view>

namespace vexo {

int MinimumInt(int a, int b);

// A font or picture of the data root that cannot be read: told once per file on
// standard error, since a notice cannot be drawn without the fonts.
void ReportUnreadableDataFile(std::string_view path);

void InputIdleHook();
void PointerStateHook(int state);

}  // namespace vexo
