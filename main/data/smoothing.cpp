#include "main/data/smoothing.h"

#include <cstdint>

#include "main/data/generated_counts.h"
#include "main/data/random.h"
#include "main/data/ratings.h"
#include "main/data/stats.h"

namespace vexo {
namespace {

// The hit counters that a cut works on: batting or pitching.
struct HitCounters {
  SplitPair& hits;
  SplitPair& doubles;
  SplitPair& triples;
  SplitPair& homeRuns;
};

HitCounters BattingCounters(PlayerRecord& p) { return {p.hits, p.doubles, p.triples, p.homeRuns}; }
HitCounters PitchingCounters(PlayerRecord& p) {
  return {p.hitsAllowed, p.doublesAllowed, p.triplesAllowed, p.homeRunsAllowed};
}

// Least doubles, home runs and triples that a cut leaves before it takes a single.
struct CutMinimums {
  int32_t doubles, homeRuns, triples;
};
constexpr CutMinimums kBattingCut = {3, 3, 1};
constexpr CutMinimums kPitchingSplitCut = {3, 3, 0};
constexpr CutMinimums kPitchingCombinedCut = {0, 0, 0};  // r < count already needs one

void Decrement(SplitPair& pair, int s) { StoreCount(pair, s, Word(pair, s) - 1); }
void Increment(SplitPair& pair, int s) { StoreCount(pair, s, Word(pair, s) + 1); }

// Removes one hit from split s, preferring an extra-base hit by chance; n is the
// working hit count of the calling step.
void RemoveOneHit(HitCounters c, int s, int32_t& n, CutMinimums m) {
  if (RandomBelow(n) < Word(c.doubles, s) && Word(c.doubles, s) > m.doubles) {
    Decrement(c.doubles, s);
  } else if (RandomBelow(n) < Word(c.homeRuns, s) && Word(c.homeRuns, s) > m.homeRuns) {
    Decrement(c.homeRuns, s);
  } else if (RandomBelow(n) < Word(c.triples, s) && Word(c.triples, s) > m.triples) {
    Decrement(c.triples, s);
  }
  Decrement(c.hits, s);
  --n;
  int32_t hits = Word(c.hits, s);
  if (hits < Word(c.doubles, s)) StoreCount(c.doubles, s, hits / 2);
  if (Word(c.homeRuns, s) > hits) StoreCount(c.homeRuns, s, hits / 3);
  if (hits < Word(c.triples, s)) StoreCount(c.triples, s, hits / 5);
}

int32_t Average(const PlayerRecord& p, int s) { return static_cast<int32_t>(ComputeBattingAverage(p, s)); }
int32_t OpponentAverage(const PlayerRecord& p, int s) {
  return static_cast<int32_t>(ComputeOpponentBattingAverage(p, s));
}

void CutWalks(PlayerRecord& p, int s) {
  int32_t walks = Word(p.walks, s);
  int32_t appearances = static_cast<int32_t>(CountPlateAppearances(p, s));
  while (walks > 0 && appearances / walks < 8) {
    Decrement(p.walks, s);
    --walks;
  }
}

// Adds hits while the split's average is below .220. A split without at-bats could
// never get there, and hits never pass the at-bats.
void RaiseLowAverage(PlayerRecord& p, int s) {
  while (Average(p, s) < 220 && Word(p.hits, s) < Word(p.atBats, s)) {
    int32_t r = RandomBelow(15);
    if (r < 5)
      Increment(p.doubles, s);
    else if (r < 8)
      Increment(p.homeRuns, s);
    else if (r == 8)
      Increment(p.triples, s);
    Increment(p.hits, s);
  }
}

void CutHighAverage(PlayerRecord& p, int s) {
  int32_t n = Word(p.hits, s);
  if (n <= 0 || Average(p, s) <= 370) return;
  do RemoveOneHit(BattingCounters(p), s, n, kBattingCut);
  while (n > 4 && Average(p, s) > 370);
}

// Cuts the combined average below a drawn ceiling. Only a split with two or more hits
// can lose one; when neither has, the loop ends.
void CutCombinedAverage(PlayerRecord& p) {
  int32_t ceiling = RandomSkewed(340, 350, 360, 7, 8);
  int32_t n = static_cast<int32_t>(CountHits(p, kBothSplits));
  auto canLose = [&] { return Word(p.hits, 0) > 1 || Word(p.hits, 1) > 1; };
  if (Average(p, kBothSplits) <= ceiling || !canLose()) return;
  do {
    for (int s = 0; s < 2; ++s)
      if (RandomBelow(n) + 1 < Word(p.hits, s)) RemoveOneHit(BattingCounters(p), s, n, kBattingCut);
  } while (n > 1 && Average(p, kBothSplits) > ceiling && canLose());
}

// Takes home runs (and the hits they were) away while there are fewer than 11
// at-bats per home run.
void CutHomeRuns(SplitPair& homeRuns, SplitPair& hits, int32_t atBats) {
  int32_t total = Word(homeRuns, 0) + Word(homeRuns, 1);
  while (total > 0 && atBats / total < 11) {
    for (int s = 0; s < 2; ++s) {
      if (RandomBelow(total) < Word(homeRuns, s)) {
        Decrement(homeRuns, s);
        Decrement(hits, s);
        --total;
      }
    }
  }
}

void CutWalksAllowed(PlayerRecord& p, int s) {
  int32_t walks = Word(p.walksAllowed, s);
  int32_t faced = Word(p.battersFaced, s);
  if (walks == 0) {
    int32_t added = RandomBelow(4);
    StoreCount(p.walksAllowed, s, added);
    StoreCount(p.battersFaced, s, faced + added);
    return;
  }
  while (walks > 0 && faced / walks < 8) {
    Decrement(p.walksAllowed, s);
    --walks;
  }
}

// Adds hits allowed while the split's opponents' average is below .220; bounded like
// the batting raise by the at-bats against.
void RaiseLowOpponentAverage(PlayerRecord& p, int s) {
  while (OpponentAverage(p, s) < 220 &&
         Word(p.hitsAllowed, s) < static_cast<int32_t>(CountAtBatsAgainst(p, s))) {
    int32_t r = RandomBelow(18);
    if (r < 5)
      Increment(p.doublesAllowed, s);
    else if (r < 8)
      Increment(p.homeRunsAllowed, s);
    else if (r == 8)
      Increment(p.triplesAllowed, s);
    Increment(p.hitsAllowed, s);
  }
}

void CutHighOpponentAverage(PlayerRecord& p, int s) {
  int32_t n = Word(p.hitsAllowed, s);
  if (OpponentAverage(p, s) <= 370 || n <= 10) return;
  do RemoveOneHit(PitchingCounters(p), s, n, kPitchingSplitCut);
  while (OpponentAverage(p, s) > 370);
}

void DrawGamesStarted(PlayerRecord& p) {
  int32_t started = 0;
  if (p.endurance >= 7)
    started = RandomSkewed(10, 20, 30, 11, 6);
  else if (p.endurance >= 5)
    started = RandomSkewed(5, 15, 25, 6, 11);
  StoreCount(p.gamesStarted, started);
}

void CutCombinedOpponentAverage(PlayerRecord& p) {
  int32_t n = static_cast<int32_t>(CountHitsAllowed(p, kBothSplits));
  while (OpponentAverage(p, kBothSplits) > 350) {
    for (int s = 0; s < 2; ++s)
      if (RandomBelow(n) < Word(p.hitsAllowed, s)) RemoveOneHit(PitchingCounters(p), s, n, kPitchingCombinedCut);
  }
}

void AdjustHomeRunsAllowed(PlayerRecord& p) {
  int32_t atBats = static_cast<int32_t>(CountAtBatsAgainst(p, kBothSplits));
  if (CountHomeRunsAllowed(p, kBothSplits) == 0) {
    for (int s = 0; s < 2; ++s) {
      StoreCount(p.hitsAllowed, s, Word(p.hitsAllowed, s) + s + 1);
      StoreCount(p.homeRunsAllowed, s, Word(p.homeRunsAllowed, s) + s + 1);
    }
    return;
  }
  CutHomeRuns(p.homeRunsAllowed, p.hitsAllowed, atBats);
}

}  // namespace

void SmoothGeneratedSeason(PlayerRecord& p) {
  for (int s = 0; s < 2; ++s) {
    CutWalks(p, s);
    if (p.position1 != kPitcher) RaiseLowAverage(p, s);
    CutHighAverage(p, s);
  }
  CutCombinedAverage(p);
  CutHomeRuns(p.homeRuns, p.hits, static_cast<int32_t>(CountAtBats(p, kBothSplits)));
  if (p.position1 == kPitcher) {
    for (int s = 0; s < 2; ++s) {
      CutWalksAllowed(p, s);
      RaiseLowOpponentAverage(p, s);
      CutHighOpponentAverage(p, s);
    }
    DrawGamesStarted(p);
    CutCombinedOpponentAverage(p);
    AdjustHomeRunsAllowed(p);
  }
  RepairPlayerRatings(p);
}

}  // namespace vexo
