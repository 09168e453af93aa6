// The draft of the generated stock universe: 28 teams in divisions of 5, 4 and 5 per
// league, 27 named players each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <vector>

#include "main/base/record_file.h"

#include "frontend/frontend_fixture.h"
#include "main/data/draft_hooks.h"
#include "main/data/random.h"
#include "main/data/team_strength.h"
#include "main/gm/draft/draft_points.h"
#include "main/gm/draft/draft_profiles.h"
#include "main/gm/draft/draft_day.h"
#include "main/gm/draft/draft_state.h"
#include "main/gm/draft/drafted_league.h"
#include "main/gm/draft/fantasy_draft.h"

namespace vexo::testing {
namespace {

// Runs the draft on the stock universe with the draft's step installed. SetUp leaves the draft
// buffers unallocated, so a test that looks into DraftWorkspace allocates them itself, before it
// resets the draft.
class DraftedUniverseTest : public LoadedUniverseTest {
 protected:
  void SetUp() override {
    // Constructed before the draft is installed and destroyed in TearDown after the draft's own
    // state is cleared, so the step lives exactly as long as one test.
    draftStep_.emplace(nullptr);
    InstallFantasyDraft();
    CurrentDraftState = {};
    WorthNorms = {};
    // A fixed seed makes whatever the draft draws repeatable.
    SeedRandom(5);
    LoadedUniverseTest::SetUp();
  }
  void TearDown() override {
    // Also runs after tests that left no buffers behind, such as the loading test, which ends with
    // DraftWorkspace null.
    FreeDraftBuffers();
    CurrentDraftState = {};
    WorthNorms = {};
    draftStep_.reset();
    LoadedUniverseTest::TearDown();
  }

  // Each league has 30 rows and each division 10 of them, so a division of 4 leaves gaps: the rows
  // are 0 to 4, 10 to 13 and 20 to 24, and the same again from 30.
  static std::set<int> StockRows() {
    std::set<int> rows;
    for (int league : {0, 30})
      for (auto [first, size] : {std::pair{0, 5}, {10, 4}, {20, 5}})
        for (int k = 0; k < size; ++k) rows.insert(league + first + k);
    return rows;
  }

  // Meant for full rounds, counted from 0. A repeated row would make the set smaller and an empty
  // place would add a foreign value, so comparing it with the expected rows finds both.
  static std::set<int> RoundRows(int r) {
    const DraftState& s = CurrentDraftState;
    return std::set<int>(s.order[r], s.order[r] + s.draftingTeams);
  }

  // Works out the default cap independently, from the prices in the live pool. The whole-number
  // divisions must stay in this order to give the same result: a share of 12,345 becomes 13,579
  // and then 13,000. It needs the draft buffers and at least one drafting team.
  static int32_t CapFromPoints() {
    int64_t points = 0;
    for (int32_t i = 0; i < CurrentDraftState.playersLeft.get(); ++i) points += DraftWorkspace->pool[i].salary.get();
    return static_cast<int32_t>(points / CurrentDraftState.draftingTeams * 110 / 100 / 1000 * 1000);
  }

