/*
 * Tallies plate-appearance outcomes by pitcher hand and batter side in the global LeagueTotals,
 * turns the tally into rates per 10000 plate appearances, and separately adds players' statistics
 * together. AddTeamToLeagueTotals sends each real player's splits through AddLine, and
 * StoreLeagueAverages later reads only the combined group. The table keeps its counts between
 * calls, so totals not cleared first would run into the next league's averages. SumTeamStats and
 * AddPlayerStats work on records alone and never touch the table.
 */
#include "main/data/league_averages.h"

#include <cstring>
#include <string_view>

#include "main/data/data_root.h"
#include "main/data/roster.h"
#include "main/data/stats.h"

namespace vexo {

LeagueTotalsTable LeagueTotals;

namespace {

// Per-mille multipliers of the six outcomes by [table][pitcher hand][batter side].
constexpr int16_t kBaseRateMultipliers[4][2][2][6] = {
    {{{940, 950, 1005, 960, 965, 860}, {935, 955, 1045, 1020, 1030, 860}},
     {{975, 975, 1025, 1065, 1000, 910}, {975, 1000, 1015, 1050, 1000, 915}}},
    {{{1099, 1015, 667, 1150, 1196, 815}, {1233, 1071, 714, 1333, 1215, 754}},
     {{1095, 1027, 667, 1206, 1093, 797}, {1113, 1051, 667, 1076, 1037, 861}}},
    {{{1045, 980, 750, 905, 1141, 728}, {985, 828, 1020, 891, 1007, 1000}},
     {{965, 954, 890, 957, 913, 1100}, {1005, 980, 1030, 924, 1240, 831}}},
    {{{1232, 1251, 1167, 1122, 1191, 850}, {1305, 1100, 1167, 1122, 1125, 938}},
     {{1141, 1127, 1100, 1100, 888, 1100}, {1276, 1202, 1167, 1038, 1198, 862}}},
};

// Counts wrap like the unsigned counters they are built from instead of overflowing.
void AddCount(int32_t& count, uint32_t value) {
  // Signed overflow is undefined in C++, so the sum is made in unsigned arithmetic and converted
  // back.
  count = static_cast<int32_t>(static_cast<uint32_t>(count) + value);
}

// The order must match the item index of LeagueTotals.counts, because AddLine copies by position;
// plate appearances sit at index 6, kTotalsPlateAppearances.
struct OutcomeLine {
  uint32_t outcomes[kTotalsItems];  // singles, doubles, triples, home runs, walks, strikeouts, PA
};

// Each line goes into its own group and into the combined one. Passing kBattersAndPitchers as the
// group would count the line twice.
void AddLine(LeagueTotalsGroup group, int pitcherHand, int batterSide, const OutcomeLine& line) {
  for (int k = 0; k < kTotalsItems; ++k) {
    AddCount(LeagueTotals.counts[kBattersAndPitchers][pitcherHand][batterSide][k], line.outcomes[k]);
    AddCount(LeagueTotals.counts[group][pitcherHand][batterSide][k], line.outcomes[k]);
  }
}

// Singles of one split; extra-base hits that exceed the hits are zeroed in the record
// and all hits count as singles.
uint32_t SinglesRepairing(const SplitPair& hits, SplitPair& doubles, SplitPair& triples,
                          SplitPair& homeRuns, int split) {
  const uint32_t h = hits.words[split].get();
  const uint32_t extra = uint32_t{doubles.words[split].get()} + triples.words[split].get() +
                         homeRuns.words[split].get();
  // With 10 hits and 3 + 1 + 2 extra-base hits this gives 4 singles. With 5 hits and 7 extra-base
  // hits the unsigned difference would wrap to a huge count, hence the repair below. Equality is
  // valid and means no singles.
  if (extra <= h) return h - extra;
  doubles.words[split].set(0);
  triples.words[split].set(0);
  homeRuns.words[split].set(0);
  return h;
}

// A pitcher's splits are indexed by batter side, while his own hand is fixed, so one pitcher fills
// two cells of the table.
void AddPitcherToTotals(PlayerRecord& p) {
  const int hand = ThrowsHand(p);
  for (int side = 0; side < 2; ++side) {
    // This must come before the extra-base hits are read below, since it may set them to zero.
    const uint32_t singles =
        SinglesRepairing(p.hitsAllowed, p.doublesAllowed, p.triplesAllowed, p.homeRunsAllowed, side);
    AddLine(kPitchersOnly, hand, side,
            {{singles, p.doublesAllowed.words[side].get(), p.triplesAllowed.words[side].get(),
              p.homeRunsAllowed.words[side].get(), p.walksAllowed.words[side].get(),
              p.strikeoutsPitched.words[side].get(), p.battersFaced.words[side].get()}});
  }
}

// A batter's splits are indexed by pitcher hand, the reverse of a pitcher's, so the loop variable
// lands in the other table dimension.
void AddBatterToTotals(PlayerRecord& p) {
  const uint8_t bats = BatsSide(p);
  for (int hand = 0; hand < 2; ++hand) {
    const uint32_t singles = SinglesRepairing(p.hits, p.doubles, p.triples, p.homeRuns, hand);
    // A switch hitter bats from the side opposite the pitcher's hand.
    const int side = bats == kBatsBoth ? 1 - hand : bats;
    // Walks are needed twice: as an outcome and in the plate appearances, which are at-bats plus
    // walks here. 500 at-bats and 60 walks make 560; hit batsmen and sacrifices are not included,
    // whereas pitchers supply batters faced directly.
    const uint32_t walks = p.walks.words[hand].get();
    AddLine(kBattersOnly, hand, side,
            {{singles, p.doubles.words[hand].get(), p.triples.words[hand].get(),
              p.homeRuns.words[hand].get(), walks, p.strikeouts.words[hand].get(),
              uint32_t{p.atBats.words[hand].get()} + walks}});
  }
}

// The cast drops the carry, so 65530 + 10 becomes 4.
void Add16(le16& destination, const le16& source) {
  destination.set(static_cast<uint16_t>(destination.get() + source.get()));
}

template <size_t N>
void Add16(le16 (&destination)[N], const le16 (&source)[N]) {
  for (size_t i = 0; i < N; ++i) Add16(destination[i], source[i]);
}

void Add16(SplitPair& destination, const SplitPair& source) { Add16(destination.words, source.words); }

// Same as Add16 for byte counters: 250 + 10 becomes 4.
template <size_t N>
void Add8(uint8_t (&destination)[N], const uint8_t (&source)[N]) {
  for (size_t i = 0; i < N; ++i) destination[i] = static_cast<uint8_t>(destination[i] + source[i]);
}

}  // namespace

void ClearLeagueTotals() { LeagueTotals = {}; }

void AddTeamToLeagueTotals(TeamRecord& team) {
  for (PlayerRecord& p : team.playingBlock().players) {
    if (!HoldsRealPlayer(p)) continue;
    // There is no else: a pitcher is entered for his pitching and then, like everyone, for his
    // batting.
    if (IsPitcher(p)) AddPitcherToTotals(p);
    AddBatterToTotals(p);
  }
}

int SelectBaseRateTable(const UniverseRecord& universe) {
  const std::string_view folder(universe.universeFolder, FieldLength(universe.universeFolder));
  return (HasGmPrefix(folder) ? 1 : 0) + (universe.situationalMode == 2 ? 2 : 0);
}

// Each rate is count / plate appearances * multiplier, held in ten-thousandths. For 150 singles in
// 1000 plate appearances and a multiplier of 940, factor is 9400 and the stored rate is 1410.
void StoreLeagueAverages(LeagueRecord& league, const UniverseRecord& universe) {
  const int table = SelectBaseRateTable(universe);
  for (int hand = 0; hand < 2; ++hand) {
    for (int side = 0; side < 2; ++side) {
      const int32_t(&counts)[kTotalsItems] = LeagueTotals.counts[kBattersAndPitchers][hand][side];
      le16(&averages)[kAverageItems] = league.leagueAverages.rates[hand][side];
      // The 64-bit type carries over into the products below, which can pass 32 bits.
      const int64_t pa = counts[kTotalsPlateAppearances];
      for (int k = 0; k < 6; ++k) {
        const int64_t m = kBaseRateMultipliers[table][hand][side][k];
        // Adding half the divisor rounds to nearest. With no plate appearances the division is
        // skipped, and zero counts then give zero rates.
        const int64_t factor = pa != 0 ? (m * 10000 + pa / 2) / pa : m * 10000;
        averages[k].set(static_cast<uint16_t>((counts[k] * factor + 500) / 1000));
      }
      // Copies the stored rate, so it has to follow the loop.
      averages[kAverageHomeRunsCopy].set(averages[kAverageHomeRuns].get());
      // The denominator that the rates of this split are expressed in.
      averages[kAverageBase].set(10000);
    }
  }
}

// The counters are visited through member pointers, grouped by type because one initializer list
// can hold only one. A counter newly added to PlayerRecord is not summed until it is entered in a
// list here.
void AddPlayerStats(const PlayerRecord& s, PlayerRecord& d) {
  for (auto pair : {&PlayerRecord::atBats, &PlayerRecord::hits, &PlayerRecord::doubles,
                    &PlayerRecord::triples, &PlayerRecord::homeRuns, &PlayerRecord::walks,
                    &PlayerRecord::strikeouts, &PlayerRecord::battersFaced, &PlayerRecord::hitsAllowed,
                    &PlayerRecord::doublesAllowed, &PlayerRecord::triplesAllowed,
                    &PlayerRecord::walksAllowed, &PlayerRecord::strikeoutsPitched,
                    &PlayerRecord::homeRunsAllowed})
    Add16(d.*pair, s.*pair);
  for (auto pair : {&PlayerRecord::putouts, &PlayerRecord::assists, &PlayerRecord::fieldingErrors,
                    &PlayerRecord::doublePlays})
    Add16(d.*pair, s.*pair);
  Add16(d.situationAtBats, s.situationAtBats);
  Add16(d.situationBattersFaced, s.situationBattersFaced);
  for (auto counts : {&PlayerRecord::situationHits, &PlayerRecord::situationDoubles,
                      &PlayerRecord::situationTriples, &PlayerRecord::situationHomeRuns,
                      &PlayerRecord::situationWalks, &PlayerRecord::situationStrikeouts,
                      &PlayerRecord::situationHitsAllowed, &PlayerRecord::situationDoublesAllowed,
                      &PlayerRecord::situationTriplesAllowed, &PlayerRecord::situationHomeRunsAllowed,
                      &PlayerRecord::situationWalksAllowed, &PlayerRecord::situationStrikeoutsPitched})
    Add8(d.*counts, s.*counts);
  for (auto counter :
       {&PlayerRecord::games, &PlayerRecord::runs, &PlayerRecord::runsBattedIn,
        &PlayerRecord::sacrificeFlies, &PlayerRecord::sacrificeHits, &PlayerRecord::intentionalWalks,
        &PlayerRecord::stolenBases, &PlayerRecord::caughtStealing, &PlayerRecord::groundBalls,
        &PlayerRecord::groundBallsPulled, &PlayerRecord::groundBallsOpposite,
        &PlayerRecord::flyBallsPulled, &PlayerRecord::flyBallsOpposite, &PlayerRecord::pinchAtBats,
        &PlayerRecord::pinchHits, &PlayerRecord::pinchHomeRuns, &PlayerRecord::hitByPitch,
        &PlayerRecord::groundedIntoDoublePlays, &PlayerRecord::passedBalls,
        &PlayerRecord::runnersCaughtStealing, &PlayerRecord::stealAttemptsAgainst,
        &PlayerRecord::gamesPitched, &PlayerRecord::wins, &PlayerRecord::losses,
        &PlayerRecord::completeGames, &PlayerRecord::gamesStarted, &PlayerRecord::shutouts,
        &PlayerRecord::saves, &PlayerRecord::earnedRuns, &PlayerRecord::runsAllowed,
        &PlayerRecord::balks, &PlayerRecord::wildPitches, &PlayerRecord::hitBatsmen,
        &PlayerRecord::inducedDoublePlays, &PlayerRecord::groundBallsInduced,
        &PlayerRecord::groundBallsInducedPulled, &PlayerRecord::groundBallsInducedOpposite,
        &PlayerRecord::flyBallsInducedPulled, &PlayerRecord::flyBallsInducedOpposite})
    Add16(d.*counter, s.*counter);
  // Innings include thirds, which a plain 16-bit sum would not carry.
  d.inningsPitched.set(AddInnings(d.inningsPitched.get(), s.inningsPitched.get()));
}

void SumTeamStats(const TeamRecord& team, uint8_t view, PlayerRecord& out) {
  // Clearing comes before the early return, so the caller gets zeros when there is no block for
  // the view.
  std::memset(&out, 0, sizeof out);
  const PlayerBlock* block = SelectStatsBlock(team, view);
  if (block == nullptr) return;
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    // The historical block decides whether a slot is used, and the chosen block supplies the
    // counters; the same slot index means the same player in both.
    const PlayerRecord& identity = team.historicalBlock().players[slot];
    if (!IsSlotInUse(identity)) continue;
    // Set on each pass, so the last used slot's code remains; with no used slot it stays zero.
    out.teamCode = identity.teamCode;
    AddPlayerStats(block->players[slot], out);
  }
}

}  // namespace vexo
