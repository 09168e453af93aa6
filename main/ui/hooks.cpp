#include "main/ui/hooks.h"

#include <cstdio>
#include <set>
#include <string>

#include "main/base/append_file.h"
#include "main/data/ui_services.h"
#include "main/platform/input.h"
#include "main/platform/window.h"

namespace vexo {

namespace {

void WaitForOneKey() {
  while (PollKeyCode() == 0) {
    PumpMessages();
    if (QuitMessagePosted()) return;
    IdleSleep();
  }
}

}  // namespace

void AppendDebugLog(std::string_view text) {
  if (AppendText("debug.txt", std::string(text) + " \n")) return;
  Ui().ShowNoticeBox("couldnt open the debug file", text, "", 0);
  WaitForOneKey();
}

int CheckDiskSpace(uint32_t) { return 1; }
int MinimumInt(int a, int b) { return a < b ? a : b; }

void ReportUnreadableDataFile(std::string_view path) {
  static std::set<std::string, std::less<>> told;
  if (!told.emplace(path).second) return;
  std::fprintf(stderr, "vexo: cannot read %.*s\n", static_cast<int>(path.size()), path.data());
}

void InputIdleHook() {}
void PointerStateHook(int) {}

}  // namespace vexo
