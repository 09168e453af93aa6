/*
 * Decides from two row numbers and their filled flags, touching no team or pool, what a drag does.
 */
#include "main/screens/gm/free_agent_moves.h"

namespace vexo {

namespace {

bool IsTeamRow(uint32_t row) { return row < kFreeAgentTeamRows; }
bool IsPoolRow(uint32_t row) { return row >= kFirstPoolRow && row < kFreeAgentRows; }

}  // namespace

FreeAgentMove ChooseFreeAgentMove(const FreeAgentDrop& d) {
  if (!d.sourceHolds) return FreeAgentMove::kNone;
  if (IsPoolRow(d.source) && IsTeamRow(d.release)) return d.releaseHolds ? FreeAgentMove::kSwap : FreeAgentMove::kSign;
  // Row 3 dropped on row 17 swaps if 17 shows a player and releases if it is blank.
  if (IsTeamRow(d.source) && IsPoolRow(d.release))
    return d.releaseHolds ? FreeAgentMove::kSwap : FreeAgentMove::kRelease;
  return FreeAgentMove::kNone;
}

}  // namespace vexo
