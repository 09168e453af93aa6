// Prices and worth in the fantasy draft: the pool analysis that sets every pool
// player's rotisserie points and the worth norms every worth score reads, a team's
// payroll and the cap tests, the draft worths the computer pick compares with a price,
// and the counts of a team's picks.
#pragma once

#include <cstdint>
#include <span>

#include "main/data/player.h"
#include "main/gm/draft/draft_state.h"

namespace vexo {

// The pool analysis: the worth norms (WorthNorms) of the pool's classes (batters,
// starters, relievers, closers), then every player's points := 50 x his worth score
// against them. An empty class gets mean and spread 0, a class of one spread 0, a
// class without innings per-inning means of 0.
void ComputeDraftPoolWorth(std::span<PlayerRecord> pool);
// The analysis of the live pool.
void CalculateRotisseriePoints();

// Points as the draft compares them: in whole hundreds in hundreds mode, else exact.
int32_t TakenPoints(int32_t points);
int32_t ToHundreds(int32_t points);
int32_t FromHundreds(int32_t hundreds);

// The sum of the block's picks' points, each taken as the draft compares them.
int32_t DraftPayroll(const DraftTeamBlock& block);
// The cap as the draft compares it less the payroll (negative when over).
int32_t CapLeft(const DraftTeamBlock& block);

// The smallest prices of the live pool's batters and pitchers, as the draft compares
// them; 65,535 for a kind the pool lacks.
struct CheapestPrices {
  int32_t batter = 65535;
  int32_t pitcher = 65535;
};
CheapestPrices CheapestLivePrices();

// Over the cap, or with less of it left than the smallest price the team could still
// pay (whether or not the cap is switched on).
bool TeamIsOverCap(const DraftTeamBlock& block);
bool TeamIsOverCap(const DraftTeamBlock& block, const CheapestPrices& cheapest);
// Whether the team whose turn it is can pay the pool player's price.
bool CanAffordCandidate(int32_t candidate);

// The computer pick's worth of a player, 109..9999.
int BatterDraftWorth(const PlayerRecord& player);
int PitcherDraftWorth(const PlayerRecord& player);

// Counts over the picks of the team whose turn it is.
int CountPicksAtPosition(uint8_t position);
// Role 0: pitchers classed as starters; role 1: the other pitchers.
int CountPitchersOfRole(int role);
// 0, 1 or 2 as the picks at the position bring under 300, under 500, or more plate
// appearances (at-bats and walks).
int PositionCoverageLevel(uint8_t position);

}  // namespace vexo
