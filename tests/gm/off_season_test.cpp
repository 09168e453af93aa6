// The off-season's player steps: aging, the retirement decision and pass, career
// records and the replacement of a retired player.
#include <gtest/gtest.h>

#include <filesystem>

#include "gm/offseason_fixture.h"
#include "main/data/stats.h"
#include "main/data/valuation.h"
#include "main/gm/off_season.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;
using Kind = RecordingUiServices::Kind;

// Takes players through the off-season: aging, the decision to retire, the pass over all cached
// teams, career records and the replacement who fills the slot. The tests set figures in the
// blocks of a cached team, write a league-records file where records matter, and queue the user's
// answers before the call. Results are read from the cache, from the recorded notices and from the
// retired, hall-of-fame and records files. RetirementTest prepares careers, and RetirementPassTest
// adds two teams old enough to retire whole.
class RetirementTest : public OffSeasonTest {
 protected:
  // Sets the career figure of the first n near-record categories to 95 (records at 100).
  static void NearRecords(PlayerRecord& career, int n) {
    using Set = void (*)(PlayerRecord&);
    // Nine setters, one for each category, in the order NearRecords uses them. Figures split by
    // side reach 95 as 45 plus 50.
    const Set sets[] = {
        [](PlayerRecord& p) { SetPair(p.homeRuns, 45, 50); },     [](PlayerRecord& p) { p.stolenBases.set(95); },
        [](PlayerRecord& p) { p.runsBattedIn.set(95); },         [](PlayerRecord& p) { SetPair(p.hits, 45, 50); },
        [](PlayerRecord& p) { SetPair(p.walks, 45, 50); },        [](PlayerRecord& p) { SetPair(p.strikeouts, 45, 50); },
        [](PlayerRecord& p) { p.wins.set(95); },                  [](PlayerRecord& p) { SetPair(p.strikeoutsPitched, 45, 50); },
        [](PlayerRecord& p) { p.saves.set(95); },
    };
    // n must not exceed 9, the number of setters.
    for (int i = 0; i < n; ++i) sets[i](career);
  }
  PlayerRecord& CareerOf(TeamRecord& team, int k) { return team.careerBlock().players[k]; }
};

TEST_F(RetirementTest, AgeDecidesAtTheEndsAndValueInBetween) {
  WriteRecords(100);
  TeamRecord& team = AddTeam(0, "GULLS", 1, 0);
  // The decision weighs the baseline block's rating, so it is taken once here and used in the
  // expected result.
  const int baselineValue = ComputePlayerRatingValue(team.baselineBlock().players[0]);
  const struct {
    uint8_t age;
    int near;
  } cases[] = {{33, 0}, {51, 9}, {60, 9}, {40, 0}, {40, 3}, {40, 9}};
  for (const auto& c : cases) {
    // Each case runs with 39 seeds: the answer must not depend on the random numbers.
    for (uint32_t seed = 1; seed < 40; ++seed) {
      SeedRandom(seed);
      PlayerRecord& career = CareerOf(team, 0);
      // Starts from the plain player again, so near-record figures from the previous case do not
      // add to this one.
      career = team.historicalBlock().players[0];
      career.age = c.age;
      NearRecords(career, c.near);
      // Nobody under 34 retires and everybody over 50 does, even with nine near records. At 40
      // with three near records the test is 65 > 30 + baselineValue, so each near record holds him
      // back by 10.
      const bool expected = c.age < 34 ? false : c.age > 50 ? true : c.age + 25 > 10 * c.near + baselineValue;
      EXPECT_EQ(ShouldRetire(team, 0), expected) << int(c.age) << " near " << c.near << " seed " << seed;
    }
  }
}

