/*
 * Connects the UiServices interface to the real dialogs: the methods pass their arguments on to
 * the free functions of the same names, or set the yes/no box's menu switch. InstallDialogServices
 * has to run before logic asks for a dialog through that interface.
 */
#include "main/ui/dialog_services.h"

#include "main/platform/input.h"
#include "main/ui/dialogs.h"
#include "main/ui/music_tracks.h"
#include "main/ui/screen_input.h"

namespace vexo {

namespace {

ScreenUiServices screenServices;

}  // namespace

int ScreenUiServices::ShowNoticeBox(std::string_view line1, std::string_view line2,
                                    std::string_view line3, int wait) {
  // The vexo:: prefix is needed: without it the name would find this method, which would call
  // itself.
  return vexo::ShowNoticeBox(line1, line2, line3, wait);
}

int ScreenUiServices::ShowYesNoBox(std::string_view line1, std::string_view line2,
                                   std::string_view line3, uint8_t) {
  return static_cast<int>(vexo::ShowYesNoBox(line1, line2, line3));
}

void ScreenUiServices::SetYesNoMenuAllowed(bool allowed) { YesNoBoxMenuAllowed = allowed ? 1 : 0; }

void ScreenUiServices::SetCursorShape(int index) { vexo::SetCursorShape(index); }

int ScreenUiServices::AskGeneralManagerName(TeamRecord& team) {
  return static_cast<int>(vexo::AskGeneralManagerName(team));
}

void InstallDialogServices() {
  SetUiServices(&screenServices);
  SetMusicSwitches({StartMusic, StopMusic});
}

}  // namespace vexo
