/*
 * Grants every space request whatever its size, and appends debug text to a file, with a notice
 * when that fails.
 */
#include "main/data/disk_services.h"

#include <string>

#include "main/base/append_file.h"
#include "main/data/ui_services.h"

namespace vexo {

int CheckDiskSpace(uint32_t) { return 1; }

void AppendDebugLog(std::string_view text) {
  if (!AppendText("debug.txt", std::string(text) + " \n"))
    Ui().ShowNoticeBox("couldnt open the debug file", text, "", 1);
}

}  // namespace vexo
