// Team strength and player worth: the club's attribute and positional bars (20..100),
// a player's worth against the norms of a player pool (about 0..100), and the
// computer general manager's judgement of a trade.
#pragma once

#include <cstdint>
#include <span>

#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

// Work record of one batter (or, for a positional bar, all players of a position).
struct BatterWorthRecord {
  int32_t atBats, homeRuns, doubles, triples, singles, hits, walks, strikeouts;
  int32_t stolenBases, caughtStealing, plateAppearances, putouts, assists, errors;
  int32_t arm, range, position, runsBattedIn;
  float onBaseRatio;
};

struct PitcherWorthRecord {
  int32_t earnedRuns, hitsAllowed, walksAllowed, strikeouts, completeGames, saves;
  float innings;  // thirds as fractions
  int32_t gamesStarted, goodStarts, wins;
};

enum class PitcherWorthGroup { kStarter, kReliever, kCloser };
// Starter: more than 5 starts and fewer than 10 saves; else closer with 10 or more
// saves; else reliever.
PitcherWorthGroup PitcherWorthGroupOf(const PitcherWorthRecord& record);

struct WorthNorm {
  float mean;
  float deviation;
};
// Means and deviations of the worth statistics over a player pool. Only the fantasy
// draft's pool analysis writes them; until it has run they are all 0.
struct WorthNormTable {
  struct {
    WorthNorm homeRuns, stolenBases, onBaseRatio, runsBattedIn;
  } batters;
  struct {
    WorthNorm wins, completeGames, strikeoutsPerInning, earnedRunsPerNine, baserunnersPerNine;
  } starters;
  struct {
    WorthNorm wins, saves, strikeoutsPerInning, earnedRunsPerNine, baserunnersPerNine;
  } relievers;
  struct {
    WorthNorm saves, strikeoutsPerInning, earnedRunsPerNine, baserunnersPerNine;
  } closers;
};
extern WorthNormTable WorthNorms;

// Share of the standard normal distribution below z, read from a table in steps of
// 0.1: 0..1. Positive infinity gives 1; negative infinity and not-a-number give 0.
double WorthCurve(double z);

// Attribute bars of a club over its block-0 players; "EMPTY" and unused slots are
// left out. 20 when there is nothing to divide by.
int RateTeamPower(const TeamRecord& team);
int RateTeamSpeed(const TeamRecord& team);
int RateTeamBattingAverage(const TeamRecord& team);
int RateTeamEndurance(const TeamRecord& team);
int RateTeamEarnedRunAverage(const TeamRecord& team);
int RateTeamControl(const TeamRecord& team);
int RateTeamVelocity(const TeamRecord& team);
int RateTeamContact(const TeamRecord& team);

// Whether the slot bats at some index of any line-up at which the position stands in
// any position list (line-ups and position lists are matched by index only).
bool PlaysPositionInLineup(const TeamRecord& team, uint8_t slot, uint8_t position);

// Positional bar of position code 1..9: the worth of the players who list the
// position and play it in a line-up, taken together; 20..100.
int RateTeamAtPosition(const TeamRecord& team, uint8_t position);
inline int RateTeamAtCatcher(const TeamRecord& t) { return RateTeamAtPosition(t, kCatcher); }
inline int RateTeamAtFirstBase(const TeamRecord& t) { return RateTeamAtPosition(t, kFirstBase); }
inline int RateTeamAtSecondBase(const TeamRecord& t) { return RateTeamAtPosition(t, kSecondBase); }
inline int RateTeamAtThirdBase(const TeamRecord& t) { return RateTeamAtPosition(t, kThirdBase); }
inline int RateTeamAtShortstop(const TeamRecord& t) { return RateTeamAtPosition(t, kShortstop); }
inline int RateTeamAtLeftField(const TeamRecord& t) { return RateTeamAtPosition(t, kLeftField); }
inline int RateTeamAtCenterField(const TeamRecord& t) { return RateTeamAtPosition(t, kCenterField); }
inline int RateTeamAtRightField(const TeamRecord& t) { return RateTeamAtPosition(t, kRightField); }
inline int RateTeamAtDesignatedHitter(const TeamRecord& t) { return RateTeamAtPosition(t, kDesignatedHitter); }

// Pitching bars of the pitcher strengths screen: the worth of the pitchers of the
// rotation, of the long and setup relief lists, and of the closer, each group taken
// together; 20..100. A pitcher in two groups counts in both.
int RatePitchingBarFirst(const TeamRecord& team);
int RatePitchingBarSecond(const TeamRecord& team);
int RatePitchingBarThird(const TeamRecord& team);
// Add a player into a work record (which may already hold others).
void CollectBatterWorthStats(const PlayerRecord& player, BatterWorthRecord& record);
void CollectPitcherWorthStats(const PlayerRecord& player, PitcherWorthRecord& record);

// Worth against WorthNorms; a player exactly at every mean scores 50. A pitcher
// without innings scores 10.
int ScoreBatterWorth(const BatterWorthRecord& record);
int ScorePitcherWorth(const PitcherWorthRecord& record);

// Worth of the player in a roster slot of the club's block 0; 0 for no slot.
int RatePlayerWorth(uint8_t slot, const TeamRecord& club);

// The computer general manager's view of a trade of up to five players a side (255
// = none): 0 about even (within 5), 1 side B worth more, -1 side A worth more. A side
// without players is worth 0.
constexpr int kTradeSideSlots = 5;
int CompareTradeSides(std::span<const uint8_t, kTradeSideSlots> sideA,
                      std::span<const uint8_t, kTradeSideSlots> sideB, const TeamRecord& clubA,
                      const TeamRecord& clubB);

}  // namespace vexo
