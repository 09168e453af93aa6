// Team editing on a copy of the generated stock universe: a new team built from its
// players and saved, the roster check, players added to an existing team, team names
// committed, stadiums listed and assigned.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "admin/admin_fixture.h"
#include "main/admin/stadium_assignment.h"
#include "main/admin/team_builder.h"
#include "main/admin/team_name_editor.h"
#include "main/admin/universe_selection.h"
#include "main/base/record_file.h"
#include "main/data/colour_presets.h"
#include "main/data/roster.h"
#include "main/data/team_files.h"

namespace vexo::testing {
namespace {

// Reads the saved file and not the cache, so the tests see what reached the disk. A file of the
// wrong size is reported and an untouched new record returned, which keeps the pointer valid for
// the caller.
std::unique_ptr<TeamRecord> TeamFile(const fs::path& path) {
  auto team = std::make_unique<TeamRecord>();
  const auto bytes = ReadBytes(path);
  EXPECT_EQ(bytes.size(), sizeof(TeamRecord)) << path;
  if (bytes.size() == sizeof(TeamRecord)) std::memcpy(team.get(), bytes.data(), bytes.size());
  return team;
}

// Counts over the half-open range from first up to but not including end, so adjoining ranges can
// share a boundary.
int CountUsed(const TeamRecord& team, int first, int end) {
  int n = 0;
  for (int slot = first; slot < end; ++slot) n += IsNewTeamSlotUsed(team, slot);
  return n;
}

// Each test starts with a freshly copied universe and a blank new team. The player source lists
// belong to a global object shared between tests, so it is reset both before and after each test.
class TeamEditingTest : public AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    ASSERT_EQ(CopyDiscUniverseToNewFolder("CLASSIC"), std::optional<std::string>("0"));
    ASSERT_TRUE(Load("0"));
    RosterSources.Reset();
    RosterSources.minimumBatters = kBuilderMinimumBatters;
    RosterSources.minimumPitchers = kBuilderMinimumPitchers;
    InitBlankTeam(team_);
  }
  void TearDown() override {
    RosterSources.Reset();
    AdminFixture::TearDown();
  }

  // Batters and pitchers taken from the source lists, each dropped below the last one.
  void Build(int batters, int pitchers) {
    // A failed assertion in this helper leaves only the helper; the calling test goes on with
    // whatever was built.
    const PlayerSourceList& b = RosterSources.Batters();
    const PlayerSourceList& p = RosterSources.Pitchers();
    ASSERT_GE(b.size(), 40u);
    ASSERT_GE(p.size(), 20u);
    // Takes every third batter, and below every second pitcher, so the chosen source rows are all
    // different. The drop row is the last one, and the new player still closes up to the first
    // free slot.
    for (int i = 0; i < batters; ++i) ASSERT_TRUE(AddSourcePlayerToNewTeam(team_, b[3 * i], kNewTeamBatterSlots - 1));
    for (int i = 0; i < pitchers; ++i) ASSERT_TRUE(AddSourcePlayerToNewTeam(team_, p[2 * i], kNewTeamPitcherSlots - 1));
  }

  TeamRecord team_{};
};