TEST_F(RetirementTest, NearRecordCountsWithinNinetyPerCent) {
  WriteRecords(100);
  TeamRecord& team = AddTeam(0, "GULLS", 1, 0);
  const struct {
    uint16_t stolenBases;
    int counted;
  } cases[] = {{89, 0}, {90, 1}, {100, 1}, {101, 0}};
  // With the record at 100 the range is 90 to 100, both included. At 101 the player has passed the
  // record and is no longer near it.
  for (const auto& c : cases) {
    CareerOf(team, 0).stolenBases.set(c.stolenBases);
    EXPECT_EQ(CountNearCareerRecords(team, 0), c.counted) << c.stolenBases;
  }
  fs::remove("teams40/gmu/records.use");
  EXPECT_EQ(CountNearCareerRecords(team, 0), 0);
}

TEST_F(RetirementTest, CareerEndingInjuryRetiresAtAnyAgeAndIsTold) {
  TeamRecord& team = AddTeam(0, "GULLS", 1, 0);
  CareerOf(team, 0).age = 24;
  CareerOf(team, 0).careerEnded = 1;
  // The injury settles the matter before any random draw, so the generator must be left as it was.
  const uint32_t state = RandomState();
  EXPECT_TRUE(ShouldRetire(team, 0));
  EXPECT_EQ(RandomState(), state);
  ASSERT_EQ(ui_.calls.size(), 1u);
  EXPECT_EQ(ui_.calls[0].lines[0], "AL GULLS0");
  EXPECT_EQ(ui_.calls[0].lines[1], "HAS RETIRED BECAUSE OF AN INJURY");
  EXPECT_EQ(ui_.calls[0].value, 1);
}

// Every player of both teams is 60: each retires unless the user keeps him.
class RetirementPassTest : public RetirementTest {
 protected:
  // With userTeam set, the user manages only the OTTERS in slot 30. Each team has two batters and
  // one pitcher, six players in all.
  void SetUpTeams(bool userTeam) {
    for (int slot : {0, 30}) {
      TeamRecord& team = AddTeam(slot, slot == 0 ? "GULLS" : "OTTERS", 2, 1, userTeam && slot == 30);
      for (PlayerBlock& block : team.blocks)
        for (int k = 0; k < 3; ++k) {
          block.players[k].age = 60;
          block.players[k].experience = 12;
        }
    }
  }
  // No retired file yet counts as nobody retired.
  static int Retired() { return static_cast<int>(ReadRetiredEntries().value_or(std::vector<RetiredPlayerEntry>{}).size()); }
  // Counts the yes/no questions whose second line begins with the given text; an empty text counts
  // them all.
  int Questions(const char* start) const {
    int n = 0;
    for (const auto& call : ui_.calls) n += call.kind == Kind::kYesNo && call.lines[1].starts_with(start);
    return n;
  }
};

TEST_F(RetirementPassTest, WithoutUserTeamsNothingIsAsked) {
  SetUpTeams(false);
  RunRetirements();
  EXPECT_EQ(Questions(""), 0);
  EXPECT_EQ(Retired(), 6);
  // The slot does not stay empty: a new player with the team's code and a career of no experience
  // has taken it.
  EXPECT_STRNE(CachedTeam(0)->historicalBlock().players[0].lastName, "GULLS0");
  EXPECT_EQ(CachedTeam(0)->historicalBlock().players[0].teamCode, 0);
  EXPECT_EQ(CachedTeam(0)->careerBlock().players[0].experience, 0);
  ASSERT_FALSE(ui_.calls.empty());
  // A menu call with value 0 comes first and one with value 1 last, so the two enclose every
  // notice of the pass.
  EXPECT_EQ(ui_.calls.front().kind, Kind::kYesNoMenu);
  EXPECT_EQ(ui_.calls.front().value, 0);
  EXPECT_EQ(ui_.calls.back().kind, Kind::kYesNoMenu);
  EXPECT_EQ(ui_.calls.back().value, 1);
}

