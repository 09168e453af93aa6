// The save of the loaded universe as one transaction over all its files, as main makes
// it when it leaves and vexosim after every command: the changed teams of the cache, the
// universe with its franchise block, and "system.40".
#pragma once

#include "main/base/save_transaction.h"

namespace vexo {

struct UniverseSaveParts {
  bool teams = true;         // the TeamCache (written only while its changed flag is set)
  bool systemRecord = true;  // "system.40", marked as shut down cleanly
};

// Saves the parts with the universe and its franchise block, committing them together.
// A universe refused at load is never saved: nothing is written, its folder and
// "system.40" stay as they are, and the result is true. False when the save failed:
// nothing was written, every record stays in memory as it was (the clean mark taken
// back), and failure names the file and the system's reason.
bool SaveLoadedUniverse(UniverseSaveParts parts, FileFailure& failure);

}  // namespace vexo
