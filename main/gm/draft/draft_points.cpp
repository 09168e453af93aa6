/*
 * Prices and rates the players of the draft, and measures each team's payroll against the cap.
 * ComputeDraftPoolWorth fills WorthNorms from a pool and writes every player's points into his
 * salary field, which the cap functions then read through TakenPoints, so that prices, payroll and
 * cap are rounded alike. The draft worth of batters and pitchers is a separate scale, worked out
 * from the statistics without the norms or the salary. The counts at the end look at the picks of
 * CurrentDraftTeam, which must be set first.
 */
#include "main/gm/draft/draft_points.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "main/data/roster.h"
#include "main/data/stats.h"
#include "main/data/team_strength.h"

namespace vexo {

namespace {

// One statistic of a class: its norm, the player's figure and, for a per-inning
// statistic, whether the figure is divided by the innings.
template <typename Record>
struct ClassStatistic {
  // Points into the global WorthNorms, so setting a mean or deviation here changes the shared
  // table at once.
  WorthNorm* norm;
  double (*figure)(const Record&);
  bool perInning = false;
  double sum = 0;
  double squares = 0;
};

// The sums of one class over the pool.
template <typename Record>
struct PoolClass {
  std::vector<ClassStatistic<Record>> statistics;
  int count = 0;
  double innings = 0;

  // Per-inning figures are summed undivided, which makes the mean a rate of the whole class and
  // not an average of the players' rates. Pitchers with 40 earned runs in 90 innings and 10 in 10
  // give 450 / 100 = 4.5, where their own rates of 4 and 9 would average 6.5.
  void Add(const Record& record, double playerInnings) {
    ++count;
    innings += playerInnings;
    for (auto& s : statistics) s.sum += s.figure(record);
  }
  // Means as sum / count, or for a per-inning statistic summed figure / summed
  // innings; 0 where there is nothing to divide by.
  void SetMeans() {
    for (auto& s : statistics) {
      const double over = s.perInning ? innings : count;
      s.norm->mean = over == 0 ? 0.0f : static_cast<float>(s.sum / over);
    }
  }
  // A player without innings measures no rate and adds no deviation.
  void AddDeviation(const Record& record, double playerInnings, bool hasRates) {
    if (!hasRates) return;
    for (auto& s : statistics) {
      const double own = s.perInning ? s.figure(record) / playerInnings : s.figure(record);
      s.squares += (own - s.norm->mean) * (own - s.norm->mean);
    }
  }
  // Divides by count - 1, hence 0 for a class of fewer than two. Figures of 10 and 20 have mean 15
  // and squares 50, giving a deviation of about 7.07.
  void SetSpreads() {
    for (auto& s : statistics)
      s.norm->deviation = count < 2 ? 0.0f : static_cast<float>(std::sqrt(s.squares / (count - 1)));
  }
};

double HomeRuns(const BatterWorthRecord& r) { return r.homeRuns; }
double StolenBases(const BatterWorthRecord& r) { return r.stolenBases; }
double OnBaseRatio(const BatterWorthRecord& r) { return r.onBaseRatio; }
double RunsBattedIn(const BatterWorthRecord& r) { return r.runsBattedIn; }
double Wins(const PitcherWorthRecord& r) { return r.wins; }
double CompleteGames(const PitcherWorthRecord& r) { return r.completeGames; }
double Saves(const PitcherWorthRecord& r) { return r.saves; }
double Strikeouts(const PitcherWorthRecord& r) { return r.strikeouts; }
// The factor of nine turns the later division by innings into a rate per nine: 20 earned runs in
// 60 innings are 180 / 60 = 3.
double EarnedRunsTimesNine(const PitcherWorthRecord& r) { return 9.0 * r.earnedRuns; }
double BaserunnersTimesNine(const PitcherWorthRecord& r) { return 9.0 * (r.hitsAllowed + r.walksAllowed); }

struct PoolClasses {
  PoolClass<BatterWorthRecord> batters;
  PoolClass<PitcherWorthRecord> starters, relievers, closers;

