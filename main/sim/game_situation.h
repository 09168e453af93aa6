// The two sides of the game in progress and the situation tests that several
// parts of the simulation share.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

#include "main/base/byte_words.h"
#include "main/data/league.h"
#include "main/data/player.h"
#include "main/data/team.h"
#include "main/data/team_cache.h"
#include "main/sim/game_record.h"

namespace vexo {

// The leagues of the home and the visiting team (SetGameLeaguePointers).
extern LeagueRecord* GameHomeLeague;
extern LeagueRecord* GameVisitingLeague;

// The side accessors are inline: every step of a plate appearance asks them
// many times, and a call across files cost more than the look-up itself.

// The team of a side: 1 the home team, 0 the visitors.
inline TeamRecord& SideTeam(int side) { return side == 1 ? *GameHomeTeam : *GameVisitingTeam; }
// A player of a side in the playing copy (block 4) and in the historical block.
// The slots were checked where the game was built (CheckGameCanBeBuilt,
// GameRecordSlotsFit); the assertions only catch a fault of the simulation itself.
inline PlayerRecord& PlayingCopyOf(int side, int slot) {
  assert(slot >= 0 && slot < kPlayersPerBlock);
  return SideTeam(side).playingBlock().players[slot];
}
inline PlayerRecord& HistoricalOf(int side, int slot) {
  assert(slot >= 0 && slot < kPlayersPerBlock);
  return SideTeam(side).historicalBlock().players[slot];
}

// LacksBattedBallProfile under the universe's mode and this game's kind.
bool LacksProfile(const PlayerRecord& player);

// The first place of the side's batting order that plays the position, -1 for none.
// The fielders are looked for on every batted ball: the first eight places are compared
// at once as the bytes of one word, where a match is a zero byte of the word XOR the
// position, and the zero-byte test flags the first zero byte truly (it can flag falsely
// only bytes after one).
inline int PlaceOfPosition(int side, int position) {
  const uint8_t* positions = CurrentGame->orderPosition[side];
  if (position < 0 || position > 255) return -1;
  const uint64_t x = ByteWord(positions) ^ (kEveryByte * static_cast<uint64_t>(position));
  const uint64_t zeroBytes = (x - kEveryByte) & ~x & (kEveryByte << 7);
  if (zeroBytes != 0) return std::countr_zero(zeroBytes) / 8;
  return positions[8] == position ? 8 : -1;
}

inline int BattingSideNow() { return CurrentGame->state.battingSide; }
inline int FieldingSideNow() { return 1 - CurrentGame->state.battingSide; }

// Bases value 3, 5, 6 or 7.
inline bool HasTwoRunnersOn() {
  const int bases = CurrentGame->state.bases;
  return bases == 3 || bases == 5 || bases == 6 || bases == 7;
}
// Seventh inning or later with the batting side tied or 1..3 behind, or 4 behind
// with two runners on.
inline bool IsLateAndClose() {
  const GameState& state = CurrentGame->state;
  if (state.inning < 7) return false;
  const int margin = state.runs[BattingSideNow()] - state.runs[FieldingSideNow()];
  return (margin >= -3 && margin <= 0) || (margin == -4 && HasTwoRunnersOn());
}
// A runner on second or third.
inline bool HasRunnersInScoringPosition() { return (CurrentGame->state.bases & 6) != 0; }

}  // namespace vexo
