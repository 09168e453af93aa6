/*
 * Checks how the counters of a team's players are summed into league totals, how those totals
 * become scaled averages, and how one player's or a whole team's statistics are added up. The
 * totals are a global indexed by group, pitcher hand, batter side and item, with 0 for left and 1
 * for right. They keep what earlier cases added, so the cases that use them call
 * ClearLeagueTotals, then AddTeamToLeagueTotals, and only then read them or call
 * StoreLeagueAverages. In the paired counters the first word holds the figures against
 * left-handers and the second those against right-handers.
 */
#include "main/data/league_averages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "player_fixture.h"

namespace vexo {
namespace {

using testing::EmptyTeam;
using testing::NamedPlayer;
using testing::SetName;
using testing::SetPair;

// The batting side sits in bits 1 and 2: 0x08 has 0 there for left and 0x0A has 1 for right. Bit
// 3, set in both, is the right throwing hand.
constexpr uint8_t kBatsLeftThrowsRight = 0x08;
constexpr uint8_t kBatsRightThrowsRight = 0x0A;

// Writes to the playing block, from which the league totals are taken, and returns the stored
// record rather than the argument, so later changes through the reference reach the team.
PlayerRecord& PutPlaying(TeamRecord& team, int slot, const PlayerRecord& p) {
  return team.playingBlock().players[slot] = p;
}

// One right-handed pitcher who faced 10 left-handed batters (3 H: 1 D, 1 HR; 1 BB,
// 2 SO) and one left-handed batter with 8 AB against right-handers (4 H: 1 D, 1 T;
// 3 BB, 1 SO): against [right pitcher][left batter] 3 singles, 2 D, 1 T, 1 HR, 4 BB,
// 3 SO in 21 plate appearances.
std::unique_ptr<TeamRecord> TinyTeam() {
  auto team = EmptyTeam();
  PlayerRecord& pitcher = PutPlaying(*team, 0, NamedPlayer("Hurler", kPitcher));
  pitcher.handedness = kBatsRightThrowsRight;
  SetPair(pitcher.battersFaced, 10, 0);
  // Singles are not stored but derived: 3 hits less 1 double and 1 home run leave 1 for the
  // pitcher, and the batter's 4 hits less 1 double and 1 triple leave 2.
  SetPair(pitcher.hitsAllowed, 3, 0);
  SetPair(pitcher.doublesAllowed, 1, 0);
  SetPair(pitcher.homeRunsAllowed, 1, 0);
  SetPair(pitcher.walksAllowed, 1, 0);
  SetPair(pitcher.strikeoutsPitched, 2, 0);
  PlayerRecord& batter = PutPlaying(*team, 1, NamedPlayer("Slugger", kLeftField));
  batter.handedness = kBatsLeftThrowsRight;
  // A batter's plate appearances are at bats plus walks, 8 + 3 = 11. Together with the 10 batters
  // the pitcher faced this makes 21.
  SetPair(batter.atBats, 0, 8);
  SetPair(batter.hits, 0, 4);
  SetPair(batter.doubles, 0, 1);
  SetPair(batter.triples, 0, 1);
  SetPair(batter.walks, 0, 3);
  SetPair(batter.strikeouts, 0, 1);
  return team;
}

std::vector<int> Averages(const LeagueRecord& league, int pitcherHand, int batterSide) {
  std::vector<int> out;
  for (const le16& rate : league.leagueAverages.rates[pitcherHand][batterSide]) out.push_back(rate.get());
  return out;
}

struct TableCase {
  const char* folder;
  uint8_t situationalMode;
  int table;
  std::vector<int> rightPitcherLeftBatter;
};

class LeagueAveragesOfTinyLeague : public ::testing::TestWithParam<TableCase> {};

TEST_P(LeagueAveragesOfTinyLeague, ScaledByTheUniversesBaseRates) {
  const TableCase& c = GetParam();
  auto universe = std::make_unique<UniverseRecord>();
  SetName(universe->universeFolder, c.folder);
  universe->situationalMode = c.situationalMode;
  // The table depends on the mode and the folder name. Mode 2 gives table 3 for Gm_Tiny but table
  // 2 for XGM_, so the prefix counts only at the start of the name and its case does not matter.
  EXPECT_EQ(SelectBaseRateTable(*universe), c.table);
  auto team = TinyTeam();
  ClearLeagueTotals();
  AddTeamToLeagueTotals(*team);
  StoreLeagueAverages(universe->firstLeague, *universe);
  // All the counts of the tiny team fall under right pitcher and left batter. The other three
  // pairs have no plate appearances to divide by and must come out as seven zeros and a closing
  // 10000.
  EXPECT_EQ(Averages(universe->firstLeague, 1, 0), c.rightPitcherLeftBatter);
  // Hands and sides without plate appearances.
  for (auto [hand, side] : {std::pair{0, 0}, {0, 1}, {1, 1}})
    EXPECT_EQ(Averages(universe->firstLeague, hand, side), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 10000}));
  EXPECT_STREQ(universe->universeFolder, c.folder);  // the name is not upper-cased
}

