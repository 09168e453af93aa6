// The save main makes when it leaves (to quit, to hand a game over, or on a close
// request, which leaves as Exit to System does): one transaction over the changed teams,
// the universe with its franchise block and "system.40".
#pragma once

#include "main/base/save_transaction.h"

namespace vexo {

// Saves before main leaves with the hand-over code in CurrentSystemRecord. True when
// main may leave: the save committed, or it failed, the notice named the file and the
// system's reason, and the user chose to quit without saving. False when the user chose
// to stay: nothing was written, everything is still in memory and the hand-over code is
// back at the main loop's.
bool SaveBeforeLeaving();

// The notice of a failed save: the file and the system's reason, and whether the save
// was refused because the last one is not finished.
void TellFailedSave(const FileFailure& failure);

// Frees what main kept of the universe without writing anything (after SaveBeforeLeaving).
void FreeSavedUniverse();

}  // namespace vexo
