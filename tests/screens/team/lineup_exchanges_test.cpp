/*
 * Checks the line-up and pitching staff exchanges directly on a TeamRecord, with no screen or
 * input. Each test builds a fresh team in which roster slot numbers mostly equal batting places,
 * so an expected list shows at once who moved. A bench player is exchanged within one line-up, but
 * a reserve belongs to the whole team, so bringing him in for a starter reaches every line-up. The
 * staff tests call PrepareStaffLists first, because ExchangeStaffEntries needs the counts it
 * returns.
 */
#include "main/screens/team/lineup_exchanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "data/player_fixture.h"

namespace vexo {
namespace {

using testing::EmptyTeam;
using testing::NamedPlayer;
using testing::PutPlayer;

constexpr uint8_t kNone = kNoRosterSlot;

// Slots 0..8 play positions 1..9 in the designated-hitter line-ups and 1..8 in the
// others (the pitcher's place ninth); slots 9..13 are fielders on the bench, slots
// 20..29 pitchers.
std::unique_ptr<TeamRecord> LineupTeam() {
  auto team = EmptyTeam();
  TeamHeader& h = team->header;
  for (int slot = 0; slot < 14; ++slot) PutPlayer(*team, slot, NamedPlayer("B", slot < 9 ? slot + 1 : 3));
  for (int slot = 20; slot < 30; ++slot) PutPlayer(*team, slot, NamedPlayer("P", kPitcher));
  for (int form = 0; form < kLineupKinds; ++form) {
    // Relies on the order of the line-up kinds: those without the designated hitter come before
    // kVsLeftDh, the others from it on.
    const bool dh = form >= kVsLeftDh;
    for (int k = 0; k < 9; ++k) {
      h.battingOrders[form][k] = (!dh && k == 8) ? kNone : static_cast<uint8_t>(k);
      h.fieldPositions[form][k] = (!dh && k == 8) ? 0 : static_cast<uint8_t>(k + 1);
    }
    // Four of the seven bench entries are filled; the last three stay kNone, as the expected
    // benches below show.
    for (int k = 0; k < 4; ++k) h.benches[form][k] = static_cast<uint8_t>(9 + k);
  }
  // Slot 13 is on no bench, so he can come in only as a reserve.
  h.reserves[0] = 13;
  return team;
}

std::vector<uint8_t> Order(const TeamRecord& t, LineupKind f) {
  // Two pointers cannot turn into uint8_t values, so the braces select the iterator-range
  // constructor and copy nine entries rather than build a two-element list.
  return {t.header.battingOrders[f], t.header.battingOrders[f] + 9};
}
std::vector<uint8_t> Positions(const TeamRecord& t, LineupKind f) {
  return {t.header.fieldPositions[f], t.header.fieldPositions[f] + 9};
}
std::vector<uint8_t> Bench(const TeamRecord& t, LineupKind f) {
  return {t.header.benches[f], t.header.benches[f] + 7};
}
// Stops at count, because the players array can be longer than the list it holds.
std::vector<uint8_t> Listed(const BenchList& list) { return {list.players.begin(), list.players.begin() + list.count}; }

// Slot 9 is on the bench and a reserve at once, and counts as a reserve: he follows 13, in the
// order of the reserves array. The pitchers in slots 20 to 29 are left out.
TEST(BenchListTest, NamedFieldersOutsideTheNineReservesLast) {
  auto team = LineupTeam();
  team->header.reserves[1] = 9;
  EXPECT_EQ(Listed(BuildBenchList(*team, kVsLeftDh)), (std::vector<uint8_t>{10, 11, 12, 13, 9}));
  // Without the designated hitter slot 8 bats nowhere and joins the bench list.
  EXPECT_EQ(Listed(BuildBenchList(*team, kVsLeftNoDh)), (std::vector<uint8_t>{8, 10, 11, 12, 13, 9}));

  BenchList list = BuildBenchList(*team, kVsLeftDh);
  // The list was built before this change, so it is the move that must bring 12 to the front, not
  // the building.
  team->header.benches[kVsLeftDh][0] = 12;
  MoveFirstBenchPlayerToFront(*team, kVsLeftDh, list);
  EXPECT_EQ(list.players[0], 12);
  EXPECT_EQ(list.At(list.count), kNone);
}

TEST(DefenseExchangeTest, PositionsChangeButTheBattingOrderStays) {
  auto team = LineupTeam();
  // The arguments are positions, not batting places: the men at 2 and 6 bat second and sixth, and
  // only their position entries change.
  ASSERT_TRUE(ExchangePositions(*team, kVsRightDh, 2, 6));
  EXPECT_EQ(Order(*team, kVsRightDh), (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Positions(*team, kVsRightDh), (std::vector<uint8_t>{1, 6, 3, 4, 5, 2, 7, 8, 9}));
  EXPECT_EQ(Positions(*team, kVsLeftDh), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(DefenseExchangeTest, APositionNoSlotHoldsChangesNothing) {
  auto team = LineupTeam();
  const auto before = std::make_unique<TeamRecord>(*team);
  EXPECT_FALSE(ExchangePositions(*team, kVsLeftNoDh, 3, 9));
  EXPECT_FALSE(BringInAtPosition(*team, kVsLeftNoDh, 9, 10));
  // Comparing the whole record also catches a refused call that has already written part of its
  // exchange.
  EXPECT_EQ(std::memcmp(before.get(), team.get(), sizeof(TeamRecord)), 0);
}

TEST(DefenseExchangeTest, BenchPlayerTakesThePositionInThisLineupOnly) {
  auto team = LineupTeam();
  // Position 4 belongs to slot 3. He takes the bench entry that 11 leaves, the third, so the bench
  // keeps its length and order.
  ASSERT_TRUE(BringInAtPosition(*team, kVsLeftDh, 4, 11));
  EXPECT_EQ(team->header.battingOrders[kVsLeftDh][3], 11);
  EXPECT_EQ(Bench(*team, kVsLeftDh), (std::vector<uint8_t>{9, 10, 3, 12, kNone, kNone, kNone}));
  for (LineupKind other : {kVsLeftNoDh, kVsRightNoDh, kVsRightDh}) {
    EXPECT_EQ(team->header.battingOrders[other][3], 3);
    EXPECT_EQ(Bench(*team, other), (std::vector<uint8_t>{9, 10, 11, 12, kNone, kNone, kNone}));
  }
}

TEST(DefenseExchangeTest, ReserveReplacesTheStarterEverywhereAndSendsHimToTheReserves) {
  auto team = LineupTeam();
  team->header.benches[kVsRightNoDh][5] = 2;  // the starter also sits on another bench
  // Slot 2 becomes a reserve, so no line-up or bench may still name him. Position 3 is batting
  // entry 2, which must hold 13 in all four orders.
  ASSERT_TRUE(BringInAtPosition(*team, kVsLeftDh, 3, 13));
  EXPECT_EQ(team->header.reserves[0], 2);
  for (int form = 0; form < kLineupKinds; ++form) EXPECT_EQ(team->header.battingOrders[form][2], 13) << form;
  EXPECT_EQ(team->header.benches[kVsRightNoDh][5], 13);
}

TEST(DefenseExchangeTest, ReserveIntoAnEmptySlotFillsOnlyThatSlot) {
  auto team = LineupTeam();
  // Nobody goes out here. Taking kNone for the outgoing player and replacing him everywhere would
  // write 13 into every empty entry of the team.
  BringInAtSlot(*team, kVsLeftNoDh, 8, 13);
  EXPECT_EQ(team->header.battingOrders[kVsLeftNoDh][8], 13);
  EXPECT_EQ(team->header.battingOrders[kVsRightNoDh][8], kNone);
  EXPECT_EQ(Bench(*team, kVsLeftNoDh)[4], kNone);
  EXPECT_EQ(team->header.reserves[0], kNone);
}

TEST(DefenseExchangeTest, RestoreFirstBenchPlayerPutsHimBackFirst) {
  struct Case {
    uint8_t player;
    std::vector<uint8_t> bench;
  } cases[] = {
      {11, {11, 10, 9, 12, kNone, kNone, kNone}},
      {9, {9, 10, 11, 12, kNone, kNone, kNone}},
      {3, {9, 10, 11, 12, kNone, kNone, kNone}},
      {kNone, {9, 10, 11, 12, kNone, kNone, kNone}},
  };
  // 11 changes places with the first man, 9 is already there, and 3 is not on this bench. kNone
  // must be refused explicitly, since it would match the empty entries at the end.
  for (const Case& c : cases) {
    auto team = LineupTeam();
    RestoreFirstBenchPlayer(*team, kVsLeftDh, c.player);
    EXPECT_EQ(Bench(*team, kVsLeftDh), c.bench) << int(c.player);
  }
}

TEST(BattingOrderExchangeTest, BattersChangePlacesAndKeepTheirPositions) {
  auto team = LineupTeam();
  // Here the arguments are batting places, and the position entry travels with the batter: slot 0
  // still plays 1 from sixth place.
  ExchangeBattingSlots(*team, kVsLeftDh, 0, 5);
  EXPECT_EQ(Order(*team, kVsLeftDh), (std::vector<uint8_t>{5, 1, 2, 3, 4, 0, 6, 7, 8}));
  EXPECT_EQ(Positions(*team, kVsLeftDh), (std::vector<uint8_t>{6, 2, 3, 4, 5, 1, 7, 8, 9}));
}

TEST(BattingOrderExchangeTest, BenchPlayerComesInWhateverTheSlotOfTheOutgoingPlayer) {
  auto team = LineupTeam();
  BringInAtSlot(*team, kVsRightDh, 0, 12);  // slot 0 holds roster slot 0
  EXPECT_EQ(team->header.battingOrders[kVsRightDh][0], 12);
  EXPECT_EQ(team->header.fieldPositions[kVsRightDh][0], 1);
  // Roster slot 0 is a real player, so the outgoing man must not be mistaken for an empty entry.
  EXPECT_EQ(Bench(*team, kVsRightDh)[3], 0);
}

TEST(BattingOrderExchangeTest, NewFirstBenchPlayer) {
  struct Case {
    uint8_t newcomer;
    std::vector<uint8_t> bench;
    uint8_t firstReserve;
  } cases[] = {
      {11, {11, 10, 9, 12, kNone, kNone, kNone}, 13},  // the old first takes his bench entry
      {13, {13, 10, 11, 12, kNone, kNone, kNone}, 9},  // or his reserve entry
  };
  for (const Case& c : cases) {
    auto team = LineupTeam();
    MakeFirstBenchPlayer(*team, kVsLeftDh, c.newcomer);
    EXPECT_EQ(Bench(*team, kVsLeftDh), c.bench) << int(c.newcomer);
    EXPECT_EQ(team->header.reserves[0], c.firstReserve) << int(c.newcomer);
  }
}

// A staff of four or five starters, two long relievers (one of them a reserve listed
// first), one setup reliever and a closer.
std::unique_ptr<TeamRecord> StaffTeam(int starters) {
  auto team = LineupTeam();
  TeamHeader& h = team->header;
  // Clears rotation, long relief, setup relief and closer in one stroke, which needs these byte
  // arrays to lie next to each other in the header, from rotation to closer.
  std::memset(h.rotation, kNone, &h.closer + 1 - h.rotation);
  for (int k = 0; k < starters; ++k) h.rotation[k] = static_cast<uint8_t>(20 + k);
  h.longRelief[0] = 26;
  // Entry 1 stays empty on purpose, so preparing has a gap to close as well as a reserve to move
  // back.
  h.longRelief[2] = 25;
  h.setupRelief[0] = 27;
  h.closer = 28;
  h.reserves[1] = 26;
  h.reserves[2] = 29;
  return team;
}

TEST(StaffListsTest, PreparingMovesEmptiesAndReservesLast) {
  auto team = StaffTeam(4);
  team->header.rotation[1] = kNone;
  team->header.rotation[4] = 21;
  // The rotation 20, empty, 22, 23, 21 closes up in its old order. In long relief 26 is a reserve
  // and goes behind 25, so one of the two counts as active.
  const StaffCounts counts = PrepareStaffLists(*team);
  EXPECT_EQ(counts.rotation, 4);
  EXPECT_EQ(counts.longRelief, 1);
  EXPECT_EQ(counts.longTotal, 2);
  EXPECT_EQ(counts.setupTotal, 1);
  EXPECT_EQ(std::vector<uint8_t>(team->header.rotation, team->header.rotation + 5),
            (std::vector<uint8_t>{20, 22, 23, 21, kNone}));
  EXPECT_EQ(team->header.longRelief[0], 25);
  EXPECT_EQ(team->header.longRelief[1], 26);
}

// The cases fix three rules: moving a starter to an empty entry needs five starters, so that four
// remain; the closer's place may not be left empty; and a reserve may not fill an empty rotation
// entry, though an active reliever may.
TEST(StaffListsTest, ExchangeRefusals) {
  using L = StaffList;
  const StaffEntry rot0{L::kRotation, 0}, rot4{L::kRotation, 4}, long0{L::kLongRelief, 0},
      long1{L::kLongRelief, 1}, long5{L::kLongRelief, 5}, setup0{L::kSetupRelief, 0}, closer{L::kCloser, 0};
  struct Case {
    int starters;
    StaffEntry a, b;
    bool done;
  } cases[] = {
      {4, rot0, long5, false},   {5, rot0, long5, true},   {4, long5, rot0, false},
      {4, rot0, long0, true},    {4, rot4, long0, false},  {4, rot4, long1, true},
      {5, closer, long5, false},
      {5, long5, closer, false}, {5, closer, setup0, true}, {5, rot0, rot4, true},
  };
  for (const Case& c : cases) {
    auto team = StaffTeam(c.starters);
    const StaffCounts counts = PrepareStaffLists(*team);
    // Written after preparing, so long0 is a reserve and long1 an active pitcher, while long5 is
    // empty.
    team->header.longRelief[0] = 29;  // a reserve
    team->header.longRelief[1] = 25;
    const uint8_t pa = StaffPitcher(*team, c.a), pb = StaffPitcher(*team, c.b);
    EXPECT_EQ(ExchangeStaffEntries(*team, counts, c.a, c.b), c.done) << c.starters << int(pa) << "/" << int(pb);
    EXPECT_EQ(StaffPitcher(*team, c.a), c.done ? pb : pa);
    EXPECT_EQ(StaffPitcher(*team, c.b), c.done ? pa : pb);
  }
}

TEST(StaffListsTest, ReserveIntoEmptyRotationEntryIsRefusedButExchangeActivatesHim) {
  auto team = StaffTeam(4);
  const StaffCounts counts = PrepareStaffLists(*team);
  const StaffEntry reserve{StaffList::kLongRelief, 1};
  ASSERT_EQ(StaffPitcher(*team, reserve), 26);
  EXPECT_FALSE(ExchangeStaffEntries(*team, counts, {StaffList::kRotation, 4}, reserve));
  // The refusal above must have left 26 in place for this to work. He enters the rotation and 20
  // takes over his reserve entry.
  ASSERT_TRUE(ExchangeStaffEntries(*team, counts, reserve, {StaffList::kRotation, 0}));
  EXPECT_EQ(team->header.rotation[0], 26);
  EXPECT_EQ(team->header.reserves[1], 20);
}

}  // namespace
}  // namespace vexo
