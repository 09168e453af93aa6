// How vexosim's saves start and fail.
#pragma once

#include "main/base/save_transaction.h"

namespace vexo {

// Reports names that differ only in case on standard error, recovers the working folder
// as main's start does (a save it cannot finish is told there too), and takes the test
// switch from VEXOSIM_STOP_SAVE_AFTER: the save stops after that many writes and vexosim
// exits 9 at once, as a kill would leave it.
void StartOnWorkingFolder();

// "vexosim: cannot save: teams40/classic/aces.t40: Permission denied", or "vexosim:
// cannot save: the last save is not finished: system.40: Permission denied" while a
// commit record waits.
void ReportFailedSave(const FileFailure& failure);

}  // namespace vexo
