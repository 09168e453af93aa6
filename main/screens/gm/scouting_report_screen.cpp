#include "main/screens/gm/scouting_report_screen.h"

#include <string>

#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/gm/scouting_report.h"
#include "main/platform/images.h"
#include "main/screens/gm/gm_screen_kit.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/screenshots.h"

namespace vexo {

namespace {

constexpr uint16_t kCutKeepPopup = 15;  // "cutkeep.cmp"

const TeamRecord* ReportTeam = nullptr;
const PlayerRecord* ReportPlayer = nullptr;

// The pop-up takes no command and has no help: those menu choices keep it, any other
// leaves it.
constexpr ScreenChrome kChrome{.screen = kScoutingReportScreen, .helpTopic = kNoHelp};

uint32_t Answer(uint32_t button, uint32_t result) {
  DrawControlHighlighted(button);
  PresentScreenImage(0);
  return result;
}

}  // namespace

uint32_t RunScoutingReport(const TeamRecord& team, const PlayerRecord& player) {
  ReportTeam = &team;
  ReportPlayer = &player;
  SaveBackgroundCopy();
  const uint32_t result = RunScreen(kScoutingReportScreen);
  RestoreBackgroundCopy();
  SetHelpMenuMask(kAllEntries);
  ReportTeam = nullptr;
  ReportPlayer = nullptr;
  return result;
}

void ScoutingReportInit() {
  CurrentControlIndex = kNoControl;
  SetHelpMenuMask(kHelpNoSecondEntry);
  DrawPopupImage(kCutKeepPopup);
  for (uint32_t c = 0; c <= kScoutingKeep; ++c) DrawControl(c);
  DrawMenuBar(ActiveMenuBar);
}

void ScoutingReportCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kBlackSlot, 0, 255, 1, 1};
  if (control < kScoutingCut) {
    if (ReportTeam == nullptr || ReportPlayer == nullptr) return;
    // Each drawing of a skill line draws its skill anew, as the scout's mood takes him.
    CopyText(ComposeScoutingLine(ReportTeam->header, *ReportPlayer, static_cast<int>(control)).c_str(), CellOut(text));
    return;
  }
  a = CellAttributes{kSubheadSlot, 5, 0, 1, 1};
  CopyText(control == kScoutingCut ? "CUT" : "KEEP", CellOut(text));
}

uint32_t ScoutingReportEvent(uint32_t code) {
  if (code == kEventClick && CurrentControlIndex == kScoutingCut) return Answer(kScoutingCut, kAccept);
  if (code == kEventClick && CurrentControlIndex == kScoutingKeep) return Answer(kScoutingKeep, kCancel);
  if (code == kEventEscape || code == kEventButtonHeld) return SettleMenuResult(kChrome, OpenMenuBarOnAnyPress(code));
  return kKeepScreen;
}

namespace {

void LayOutScoutingReport(ScreenLayout& layout) {
  layout.PopupPicture(kCutKeepPopup);
  for (int top : {150, 164, 178}) layout.Box(117, top, 406, 13);
  layout.Button(194, 242, 91, 4, 14, 3).Button(353, 242, 91, 4, 14, 3);
  layout.Label(320, 128, "SCOUTING REPORT");
}

}  // namespace

void RegisterScoutingReportScreen() {
  DefineScreen(kScoutingReportScreen, LayOutScoutingReport, ScoutingReportInit, ScoutingReportCellText,
               ScoutingReportEvent);
}

}  // namespace vexo
