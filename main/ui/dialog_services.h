// What the front end installs once at start-up so that logic reaches the real dialogs:
// the user-interface services table answered by the notice and yes/no boxes, the dialog
// and help screens in the screen table, and the music switches of F7 and the Opt menu.
#pragma once

#include <string_view>

#include "main/data/ui_services.h"

namespace vexo {

class ScreenUiServices : public UiServices {
 public:
  int ShowNoticeBox(std::string_view line1, std::string_view line2, std::string_view line3,
                    int wait) override;
  int ShowYesNoBox(std::string_view line1, std::string_view line2, std::string_view line3,
                   uint8_t style) override;
  void SetYesNoMenuAllowed(bool allowed) override;
  void SetCursorShape(int index) override;
  int AskGeneralManagerName(TeamRecord& team) override;
};

void InstallDialogServices();

}  // namespace vexo
