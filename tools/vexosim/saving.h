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

// "vexosim: no "gm_" folder could be made: teams40/gm_0: Permission denied"; the folder and
// why only when one was refused (failure has a path), not when every name was taken.
void ReportNoGmFolder(const FileFailure& failure);

}  // namespace vexo