  std::optional<ScopedDraftDefaultsStep> draftStep_;
};

TEST_F(DraftedUniverseTest, LoadingPricesThePoolAndSetsTheNormsWithoutDrawing) {
  // Compared after loading: the load prices the pool and counts the rounds but uses no random
  // numbers, so later draws stay the same.
  const uint32_t before = RandomState();
  ASSERT_TRUE(LoadUniverse());
  EXPECT_EQ(RandomState(), before);
  const DraftState& s = CurrentDraftState;
  EXPECT_EQ(s.playersLeft.get(), 756);
  EXPECT_EQ(s.draftingTeams, 28);
  // 28 teams of 27 players make 756, which is 27 full rounds with nothing over.
  EXPECT_EQ(s.rounds, 27);
  EXPECT_EQ(s.lastRoundPicks, 0);
  // The order is still empty although the rounds are counted, because building it is left to the
  // reset.
  EXPECT_TRUE(std::all_of(&s.order[0][0], &s.order[0][0] + sizeof s.order, [](uint8_t p) { return p == kEmptyOrderPlace; }));
  EXPECT_GT(s.pointsCap.get(), 0);
  EXPECT_EQ(s.pointsCap.get() % 1000, 0);
  EXPECT_STREQ(s.universeFolder, CurrentUniverse->universeFolder);
  // The buffers used for pricing are gone again after the load; the norms and the cap are what
  // remains of it.
  EXPECT_EQ(DraftWorkspace, nullptr);
  for (const WorthNorm& n : {WorthNorms.batters.homeRuns, WorthNorms.batters.onBaseRatio,
                             WorthNorms.starters.earnedRunsPerNine, WorthNorms.relievers.strikeoutsPerInning}) {
    EXPECT_GT(n.mean, 0);
    EXPECT_GT(n.deviation, 0);
  }
}

TEST_F(DraftedUniverseTest, ResetPoolsEveryTeamAndOrdersTwentySevenFullRounds) {
  AllocateDraftBuffers();
  ResetDraftState();
  const DraftState& s = CurrentDraftState;
  EXPECT_EQ(s.playersLeft.get(), 756);
  EXPECT_EQ(s.poolSizeAtStart.get(), 756);
  EXPECT_EQ(s.draftingTeams, 28);
  EXPECT_EQ(s.rounds, 27);
  EXPECT_EQ(s.lastRoundPicks, 0);
  EXPECT_EQ(s.currentRound, 1);
  EXPECT_EQ(s.hundredsMode, 1);
  EXPECT_EQ(s.computerPicksGoOn, 1);
  EXPECT_EQ(RoundRows(0), StockRows());
  // The reset starts with the same order in each round, so all 60 places can be compared with the
  // first round.
  for (int r = 1; r < s.rounds; ++r) EXPECT_EQ(std::memcmp(s.order[r], s.order[0], kDraftRows), 0) << r;
  // Rounds are counted from 0 in the table, so this is the first one after the last.
  EXPECT_EQ(s.order[s.rounds][0], kEmptyOrderPlace);
  EXPECT_EQ(s.pointsCap.get(), CapFromPoints());

  // 756 different entries with 755 as the largest show that the table lists the whole pool, each
  // player once.
  std::set<int32_t> listed(DraftOrderTable.begin(), DraftOrderTable.begin() + 756);
  EXPECT_EQ(listed.size(), 756u);
  EXPECT_EQ(*listed.rbegin(), 755);
  for (int32_t i = 0; i < 756; ++i) {
    const PlayerRecord& p = DraftWorkspace->pool[i];
    // The source team is a draft row counted from 0, so it can be looked up among the rows
    // directly.
    ASSERT_TRUE(StockRows().count(p.draftSourceTeam.get())) << i;
    EXPECT_EQ(p.daysOut, 0);
  }
  for (int row : StockRows()) {
    const DraftTeamBlock& block = DraftWorkspace->blocks[row];
    const LeagueRecord& league = row < 30 ? *FirstLeague : *SecondLeague;
    EXPECT_EQ(std::strncmp(block.header.teamName, league.teamNames[row % 30], 15), 0) << row;
    EXPECT_EQ(block.header.rotation[4], 4);
    EXPECT_EQ(FirstFreePickSlot(block), 0);
    EXPECT_EQ(DraftProfileTotal(block), 100);
    EXPECT_EQ(s.participation[row], kComputerDrafts);
    // Divisions are numbered through both leagues, three in each: row 41 gives 41 / 30 x 3 + 11 /
    // 10 = 4.
    EXPECT_EQ(s.divisionOfRow[row], row / 30 * 3 + row % 30 / 10);
  }
}

TEST_F(DraftedUniverseTest, RestartTakesTheNewParticipantsAndKeepsTheCap) {
  AllocateDraftBuffers();
  ResetDraftState();
  const int32_t cap = CurrentDraftState.pointsCap.get();
  // Drafting and giving players are separate settings. One team fewer drafts, which leaves 27, and
  // another team's 27 players stay out, which leaves 729 = 27 x 27 and so 27 full rounds again.
  CurrentDraftState.participation[0] = kNotDrafting;  // still gives its players
  CurrentDraftState.givesPlayers[1] = 0;               // still drafts
  CurrentDraftState.currentRound = 3;
  RestartDraft();
  const DraftState& s = CurrentDraftState;
  EXPECT_EQ(s.currentRound, 1);
  EXPECT_EQ(s.draftingTeams, 27);
  EXPECT_EQ(s.playersLeft.get(), 729);
  EXPECT_EQ(s.rounds, 27);
  EXPECT_EQ(s.lastRoundPicks, 0);
  // The pool is smaller now, but the cap is kept and not worked out again from its points.
  EXPECT_EQ(s.pointsCap.get(), cap);
  std::set<int> rows = StockRows();
  rows.erase(0);
  EXPECT_EQ(RoundRows(0), rows);
  for (int32_t i = 0; i < 729; ++i) ASSERT_NE(DraftWorkspace->pool[i].draftSourceTeam.get(), 1) << i;
}

TEST_F(DraftedUniverseTest, ADivisionOfTwelveCountsTenRowsAndTheOrderIsComplete) {
  // The size is stored in the league record and in the universe record, and both are changed so
  // that they agree.
  FirstLeague->divisionTeamCounts[0] = 12;
  CurrentUniverse->divisionSizes1[0] = 12;
  AllocateDraftBuffers();
  ResetDraftState();
  const DraftState& s = CurrentDraftState;
  // The division's 5 rows become 10, the most its block of rows can hold, so 28 - 5 + 10 = 33
  // teams draft. The added rows bring no players, and 756 = 22 x 33 + 30 makes 23 rounds with 30
  // picks in the last.
  EXPECT_EQ(s.draftingTeams, 33);
  EXPECT_EQ(s.playersLeft.get(), 756);
  EXPECT_EQ(s.rounds, 23);
  EXPECT_EQ(s.lastRoundPicks, 30);
  std::set<int> rows = StockRows();
  for (int row = 5; row < 10; ++row) rows.insert(row);
  EXPECT_EQ(RoundRows(0), rows);
  // Index 22 is the last round: place 29 holds its 30th pick and the place after it is empty.
  EXPECT_NE(s.order[22][29], kEmptyOrderPlace);
  EXPECT_EQ(s.order[22][30], kEmptyOrderPlace);
}

// The first live pool player of the kind, recorded for the row.
int32_t DraftFirstOfKind(int row, bool pitcher) {
  // RecordDraftPick takes the team and the candidate from globals, so both are set before the
  // call.
  CurrentDraftTeam = static_cast<uint8_t>(row);
  for (int32_t i = 0; i < CurrentDraftState.playersLeft.get(); ++i) {
    if (IsPitcher(DraftWorkspace->pool[i]) != pitcher) continue;
    CurrentDraftPick = {i, pitcher};
    // The drafted player ends up in the last place of the live pool, which then shrinks below him.
    // The index has to be worked out before the pick is recorded, and it stays valid while others
    // are drafted. If the pick fails or no such player is left, the result is -1.
    const int32_t drafted = CurrentDraftState.playersLeft.get() - 1;
    return RecordDraftPick() ? drafted : -1;
  }
  return -1;
}

std::string NameOf(const PlayerRecord& p) { return FieldString(p.lastName) + "/" + FieldString(p.firstName); }

TEST_F(DraftedUniverseTest, BuiltTeamHoldsPitchersThenOthersInTheOrderDrafted) {
  AllocateDraftBuffers();
  ResetDraftState();
  std::vector<int32_t> pitchers, batters;
  for (int k = 0; k < 12; ++k) pitchers.push_back(DraftFirstOfKind(0, true));
  for (int k = 0; k < 20; ++k) batters.push_back(DraftFirstOfKind(0, false));
  // A failed draft would put -1 into the lists, and they are used as pool indices below.
  ASSERT_EQ(std::count(pitchers.begin(), pitchers.end(), -1) + std::count(batters.begin(), batters.end(), -1), 0);
  // A pick whose team code names no team is passed over.
  DraftWorkspace->pool[pitchers[3]].teamCode = 31;

  auto team = std::make_unique<TeamRecord>();
  BuildDraftedTeam(0, *team, false);
  const PlayerBlock& players = team->historicalBlock();
  std::vector<int32_t> placed = pitchers;
  // The team closes up over the pick that is passed over, so the fourth pitcher is taken out of
  // the expected list and the other 11 fill slots 0 to 10 without a gap.
  placed.erase(placed.begin() + 3);
  for (int slot = 0; slot < 16; ++slot) {
    if (slot < 11) EXPECT_EQ(NameOf(players.players[slot]), NameOf(DraftWorkspace->pool[placed[slot]])) << slot;
    else EXPECT_FALSE(IsSlotInUse(players.players[slot])) << slot;
  }
  // Players who do not pitch start at slot 16, whatever number of pitchers there is. The 20
  // drafted fill slots 16 to 35 and the last four stay free.
  for (int k = 0; k < 24; ++k) {
    const PlayerRecord& p = players.players[16 + k];
    if (k < 20) EXPECT_EQ(NameOf(p), NameOf(DraftWorkspace->pool[batters[k]])) << k;
    else EXPECT_FALSE(IsSlotInUse(p)) << k;
  }
  for (const PlayerBlock& block : team->blocks) {
    // The player carries the code of the team he now plays for, in each of the team's blocks.
    EXPECT_EQ(block.players[16].teamCode, team->header.teamCode);
    EXPECT_EQ(block.players[16].availability, 255);
  }
  // The season block holds the same player at the same position, but his statistics there start
  // from nothing.
  EXPECT_EQ(team->seasonBlock().players[0].atBats.get(kBothSplits), 0u);
  EXPECT_EQ(team->seasonBlock().players[0].position1, players.players[0].position1);
}

TEST_F(DraftedUniverseTest, BuiltTeamNeverHoldsMoreThanSixteenPitchers) {
  AllocateDraftBuffers();
  ResetDraftState();
  DraftTeamBlock& block = DraftWorkspace->blocks[0];
  int j = 0;
  // Writes pitchers straight into the picks without recording them, so the limit tested is the one
  // BuildDraftedTeam keeps itself.
  for (int32_t i = 0; i < CurrentDraftState.playersLeft.get() && j < kPicksPerTeam; ++i)
    if (IsPitcher(DraftWorkspace->pool[i])) block.picks[j++].set(i);
  // Without more than 16 pitchers among the picks, the limit would not be reached and the test
  // would prove nothing.
  ASSERT_GT(j, 16);
  auto team = std::make_unique<TeamRecord>();
  BuildDraftedTeam(0, *team, false);
  int placed = 0;
  for (const PlayerRecord& p : team->historicalBlock().players) placed += IsSlotInUse(p) && IsPitcher(p);
  EXPECT_EQ(placed, 16);
}

TEST_F(DraftedUniverseTest, DraftedLeagueIsANewNumberedUniverseWithTeamsInTheirDivisions) {
  AllocateDraftBuffers();
  ResetDraftState();
  CurrentDraftState.participation[40] = kNotDrafting;  // second league, division 1, first place
  for (int row = 0; row < kDraftRows; ++row) {
    if (CurrentDraftState.participation[row] == kNotDrafting) continue;
    // One pitcher and one other player for each row make sure that slots 0 and 16 are filled in
    // each team file checked below.
    DraftFirstOfKind(row, true);
    DraftFirstOfKind(row, false);
  }
  // Puts the draft past its last round before the teams are finished.
  CurrentDraftState.currentRound = static_cast<uint8_t>(CurrentDraftState.rounds + 2);
  FinishDraftTeams();
  // Kept to show that writing the new universe changes neither the loaded record nor its file.
  const auto loaded = std::make_unique<UniverseRecord>(*CurrentUniverse);
  const std::optional<std::vector<uint8_t>> loadedFile = ReadWholeFile("teams40/classic/classic.m40");
  ASSERT_TRUE(loadedFile);

  // Starts from the loaded names and replaces two of them: entry 0 becomes the title and entry 2
  // the name of the first league.
  UniverseNameBuffers names = LoadedUniverseNames();
  names.names[0] = "SPRING LEAGUE";
  names.names[2] = "EAST";
  const std::optional<std::string> folder = WriteDraftedUniverse(names);
  ASSERT_EQ(folder, std::optional<std::string>("0"));

  EXPECT_EQ(std::memcmp(loaded.get(), CurrentUniverse, sizeof(UniverseRecord)), 0);
  EXPECT_EQ(ReadWholeFile("teams40/classic/classic.m40"), loadedFile);
  auto u = std::make_unique<UniverseRecord>();
  ASSERT_TRUE(ReadRecordFile("teams40/0/0.m40", *u));
  EXPECT_EQ(FieldString(u->universeFolder), "0");
  EXPECT_EQ(FieldString(u->universeTitle), "SPRING LEAGUE");
  EXPECT_EQ(FieldString(u->firstLeague.leagueName), "EAST");
  EXPECT_EQ(u->currentDay.get(), 243);
  EXPECT_EQ(std::vector<int>(u->divisionSizes2, u->divisionSizes2 + 3), (std::vector<int>{5, 3, 5}));
  EXPECT_EQ(u->secondLeague.divisionTeamCounts[1], 3);
  EXPECT_EQ(u->leagueCount, 2);
  int stem = 0;
  for (int league = 0; league < 2; ++league) {
    const LeagueRecord& l = league == 0 ? u->firstLeague : u->secondLeague;
    for (int t = 0; t < kTeamsPerLeague; ++t) {
      // Teams close up within a division: row 40 does not draft, so places 10 to 12 of the second
      // league come from rows 41 to 43 and place 13 stays unused.
      const int row = league * 30 + (league == 1 && t >= 10 && t < 13 ? t + 1 : t);
      const bool used = t % 10 < (league == 1 && t / 10 == 1 ? 3 : (t / 10 == 1 ? 4 : 5));
      if (!used) {
        EXPECT_EQ(l.teamFileStems[t][0], 0) << league << " " << t;
        continue;
      }
      // Stems are numbered in draft-row order: first league, then second league.
      EXPECT_EQ(FieldString(l.teamFileStems[t]), std::to_string(stem++)) << league << " " << t;
      EXPECT_EQ(FieldString(l.teamNames[t]), FieldString(DraftWorkspace->blocks[row].header.teamName));
      auto team = std::make_unique<TeamRecord>();
      ASSERT_TRUE(ReadRecordFile("teams40/0/" + FieldString(l.teamFileStems[t]) + ".t40", *team));
      // The code joins the league and the place: place 10 of the second league is 0x20 | 10 =
      // 0x2A.
      EXPECT_EQ(team->header.teamCode, (league ? 0x20 : 0) | t);
      EXPECT_EQ(team->header.divisionIndex, t / 10);
      EXPECT_EQ(std::memcmp(l.teamLeagueShortNames[t], team->header.leagueShortName, 4), 0);
      EXPECT_EQ(team->historicalBlock().players[0].teamCode, team->header.teamCode);
      EXPECT_EQ(team->historicalBlock().players[16].teamCode, team->header.teamCode);
      EXPECT_EQ(l.homeWins[t] + l.roadLosses[t], 0);
    }
    EXPECT_EQ(l.postseasonSlots[0], 255);
    EXPECT_EQ(l.schedule[0].day.get(), 0xFFFF);
  }
  // The stock universe has 28 teams and one does not draft, so 27 files are numbered from 0 to 26.
  EXPECT_EQ(stem, 27);
}

TEST_F(DraftedUniverseTest, ADisplayNameInUseIsRefusedAndAskedAgain) {
  AllocateDraftBuffers();
  ResetDraftState();
  // Static so that the lambda can count without a capture. It keeps its value between runs of the
  // test, hence the reset on the next line.
  static int asks;
  asks = 0;
  auto ask = []() -> std::optional<UniverseNameBuffers> {
    UniverseNameBuffers names = LoadedUniverseNames();
    // The first call returns the loaded universe's own names, which are refused; the second offers
    // a new title; a third gives up. The count goes up in the condition, so the comparison after
    // it already sees the new value.
    if (asks++ == 1) names.names[0] = "SPRING LEAGUE";
    else if (asks > 2) return std::nullopt;
    return names;
  };
  std::string folder;
  EXPECT_EQ(SaveDraftedLeague(ask, &folder), kDraftStay);
  EXPECT_EQ(asks, 2);
  EXPECT_EQ(folder, "0");
  EXPECT_EQ(CurrentDraftState.leagueSaved, 1);
  ASSERT_FALSE(ui_.calls.empty());
  bool refused = false;
  for (const auto& call : ui_.calls) refused |= call.lines[0] == "THIS LEAGUE NAME IS ALREADY";
  EXPECT_TRUE(refused);
  // The new league's name is in use now too.
  asks = 1;
  folder.clear();
  SaveDraftedLeague(ask, &folder);
  EXPECT_TRUE(folder.empty());
}

TEST_F(DraftedUniverseTest, ChosenTeamIsBuiltFromTheBlockOfItsName) {
  AllocateDraftBuffers();
  ResetDraftState();
  const int32_t drafted = DraftFirstOfKind(11, false);
  ASSERT_GE(drafted, 0);
  // The block is found by the team name in the working team's header, so copying the name of row
  // 11 is what chooses that row.
  std::memcpy(WorkingTeam->header.teamName, DraftWorkspace->blocks[11].header.teamName, 15);
  BuildWorkingTeamFromDraft(1);
  EXPECT_EQ(CurrentDraftTeam, 11);
  // Slot 16 is the first place for a player who does not pitch, and this row has drafted one such
  // player.
  EXPECT_EQ(NameOf(WorkingTeam->historicalBlock().players[16]), NameOf(DraftWorkspace->pool[drafted]));
  std::memcpy(WorkingTeam->header.teamName, "NO SUCH TEAM", 13);
  // A name that matches no block falls back to block 0.
  EXPECT_EQ(FindDraftBlockOfWorkingTeam(), 0);
}

}  // namespace
}  // namespace vexo::testing