INSTANTIATE_TEST_SUITE_P(
    BaseRateTables, LeagueAveragesOfTinyLeague,
    ::testing::Values(TableCase{"TINY", 0, 0, {1393, 929, 488, 507, 1905, 1300, 507, 10000}},
                      TableCase{"gm_tiny", 1, 1, {1564, 978, 318, 574, 2082, 1139, 574, 10000}},
                      TableCase{"Gm_Tiny", 2, 3, {1630, 1073, 524, 524, 1691, 1571, 524, 10000}},
                      TableCase{"XGM_", 2, 2, {1379, 909, 424, 456, 1739, 1571, 456, 10000}}));

TEST(LeagueTotals, GroupsAndEmptyPlaceholders) {
  auto team = TinyTeam();
  PlayerRecord& placeholder = PutPlaying(*team, 2, NamedPlayer("Empty", kCatcher));
  // Were the placeholder named Empty counted, its 50 at bats against left-handers would show in
  // the zero checked below, and the 21 plate appearances would become 71.
  SetPair(placeholder.atBats, 50, 50);
  ClearLeagueTotals();
  AddTeamToLeagueTotals(*team);
  const auto& both = LeagueTotals.counts[kBattersAndPitchers][1][0];
  // The items are singles, doubles, triples, home runs, walks, strikeouts and plate appearances.
  // The batters' and pitchers' rows below add up to this one, as in 11 + 10 = 21.
  EXPECT_EQ(std::vector<int>(both, both + kTotalsItems), (std::vector<int>{3, 2, 1, 1, 4, 3, 21}));
  const auto& batters = LeagueTotals.counts[kBattersOnly][1][0];
  EXPECT_EQ(std::vector<int>(batters, batters + kTotalsItems), (std::vector<int>{2, 1, 1, 0, 3, 1, 11}));
  const auto& pitchers = LeagueTotals.counts[kPitchersOnly][1][0];
  EXPECT_EQ(std::vector<int>(pitchers, pitchers + kTotalsItems), (std::vector<int>{1, 1, 0, 1, 1, 2, 10}));
  EXPECT_EQ(LeagueTotals.counts[kBattersAndPitchers][0][0][kTotalsPlateAppearances], 0);
  ClearLeagueTotals();
  EXPECT_EQ(LeagueTotals.counts[kBattersAndPitchers][1][0][kTotalsPlateAppearances], 0);
}

// The 4 at bats against left-handed pitchers must land on the right side of the plate and the 6
// against right-handers on the left.
TEST(LeagueTotals, SwitchHittersBatOppositeThePitcher) {
  for (uint8_t bats : {2, 3}) {  // 3 does not occur, but must not index past the totals
    auto team = EmptyTeam();
    PlayerRecord& p = PutPlaying(*team, 0, NamedPlayer("Switch", kShortstop));
    p.handedness = static_cast<uint8_t>(bats << 1);
    SetPair(p.atBats, 4, 6);
    ClearLeagueTotals();
    AddTeamToLeagueTotals(*team);
    EXPECT_EQ(LeagueTotals.counts[kBattersAndPitchers][0][1][kTotalsPlateAppearances], 4);
    EXPECT_EQ(LeagueTotals.counts[kBattersAndPitchers][1][0][kTotalsPlateAppearances], 6);
  }
}

TEST(LeagueTotals, ExtraBaseHitsBeyondHitsAreZeroedAndAllHitsAreSingles) {
  auto team = EmptyTeam();
  PlayerRecord& p = PutPlaying(*team, 0, NamedPlayer("Odd", kCatcher));
  SetPair(p.atBats, 5, 5);
  // Against left-handers 2 doubles and 1 home run exceed the 2 hits, so both are zeroed and the 2
  // hits count as singles. Against right-handers 3 - 1 - 1 leaves 1 single.
  SetPair(p.hits, 2, 3);
  SetPair(p.doubles, 2, 1);
  SetPair(p.homeRuns, 1, 1);
  ClearLeagueTotals();
  AddTeamToLeagueTotals(*team);
  EXPECT_EQ(LeagueTotals.counts[kBattersAndPitchers][0][0][0], 2);
  EXPECT_EQ(LeagueTotals.counts[kBattersAndPitchers][0][0][1], 0);
  // The correction is written back to the player's own record, not just left out of the totals.
  EXPECT_EQ(p.doubles.words[0].get(), 0);
  EXPECT_EQ(p.homeRuns.words[0].get(), 0);
  EXPECT_EQ(p.doubles.words[1].get(), 1);  // the other hand was consistent
  EXPECT_EQ(LeagueTotals.counts[kBattersAndPitchers][1][0][0], 1);
}

