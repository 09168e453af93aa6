/*
 * Turns a TeamCode into a name: codes without a slot give an empty string, and 37 reads
 * second-league entry 5.
 */
#include "main/data/team_names.h"

#include "main/base/le.h"
#include "main/data/team.h"
#include "main/data/universe_files.h"

namespace vexo {

std::string TeamNameOfCode(uint8_t code) {
  if (TeamSlotFromCodeByte(code) == kNoTeamSlot) return {};
  const LeagueRecord& league = (code & kSecondLeagueBit) != 0 ? *SecondLeague : *FirstLeague;
  return FieldString(league.teamNames[code & kTeamNumberMask]);
}

}  // namespace vexo