TEST_F(RetirementPassTest, TheUserKeepsHisPlayersWhenHeRetiresByHand) {
  SetUpTeams(true);
  // The first answer chooses retiring by hand, the other three go to the OTTERS in slot order:
  // keep, retire, keep. With the three GULLS that makes four retired.
  ui_.yesNoAnswers = {kYesAnswer, kNoAnswer, kYesAnswer, kNoAnswer};
  RunRetirements();
  EXPECT_EQ(Questions("PLAYERS MANUALLY?"), 1);
  EXPECT_EQ(Questions("RETIRE "), 3);
  EXPECT_EQ(Retired(), 4);
  EXPECT_STREQ(CachedTeam(30)->historicalBlock().players[0].lastName, "OTTERS0");
  EXPECT_STRNE(CachedTeam(30)->historicalBlock().players[1].lastName, "OTTERS1");
}

TEST_F(RetirementPassTest, AQualifyingCareerEntersTheHallOfFame) {
  SetUpTeams(false);
  for (TeamRecord* team : {CachedTeam(0), CachedTeam(30)}) {
    team->careerBlock().players[2].wins.set(700);  // the pitchers: 1,120 production points
    team->careerBlock().players[2].teamCode = team->header.teamCode;
  }
  SetName(FirstLeague->teamNames[0], "GULLS");
  RunRetirements();
  const std::vector<HallOfFameEntry> hall = ReadHallOfFameEntries().value();
  // Only the two pitchers were given a qualifying career; the four batters retire without entering
  // the hall.
  ASSERT_EQ(hall.size(), 2u);
  EXPECT_STREQ(hall[0].playerName, "Al GULLS2");
  EXPECT_STREQ(hall[0].teamName, "GULLS");
  EXPECT_EQ(hall[0].years, 12);
  // The universe year is 2000, so induction comes five to nine years after retirement.
  EXPECT_GE(hall[0].inductionYear.get(), 2005);
  EXPECT_LE(hall[0].inductionYear.get(), 2009);
}

TEST_F(RetirementPassTest, AnsweringNoRetiresTheUsersPlayersToo) {
  SetUpTeams(true);
  // One answer is enough: after this no, the pass asks about no single player.
  ui_.yesNoAnswers = {kNoAnswer};
  RunRetirements();
  EXPECT_EQ(Questions("RETIRE "), 0);
  EXPECT_EQ(Retired(), 6);
}

TEST_F(RetirementTest, AskRetirePlayerShowsTeamNameAndFigure) {
  TeamRecord& team = AddTeam(0, "Gulls", 1, 0);
  PlayerRecord p = team.historicalBlock().players[0];
  p.position1 = 5;
  SetPair(p.atBats, 500, 500);
  // 287 hits in 1,000 at-bats give the .287 in the question.
  SetPair(p.hits, 140, 147);
  ui_.yesNoAnswers = {kYesAnswer};
  EXPECT_TRUE(AskRetirePlayer(team, p));
  EXPECT_EQ(ui_.calls.back().lines[0], "GULLS");
  EXPECT_EQ(ui_.calls.back().lines[1], "RETIRE AL GULLS0?");
  EXPECT_EQ(ui_.calls.back().lines[2], "SS .287 AVG");
}

