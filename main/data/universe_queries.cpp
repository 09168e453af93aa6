/*
 * Reads the universe's shape from team counts: the header's division sizes for one answer, each
 * league's own counts for the other.
 */
#include "main/data/universe_queries.h"

#include <initializer_list>

namespace vexo {

int IsSingleDivisionUniverse(const UniverseRecord& universe) {
  // The first division's sizes are not looked at, so a universe without teams also yields 1.
  const bool lowerDivisionsEmpty = universe.divisionSizes1[1] == 0 && universe.divisionSizes1[2] == 0 &&
                                   universe.divisionSizes2[1] == 0 && universe.divisionSizes2[2] == 0;
  return lowerDivisionsEmpty ? 1 : 0;
}

int CountPopulatedLeagues(const UniverseRecord& universe) {
  int populated = 0;
  for (const LeagueRecord* league : {&universe.firstLeague, &universe.secondLeague}) {
    const int teams = league->divisionTeamCounts[0] + league->divisionTeamCounts[1] + league->divisionTeamCounts[2];
    if (teams != 0) ++populated;
  }
  return populated;
}

}  // namespace vexo