// Offsets of the counters AddPlayerStats sums (innings, checked apart, excluded).
bool IsSummedCounter(size_t offset) {
  auto in = [offset](size_t first, size_t end) { return offset >= first && offset < end; };
  // These offsets lie inside the wider ranges of the next line, so they have to be ruled out
  // first.
  if (in(78, 80) || in(269, 271) || in(295, 297) || in(249, 251)) return false;  // not summed; innings
  return in(38, 66) || in(68, 106) || in(110, 220) || in(221, 253) || in(259, 297) || in(301, 389);
}

TEST(AddPlayerStats, AddsEveryCounterAndNothingElse) {
  PlayerRecord source;
  std::memset(&source, 1, sizeof source);  // every word 257, every byte 1
  // Innings are added in thirds with a carry, which would not leave a plain byte of 1, so they are
  // kept at zero here.
  source.inningsPitched.set(0);
  PlayerRecord destination{};
  AddPlayerStats(source, destination);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&destination);
  for (size_t offset = 0; offset < sizeof destination; ++offset)
    EXPECT_EQ(bytes[offset], IsSummedCounter(offset) ? 1 : 0) << "offset " << offset;
}

TEST(AddPlayerStats, WrapsAtEachCountersWidthAndCarriesThirds) {
  PlayerRecord a{}, b{};
  a.inningsPitched.set(52);  // 5 2/3
  b.inningsPitched.set(71);  // 7 1/3
  SetPair(a.hits, 65535, 1);
  SetPair(b.hits, 2, 1);
  a.situationHits[4] = 255;
  b.situationHits[4] = 3;
  a.saves.set(7);
  b.saves.set(5);
  // The second argument is the one that accumulates. Hits wrap at 16 bits, 65535 + 2 giving 1, and
  // the one-byte counter gives 255 + 3 = 2, while the innings make 5 2/3 + 7 1/3 = 13, stored as
  // 130.
  AddPlayerStats(a, b);
  EXPECT_EQ(b.inningsPitched.get(), 130);
  EXPECT_EQ(b.hits.words[0].get(), 1);
  EXPECT_EQ(b.hits.words[1].get(), 2);
  EXPECT_EQ(b.situationHits[4], 2);
  EXPECT_EQ(b.saves.get(), 12);
}

TEST(SumTeamStats, TotalsOfTheChosenView) {
  auto team = EmptyTeam();
  EXPECT_EQ(team->header.teamCode, 0);
  PlayerRecord zero{};
  // Left uninitialised on purpose of the check: the sum has to overwrite the whole record even
  // when the team has no players.
  PlayerRecord out;
  SumTeamStats(*team, 1, out);
  EXPECT_EQ(std::memcmp(&out, &zero, sizeof out), 0);

  for (int slot : {3, 8}) {
    // The historical block decides whether a slot is in use, while the figures of view 1 come from
    // the season block. Slot 20 has figures but no player there, so its 99 hits are ignored.
    PlayerRecord& identity = team->historicalBlock().players[slot];
    identity = NamedPlayer("Player", kCatcher);
    identity.teamCode = 37;
    SetPair(team->seasonBlock().players[slot].hits, 10, static_cast<uint16_t>(slot));
    team->seasonBlock().players[slot].inningsPitched.set(12);
  }
  SetPair(team->seasonBlock().players[20].hits, 99, 99);  // unused slot: not counted
  SumTeamStats(*team, 1, out);
  EXPECT_EQ(out.hits.words[0].get(), 20);
  EXPECT_EQ(out.hits.words[1].get(), 11);
  EXPECT_EQ(out.inningsPitched.get(), 31);  // 1 2/3 + 1 2/3 = 3 1/3
  EXPECT_EQ(out.teamCode, 37);
  EXPECT_EQ(out.lastName[0], 0);
  // View 0 reads another block, in which these players have no hits. View 7 does not exist and
  // must leave a zeroed record.
  SumTeamStats(*team, 0, out);
  EXPECT_EQ(out.hits.words[0].get(), 0);
  SumTeamStats(*team, 7, out);
  EXPECT_EQ(std::memcmp(&out, &zero, sizeof out), 0);
}

}  // namespace
}  // namespace vexo
