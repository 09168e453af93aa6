/*
 * Checks the row order that SortPlayerList leaves in a draft pool list. Each test builds a Pool
 * from a few records, sets filters and a sort column on its list, then calls Sorted, which sorts
 * the rows in place and returns the names for comparison. Filters move rows ahead or behind but
 * drop none, so the expected lists hold all the players.
 */
#include "main/data/player_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/data/roster.h"
#include "player_fixture.h"

namespace vexo {
namespace {

using testing::NamedPlayer;
using testing::SetPair;

// A pool whose rows start in pool order.
struct Pool {
  // The list points into this vector's storage, so it must not grow or be replaced once the
  // constructor has run.
  std::vector<PlayerRecord> players;
  DraftPoolList list;

  explicit Pool(std::vector<PlayerRecord> records, PoolListKind kind = kHitterList)
      : players(std::move(records)) {
    list.listKind = kind;
    // Entry 0 is a null placeholder, so row number k stands for pool[k + 1]. Two players give the
    // pool {null, &players[0], &players[1]} and the rows {0, 1}.
    list.pool.push_back(nullptr);
    for (size_t k = 0; k < players.size(); ++k) {
      list.pool.push_back(&players[k]);
      list.rows.push_back(static_cast<int32_t>(k));
    }
  }
  // Surname (and given name when present) of each row, in row order.
  std::vector<std::string> Sorted() {
    // Set filters and column before this call. A second call would start from the order the first
    // one left.
    SortPlayerList(list);
    std::vector<std::string> names;
    for (int32_t k : list.rows) {
      const PlayerRecord& p = players[k];
      names.push_back(p.firstName[0] ? std::string(p.lastName) + " " + p.firstName : p.lastName);
    }
    return names;
  }
};

PlayerRecord Hitter(const char* name, uint8_t position, const char* first = "") {
  return NamedPlayer(name, position, first);
}

// Takes the record by value, so calls can be nested around Hitter. The whole count goes into the
// first word of the split and the second stays 0.
PlayerRecord WithHomeRuns(PlayerRecord p, uint16_t homeRuns) {
  SetPair(p.homeRuns, homeRuns, 0);
  return p;
}

PlayerRecord Bats(PlayerRecord p, uint8_t side) {
  // The batting side is stored from bit 1 up, so side 1 is written as 2. Bit 0 is left clear.
  p.handedness = static_cast<uint8_t>(side << 1);
  return p;
}

TEST(SortPlayerList, ZeroAndOneRowKeepTheirOrder) {
  Pool empty({});
  EXPECT_TRUE(empty.Sorted().empty());
  Pool one({Hitter("Solo", kCatcher)});
  EXPECT_EQ(one.Sorted(), (std::vector<std::string>{"Solo"}));
}

TEST(SortPlayerList, NameOrderWithCapitalsFirstAndPitchersLast) {
  // Capitals sort before small letters by character code, 'B' (66) before 'a' (97), so adams
  // follows both Bakers. Aaron would lead by name, but a pitcher goes behind the hitters of a
  // hitter list.
  Pool pool({Hitter("adams", kCatcher), Hitter("Baker", kShortstop, "Zed"), NamedPlayer("Aaron", kPitcher),
             Hitter("Abbot", kLeftField), Hitter("Baker", kFirstBase, "Al")});
  EXPECT_EQ(pool.Sorted(), (std::vector<std::string>{"Abbot", "Baker Al", "Baker Zed", "adams", "Aaron"}));
}

TEST(SortPlayerList, GroupFirstEachPartInNameOrder) {
  std::vector<PlayerRecord> players = {Hitter("Dunn", kShortstop), Hitter("Cruz", kCatcher),
                                       Hitter("Bell", kShortstop), Hitter("Ames", kRightField),
                                       Hitter("Eddy", kDesignatedHitter)};
  Pool shortstops(players);
  shortstops.list.groupFilter = kShortstop;
  shortstops.list.sortColumn = kNameSortColumn;
  EXPECT_EQ(shortstops.Sorted(), (std::vector<std::string>{"Bell", "Dunn", "Ames", "Cruz", "Eddy"}));
  // The infield group takes in the catcher as well, so Cruz joins the two shortstops ahead of the
  // right fielder and the designated hitter.
  Pool infield(players);
  infield.list.groupFilter = kInfieldGroup;
  EXPECT_EQ(infield.Sorted(), (std::vector<std::string>{"Bell", "Cruz", "Dunn", "Ames", "Eddy"}));
  // The column orders rows within the group, most home runs first: 9, 5, 3. Ames is outside the
  // group and comes last.
  Pool infieldByHomeRuns({WithHomeRuns(Hitter("Cruz", kCatcher), 3), Hitter("Ames", kRightField),
                          WithHomeRuns(Hitter("Dunn", kShortstop), 9), WithHomeRuns(Hitter("Bell", kThirdBase), 5)});
  infieldByHomeRuns.list.groupFilter = kInfieldGroup;
  infieldByHomeRuns.list.sortColumn = 8;
  EXPECT_EQ(infieldByHomeRuns.Sorted(), (std::vector<std::string>{"Dunn", "Bell", "Cruz", "Ames"}));
  Pool outfield(players);
  outfield.list.groupFilter = kOutfieldGroup;
  EXPECT_EQ(outfield.Sorted()[0], "Ames");
}

TEST(SortPlayerList, EqualKeysOfOtherColumnsAreNotNameSorted) {
  // Adam and Zed tie at 5 and come out as Zed, Adam, against both name and pool order. A stable
  // sort would give Bob, Adam, Zed and fail here.
  Pool pool({WithHomeRuns(Hitter("Adam", kCatcher), 5), WithHomeRuns(Hitter("Zed", kCatcher), 5),
             WithHomeRuns(Hitter("Bob", kCatcher), 10)});
  pool.list.sortColumn = 8;
  EXPECT_EQ(pool.Sorted(), (std::vector<std::string>{"Bob", "Zed", "Adam"}));
}

TEST(SortPlayerList, HandFilterMovesThatHandBehind) {
  std::vector<PlayerRecord> players = {Bats(Hitter("Able", kCatcher), kBatsLeft),
                                       Bats(Hitter("Cole", kCatcher), kBatsRight),
                                       Bats(Hitter("Bond", kCatcher), kBatsBoth)};
  Pool lefties(players);
  lefties.list.handFilter = 1;
  EXPECT_EQ(lefties.Sorted(), (std::vector<std::string>{"Bond", "Cole", "Able"}));
  Pool righties(players);
  righties.list.handFilter = 2;
  EXPECT_EQ(righties.Sorted(), (std::vector<std::string>{"Able", "Bond", "Cole"}));
  // Column 3 with filter 2: left 2, switch 1, right 0.
  Pool bySide(players);
  // The pool order Able, Cole, Bond has the keys 2, 0, 1. The highest key goes first, so Bond must
  // move ahead of Cole.
  bySide.list.sortColumn = 3;
  bySide.list.handFilter = 2;
  EXPECT_EQ(bySide.Sorted(), (std::vector<std::string>{"Able", "Bond", "Cole"}));
}

TEST(SortPlayerList, TeamFilterComparesTheLowByteOfTheSourceTeam) {
  PlayerRecord ours = Hitter("Zeta", kCatcher), theirs = Hitter("Alpha", kCatcher);
  // The low byte of 0x0107 is 7 and matches the filter, while the whole value, 263, would not. The
  // match puts Zeta ahead of Alpha.
  ours.draftSourceTeam.set(0x0107);
  theirs.draftSourceTeam.set(0x0006);
  Pool pool({theirs, ours});
  pool.list.teamFilter = 7;
  EXPECT_EQ(pool.Sorted(), (std::vector<std::string>{"Zeta", "Alpha"}));
}

TEST(SortPlayerList, PositionColumnPutsCatchersFirst) {
  // Name order would give C, Dh, Rf, so the right fielder ahead of the designated hitter shows
  // that the position decides.
  Pool pool({Hitter("Dh", kDesignatedHitter), Hitter("Rf", kRightField), Hitter("C", kCatcher)});
  pool.list.sortColumn = 2;
  EXPECT_EQ(pool.Sorted(), (std::vector<std::string>{"C", "Rf", "Dh"}));
}

PlayerRecord Arm(const char* name, uint16_t innings, uint16_t earnedRuns, uint16_t walks) {
  PlayerRecord p = NamedPlayer(name, kPitcher);
  p.inningsPitched.set(innings);
  p.earnedRuns.set(earnedRuns);
  SetPair(p.walksAllowed, walks, 0);
  return p;
}

TEST(SortPlayerList, PitcherColumnsAndHittersLast) {
  // With 90 innings each, the earned run averages are 5.00, 2.00 and 3.50. Walks run the opposite
  // way, so the two columns must give reversed orders, both with the lowest value first.
  std::vector<PlayerRecord> players = {Arm("High", 900, 50, 10), Hitter("Bat", kCatcher),
                                       Arm("Low", 900, 20, 40), Arm("Mid", 900, 35, 25)};
  Pool byEra(players, kPitcherList);
  byEra.list.sortColumn = 4;
  EXPECT_EQ(byEra.Sorted(), (std::vector<std::string>{"Low", "Mid", "High", "Bat"}));
  Pool byWalks(players, kPitcherList);
  // The list kind decides what a column number means: column 8 sorts by walks here and by home
  // runs in a hitter list.
  byWalks.list.sortColumn = 8;
  EXPECT_EQ(byWalks.Sorted(), (std::vector<std::string>{"High", "Mid", "Low", "Bat"}));
}

TEST(SortPlayerList, RoleFilterPutsTheRoleFirst) {
  PlayerRecord starter = Arm("Starter", 1500, 50, 40), closer = Arm("Closer", 600, 20, 20);
  starter.endurance = 8;
  closer.endurance = 2;
  closer.saves.set(30);
  Pool pool({Arm("Relief", 500, 20, 20), closer, starter}, kPitcherList);
  pool.list.groupFilter = kCloserRole;
  pool.list.sortColumn = kNameSortColumn;
  EXPECT_EQ(pool.Sorted(), (std::vector<std::string>{"Closer", "Relief", "Starter"}));
}

TEST(RefreshAndSortPlayerList, RedrawsTheScrollBarBeforeSorting) {
  // Static, so that the lambda can use it without a capture.
  static std::vector<int32_t> seen;
  Pool pool({Hitter("Zed", kCatcher), Hitter("Amy", kCatcher)});
  RefreshAndSortPlayerList(pool.list, [](DraftPoolList& list) { seen = list.rows; });
  // The callback copied the rows while they were still in pool order, which proves that it ran
  // before the sort.
  EXPECT_EQ(seen, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(pool.list.rows, (std::vector<int32_t>{1, 0}));
}

TEST(SortPlayerList, RowsNamingNoPoolEntryDoNotReadPastThePool) {
  Pool pool({Hitter("Amy", kCatcher)});
  pool.list.rows = {5, 0, -3};
  // Called directly because Sorted would index players with 5 and -3. Only the first row is
  // checked, so the order of the two invalid rows stays open.
  SortPlayerList(pool.list);
  EXPECT_EQ(pool.list.rows[0], 0);  // the real hitter before the rows without a record
}

}  // namespace
}  // namespace vexo