TEST_F(TeamEditingTest, ABuiltTeamOfFifteenBattersAndTenPitchersIsSavedUnderTheNextNumericStem) {
  Build(15, 10);
  EXPECT_EQ(CountUsed(team_, 0, kNewTeamPitcherSlots), 10);
  EXPECT_EQ(CountUsed(team_, 0, 10), 10) << "pitchers closed up from slot 0";
  EXPECT_EQ(CountUsed(team_, kNewTeamPitcherSlots, kNewTeamPitcherSlots + 15), 15) << "batters from slot 16";
  // Asked before saving, since afterwards this stem is taken and the function would return another
  // one.
  const std::string stem = FindFreeTeamFileStem(*CurrentUniverse);
  // The check also finishes the team, giving it a stadium among other things, so it has to succeed
  // before the team is saved.
  ASSERT_EQ(ValidateAndFinishTeam(team_, 1), 1);
  ASSERT_TRUE(SaveNewTeam(team_));
  const auto saved = TeamFile(fs::path("teams40") / "0" / (stem + ".t40"));
  const TeamHeader& h = saved->header;
  EXPECT_EQ(FieldString(h.fileStem), stem);
  EXPECT_EQ(FieldString(h.stadiumStem), "FENWAY");
  // Both colour schemes are recognised as preset 0, and the bytes of the first set equal the start
  // of the preset table.
  EXPECT_EQ(FindColourSchemeA(h), 0);
  EXPECT_EQ(FindColourSchemeB(h), 0);
  EXPECT_EQ(std::memcmp(h.colourSet1, ColourPresetTable.data(), kColourSetASize), 0);
  // 255 in all three fields marks a team that does not yet belong to a league or division.
  EXPECT_EQ(h.teamCode, 255);
  EXPECT_EQ(h.leagueIndex, 255);
  EXPECT_EQ(h.divisionIndex, 255);
  EXPECT_EQ(std::memcmp(h.leagueShortName, CurrentUniverse->universeShortName, 4), 0);
  EXPECT_EQ(FieldString(h.teamName), "NEW TEAM");
  EXPECT_NE(h.rotation[0], 255) << "line-ups and staff rebuilt";
  EXPECT_NE(h.battingOrders[0][0], 255);
  bool listed = false;
  for (const auto& entry : CurrentUniverse->teamStems) listed |= FieldString(entry) == stem;
  EXPECT_TRUE(listed) << "the universe's stem table names the new file";
  // The same steps again with a cleared record: the first file now occupies its stem, so the
  // second save must find another.
  InitBlankTeam(team_);
  Build(15, 10);
  ASSERT_EQ(ValidateAndFinishTeam(team_, 1), 1);
  ASSERT_TRUE(SaveNewTeam(team_));
  EXPECT_NE(FieldString(team_.header.fileStem), stem) << "a second team takes the next stem";
}

TEST_F(TeamEditingTest, TooFewBattersAreRefusedFirstThenTooFewPitchers) {
  // One batter and one pitcher short of the minimums of 15 and 10, so both rules are broken and
  // the order of the notices can be seen.
  Build(14, 9);
  EXPECT_EQ(ValidateAndFinishTeam(team_, 1), 0);
  ASSERT_FALSE(ui_.calls.empty());
  EXPECT_EQ(ui_.calls.back().lines[1], "ENOUGH BATTERS. PLEASE,");
  EXPECT_EQ(FieldString(team_.header.stadiumStem), "") << "a refused team is not finished";
  // The fourteen batters built are source rows 0 to 39, so row 60 is a new one. It lifts the
  // batters to 15 while the pitchers stay at 9.
  AddSourcePlayerToNewTeam(team_, RosterSources.Batters()[60], kNewTeamBatterSlots - 1);
  EXPECT_EQ(ValidateAndFinishTeam(team_, 1), 0);
  EXPECT_EQ(ui_.calls.back().lines[1], "ENOUGH PITCHERS. PLEASE,");
}

