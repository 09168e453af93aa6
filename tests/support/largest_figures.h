// A player whose every statistic is as wide in figures as its kind allows: a season's
// counts of three digits (at-bats, hits, runs, innings), its wins, losses, saves and the
// like of two, innings with their third, the averages they give of their usual width.
// Tests draw and print screens with it to see that no figure is cut.
#pragma once

#include "main/data/player.h"

namespace vexo::testing {

inline void FillPlayerFigures(PlayerRecord& p) {
  auto split = [](SplitPair& pair, uint16_t each) { pair.words[0].set(each), pair.words[1].set(each); };
  split(p.atBats, 444), split(p.hits, 150), split(p.doubles, 44), split(p.triples, 14), split(p.homeRuns, 44);
  split(p.walks, 94), split(p.strikeouts, 94);
  for (le16* count : {&p.runs, &p.runsBattedIn, &p.stolenBases, &p.intentionalWalks, &p.groundBalls,
                      &p.groundBallsPulled, &p.groundBallsOpposite, &p.flyBallsPulled, &p.flyBallsOpposite,
                      &p.stealAttemptsAgainst, &p.earnedRuns, &p.runsAllowed, &p.groundBallsInduced,
                      &p.groundBallsInducedPulled, &p.groundBallsInducedOpposite, &p.flyBallsInducedPulled,
                      &p.flyBallsInducedOpposite})
    count->set(188);
  for (le16* count : {&p.sacrificeFlies, &p.sacrificeHits, &p.caughtStealing, &p.pinchAtBats, &p.pinchHits,
                      &p.pinchHomeRuns, &p.hitByPitch, &p.groundedIntoDoublePlays, &p.passedBalls,
                      &p.runnersCaughtStealing, &p.gamesPitched, &p.wins, &p.losses, &p.completeGames,
                      &p.gamesStarted, &p.goodStarts, &p.shutouts, &p.saves, &p.balks, &p.wildPitches,
                      &p.hitBatsmen, &p.inducedDoublePlays, &p.intentionalWalksIssued})
    count->set(28);
  p.games.set(162);
  for (int k = 0; k < 2; ++k) p.putouts[k].set(888), p.assists[k].set(488), p.fieldingErrors[k].set(38), p.doublePlays[k].set(188);
  split(p.battersFaced, 555), split(p.hitsAllowed, 144), split(p.doublesAllowed, 44), split(p.triplesAllowed, 8);
  split(p.walksAllowed, 94), split(p.strikeoutsPitched, 188), split(p.homeRunsAllowed, 24);
  p.inningsPitched.set(2882);  // 288 2/3
  for (int s = 0; s < kSituationCount; ++s) {
    p.situationAtBats[s].set(444), p.situationBattersFaced[s].set(555);
    for (uint8_t* count : {&p.situationHits[s], &p.situationHitsAllowed[s], &p.situationWalks[s],
                           &p.situationWalksAllowed[s], &p.situationStrikeouts[s], &p.situationStrikeoutsPitched[s]})
      *count = 150;
    for (uint8_t* count : {&p.situationDoubles[s], &p.situationTriples[s], &p.situationHomeRuns[s],
                           &p.situationDoublesAllowed[s], &p.situationTriplesAllowed[s], &p.situationHomeRunsAllowed[s]})
      *count = 44;
  }
}

}  // namespace vexo::testing
