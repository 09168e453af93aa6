// Statistics of a player record: counters by split, derived counts, rates in
// thousandths with fixed rounding and caps, and innings arithmetic.
//
// Ratings, rankings and simulation thresholds are built on these exact values, so
// the rounding rules are part of the contract. Nothing here changes a record.
// A split is 0 against left-handed opponents, 1 against right-handed, 2 both.
#pragma once

#include <cstdint>

#include "main/data/league.h"
#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

// (a x 1000 + b / 2) / b in unsigned 32-bit arithmetic; 0 when b is 0. The rounding
// rule of every rate in thousandths.
uint32_t RatioPerThousand(uint32_t a, uint32_t b);

// Batter counters
uint32_t CountAtBats(const PlayerRecord& p, int split);
uint32_t CountHits(const PlayerRecord& p, int split);
uint32_t CountDoubles(const PlayerRecord& p, int split);
uint32_t CountTriples(const PlayerRecord& p, int split);
uint32_t CountHomeRuns(const PlayerRecord& p, int split);
uint32_t CountWalks(const PlayerRecord& p, int split);
uint32_t CountStrikeouts(const PlayerRecord& p, int split);

// Pitcher counters
uint32_t CountPitcherBattersFaced(const PlayerRecord& p, int split);
uint32_t CountHitsAllowed(const PlayerRecord& p, int split);
uint32_t CountDoublesAllowed(const PlayerRecord& p, int split);
uint32_t CountTriplesAllowed(const PlayerRecord& p, int split);
uint32_t CountHomeRunsAllowed(const PlayerRecord& p, int split);
uint32_t CountWalksAllowed(const PlayerRecord& p, int split);
uint32_t CountPitcherStrikeouts(const PlayerRecord& p, int split);

// Derived counts and rates of a batter
uint32_t CountSingles(const PlayerRecord& p, int split);
uint32_t CountTotalBases(const PlayerRecord& p, int split);
uint32_t CountBallsInPlay(const PlayerRecord& p);
uint32_t CountPlateAppearances(const PlayerRecord& p, int split);
uint32_t ComputeBattingAverage(const PlayerRecord& p, int split);   // at most 1000
uint32_t ComputeSluggingAverage(const PlayerRecord& p, int split);  // at most 4000
uint32_t ComputeOnBaseAverage(const PlayerRecord& p, int split);    // at most 1000
uint32_t ComputeOnBasePlusSlugging(const PlayerRecord& p, int split);
// On-base plus slugging weighted by the late-and-close and scoring-position ratings.
uint32_t ComputeScaledOnBasePlusSlugging(const PlayerRecord& p, int split);
uint32_t ComputeIsolatedPower(const PlayerRecord& p, int split);
uint32_t ComputeRunsCreated(const PlayerRecord& p, int split);
int32_t ComputeRunsProduced(const PlayerRecord& p, int split);
uint32_t ComputeStrikeoutsPerAtBat(const PlayerRecord& p, int split);
uint32_t ComputeStolenBasePercentage(const PlayerRecord& p);      // per mille
uint32_t ComputePinchHittingAverage(const PlayerRecord& p);
uint32_t ComputeCaughtStealingPercentage(const PlayerRecord& p);  // per cent
// Here the split selects the fielding position: 0 position1, 1 position2, 2 both.
uint32_t ComputeFieldingAverage(const PlayerRecord& p, int split);

// The share of a hit-by-pitch total credited against left-handed pitchers.
uint32_t SplitHitByPitch(uint32_t total, const PlayerRecord& batter);

// Derived counts and rates of a pitcher
uint32_t CountAtBatsAgainst(const PlayerRecord& p, int split);
uint32_t CountSinglesAllowed(const PlayerRecord& p, int split);
uint32_t CountTotalBasesAllowed(const PlayerRecord& p, int split);
uint32_t CountBallsInPlayAgainst(const PlayerRecord& p);
uint32_t CountPlateAppearancesAgainst(const PlayerRecord& p, int split);
uint32_t ComputeOpponentBattingAverage(const PlayerRecord& p, int split);  // no cap
uint32_t ComputeOpponentSluggingAverage(const PlayerRecord& p, int split);
uint32_t ComputeOpponentOnBaseAverage(const PlayerRecord& p, int split);
uint32_t ComputeOpponentOnBasePlusSlugging(const PlayerRecord& p, int split);
uint32_t ComputeWalksPerBatterFaced(const PlayerRecord& p, int split);
uint32_t ComputePitcherStrikeoutRate(const PlayerRecord& p, int split);
uint32_t ComputeEarnedRunAverage(const PlayerRecord& p);    // x 100, at most 9999
uint32_t ComputeBaserunnersPerNine(const PlayerRecord& p);  // x 100
// Larger is better.
int32_t ComputeRelieverScore(const PlayerRecord& p, int split);
int32_t ComputeRelieverScoreWithEndurance(const PlayerRecord& p, int split);

// Batted-ball rates x 1000, at most 1000
uint32_t CountFlyBalls(const PlayerRecord& p);
uint32_t CountFlyBallsAllowed(const PlayerRecord& p);
uint32_t ComputeGroundBallRate(const PlayerRecord& p);
uint32_t ComputePulledGroundBallRate(const PlayerRecord& p);
uint32_t ComputeOppositeFieldGroundBallRate(const PlayerRecord& p);
uint32_t ComputePulledFlyBallRate(const PlayerRecord& p);
uint32_t ComputeOppositeFieldFlyBallRate(const PlayerRecord& p);
uint32_t ComputeGroundBallRateAllowed(const PlayerRecord& p);
uint32_t ComputePulledGroundBallRateAllowed(const PlayerRecord& p);
uint32_t ComputeOppositeFieldGroundBallRateAllowed(const PlayerRecord& p);
uint32_t ComputePulledFlyBallRateAllowed(const PlayerRecord& p);
uint32_t ComputeOppositeFieldFlyBallRateAllowed(const PlayerRecord& p);

// True when the simulation may not use the player's batted-ball and situational data:
// he has none, or the universe's situationalMode is 0 outside an exhibition game.
constexpr uint8_t kExhibitionGameKind = 2;
bool LacksBattedBallProfile(const PlayerRecord& p, uint8_t situationalMode, uint8_t gameKind);

// Home plus road wins of team number t of a league.
uint32_t CountTeamWins(const LeagueRecord& league, int team);

// The block a statistics view shows: 0 historical, 1 season, 2 career; nullptr for any
// other view, and the caller keeps the block it shows.
PlayerBlock* SelectStatsBlock(TeamRecord& team, uint8_t view);
const PlayerBlock* SelectStatsBlock(const TeamRecord& team, uint8_t view);

// Innings are stored as whole innings x 10 + thirds.
// Sum of two innings counts, thirds carried into whole innings.
uint16_t AddInnings(uint16_t a, uint16_t b);
// One out more.
uint16_t AddThirdOfInning(uint16_t innings);
uint32_t InningsToThirds(uint16_t innings);
uint16_t ThirdsToInnings(uint32_t thirds);

}  // namespace vexo
