/*
 * Starts the play globals at zero or null, except the pinch hitter's 255, meaning nobody.
 */
#include "main/sim/play_state.h"

namespace vexo {

PlayInProgress CurrentPlay{};
PinchHitting PinchHitState{0, 255};
int RunsOnPlay = 0;
int HalfInningLogCount = 0;
TeamRecord* BattingTeam = nullptr;
TeamRecord* FieldingTeam = nullptr;
PlayerRecord* CurrentBatter = nullptr;
PlayerRecord* CurrentPitcher = nullptr;

}  // namespace vexo
