/*
 * Tests two queries on a UniverseRecord held in memory, each starting from a zeroed record so that
 * the counts a test sets decide the answer.
 */
#include "main/data/universe_queries.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

TEST(UniverseQueriesTest, SingleDivisionLooksAtLowerDivisionsOfBothLeagues) {
  UniverseRecord universe{};
  universe.divisionSizes1[0] = 8;
  universe.divisionSizes2[0] = 6;
  EXPECT_EQ(IsSingleDivisionUniverse(universe), 1);
  // Each size is set alone and cleared again, so one lower division in either league must be
  // enough to give 0.
  for (uint8_t* size : {&universe.divisionSizes1[1], &universe.divisionSizes1[2], &universe.divisionSizes2[1],
                        &universe.divisionSizes2[2]}) {
    *size = 1;
    EXPECT_EQ(IsSingleDivisionUniverse(universe), 0);
    *size = 0;
  }
}

TEST(UniverseQueriesTest, PopulatedLeaguesCountTheirDivisionSizes) {
  UniverseRecord universe{};
  EXPECT_EQ(CountPopulatedLeagues(universe), 0);
  universe.secondLeague.divisionTeamCounts[2] = 1;
  EXPECT_EQ(CountPopulatedLeagues(universe), 1);
  universe.firstLeague.divisionTeamCounts[0] = 5;
  EXPECT_EQ(CountPopulatedLeagues(universe), 2);
}

}  // namespace
}  // namespace vexo