TEST_F(RetirementTest, CareerRecordsNeedEnoughPlayAndAStrictlyBetterFigure) {
  // Innings are stored in tenths. A record value of 300 reads as .300 for the average and as 3.00
  // for the earned run average: 360 earned runs times 9 over 1,620 innings is 2.00.
  const struct {
    uint16_t atBatsLeft, atBatsRight, hitsEach;
    uint16_t innings, earnedRuns;
    bool averageRecord, eraRecord;
  } cases[] = {
      {2000, 2000, 700, 0, 0, true, false},     // 4,000 at-bats, .350 beats .300
      {2000, 2000, 600, 0, 0, false, false},    // .300 ties
      {2000, 1999, 700, 0, 0, false, false},    // 3,999 at-bats
      {0, 0, 0, 16200, 360, false, true},       // 1,620 innings, 2.00 beats 3.00
      {0, 0, 0, 16200, 540, false, false},      // 3.00 ties
      {0, 0, 0, 15990, 100, false, false},      // short of 1,600 innings
  };
  for (const auto& c : cases) {
    // Puts the records back for each case, so one broken earlier cannot hide or fake a result.
    WriteRecords(300);
    TeamRecord& team = AddTeam(0, "GULLS", 1, 0);
    PlayerRecord& career = CareerOf(team, 0);
    SetPair(career.atBats, c.atBatsLeft, c.atBatsRight);
    SetPair(career.hits, c.hitsEach, c.hitsEach);
    career.inningsPitched.set(c.innings);
    career.earnedRuns.set(c.earnedRuns);
    UpdateCareerRecords(team, 0);
    EXPECT_EQ(Record(15).value.get() != 300, c.averageRecord) << c.atBatsRight << " " << c.hitsEach;
    EXPECT_EQ(Record(21).value.get() != 300, c.eraRecord) << c.innings << " " << c.earnedRuns;
    if (c.averageRecord) {
      EXPECT_STREQ(Record(15).holderName, "Al GULLS0");
      // The beaten holder and his year move to the previous fields; the new year is the
      // universe's.
      EXPECT_STREQ(Record(15).previousHolderName, "OLD HOLDER");
      EXPECT_EQ(Record(15).year.get(), 2000);
      EXPECT_EQ(Record(15).previousYear.get(), 1950);
    }
  }
}

TEST_F(OffSeasonTest, AgingMakesEveryBlockAYearOlder) {
  TeamRecord& team = AddTeam(0, "GULLS", 1, 1);
  for (PlayerBlock& block : team.blocks) {
    block.players[0].age = 25;
    block.players[0].experience = 0;
    block.players[1].age = 30;
    block.players[1].experience = 4;
  }
  AgePlayers();
  const TeamRecord& aged = *CachedTeam(0);
  for (const PlayerBlock& block : aged.blocks) {
    EXPECT_EQ(block.players[0].age, 26);
    EXPECT_EQ(block.players[0].experience, 1);
    EXPECT_EQ(block.players[1].age, 31);
  }
  for (const PlayerBlock& block : aged.blocks) EXPECT_EQ(block.players[0].battedBallData, 2);
  EXPECT_EQ(aged.playingBlock().players[1].availability, 63);
  // Aging must not turn an unused slot into a player.
  EXPECT_FALSE(IsSlotInUse(aged.historicalBlock().players[2]));
}

TEST_F(OffSeasonTest, ReplacementKeepsThePositionOrPitcherRole) {
  TeamRecord& team = AddTeam(0, "GULLS", 1, 1);
  // Only the playing block says 6 here, the others still say 1, so the check below shows that the
  // replacement takes his position from the playing block.
  team.playingBlock().players[0].position1 = 6;
  team.playingBlock().players[1].endurance = 8;
  team.playingBlock().players[1].inningsPitched.set(2000);
  ReplaceRetiredPlayer(team, 0);
  ReplaceRetiredPlayer(team, 1);
  EXPECT_EQ(team.historicalBlock().players[0].position1, 6);
  EXPECT_EQ(team.historicalBlock().players[1].position1, 0);
  for (int k : {0, 1}) {
    // The historical and playing blocks must hold the same new man, while his career starts
    // without at-bats.
    EXPECT_STREQ(team.historicalBlock().players[k].lastName, team.playingBlock().players[k].lastName);
    EXPECT_EQ(team.historicalBlock().players[k].teamCode, 0);
    EXPECT_EQ(team.baselineBlock().players[k].teamCode, 0);
    EXPECT_EQ(team.playingBlock().players[k].playerIndex.get(), 0xFFFF);
    EXPECT_EQ(CountAtBats(team.careerBlock().players[k], kBothSplits), 0u);
  }
}

}  // namespace
}  // namespace vexo::testing
