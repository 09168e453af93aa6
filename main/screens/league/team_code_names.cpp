/*
 * Looks up a team's name in the league record that the code's league bit selects.
 */
#include "main/screens/league/team_code_names.h"

#include "main/base/le.h"
#include "main/data/team.h"
#include "main/data/universe_files.h"

namespace vexo {

std::string TeamNameOfCode(uint8_t code) {
  constexpr uint8_t kTeamNumberMask = 0x1F;
  const uint8_t team = code & kTeamNumberMask;
  // 255 masks to 31, so this range test is what turns it away.
  if (team >= kTeamsPerLeague) return {};
  const LeagueRecord& league = (code & kSecondLeagueBit) != 0 ? *SecondLeague : *FirstLeague;
  return FieldString(league.teamNames[team]);
}

}  // namespace vexo
