/*
 * Checks the rules that sort a team's roster slots into batters, pitchers and reserves, and the
 * season figures drawn from team and league records. Tests put players into chosen slots and
 * compare the slot numbers that come back, with 255 standing for no player. The reserve list in
 * the team header links many of them: it orders the batter list, limits which players can move and
 * is rebuilt from games pitched and at-bats. The magic number tests share a fixture that builds a
 * small league before records are entered.
 */
#include "main/data/roster.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "player_fixture.h"

namespace vexo {
namespace {

using testing::EmptyTeam;
using testing::NamedPlayer;
using testing::PutPlayer;
using testing::SetPair;

// count must not exceed the array's size. Entries past it are left out, so a test that cares about
// them has to look at them directly.
std::vector<int> Listed(const std::array<uint8_t, kPlayersPerBlock>& list, int count) {
  return std::vector<int>(list.begin(), list.begin() + count);
}

TEST(ListTeamBatters, SlotOrderWithReservesLast) {
  auto team = EmptyTeam();
  for (int slot : {2, 5, 7, 9}) PutPlayer(*team, slot, NamedPlayer("Bat", kCatcher));
  PutPlayer(*team, 3, NamedPlayer("Arm", kPitcher));
  // The array has no initial values, so the check of list[4] below relies on the function filling
  // the entry after the last batter.
  std::array<uint8_t, kPlayersPerBlock> list;
  ASSERT_EQ(ListTeamBatters(*team, list, false), 4);
  EXPECT_EQ(Listed(list, 4), (std::vector<int>{2, 5, 7, 9}));
  EXPECT_EQ(list[4], kNoRosterSlot);
  // Player 5 now goes behind 9 while the others keep their slot order. The match lies at entry 3,
  // so a search that gave up after the first entry would miss it.
  team->header.reserves[3] = 5;
  ASSERT_EQ(ListTeamBatters(*team, list, false), 4);
  EXPECT_EQ(Listed(list, 4), (std::vector<int>{2, 7, 9, 5}));
  ASSERT_EQ(ListTeamPitchers(*team, list, false), 1);
  EXPECT_EQ(list[0], 3);
}

TEST(ListTeamBatters, SkipsEmptyPlaceholdersOnRequest) {
  auto team = EmptyTeam();
  PutPlayer(*team, 0, NamedPlayer("Real", kCatcher));
  // The name is compared without regard to case but as a whole: eMpTy is dropped on request,
  // Emptyish stays.
  PutPlayer(*team, 1, NamedPlayer("eMpTy", kCatcher));
  PutPlayer(*team, 2, NamedPlayer("Emptyish", kCatcher));
  std::array<uint8_t, kPlayersPerBlock> list;
  EXPECT_EQ(ListTeamBatters(*team, list, false), 3);
  ASSERT_EQ(ListTeamBatters(*team, list, true), 2);
  EXPECT_EQ(Listed(list, 2), (std::vector<int>{0, 2}));
}

// Regular players keep their order, but two reserves come out reversed: r1, r2, b, c becomes b, c,
// r2, r1. A stable partition would leave r1 before r2 and fail here.
TEST(MoveReservePlayersLast, ExchangeOrder) {
  auto team = EmptyTeam();
  const uint8_t a = 1, b = 2, c = 3, r1 = 4, r2 = 5;
  team->header.reserves[0] = r1;
  team->header.reserves[1] = r2;
  std::array<uint8_t, kPlayersPerBlock> list{};
  list[0] = a, list[1] = r1, list[2] = b, list[3] = c;
  MoveReservePlayersLast(*team, 4, list);
  EXPECT_EQ(Listed(list, 4), (std::vector<int>{a, b, c, r1}));
  list[0] = r1, list[1] = r2, list[2] = b, list[3] = c;
  MoveReservePlayersLast(*team, 4, list);
  EXPECT_EQ(Listed(list, 4), (std::vector<int>{b, c, r2, r1}));
}

TEST(Roster, CountsAndReserveMembership) {
  auto team = EmptyTeam();
  PutPlayer(*team, 0, NamedPlayer("P1", kPitcher));
  PutPlayer(*team, 1, NamedPlayer("P2", kPitcher));
  PutPlayer(*team, 4, NamedPlayer("B1", kShortstop));
  EXPECT_EQ(CountRosterPitchers(*team), 2);
  EXPECT_EQ(CountRosterBatters(*team), 1);
  EXPECT_FALSE(IsOnReserveList(*team, 255));  // unused entries hold 255
  // Entry 14 is the last of the 15, so the search must cover the whole list.
  team->header.reserves[14] = 4;
  EXPECT_TRUE(IsOnReserveList(*team, 4));
  EXPECT_FALSE(IsOnReserveList(*team, 0));
}

// Day 0 is April 1, so September 1 is day 30 + 31 + 30 + 31 + 31 = 153 and day 182 is September
// 30. Within those days a reserve may move like the others; outside them slot 7 is held back.
TEST(AreRostersExpanded, SeptemberOfTheRegularSeason) {
  auto universe = std::make_unique<UniverseRecord>();
  universe->lastRegularDay.set(182);
  auto team = EmptyTeam();
  team->header.reserves[0] = 7;
  struct Case { uint16_t day; bool expanded; } cases[] = {{152, false}, {153, true}, {182, true}, {183, false}};
  for (const Case& c : cases) {
    universe->currentDay.set(c.day);
    EXPECT_EQ(AreRostersExpanded(*universe), c.expanded) << c.day;
    EXPECT_EQ(CanMovePlayer(*universe, *team, 7), c.expanded) << c.day;
    EXPECT_TRUE(CanMovePlayer(*universe, *team, 6));
    EXPECT_FALSE(CanMovePlayer(*universe, *team, kNoRosterSlot));
  }
}

// The ten pitchers and fifteen batters with the most use stay active. That leaves pitchers 10 and
// 11, with 20 and 19 games, and batters 27 to 29, with 350, 340 and 330 at-bats. Pitchers are
// entered first, and unused entries become 255.
TEST(RebuildReserveList, LeastUsedPitchersThenBatters) {
  auto team = EmptyTeam();
  // 12 pitchers with 30, 29, .. 19 games (slot 0 has the most); 18 batters with
  // 500, 490, .. 330 at-bats.
  for (int i = 0; i < 12; ++i) PutPlayer(*team, i, NamedPlayer("P", kPitcher)).gamesPitched.set(30 - i);
  for (int i = 0; i < 18; ++i) SetPair(PutPlayer(*team, 12 + i, NamedPlayer("B", kLeftField)).atBats, 500 - 10 * i, 0);
  team->header.reserves[0] = 3;  // rebuilt from nothing
  RebuildReserveList(*team);
  const std::vector<int> expected = {10, 11, 27, 28, 29, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  EXPECT_EQ(std::vector<int>(team->header.reserves, team->header.reserves + 15), expected);
}

// The generated 162 games scale to 162 * 115 / 162 = 115, one below the 116 of the others, so slot
// 11 ranks last. Taken raw, 162 would rank it first and make slots 9 and 10 the reserves. Among
// equals the lower slot ranks first.
TEST(RebuildReserveList, GeneratedSeasonsCountFor115Of162) {
  auto team = EmptyTeam();
  for (int i = 0; i < 11; ++i) PutPlayer(*team, i, NamedPlayer("P", kPitcher)).gamesPitched.set(116);
  PlayerRecord& generated = PutPlayer(*team, 11, NamedPlayer("Gen", kPitcher));
  generated.gamesPitched.set(162);  // counts as 115
  generated.generatedStats = 1;
  RebuildReserveList(*team);
  EXPECT_EQ(team->header.reserves[0], 10);  // 11th of the equals; the generated one is last
  EXPECT_EQ(team->header.reserves[1], 11);
}

TEST(RebuildReserveList, FullRosterFillsAtMostFifteenEntries) {
  auto team = EmptyTeam();
  // 25 batters lie beyond the first 15, but the list has 15 entries, so slots 15 to 29 are entered
  // and 30 to 39 find no room.
  for (int i = 0; i < 40; ++i) SetPair(PutPlayer(*team, i, NamedPlayer("B", kCatcher)).atBats, 400 - i, 0);
  RebuildReserveList(*team);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(team->header.reserves[i], 15 + i);
  // 20 pitchers: 10 reserves, then 5 of the batters beyond the 15th.
  for (int i = 0; i < 20; ++i) PutPlayer(*team, i, NamedPlayer("P", kPitcher)).gamesPitched.set(40 - i);
  RebuildReserveList(*team);
  // The pitchers replaced the batters in slots 0 to 19. Slots 20 to 34 are now the fifteen batters
  // who stay, which leaves 35 to 39 for the last five entries.
  const std::vector<int> expected = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 35, 36, 37, 38, 39};
  EXPECT_EQ(std::vector<int>(team->header.reserves, team->header.reserves + 15), expected);
}

// Team numbers within a league go by division in steps of ten: here division 0 holds teams 0 to 4,
// division 1 teams 10 to 14, and division 2 team 20 alone. The code of a second-league team is
// 0x20 plus that number.
class MagicNumber : public ::testing::Test {
 protected:
  void SetUp() override {
    universe_ = std::make_unique<UniverseRecord>();
    universe_->gamesPerTeam = 162;
    LeagueRecord& second = universe_->secondLeague;
    second.divisionTeamCounts[0] = 5;
    second.divisionTeamCounts[1] = 5;
    second.divisionTeamCounts[2] = 1;
  }
  // Taking the road share as the remainder keeps odd totals whole: 75 wins become 37 + 38. Both
  // shares must fit in a byte.
  void SetRecord(int team, int wins, int losses) {
    LeagueRecord& l = universe_->secondLeague;
    l.homeWins[team] = static_cast<uint8_t>(wins / 2);
    l.roadWins[team] = static_cast<uint8_t>(wins - wins / 2);
    l.homeLosses[team] = static_cast<uint8_t>(losses / 2);
    l.roadLosses[team] = static_cast<uint8_t>(losses - losses / 2);
  }
  std::unique_ptr<UniverseRecord> universe_;
};

TEST_F(MagicNumber, AgainstTheRivalWithFewestLosses) {
  SetRecord(12, 90, 50);
  SetRecord(10, 80, 60);
  SetRecord(11, 75, 65);
  SetRecord(13, 70, 62);  // fewest losses of the others: 60
  SetRecord(14, 60, 80);
  // The result is 13. Team 12 itself has 50 losses, the fewest in the division, and must be left
  // out of the search, or the result would be 23.
  EXPECT_EQ(ComputeMagicNumber(*universe_, 0x20 | 12), 162 + 1 - 90 - 60);
  // Now 163 - 110 - 60 is -7, below the floor.
  SetRecord(12, 110, 40);
  EXPECT_EQ(ComputeMagicNumber(*universe_, 0x20 | 12), 0);  // clinched: floored at 0
}

// A round robin multiplies the games per team by the number of opponents, so 0 means no games
// there as well, and both season types must give the same answer.
TEST_F(MagicNumber, NoneInASeasonWithoutGamesPerTeam) {
  universe_->gamesPerTeam = 0;
  for (uint8_t type : {uint8_t{0}, uint8_t{kSeasonRoundRobin}}) {
    universe_->seasonType = type;
    EXPECT_EQ(ComputeMagicNumber(*universe_, 0x20 | 12), kNoMagicNumber) << int{type};
  }
}

// Division 2 has no rival to take losses from, so the answer is 0 however many games the season
// has. A code that names no team gives 0 too.
TEST_F(MagicNumber, TeamAloneInItsDivisionIsZero) {
  universe_->seasonType = kSeasonRoundRobin;
  EXPECT_EQ(ComputeMagicNumber(*universe_, 0x20 | 20), 0);
  EXPECT_EQ(ComputeMagicNumber(*universe_, kNoTeamCode), 0);
}

TEST_F(MagicNumber, LongRoundRobinDoesNotWrap) {
  universe_->seasonType = kSeasonRoundRobin;
  universe_->gamesPerTeam = 20;  // 10 other teams x 20 = 200 games
  SetRecord(0, 10, 5);
  SetRecord(1, 8, 7);
  // Teams 2 to 4 need losses as well: left at 0, one of them would be the rival instead of team 1
  // with its 7.
  for (int team = 2; team < 5; ++team) SetRecord(team, 5, 10);
  EXPECT_EQ(ComputeMagicNumber(*universe_, 0x20 | 0), 200 + 1 - 10 - 7);
  universe_->gamesPerTeam = 40;  // 400 games: capped, not wrapped
  // 400 + 1 - 10 - 7 = 384, which would wrap to 128 in a byte.
  EXPECT_EQ(ComputeMagicNumber(*universe_, 0x20 | 0), 255);
}

// Innings are stored times ten with the thirds as last digit, so 1001 is 100 1/3 and 250 is 25.
// Endurance 6 with more than 100 innings makes a starter here; endurance 2 with at least 25
// innings and 10 saves makes a closer. The cases sit on both sides of these limits.
TEST(ClassifyPitcherRole, StarterRelieverCloser) {
  struct Case { uint8_t endurance; uint16_t innings, saves; PitcherRole role; } cases[] = {
      {6, 1000, 0, kRelieverRole}, {6, 1001, 0, kStarterRole}, {5, 2000, 0, kRelieverRole},
      {2, 250, 10, kCloserRole},   {2, 249, 10, kRelieverRole}, {3, 250, 10, kRelieverRole},
      {2, 250, 9, kRelieverRole},
  };
  for (const Case& c : cases) {
    PlayerRecord p = NamedPlayer("P", kPitcher);
    p.endurance = c.endurance;
    p.inningsPitched.set(c.innings);
    p.saves.set(c.saves);
    EXPECT_EQ(ClassifyPitcherRole(p), c.role) << int{c.endurance} << " " << c.innings << " " << c.saves;
  }
}

TEST(CountLeagueTeams, SumsTheDivisions) {
  auto universe = std::make_unique<UniverseRecord>();
  universe->firstLeague.divisionTeamCounts[0] = 5;
  universe->firstLeague.divisionTeamCounts[1] = 6;
  universe->firstLeague.divisionTeamCounts[2] = 4;
  EXPECT_EQ(CountLeagueTeams(universe->firstLeague), 15);
  EXPECT_EQ(CountLeagueTeams(universe->secondLeague), 0);
}

TEST(RemovePlayerFromTeamLists, ClearsSlotFromEveryList) {
  auto team = EmptyTeam();
  const uint8_t slot = 5;
  for (int block = 0; block < kBlocksPerTeam; ++block) testing::SetName(team->blocks[block].players[slot].lastName, "Gone");
  TeamHeader& h = team->header;
  // Batting order and field position are parallel arrays, so emptying one entry must empty its
  // partner at the same index, whatever position that holds.
  h.battingOrders[0][3] = slot;
  h.fieldPositions[0][3] = kCatcher;
  h.battingOrders[3][0] = slot;
  h.fieldPositions[3][0] = kShortstop;
  h.fieldPositions[1][2] = kShortstop;  // a position code equal to the slot number stays
  h.benches[2][6] = slot;
  h.reserves[7] = slot;
  h.rotation[1] = slot;
  h.longRelief[7] = slot;
  h.setupRelief[0] = slot;
  h.closer = slot;
  h.rotation[2] = slot + 1;  // another pitcher stays
  RemovePlayerFromTeamLists(*team, slot);
  // An empty last name marks a slot as unused, so one zero byte in each block is enough to remove
  // the player.
  for (int block = 0; block < kBlocksPerTeam; ++block) EXPECT_EQ(team->blocks[block].players[slot].lastName[0], 0);
  EXPECT_EQ(h.battingOrders[0][3], 255);
  EXPECT_EQ(h.fieldPositions[0][3], 255);
  EXPECT_EQ(h.battingOrders[3][0], 255);
  EXPECT_EQ(h.fieldPositions[3][0], 255);
  EXPECT_EQ(h.fieldPositions[1][2], kShortstop);
  EXPECT_EQ(h.benches[2][6], 255);
  EXPECT_EQ(h.reserves[7], 255);
  EXPECT_EQ(h.rotation[1], 255);
  EXPECT_EQ(h.longRelief[7], 255);
  EXPECT_EQ(h.setupRelief[0], 255);
  EXPECT_EQ(h.closer, 255);
  EXPECT_EQ(h.rotation[2], slot + 1);
  EXPECT_EQ(team->blocks[0].players[slot].lastName[1], 'o');  // only the first byte is cleared
}

}  // namespace
}  // namespace vexo
