// The scout's lines about a prospect.
#include <gtest/gtest.h>

#include "gm/gm_fixture.h"
#include "main/data/valuation.h"
#include "main/gm/scouting_report.h"

namespace vexo::testing {
namespace {

class ScoutingReportTest : public GmTest {
 protected:
  // The first seed whose first draws pick the wanted skill line.
  template <typename Pick>
  static uint32_t SeedFor(Pick pick) {
    // The search has no end of its own, so the condition must be one that some seed can meet.
    for (uint32_t seed = 1;; ++seed) {
      SeedRandom(seed);
      if (pick()) {
        // Trying the condition used up draws. Seeding again lets ComposeScoutingLine see the same
        // numbers from the start.
        SeedRandom(seed);
        return seed;
      }
    }
  }
  std::unique_ptr<TeamRecord> team_ = EmptyTeam();
};

TEST_F(ScoutingReportTest, SkillLinesFollowTheBandsOfTheAttribute) {
  const struct {
    uint8_t speed;
    const char* line;
  } cases[] = {{2, "Glaciers move faster than this guy."},
               {3, "If you're looking for speed, keep looking."},
               {10, "His speed is almost blinding."},
               {11, "He'll get hit by his own line drive rounding second."},
               {15, "He'll get hit by his own line drive rounding second."}};
  for (const auto& c : cases) {
    PlayerRecord p = NamedPlayer("KID", 6);
    // Speed is the low half of the byte. The cases 2 and 3, and 10 and 11, sit on either side of a
    // change of wording.
    p.speedPower = c.speed;
    SeedFor([] { return RandomBelow(10) < 5; });
    EXPECT_EQ(ComposeScoutingLine(team_->header, p, 0), c.line) << int(c.speed);
  }
  const struct {
    uint8_t control;
    const char* line;
  } pitchers[] = {{3, "Control?  What control?  He doens't have any."},
                  {4, "He may find the time zone but not the strike zone."},
                  {12, "He can hit a dime blindfolded in a hurricane."}};
  for (const auto& c : pitchers) {
    PlayerRecord p = NamedPlayer("ARM", 0);
    // Control is likewise the low half of its byte; 3 and 4 fall in different bands.
    p.controlVelocity = c.control;
    SeedFor([] { return RandomBelow(10) < 5; });
    EXPECT_EQ(ComposeScoutingLine(team_->header, p, 0), c.line) << int(c.control);
  }
}

TEST_F(ScoutingReportTest, BestPitchNamesThePitchAndItsQuality) {
  const struct {
    uint8_t type, quality;
    const char* line;
  } cases[] = {{4, 12, "His Slider, simply put, is amazing."},
               {7, 5, "His Split Finger won't fool anyone"},
               {3, 8, "His  will get this hurler a few Ks."}};
  for (const auto& c : cases) {
    PlayerRecord p = NamedPlayer("ARM", 0);
    // Fills only the last of the four pitches, in the high half of the second byte, with its
    // quality in the matching half: type 4 and quality 12 become 0x40 and 0xC0.
    p.pitchTypes[1] = static_cast<uint8_t>(c.type << 4);
    p.pitchQualities[1] = static_cast<uint8_t>(c.quality << 4);
    SeedFor([] { return RandomBelow(10) >= 5; });
    EXPECT_EQ(ComposeScoutingLine(team_->header, p, 1), c.line) << int(c.type);
  }
}

TEST_F(ScoutingReportTest, WalkRatesAreJudgedAgainstTheBattersSide) {
  // Walks per 1000 in the one league: 30 for left-handed batters, 70 for right-handed;
  // a batter without plate appearances reads v = 100 minus his side's rate.
  universe_->firstLeague.divisionTeamCounts[0] = 5;
  // Rates are stored in tenths, so 300 is 30 walks. Both pitcher hands get the same figures, which
  // leaves the batter's side as the only difference.
  for (auto& pitcherHand : universe_->firstLeague.leagueAverages.rates) {
    pitcherHand[0][4].set(300);
    pitcherHand[1][4].set(700);
  }
  const char* const expected[] = {"He'll draw the occasional walk, but that's it.",  // v 70
                                  "This guy isn't allowed to walk on pitch outs.",   // v 30
                                  "Don't expect him to walk the first 90 feet.",     // both sides: v 50
                                  "Don't expect him to walk the first 90 feet."};    // code 3 reads as both
  for (uint8_t bats : {0, 1, 2, 3}) {
    PlayerRecord p = NamedPlayer("KID", 6);
    // The batting side sits just above the lowest bit. Code 2 averages the sides: (30 + 70) / 2 is
    // 50, so v is 50.
    p.handedness = static_cast<uint8_t>(bats << 1);
    SeedFor([] { return RandomBelow(4) == 0; });
    EXPECT_EQ(ComposeScoutingLine(team_->header, p, 1), expected[bats]) << int(bats);
  }
}

TEST_F(ScoutingReportTest, VerdictFollowsTheValueAndDrawsNothing) {
  PlayerRecord p = NamedPlayer("KID", 6);
  // The state is compared before and after, so the verdict can be asked for again without
  // disturbing later draws.
  const uint32_t state = RandomState();
  const std::string verdict = ComposeScoutingLine(team_->header, p, 2);
  EXPECT_EQ(RandomState(), state);
  EXPECT_EQ(ComposeScoutingLine(team_->header, p, 2), verdict);
  // Confirms that this prospect's value is below 90, where the expected verdict belongs.
  EXPECT_LT(ComputePlayerValueVersusAverages(*universe_, team_->header, p), 90);
  EXPECT_EQ(verdict, "This guy just isn't cut out for the Big Leagues.");
}

}  // namespace
}  // namespace vexo::testing
