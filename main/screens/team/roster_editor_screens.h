// Utilities > "Add Players To Team": the WorkingTeam's batters (screen 76) and pitchers
// (screen 77) beside every batter or pitcher of a source universe; players are copied in
// and removed by dragging, and the edited team is checked and saved on request.
#pragma once

#include <cstdint>

namespace vexo {

// Runs the two screens on the WorkingTeam until one is left for good; the LeavingCode.
uint32_t RunRosterEditor();

// Defines screens 76 and 77.
void RegisterRosterEditorScreens();

}  // namespace vexo
