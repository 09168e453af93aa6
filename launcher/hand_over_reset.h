// The launcher's one write of the shared system record: before the first child
// starts, the hand-over code (byte 98) goes back to 0, so that main treats its
// next start as a fresh run (intro shown, nothing pending).
#pragma once

#include <optional>

#include "main/base/save_transaction.h"

namespace vexo {

// Resets the hand-over code of "system.40" in the current folder. A record of
// the current size is kept byte for byte but for the code; one of the older,
// 6-byte-shorter form is widened as main reads it and written back in the
// current form; a missing file becomes an all-zero record. A file of any other
// size is left as it is (main starts such a run from its defined record). A
// file that cannot be written is passed over silently. Returns the file and the reason
// of a save that the start before the reset could not finish (nothing otherwise).
std::optional<FileFailure> ResetHandOverCode();

}  // namespace vexo
