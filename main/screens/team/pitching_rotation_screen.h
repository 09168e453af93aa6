// Pitching Rotation (screen 53, Manager > "Pitching Rotation"): the WorkingTeam's five-man
// rotation, long and setup relievers and closer. Pitchers change roles by two clicks or a
// drag, within the refusals of ExchangeStaffEntries; ADVISE builds the staff, RESTORE
// undoes every change since entry.
#pragma once

#include <cstdint>

#include "main/ui/screen_table.h"

namespace vexo {

enum PitchingRotationControl : uint32_t {
  kRotationFirstRow = 0,    // 0..4: the rotation
  kLongReliefFirstRow = 5,  // 5..11: the long relievers, scrolled
  kSetupReliefFirstRow = 12,  // 12..18: the setup relievers, scrolled
  kCloserRow = 19,
  kRotationAdvise = 20,
  kRotationRestore = 21,
  kRotationTitle = 22,
  kPitchingRotationControls = 23,
};

void PitchingRotationInit();
void PitchingRotationCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t PitchingRotationEvent(uint32_t code);

void RegisterPitchingRotationScreen();

}  // namespace vexo