TEST_F(TeamEditingTest, DropsReplaceAnOccupiedRowAndRemovalsCloseUp) {
  // Leaves pitchers in slots 0 and 1 and batters in slots 16, 17 and 18.
  Build(3, 2);
  const PlayerRecord newcomer = RosterSources.Batters()[40];
  // Batter row 1 is slot 16 + 1 = 17. It is occupied, so the newcomer replaces that batter in the
  // blocks and the count stays at 3.
  ASSERT_TRUE(AddSourcePlayerToNewTeam(team_, newcomer, 1));
  EXPECT_EQ(FieldString(team_.blocks[kCareerBlock].players[17].lastName), FieldString(newcomer.lastName));
  EXPECT_EQ(CountUsed(team_, kNewTeamPitcherSlots, kPlayersPerBlock), 3);
  const std::string third = FieldString(team_.blocks[0].players[18].lastName);
  // With row 0 gone the newcomer moves to slot 16 and the third batter from 18 to 17. Slot 18 must
  // be freed in all blocks, or the third batter would be listed twice.
  RemoveNewTeamBatter(team_, 0);
  EXPECT_EQ(FieldString(team_.blocks[0].players[17].lastName), third);
  for (const PlayerBlock& block : team_.blocks) EXPECT_EQ(block.players[18].teamCode, 255);
  // The last pitcher has nobody behind him to move up, so his slot has to be blanked explicitly.
  RemoveNewTeamPitcher(team_, 1);
  EXPECT_EQ(CountUsed(team_, 0, kNewTeamPitcherSlots), 1);
  for (const PlayerBlock& block : team_.blocks) EXPECT_EQ(block.players[1].lastName[0], 0) << "no stale record";
}

TEST_F(TeamEditingTest, APlayerWhoseCodeNamesNoTeamIsPassedOver) {
  PlayerRecord stray = RosterSources.Batters()[0];
  // Codes of the second league are 0x20 plus the team's number. 30 and 31 therefore fall into the
  // gap between the leagues, and 62 is 0x20 + 30. Only the code is changed in an otherwise usable
  // record, so it must be the reason for the refusal.
  for (uint8_t code : {uint8_t{30}, uint8_t{31}, uint8_t{62}, uint8_t{253}, uint8_t{255}}) {
    stray.teamCode = code;
    EXPECT_FALSE(AddSourcePlayerToNewTeam(team_, stray, 0)) << int{code};
    EXPECT_FALSE(AddSourcePlayerToTeam(team_, stray, kNoRosterSlot)) << int{code};
  }
  EXPECT_EQ(CountUsed(team_, 0, kPlayersPerBlock), 0);
}

TEST(PlayerSourceSortTest, NamesSortWithinEachPositionOnly) {
  auto player = [](uint8_t position, const char* last, const char* first) {
    PlayerRecord p{};
    p.position1 = position;
    std::snprintf(p.lastName, sizeof p.lastName, "%s", last);
    std::snprintf(p.firstName, sizeof p.firstName, "%s", first);
    return p;
  };
  PlayerSourceList list = {player(6, "baker", "ZED"), player(2, "YOUNG", "AL"), player(6, "Adams", "b"),
                           player(2, "young", "aa"), player(6, "ADAMS", "A")};
  // The position sort has to come first: the name sort orders only within a run of equal positions
  // and does not bring such players together.
  SortPlayersByPosition(list);
  SortPlayersByNameWithinPosition(list);
  // Case is ignored in both names. "young" and "YOUNG" tie, so the first names decide, and "aa"
  // comes before "AL". The position 2 players stay ahead of ADAMS although their names sort later.
  const char* expected[][2] = {{"young", "aa"}, {"YOUNG", "AL"}, {"ADAMS", "A"}, {"Adams", "b"}, {"baker", "ZED"}};
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(FieldString(list[i].lastName), expected[i][0]) << i;
    EXPECT_EQ(FieldString(list[i].firstName), expected[i][1]) << i;
  }
}

