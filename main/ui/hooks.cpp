/*
 * Holds stateless helpers and one report that remembers the paths it told.
 */
#include "main/ui/hooks.h"

#include <cstdio>
#include <set>
#include <string>

namespace vexo {

int MinimumInt(int a, int b) { return a < b ? a : b; }

void ReportUnreadableDataFile(std::string_view path) {
  static std::set<std::string, std::less<>> told;
  if (!told.emplace(path).second) return;
  // A string_view need not end in a zero byte, so its length bounds the print.
  std::fprintf(stderr, "vexo: cannot read %.*s\n", static_cast<int>(path.size()), path.data());
}

void InputIdleHook() {}
void PointerStateHook(int) {}

}  // namespace vexo
