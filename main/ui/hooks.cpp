#include "main/ui/hooks.h"

#include <cstdio>
#include <string>

#include "main/base/paths.h"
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
  std::FILE* file = std::fopen(HostPath("debug.txt").c_str(), "a");
  if (file == nullptr) {
    Ui().ShowNoticeBox("couldnt open the debug file", text, "", 0);
    WaitForOneKey();
    return;
  }
  std::fprintf(file, "%.*s \n", static_cast<int>(text.size()), text.data());
  std::fclose(file);
}

int CheckDiskSpace(uint32_t) { return 1; }
int MinimumInt(int a, int b) { return a < b ? a : b; }

void ReportFileOpenFailure(std::string_view, int) {}
void InputIdleHook() {}
void PointerStateHook(int) {}

}  // namespace vexo