  PoolClasses() {
    WorthNormTable& n = WorthNorms;
    batters.statistics = {{&n.batters.homeRuns, HomeRuns},
                          {&n.batters.stolenBases, StolenBases},
                          {&n.batters.onBaseRatio, OnBaseRatio},
                          {&n.batters.runsBattedIn, RunsBattedIn}};
    starters.statistics = {{&n.starters.wins, Wins},
                           {&n.starters.completeGames, CompleteGames},
                           {&n.starters.strikeoutsPerInning, Strikeouts, true},
                           {&n.starters.earnedRunsPerNine, EarnedRunsTimesNine, true},
                           {&n.starters.baserunnersPerNine, BaserunnersTimesNine, true}};
    relievers.statistics = {{&n.relievers.wins, Wins},
                            {&n.relievers.saves, Saves},
                            {&n.relievers.strikeoutsPerInning, Strikeouts, true},
                            {&n.relievers.earnedRunsPerNine, EarnedRunsTimesNine, true},
                            {&n.relievers.baserunnersPerNine, BaserunnersTimesNine, true}};
    closers.statistics = {{&n.closers.saves, Saves},
                          {&n.closers.strikeoutsPerInning, Strikeouts, true},
                          {&n.closers.earnedRunsPerNine, EarnedRunsTimesNine, true},
                          {&n.closers.baserunnersPerNine, BaserunnersTimesNine, true}};
  }

  // Both passes over the pool choose the class here from a freshly collected record, so a
  // pitcher's deviation is measured against the means he was counted in. Any group other than
  // starter and closer falls to the relievers.
  PoolClass<PitcherWorthRecord>& ClassOf(const PitcherWorthRecord& r) {
    switch (PitcherWorthGroupOf(r)) {
      case PitcherWorthGroup::kStarter: return starters;
      case PitcherWorthGroup::kCloser: return closers;
      default: return relievers;
    }
  }