TEST_F(TeamEditingTest, PlayersAddedToATeamCarryItsCodeAndTakeTheFirstFreeReserveEntry) {
  // A reference into the cache, so the player is added to the cached team itself and not to a
  // copy.
  TeamRecord& team = *CachedTeam(ListCachedTeams()[3].slot);
  uint8_t firstFree = 255;
  // Scanning downwards leaves the lowest free slot in firstFree, since each later find overwrites
  // the one before.
  for (int slot = kPlayersPerBlock - 1; slot >= 0; --slot)
    if (!IsSlotInUse(team.blocks[0].players[slot])) firstFree = static_cast<uint8_t>(slot);
  ASSERT_NE(firstFree, 255) << "the stock team has room";
  int freeReserve = 0;
  while (freeReserve < kReserveEntries && team.header.reserves[freeReserve] != 255) ++freeReserve;
  ASSERT_LT(freeReserve, kReserveEntries);
  PlayerRecord newcomer = RosterSources.Pitchers()[5];
  // If the newcomer already had this team's code, the check that his code is replaced would prove
  // nothing.
  ASSERT_NE(newcomer.teamCode, team.header.teamCode);
  ASSERT_TRUE(AddSourcePlayerToTeam(team, newcomer, kNoRosterSlot));
  EXPECT_EQ(FieldString(team.blocks[0].players[firstFree].lastName), FieldString(newcomer.lastName));
  EXPECT_EQ(team.header.reserves[freeReserve], firstFree);
  for (const PlayerBlock& block : team.blocks) EXPECT_EQ(block.players[firstFree].teamCode, team.header.teamCode);
  EXPECT_EQ(ListTeamPitcherSlots(team)[CountRosterPitchers(team) - 1] <= firstFree, true);
}

TEST_F(TeamEditingTest, TeamNamesReachTheCacheTheLeagueAndTheFile) {
  std::vector<CachedTeamNames> list = ListCachedTeamNames();
  ASSERT_GT(list.size(), 4u);
  const uint8_t slot = list[4].slot;
  // The empty team name is replaced by "NO NAME". The same commit updates the cached header, the
  // caller's list, the league's tables and the team file, and each is checked below.
  ASSERT_TRUE(CommitTeamNames(list, 4, "", "LAKETOWN", "LKT"));
  const TeamRecord& cached = *CachedTeam(slot);
  EXPECT_EQ(FieldString(cached.header.teamName), "NO NAME");
  EXPECT_EQ(FieldString(cached.header.homeTown), "LAKETOWN");
  EXPECT_EQ(FieldString(cached.header.abbreviation), "LKT");
  EXPECT_EQ(list[4].name, "NO NAME");
  EXPECT_TRUE(TeamCache.changed);
  // Cache slots run through the first league and then the second, so the comparison picks the
  // league and the remainder gives the team's index in it.
  const LeagueRecord& league = slot < kTeamsPerLeague ? *FirstLeague : *SecondLeague;
  EXPECT_EQ(FieldString(league.teamNames[slot % kTeamsPerLeague]), "NO NAME");
  EXPECT_EQ(FieldString(league.teamAbbreviations[slot % kTeamsPerLeague]), "LKT");
  auto file = std::make_unique<TeamRecord>();
  ASSERT_TRUE(ReadTeamFile(FieldString(cached.header.fileStem), *file));
  EXPECT_EQ(FieldString(file->header.teamName), "NO NAME");
  // The list's size is the first index past its end and must be refused.
  EXPECT_FALSE(CommitTeamNames(list, list.size(), "X", "Y", "Z"));
}

TEST_F(TeamEditingTest, AStadiumAssignedChangesOnlyTheTeamsStadiumStem) {
  const std::vector<CachedTeamEntry> teams = ListCachedTeams();
  ASSERT_GT(teams.size(), 2u);
  const int slot = teams[2].slot;
  EXPECT_EQ(teams[2].name, FieldString(CachedTeam(slot)->header.teamName));
  // A full copy, because the assignment changes the cached team in place.
  const auto before = std::make_unique<TeamRecord>(*CachedTeam(slot));
  TeamCache.changed = false;
  ASSERT_TRUE(AssignStadiumToTeam(slot, "KINGS"));
  const TeamRecord& after = *CachedTeam(slot);
  const auto* a = reinterpret_cast<const unsigned char*>(before.get());
  const auto* b = reinterpret_cast<const unsigned char*>(&after);
  // The comparison leaves out bytes 62 to 70, the nine bytes of the stadium stem: eight characters
  // and the terminator. Every other byte of the record must be unchanged.
  for (std::size_t k = 0; k < sizeof(TeamRecord); ++k)
    if (k < 62 || k > 70) {
      ASSERT_EQ(a[k], b[k]) << "byte " << k;
    }
  EXPECT_EQ(FieldString(after.header.stadiumStem), "KINGS");
  EXPECT_TRUE(TeamCache.changed);
  // Eleven letters do not fit the stem field, and the name is refused and not cut.
  EXPECT_FALSE(AssignStadiumToTeam(slot, "TOOLONGSTEM"));
  int empty = 0;
  while (empty < kTeamCacheSlots && CachedTeam(empty) != nullptr) ++empty;
  EXPECT_FALSE(AssignStadiumToTeam(empty, "KINGS")) << "a slot without a team";
}

