#include "main/sim/fielding.h"

#include <algorithm>

#include "main/data/lineups.h"
#include "main/data/random.h"
#include "main/data/stats.h"
#include "main/sim/game_record.h"
#include "main/sim/game_situation.h"
#include "main/sim/play_state.h"

namespace vexo {

namespace {

// Penalty steps by position group row (a PositionCode) and position played
// (columns 0..8). Row 0 (a pitcher in the field), column 0 (pitching) and the
// catcher groups 13..15 are defined here so that every code has a row: a pitcher
// fields and a fielder pitches at the full penalty; a catcher group takes the
// smaller step of the catcher row and the row of its other group.
constexpr uint8_t kOutOfPositionSteps[16][9] = {
    {0, 8, 8, 8, 8, 8, 8, 8, 8},  // P
    {8, 0, 3, 6, 7, 5, 5, 6, 5},  // C
    {8, 4, 0, 2, 3, 3, 4, 5, 4},  // 1B
    {8, 6, 3, 0, 2, 3, 4, 5, 4},  // 2B
    {8, 6, 3, 2, 0, 2, 4, 5, 4},  // 3B
    {8, 5, 3, 3, 2, 0, 4, 5, 4},  // SS
    {8, 7, 4, 5, 5, 5, 0, 2, 2},  // LF
    {8, 7, 4, 5, 5, 5, 1, 0, 1},  // CF
    {8, 7, 4, 5, 5, 5, 2, 2, 0},  // RF
    {8, 8, 6, 6, 6, 6, 6, 6, 6},  // DH
    {8, 7, 4, 5, 5, 5, 0, 2, 2},  // OF: as LF
    {8, 5, 3, 3, 2, 0, 4, 5, 4},  // IF: as SS
    {8, 6, 3, 0, 2, 3, 4, 5, 4},  // OF/IF: as 2B
    {8, 0, 3, 5, 5, 5, 0, 2, 2},  // C/OF: C and LF
    {8, 0, 3, 3, 2, 0, 4, 5, 4},  // C/IF: C and SS
    {8, 0, 0, 2, 3, 3, 4, 5, 4},  // C/FB: C and 1B
};

int Steps(int code, int position) {
  if (position < 0 || position > 8) return 0;
  return kOutOfPositionSteps[code & 15][position];
}

}  // namespace

int FieldingFit(const PlayerRecord& player, int position) {
  if (position == kPitcher) return player.position1 == kPitcher ? 0 : 2;
  return RatePositionFit(player, position);
}

uint8_t FielderSlot(int position) {
  const GameRecord& game = *CurrentGame;
  const int side = FieldingSideNow();
  if (position == kPitcher) return game.state.currentPitcher[side];
  const int place = PlaceOfPosition(side, position);
  return place < 0 ? kNoPlayer : game.battingOrder[side][place];
}

int OutOfPositionPenalty(const PlayerRecord& player, int position) {
  if (FieldingFit(player, position) != 2) return 0;
  return std::min(Steps(player.position1, position), Steps(player.position2, position));
}

int OutOfPositionFieldingAverage(const PlayerRecord& player, int position) {
  const int first = static_cast<int>(ComputeFieldingAverage(player, 0)) - 50 * Steps(player.position1, position);
  const int second = static_cast<int>(ComputeFieldingAverage(player, 1)) - 50 * Steps(player.position2, position);
  return std::max({first, second, 0});
}

int FieldingColumn(const PlayerRecord& player, int position) {
  return FieldingFit(player, position) == 0 || player.position2 == kDesignatedHitter ? 0 : 1;
}

namespace {

// What a player brings to a position, worked out once per game: every batted
// ball asks for arm, range and the error check, and neither the players' records
// nor their positions change until the finished game is folded in. An entry
// belongs to the game whose serial it carries.
struct FielderFigures {
  uint32_t game = 0;
  int8_t arm = 0;
  int8_t range = 0;
  int16_t safeAverage = 0;  // the draw below which a chance is handled cleanly
};
FielderFigures fielderFigures[2][kPlayersPerBlock][9];
uint32_t gameSerial = 1;

int SafeAverage(const PlayerRecord& fielder, int position) {
  const int fit = FieldingFit(fielder, position);
  int average = fit == 2 ? OutOfPositionFieldingAverage(fielder, position)
                         : static_cast<int>(ComputeFieldingAverage(fielder, fit));
  const int countColumn = fit == 0 ? 0 : 1;
  if (fielder.putouts[countColumn].get() + fielder.assists[countColumn].get() < 50) {
    average = std::clamp(average, 880, 950);
  }
  if (position >= kLeftField && position <= kRightField) average = std::min(average + (1000 - average) / 2, 1000);
  return std::max(average, 880);
}

[[gnu::noinline]] void WorkOutFielderFigures(FielderFigures& figures, int side, uint8_t slot, int position) {
  const PlayerRecord& fielder = PlayingCopyOf(side, slot);
  const uint8_t armRange = HistoricalOf(side, slot).armRange;
  const int penalty = OutOfPositionPenalty(fielder, position);
  figures.arm = static_cast<int8_t>(LowNibble(armRange) - penalty);
  figures.range = static_cast<int8_t>(HighNibble(armRange) - penalty);
  figures.safeAverage = static_cast<int16_t>(SafeAverage(fielder, position));
  figures.game = gameSerial;
}

// The figures of the fielding side's player at the slot, who plays the position;
// a code past the fielding positions is worked out afresh.
FielderFigures FiguresAt(int side, uint8_t slot, int position) {
  if (position < 0 || position > kRightField) {
    FielderFigures figures;
    WorkOutFielderFigures(figures, side, slot, position);
    return figures;
  }
  FielderFigures& figures = fielderFigures[side][slot][position];
  if (figures.game != gameSerial) WorkOutFielderFigures(figures, side, slot, position);
  return figures;
}

}  // namespace

void ForgetFielderFigures() { ++gameSerial; }

int FielderArm(int position) {
  const uint8_t slot = FielderSlot(position);
  if (slot == kNoPlayer) return 7;
  return FiguresAt(FieldingSideNow(), slot, position).arm;
}

int FielderRange(int position) {
  const uint8_t slot = FielderSlot(position);
  if (slot == kNoPlayer) return 7;
  return FiguresAt(FieldingSideNow(), slot, position).range;
}

int CheckFieldingError() {
  const int position = CurrentPlay.fielder;
  if (position == kNoPlayer) return 0;
  const uint8_t slot = FielderSlot(position);
  if (slot == kNoPlayer) return 0;
  const int side = FieldingSideNow();
  if (RandomBelow(1000) < FiguresAt(side, slot, position).safeAverage) return 0;

  const PlayerRecord& fielder = PlayingCopyOf(side, slot);
  GameRecord& game = *CurrentGame;
  CurrentPlay.error = 1;
  ++game.sides[side].fieldingErrors[slot][FieldingColumn(fielder, position)];
  ++game.state.errors[side];
  ++game.state.halfErrors;
  return 1;
}

}  // namespace vexo
