#include "main/data/disk_services.h"

#include <cstdio>

#include "main/base/paths.h"
#include "main/data/ui_services.h"

namespace vexo {

int CheckDiskSpace(uint32_t) { return 1; }

void AppendDebugLog(std::string_view text) {
  std::FILE* file = std::fopen(HostPath("debug.txt").c_str(), "a");
  if (file == nullptr) {
    Ui().ShowNoticeBox("couldnt open the debug file", text, "", 1);
    return;
  }
  std::fprintf(file, "%.*s \n", static_cast<int>(text.size()), text.data());
  std::fclose(file);
}

}  // namespace vexo
