// In-memory state of the plate appearance being played, besides the game record.
#pragma once

#include <cstdint>

#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

// The plate appearance being resolved. Fielders are PositionCodes, 255 none.
struct PlayInProgress {
  uint8_t batterSlot;
  uint8_t fielder;        // handled the ball; credited with the assist
  uint8_t depth;          // ball in the air: 0 shallow, 1 medium, 2 deep
  uint8_t groundBall;     // 1 ground ball, 0 in the air
  uint8_t event;          // PlayEventCode
  uint8_t putoutFielder;
  uint8_t pitcherSlot;
  uint32_t advances;      // 3-bit fields: runner on first, second, third, batter
  uint8_t infieldSingle;
  uint8_t direction;      // 0 left side, 1 middle, 2 right side
  uint8_t bunt;
  uint8_t injury;
  uint8_t error;          // the batter reached on an error
  uint8_t intentional;
};
extern PlayInProgress CurrentPlay;

// Set before every plate appearance: whether a pinch hitter bats, and who.
struct PinchHitting {
  uint8_t active;
  uint8_t player;
};
extern PinchHitting PinchHitState;

// Runs scored on the current play; reset before every plate appearance.
extern int RunsOnPlay;
// Play-log entries written in the current half-inning.
extern int HalfInningLogCount;

// The teams batting and fielding in the current half-inning (SetBattingSide) and
// the playing copies of the current batter and of the fielding side's pitcher.
extern TeamRecord* BattingTeam;
extern TeamRecord* FieldingTeam;
extern PlayerRecord* CurrentBatter;
extern PlayerRecord* CurrentPitcher;

}  // namespace vexo
