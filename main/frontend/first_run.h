// The start of a run on a working folder that has no usable system record: a fresh
// folder, a record the launcher wrote zeroed, or one naming a universe that is not
// there. The game then starts from a defined record on the data root's first stock
// universe, copied in, so that it runs with no set-up by hand.
#pragma once


#include "main/data/system.h"

namespace vexo {

inline constexpr const char* kSystemRecordFile = "system.40";
// Where a damaged "system.40" is kept (replacing an older one) before a fresh one is
// written.
inline constexpr const char* kDamagedSystemRecordFile = "system.bad";

// ReadSystemRecord, and when the record cannot be read (missing, or of another size
// than the current or the older form), names no universe, or names one that is not
// under "teams40\": the defined record on the first stock universe, whose hand-over
// code is the one read (0 when nothing was read). Then the working-seed files.
// A damaged record (one that stands there but cannot be read, or whose universe name
// is no fit folder name) is renamed to "system.bad" and the user told; a missing or
// all-zero one is no damage. Leaves CurrentSystemRecord allocated either way.
void ReadSystemRecordOrStartFresh();

}  // namespace vexo