  template <typename Step>
  void ForEachClass(Step step) {
    step(batters);
    step(starters);
    step(relievers);
    step(closers);
  }
};

BatterWorthRecord BatterRecordOf(const PlayerRecord& player) {
  BatterWorthRecord record{};
  CollectBatterWorthStats(player, record);
  return record;
}

PitcherWorthRecord PitcherRecordOf(const PlayerRecord& player) {
  PitcherWorthRecord record{};
  CollectPitcherWorthStats(player, record);
  return record;
}

// The remainder keeps the index inside the blocks whatever row number is set.
const DraftTeamBlock& CurrentTeamBlock() { return DraftWorkspace->blocks[CurrentDraftTeam % kDraftRows]; }

// Calls visit for every picked player of the team whose turn it is.
template <typename Visit>
void ForEachCurrentPick(Visit visit) {
  // Slots for which PickedPlayer gives no player are skipped, so visit can rely on a real record.
  for (const les32& pick : CurrentTeamBlock().picks)
    if (const PlayerRecord* player = PickedPlayer(pick.get())) visit(*player);
}

}  // namespace

// Takes three passes whose order matters: the means need the whole pool, the deviations need the
// means, and scoring comes once the norms are complete. The norms are cleared first, so nothing of
// an earlier pool remains in them.
void ComputeDraftPoolWorth(std::span<PlayerRecord> pool) {
  WorthNorms = {};
  PoolClasses classes;
  for (const PlayerRecord& player : pool) {
    if (IsPitcher(player)) {
      const PitcherWorthRecord record = PitcherRecordOf(player);
      classes.ClassOf(record).Add(record, record.innings);
    } else {
      classes.batters.Add(BatterRecordOf(player), 0);
    }
  }
  classes.ForEachClass([](auto& c) { c.SetMeans(); });
  for (const PlayerRecord& player : pool) {
    if (IsPitcher(player)) {
      const PitcherWorthRecord record = PitcherRecordOf(player);
      classes.ClassOf(record).AddDeviation(record, record.innings, record.innings != 0);
    } else {
      classes.batters.AddDeviation(BatterRecordOf(player), 0, true);
    }
  }
  classes.ForEachClass([](auto& c) { c.SetSpreads(); });
  for (PlayerRecord& player : pool) {
    const int worth =
        IsPitcher(player) ? ScorePitcherWorth(PitcherRecordOf(player)) : ScoreBatterWorth(BatterRecordOf(player));
    // Points come in steps of 50, so a worth of 24 becomes 1200. The 16-bit value holds a worth of
    // up to 1310.
    player.salary.set(static_cast<uint16_t>(worth * 50));
  }
}

// Covers the live pool only: players already picked lie behind it, keep their points and have no
// part in the norms.
void CalculateRotisseriePoints() {
  if (!DraftWorkspace) return;
  const int32_t players = LivePoolSize();
  ComputeDraftPoolWorth(std::span<PlayerRecord>(DraftWorkspace->pool, players));
}

int32_t ToHundreds(int32_t points) { return points / 100; }
int32_t FromHundreds(int32_t hundreds) { return hundreds * 100; }

// Hundreds mode drops the remainder, so 1290 counts as 1200.
int32_t TakenPoints(int32_t points) {
  return CurrentDraftState.hundredsMode == 1 ? FromHundreds(ToHundreds(points)) : points;
}

// Each player is rounded before the sum: in hundreds mode two players at 1290 cost 2400, not 2500.
int32_t DraftPayroll(const DraftTeamBlock& block) {
  int32_t payroll = 0;
  for (const les32& pick : block.picks)
    if (const PlayerRecord* player = PickedPlayer(pick.get())) payroll += TakenPoints(player->salary.get());
  return payroll;
}

// Goes negative when the payroll exceeds the cap; TeamIsOverCap relies on that sign.
int32_t CapLeft(const DraftTeamBlock& block) {
  return TakenPoints(CurrentDraftState.pointsCap.get()) - DraftPayroll(block);
}

CheapestPrices CheapestLivePrices() {
  CheapestPrices cheapest;
  const int32_t players = LivePoolSize();
  for (int32_t i = 0; i < players; ++i) {
    const PlayerRecord& player = DraftWorkspace->pool[i];
    // A kind missing from the live pool keeps the price that CheapestPrices starts with.
    int32_t& price = IsPitcher(player) ? cheapest.pitcher : cheapest.batter;
    price = std::min(price, TakenPoints(player.salary.get()));
  }
  return cheapest;
}

// Scans the live pool on every call; a caller asking about several teams should fetch the prices
// once and use the other overload.
bool TeamIsOverCap(const DraftTeamBlock& block) { return TeamIsOverCap(block, CheapestLivePrices()); }

bool TeamIsOverCap(const DraftTeamBlock& block, const CheapestPrices& cheapest) {
  const int32_t left = CapLeft(block);
  if (left < 0) return true;
  const bool pitcherFirst = (cheapest.pitcher < cheapest.batter && CountPitcherPicks(block) < kDraftPitcherRoom) ||
                            CountBatterPicks(block) < kDraftBatterRoom;
  return left < (pitcherFirst ? cheapest.pitcher : cheapest.batter);
}

// Without a cap even a candidate that names no player passes; with one he fails.
// CanAffordBoardPick also lets a pick through when no team ahead is within the cap, which this
// test does not consider.
bool CanAffordCandidate(int32_t candidate) {
  if (CurrentDraftState.noCap == 1) return true;
  const PlayerRecord* player = PickedPlayer(candidate);
  return player && CapLeft(CurrentTeamBlock()) >= TakenPoints(player->salary.get());
}

namespace {

// The fielding term of the batter's draft worth, by his position; L is the arm (low
// nibble), H the range (high nibble).
int FieldingWorth(const PlayerRecord& p) {
  const int arm = LowNibble(p.armRange), range = HighNibble(p.armRange);
  // Range 9 earns 50, 10 earns 100 and 11 earns 150; the deduction at 12 holds it at 150 too.
  auto middleInfield = [&] { return (range > 8 ? 50 * range - 400 : 0) - (range == 12 ? 50 : 0); };
  switch (p.position1) {
    case kCatcher: return arm > 7 ? 100 * arm - 700 : 0;
    case kSecondBase: return middleInfield();
    case kThirdBase:
      // The last term stops the total at 300 when both ratings are above 8: arm 12 and range 12
      // give 200 + 200 - 100.
      return (range > 8 ? 50 * range - 400 : 0) + (arm > 8 ? 50 * arm - 400 : 0) -
             (arm + range > 22 ? 50 * (arm + range) - 1100 : 0);
    case kShortstop: return (range > 8 ? 100 * range - 800 : 0) + (arm > 8 ? 100 * arm - 800 : 0);
    case kLeftField:
    case kRightField: return arm > 8 ? 100 * arm - 800 : 0;
    case kCenterField: return (arm > 8 ? 50 * arm - 400 : 0) + middleInfield();
    default: return 0;
  }
}

int ClampDraftWorth(int64_t worth) { return static_cast<int>(std::clamp<int64_t>(worth, 109, 9999)); }

}  // namespace

// Adds up weighted season figures, with extra for each unit beyond a threshold: 40 home runs bring
// 35 * 40 = 1400 plus 500 for the ten above 30. The 64-bit values leave the products ample room.
int BatterDraftWorth(const PlayerRecord& p) {
  const int64_t average = ComputeBattingAverage(p, kBothSplits);
  const int64_t runsBattedIn = p.runsBattedIn.get(), runs = p.runs.get();
  const int64_t homeRuns = p.homeRuns.get(kBothSplits);
  const int64_t stolen = p.stolenBases.get(), caught = p.caughtStealing.get();
  int64_t w = ComputeSluggingAverage(p, kBothSplits) + ComputeOnBaseAverage(p, kBothSplits) + 8 * runsBattedIn +
              35 * homeRuns;
  // Together with the runs batted in above, this counts the larger of the two figures eight times:
  // 90 batted in and 100 scored give 720 + 80 = 800.
  if (runs > runsBattedIn) w += 8 * (runs - runsBattedIn);
  if (homeRuns > 30) w += 50 * homeRuns - 1500;
  if (stolen > caught) w += 12 * (stolen - caught);
  if (stolen > 50) w += 20 * stolen - 1000;
  if (average > 300) w += 25 * average - 7500;
  w += FieldingWorth(p);
  const int64_t plateAppearances = int64_t{p.atBats.get(kBothSplits)} + p.walks.get(kBothSplits);
  // Scales the whole sum, fielding included, for a short season: 275 plate appearances keep half,
  // and none leave 0, which the clamp lifts to 109.
  if (plateAppearances < 525) w = plateAppearances * w / 550;
  return ClampDraftWorth(w);
}

// Closers are rated on saves and full at 50 innings, all other pitchers on wins and full at 180. A
// non-closer with 200 strikeouts, 15 wins, an era figure of 350 and 200 innings gets 1000 + 750 +
// 250 = 2000, then 2400 after the final raise by a fifth.
int PitcherDraftWorth(const PlayerRecord& p) {
  const int64_t strikeouts = p.strikeoutsPitched.get(kBothSplits), wins = p.wins.get(), saves = p.saves.get();
  const int64_t era = ComputeEarnedRunAverage(p), innings = p.inningsPitched.get() / 10;
  int64_t w;
  if (ClassifyPitcherRole(p) != kCloserRole) {
    w = 5 * strikeouts + 50 * wins;
    if (era < 400) w += 2000 - 5 * era;
    if (wins > 20) w += 100 * wins - 2000;
    if (strikeouts > 200) w += 5 * strikeouts - 1000;
    if (innings < 180) w = innings * w / 180;
  } else {
    w = 20 * saves + 5 * strikeouts;
    // Half the starter's weight per point of era: 350 adds 125 here and 250 in the branch above.
    if (era < 400) w += (400 - era) * 25 / 10;
    if (saves > 30) w += 10 * saves - 300;
    if (innings < 50) w = innings * w / 50;
  }
  return ClampDraftWorth(w * 120 / 100);
}

int CountPicksAtPosition(uint8_t position) {
  int count = 0;
  ForEachCurrentPick([&](const PlayerRecord& p) { count += p.position1 == position; });
  return count;
}

int CountPitchersOfRole(int role) {
  int count = 0;
  ForEachCurrentPick([&](const PlayerRecord& p) {
    // Role 0 counts the starters; any other value counts all remaining pitchers, closers among
    // them.
    if (IsPitcher(p)) count += (ClassifyPitcherRole(p) == kStarterRole) == (role == 0);
  });
  return count;
}

int PositionCoverageLevel(uint8_t position) {
  int64_t plateAppearances = 0;
  ForEachCurrentPick([&](const PlayerRecord& p) {
    if (p.position1 == position) plateAppearances += int64_t{p.atBats.get(kBothSplits)} + p.walks.get(kBothSplits);
  });
  // The plate appearances of all picks at the position are pooled, so two players with 280 and 230
  // reach 510 and level 2, though neither alone would reach level 1.
  return plateAppearances < 300 ? 0 : plateAppearances < 500 ? 1 : 2;
}

}  // namespace vexo
