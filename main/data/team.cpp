/*
 * Converts between team code bytes and slots in the team cache, and copies a team's code onto its
 * players.
 */
#include "main/data/team.h"

namespace vexo {

uint8_t TeamSlotFromCodeByte(uint8_t code) {
  const uint8_t number = code & kTeamNumberMask;
  if ((code & ~(kTeamNumberMask | kSecondLeagueBit)) != 0 || number >= kTeamsPerLeague) {
    return kNoTeamSlot;
  }
  return (code & kSecondLeagueBit) ? kTeamsPerLeague + number : number;
}

uint8_t TeamCodeOfSlot(int slot) {
  if (slot < 0 || slot >= kTeamCacheSlots) return kNoTeamCode;
  // The 2 keeps this the inverse of TeamSlotFromCodeByte only while kSecondLeagueBit equals
  // kTeamsPerLeague + 2.
  return static_cast<uint8_t>(slot < kTeamsPerLeague ? slot : slot + 2);
}

uint8_t TeamSlotFromCode(const TeamHeader& team) { return TeamSlotFromCodeByte(team.teamCode); }

void StampTeamCodeOnPlayers(TeamRecord& team) {
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    // The historical block alone decides whether a slot is in use for all blocks.
    if (!IsSlotInUse(team.historicalBlock().players[slot])) continue;
    for (PlayerBlock& block : team.blocks) block.players[slot].teamCode = team.header.teamCode;
  }
}

}  // namespace vexo
