// What a drag between the two lists of the free-agent screens does: the rule that maps
// the pressed row and the release row to a release, a signing or a swap.
#pragma once

#include <cstdint>

namespace vexo {

inline constexpr uint32_t kFreeAgentTeamRows = 15;  // rows 0..14: the team's players
inline constexpr uint32_t kFreeAgentPoolRows = 9;   // rows 15..23: the free agents
inline constexpr uint32_t kFirstPoolRow = kFreeAgentTeamRows;
inline constexpr uint32_t kFreeAgentRows = kFreeAgentTeamRows + kFreeAgentPoolRows;

enum class FreeAgentMove { kNone, kRelease, kSign, kSwap };

// The pressed row and the row under the release (255 none), and whether each shows a
// player. Only a drag from one list onto the other moves anybody, and only from a row
// that shows a player.
struct FreeAgentDrop {
  uint32_t source = 255, release = 255;
  bool sourceHolds = false, releaseHolds = false;
};
FreeAgentMove ChooseFreeAgentMove(const FreeAgentDrop& drop);

}  // namespace vexo