TEST_F(TeamEditingTest, StadiumFilesOfBothFoldersAreListedOnceEachSortedByStem) {
  const StadiumList stock = ListStadiumFiles();
  ASSERT_EQ(stock.size(), static_cast<std::size_t>(kStadiumCount));
  StadiumRecord park{};
  std::snprintf(park.parkName, sizeof park.parkName, "HOME PARK");
  fs::create_directories("sdms40");
  ASSERT_TRUE(WriteRecordFile("sdms40\\aaa.cfg", park));
  ASSERT_TRUE(WriteRecordFile("sdms40\\" + stock[3].stem + ".cfg", park));  // the working folder's copy wins
  ASSERT_TRUE(WriteRecordFile("sdms40\\ninechars.cfg", park));               // no fit stem
  // This file is not the size of a stadium record, so it must be left out of the list.
  std::ofstream("sdms40/short.cfg") << "not a park";
  const StadiumList list = ListStadiumFiles();
  // Only "aaa" adds an entry. The copy of a stock park replaces its entry, and the two unfit files
  // are passed over.
  ASSERT_EQ(list.size(), stock.size() + 1);
  ASSERT_GE(FindStadiumInList(list, "AAA"), 0);
  EXPECT_EQ(list[FindStadiumInList(list, "AAA")].name, "HOME PARK");
  auto upper = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  };
  // Strictly less than, so this shows both the order and that no stem appears twice when case is
  // ignored.
  for (std::size_t k = 1; k < list.size(); ++k) EXPECT_LT(upper(list[k - 1].stem), upper(list[k].stem));
  EXPECT_EQ(list[FindStadiumInList(list, stock[3].stem)].name, "HOME PARK");
  EXPECT_EQ(FindStadiumInList(list, "nowhere"), -1);
}

TEST(StadiumClimateTest, SeasonValuesAreTheMeanOfAprilToSeptemberWithinTheirRanges) {
  StadiumRecord park{};
  for (int m = 0; m < 12; ++m) {
    // Months count from 0, so April to September are 3 to 8. The other months hold 999 or 0,
    // values that would visibly shift the mean if they were included.
    park.monthlyClimateA[m].set(static_cast<uint16_t>(m < 3 || m > 8 ? 999 : 40 + m));
    park.monthlyClimateB[m] = static_cast<uint8_t>(m < 3 || m > 8 ? 0 : 70 + 2 * m);
  }
  // The sum is 273, and 273 / 6 is cut from 45.5 to 45. For the second value 486 / 6 is exactly
  // 81.
  EXPECT_EQ(AverageStadiumClimateA(park), (43 + 44 + 45 + 46 + 47 + 48) / 6);
  EXPECT_EQ(AverageStadiumClimateB(park), (76 + 78 + 80 + 82 + 84 + 86) / 6);
  for (int m = 3; m <= 8; ++m) {
    // Both values lie above their ranges in every counted month, so the means of 500 and 250 are
    // limited to 100 and 110.
    park.monthlyClimateA[m].set(500);
    park.monthlyClimateB[m] = 250;
  }
  EXPECT_EQ(AverageStadiumClimateA(park), 100);
  EXPECT_EQ(AverageStadiumClimateB(park), 110);
}

}  // namespace
}  // namespace vexo::testing
