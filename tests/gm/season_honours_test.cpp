// The season end of a general-manager universe: awards, single-season records, the
// managers' history and the pruning of the hall of fame; and the lines the awards and
// year-in-review screens show.
#include <gtest/gtest.h>

#include <filesystem>

#include "gm/offseason_fixture.h"
#include "main/base/record_file.h"
#include "main/gm/honours_lines.h"
#include "main/gm/season_honours.h"
#include "main/data/valuation.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

// Puts a few teams in the cache of a finished season, runs one season-end step and reads back the
// award, record, manager, hall of fame or retired entries it left. Figures are written straight
// into player records of the season block, and the expected winners are then known by name: the
// player in slot 1 of the gulls is "Al GULLS1". Readers see a step's result at once, while the
// working folder's files change with a committed SaveTransaction, so the tests about files commit
// and the others need not. Steps that judge by date rely on the universe's year, which is 2000
// unless a test moves it.
class SeasonHonoursTest : public OffSeasonTest {
 protected:
  // The base set-up comes first because the lines after it write through universe_. Day 200 lies
  // past the last regular day, 180, so the season counts as played out.
  void SetUp() override {
    OffSeasonTest::SetUp();
    // A finished 162-game season.
    universe_->gamesPerTeam = 162;
    universe_->firstDay.set(0);
    universe_->lastRegularDay.set(180);
    universe_->currentDay.set(200);
  }
  // Returns a reference into the team's own season block, so setting a figure through it changes
  // the team that the season-end steps read.
  static PlayerRecord& Season(TeamRecord& team, int k) { return team.seasonBlock().players[k]; }
  // Sets the home half of the record only; the away half stays as AddTeam left it. Each count is
  // cut to a byte, so it must stay within 0 to 255.
  static void SetWinsLosses(TeamRecord& team, int wins, int losses) {
    team.header.homeWins = static_cast<uint8_t>(wins);
    team.header.homeLosses = static_cast<uint8_t>(losses);
  }
  // The entry starts zeroed, so fields not set here are zero in the file too. Position 3 is what
  // the list line shows as 2B.
  static HallOfFameEntry Member(const char* name, int16_t year) {
    HallOfFameEntry e{};
    e.years = 12;
    e.position = 3;
    e.inductionYear.set(year);
    SetTextField(e.teamName, "GULLS");
    SetTextField(e.playerName, name);
    return e;
  }
};

// Award entries are grouped by league: the first league's begin at 0 and the second's at 8, so 8 +
// 6 is the stolen base award of the second league. Cache slots 0 and 1 belong to the first league
// and slot 30 to the second, which leaves the otters without a rival.
TEST_F(SeasonHonoursTest, AwardsGoToTheBestCandidateOfEachLeague) {
  TeamRecord& gulls = AddTeam(0, "GULLS", 3, 2);
  TeamRecord& herons = AddTeam(1, "HERONS", 3, 2);
  TeamRecord& otters = AddTeam(30, "OTTERS", 3, 2);
  SetWinsLosses(gulls, 80, 82);  // a losing team: no player of the year from here
  SetWinsLosses(herons, 90, 72);
  SetWinsLosses(otters, 100, 62);
  SetTextField(otters.header.abbreviation, "OTT");
  SetTextField(otters.header.generalManager.name, "BOSS");
  // Home runs: a tie between herons' slot 0 and gulls' slot 1 goes to the lower cache slot.
  SetPair(Season(gulls, 1).homeRuns, 20, 20);
  // A figure stored as a pair counts as its sum: 30 + 10 here equals 20 + 20 for the gulls'
  // player, so both stand at 40.
  SetPair(Season(herons, 0).homeRuns, 30, 10);
  // A .400 hitter with too few plate appearances does not win the batting title.
  SetPair(Season(gulls, 0).atBats, 100, 100);
  // 80 hits in 200 at-bats make .400, which would beat the herons' .300 if the number of
  // appearances were not looked at.
  SetPair(Season(gulls, 0).hits, 40, 40);
  SetPair(Season(herons, 2).atBats, 300, 300);
  // 180 hits in 600 at-bats make .300, and the award entry holds it in thousandths, as 300.
  SetPair(Season(herons, 2).hits, 90, 90);
  Season(otters, 1).stolenBases.set(44);
  // Wins and the pitcher of the year: the herons' starter.
  Season(herons, 3).wins.set(21);
  // Innings are stored in tenths, so this is 240 innings.
  Season(herons, 3).inningsPitched.set(2400);
  Season(herons, 3).gamesStarted.set(33);
  for (TeamRecord* team : {&gulls, &herons, &otters})
    for (PlayerBlock& block : team->blocks)
      for (PlayerRecord& p : block.players) p.experience = 3;
  // Two rookies of the second league with the same figure: the first of them wins.
  Season(otters, 2).experience = 0;
  // The copy is taken after the experience loop and carries the zero along, so both slots are
  // rookies with equal figures. The new last name is then the one thing that tells which of them
  // won.
  Season(otters, 0) = Season(otters, 2);
  SetName(Season(otters, 0).lastName, "ROOKIE");
  // The otters hit .250 as a team.
  SetPair(Season(otters, 3).atBats, 100, 100);
  SetPair(Season(otters, 3).hits, 25, 25);
  AssignSeasonAwards();
  EXPECT_FALSE(fs::exists("teams40/gmu/awards.sea"));  // written with the next save
  ASSERT_TRUE(SaveTransaction().Commit());
  EXPECT_EQ(fs::file_size("teams40/gmu/awards.sea"), 780u);
  // Entry 5 is the home run award and 4 the batting title; their figures are the 40 and the 300
  // worked out above.
  EXPECT_STREQ(ReadAwardEntry(5).winnerName, "Al GULLS1");
  EXPECT_EQ(ReadAwardEntry(5).figure.get(), 40);
  EXPECT_STREQ(ReadAwardEntry(4).winnerName, "Al HERONS2");
  EXPECT_EQ(ReadAwardEntry(4).figure.get(), 300);
  EXPECT_STREQ(ReadAwardEntry(7).winnerName, "Al HERONS3");
  EXPECT_EQ(ReadAwardEntry(7).figure.get(), 21);
  EXPECT_STREQ(ReadAwardEntry(1).winnerName, "Al HERONS3");
  EXPECT_STREQ(ReadAwardEntry(8 + 6).winnerName, "Al OTTERS1");
  EXPECT_STREQ(ReadAwardEntry(8 + 6).teamAbbreviation, "OTT");
  EXPECT_STREQ(ReadAwardEntry(8 + 2).winnerName, "Al ROOKIE");
  // This award goes to a general manager and not to a player, so the name comes from the team
  // header.
  EXPECT_STREQ(ReadAwardEntry(8 + 3).winnerName, "BOSS");
  // An award without a candidate keeps an empty winner name, which is how a reader tells that
  // nobody won it.
  EXPECT_EQ(ReadAwardEntry(2).winnerName[0], 0);  // no rookie in the first league
  EXPECT_EQ(ReadAwardEntry(8 + 5).winnerName[0], 0);  // nobody hit a home run
  for (int i = 16; i < kAwardEntries; ++i) EXPECT_EQ(ReadAwardEntry(i).winnerName[0], 0);
}

// Both players have 500 at-bats. The gulls' man hits 240 times for .480 and the herons' 200 times
// for .400, so the better hitter loses only because his team lost more games than it won.
TEST_F(SeasonHonoursTest, PlayerOfTheYearComesFromAWinningTeam) {
  TeamRecord& gulls = AddTeam(0, "GULLS", 1, 0);
  TeamRecord& herons = AddTeam(1, "HERONS", 1, 0);
  SetWinsLosses(gulls, 70, 92);
  // An even record is the boundary: 81 wins against 81 losses still qualify.
  SetWinsLosses(herons, 81, 81);
  for (TeamRecord* team : {&gulls, &herons}) {
    Season(*team, 0).games.set(150);
    SetPair(Season(*team, 0).atBats, 250, 250);
  }
  SetPair(Season(gulls, 0).hits, 120, 120);
  SetPair(Season(herons, 0).hits, 100, 100);
  // Guards the premise: the expected winner must have a value above zero of his own, so that the
  // test does not hinge on how a worthless season is treated.
  ASSERT_GT(ComputePlayerStatValue(Season(herons, 0)), 0);
  AssignSeasonAwards();
  EXPECT_STREQ(ReadAwardEntry(0).winnerName, "Al HERONS0");
}

// The record value has to be beaten and not just equalled, and the two rates also need enough
// playing time. With 162 games, 502 at-bats are too few and 503 are enough, though 400 hits give a
// rate far above .060 both times. For the earned run average lower is better: 10 earned runs in
// 162 innings are about 0.56, which beats 60 hundredths, while 161.2 innings do not qualify.
TEST_F(SeasonHonoursTest, SeasonRecordsNeedAStrictlyBetterQualifiedFigure) {
  const struct {
    int entry;
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*set)(PlayerRecord&);
    bool taken;
  } cases[] = {
      {0, [](PlayerRecord& p) { SetPair(p.homeRuns, 30, 30); }, false},  // ties 60
      {0, [](PlayerRecord& p) { SetPair(p.homeRuns, 30, 31); }, true},
      {1, [](PlayerRecord& p) { p.stolenBases.set(61); }, true},
      {2, [](PlayerRecord& p) { SetPair(p.atBats, 251, 251), SetPair(p.hits, 200, 200); }, false},  // 502 at-bats
      {2, [](PlayerRecord& p) { SetPair(p.atBats, 251, 252), SetPair(p.hits, 200, 200); }, true},
      {3, [](PlayerRecord& p) { p.runsBattedIn.set(61); }, true},
      {4, [](PlayerRecord& p) { SetPair(p.hits, 1, 60); }, true},
      {5, [](PlayerRecord& p) { SetPair(p.walks, 1, 60); }, true},
      {6, [](PlayerRecord& p) { SetPair(p.strikeouts, 1, 60); }, true},
      {7, [](PlayerRecord& p) { p.wins.set(61); }, true},
      {8, [](PlayerRecord& p) { p.inningsPitched.set(1612), p.earnedRuns.set(10); }, false},  // 161.2 innings
      {8, [](PlayerRecord& p) { p.inningsPitched.set(1620), p.earnedRuns.set(10); }, true},
      {9, [](PlayerRecord& p) { SetPair(p.strikeoutsPitched, 1, 60); }, true},
      {10, [](PlayerRecord& p) { p.saves.set(61); }, true},
      {11, [](PlayerRecord& p) { SetPair(p.walksAllowed, 1, 60); }, true},
      {12, [](PlayerRecord& p) { p.losses.set(60); }, false},
      {12, [](PlayerRecord& p) { p.losses.set(61); }, true},
  };
  for (const auto& c : cases) {
    // All records go back to 60 before each case, so a record taken in one case cannot decide the
    // next.
    WriteRecords(60);
    TeamRecord& team = AddTeam(0, "GULLS", 2, 0);
    c.set(Season(team, 1));
    CheckSeasonRecords();
    const LeagueRecordEntry e = Record(c.entry);
    EXPECT_EQ(e.value.get() != 60, c.taken) << c.entry;
    // A refused figure leaves the old holder in place, so the checks on the new holder would not
    // apply.
    if (!c.taken) continue;
    EXPECT_STREQ(e.holderName, "Al GULLS1");
    EXPECT_STREQ(e.teamName, "GULLS");
    EXPECT_EQ(e.year.get(), 2000);
    // Taking a record moves the old holder and value into the previous fields, which the review
    // lines later quote.
    EXPECT_STREQ(e.previousHolderName, "OLD HOLDER");
    EXPECT_EQ(e.previousValue.get(), 60);
  }
}

// The best season is judged by wins and the worst by losses, each separately. 90-72 raises the
// best to 90 but leaves the worst at 81 losses; 70-92 then sets the worst to 92 and leaves the
// best alone.
TEST_F(SeasonHonoursTest, ManagerHistoryKeepsBestAndWorstSeasons) {
  TeamRecord& team = AddTeam(0, "GULLS", 1, 0);
  GeneralManagerRecord& gm = team.header.generalManager;
  // 255 stands for no season yet. The first season must replace both marks, although 81 wins are
  // fewer than 255.
  gm.bestSeasonWins = gm.worstSeasonWins = 255;
  const struct {
    int wins, losses, best, worst;
  } seasons[] = {{81, 81, 81, 81}, {90, 72, 90, 81}, {90, 60, 90, 81}, {70, 92, 90, 92}, {60, 92, 90, 92}};
  for (const auto& s : seasons) {
    SetWinsLosses(*CachedTeam(0), s.wins, s.losses);
    UpdateGeneralManagerHistory();
    const GeneralManagerRecord& now = CachedTeam(0)->header.generalManager;
    EXPECT_EQ(now.bestSeasonWins, s.best) << s.wins;
    EXPECT_EQ(now.worstSeasonLosses, s.worst) << s.wins;
  }
  // The count rises by one with each update, also for seasons that change neither the best nor the
  // worst.
  EXPECT_EQ(CachedTeam(0)->header.generalManager.seasonsManaged.get(), 5u);
}

// In the year 2000 the limit is 2200: an induction in that very year stays and one in 2201 goes.
TEST_F(SeasonHonoursTest, PruningDropsOnlyInductionsBeyondTwoCenturies) {
  std::vector<HallOfFameEntry> entries;
  for (int i = 0; i < 60; ++i) entries.push_back(Member("KEEP ME", static_cast<int16_t>(2000 + i)));
  // Put in the middle, so the entries behind it have to close up: the induction of 2007 moves from
  // index 7 to 8 here and must be back at 7 after pruning.
  entries.insert(entries.begin() + 7, Member("FAR OFF", 2201));
  entries.push_back(Member("JUST IN", 2200));
  AppendHallOfFameEntries(entries.data(), entries.size());
  PruneHallOfFame();
  const std::vector<HallOfFameEntry> left = ReadHallOfFameEntries().value();
  ASSERT_EQ(left.size(), 61u);
  EXPECT_STREQ(left[7].playerName, "KEEP ME");
  EXPECT_EQ(left[7].inductionYear.get(), 2007);
  EXPECT_STREQ(left.back().playerName, "JUST IN");
  EXPECT_FALSE(fs::exists("teams40/gmu/hall.tmp"));
}

// The pruned file replaces the old one with the next save; a start before it brings the
// old one back whole.
TEST_F(SeasonHonoursTest, APruneChangesTheFileWithTheNextSave) {
  // The first round stops before the save and the second after it; RecoverWorkingFolder plays the
  // part of the next program start.
  for (const bool saved : {false, true}) {
    RecoverWorkingFolder();
    const HallOfFameEntry entries[] = {Member("KEEP ME", 2001), Member("FAR OFF", 2300)};
    AppendHallOfFameEntries(entries, 2);
    // Both entries must be in the saved file first, or the recovery would have no whole hall to
    // bring back.
    ASSERT_TRUE(SaveTransaction().Commit());
    PruneHallOfFame();
    // Within the running program the pruned hall is what readers get, whether or not it is saved
    // later.
    EXPECT_EQ(ReadHallOfFameEntries().value().size(), 1u);
    if (saved) {
      ASSERT_TRUE(SaveTransaction().Commit());
    }
    RecoverWorkingFolder();
    EXPECT_EQ(fs::file_size("teams40/gmu/hallof.fam"), (saved ? 1 : 2) * sizeof(HallOfFameEntry)) << saved;
    // Without this the second round would append to the two entries left by the first, and the
    // counts would be off.
    fs::remove("teams40/gmu/hallof.fam");
  }
}

// A prune that cannot write the pruned file whole (a full disk) is dropped: the hall
// stays as it was, with the next save too. An induction since the last save wrote the
// hall's journal already, so the full disk meets the prune's own writes.
TEST_F(SeasonHonoursTest, APruneThatCannotCopyLeavesTheFile) {
  const HallOfFameEntry entries[] = {Member("KEEP ME", 2001), Member("FAR OFF", 2300)};
  AppendHallOfFameEntries(entries, 1);
  ASSERT_TRUE(SaveTransaction().Commit());
  // Appended after the save and left unsaved, which gives the hall its journal before the disk
  // fills up.
  AppendHallOfFameEntries(entries + 1, 1);
  {
    // The failing write function is in force only inside this block, so the commit further down
    // can write again.
    ScopedWriteFunction fullDisk(&FullDiskWrite);
    PruneHallOfFame();
  }
  EXPECT_EQ(ReadHallOfFameEntries().value().size(), 2u);
  ASSERT_TRUE(SaveTransaction().Commit());
  EXPECT_EQ(fs::file_size("teams40/gmu/hallof.fam"), 2 * sizeof(HallOfFameEntry));
  EXPECT_FALSE(fs::exists("teams40/gmu/hall.tmp"));
}

// An induction is listed only when its year is earlier than the current one, so the one due in
// 2000 is missing. After sorting, 1999 comes first and the two of 1998 keep their file order, 0
// before 3.
TEST_F(SeasonHonoursTest, MembersAreListedOnceTheirYearHasPassedLatestFirst) {
  const HallOfFameEntry entries[] = {Member("FIRST", 1998), Member("DUE", 2000), Member("SECOND", 1999),
                                     Member("THIRD", 1998)};
  AppendHallOfFameEntries(entries, 4);
  std::vector<HallOfFameMember> members = ListHallOfFameMembers();
  ASSERT_EQ(members.size(), 3u);
  SortHallOfFameList(members);
  // The index is the entry's place in the file and not in the list, so it stays valid through
  // sorting and can be passed to ReadHallOfFameEntry.
  EXPECT_EQ(members[0].index, 2);
  EXPECT_EQ(members[1].index, 0);
  EXPECT_EQ(members[2].index, 3);
  EXPECT_EQ(FormatHallOfFameLine(ReadHallOfFameEntry(members[0].index)),
            "Second, 2B GULLS 12 years played, inducted in 1999");
  universe_->year.set(2001);
  EXPECT_EQ(ListHallOfFameMembers().size(), 4u);
}

// Position 0 is a pitcher, whose figure is an average in hundredths: 345 gives 3.45. For others it
// is in thousandths: 287 gives .287. The 300 entries are more than the list takes, which ends at
// 255 lines.
TEST_F(SeasonHonoursTest, RetiredLinesTellYearsAndFigure) {
  std::vector<RetiredPlayerEntry> entries(300);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Runs through 0, 1 and 2 to cover the wording: "year" for 0 and 1, "years" from 2 on.
    entries[i].years = static_cast<uint8_t>(i % 3);
    entries[i].position = i % 2 == 0 ? 0 : 4;
    entries[i].careerFigure.set(i % 2 == 0 ? 345 : 287);
    SetTextField(entries[i].teamName, "GULLS");
    SetTextField(entries[i].playerName, "MCDONALD O'NEIL");
  }
  AppendRetiredEntries(entries.data(), entries.size());
  const std::vector<std::string> lines = ListRetiredPlayers();
  ASSERT_EQ(lines.size(), 255u);
  EXPECT_EQ(lines[0], "McDonald O'Neil, P GULLS 0 year played, 3.45 ERA");
  EXPECT_EQ(lines[1], "McDonald O'Neil, 3B GULLS 1 year played, .287 average");
  EXPECT_EQ(lines[2], "McDonald O'Neil, P GULLS 2 years played, 3.45 ERA");
}

// Season records start at entry 0 and career records at 13. In the year 2000 a season record of
// this year or the last is listed, and the one of 1998 is too old.
TEST_F(SeasonHonoursTest, ReviewListsRecentRecordsInBoundedLines) {
  WriteRecords(61);
  const struct {
    int entry, year;
  } set[] = {{0, 2000}, {2, 1999}, {8, 1998}, {13 + 2, 1999}, {13 + 4, 2000}};
  for (const auto& s : set) {
    LeagueRecordEntry e = Record(s.entry);
    SetTextField(e.holderName, "JOE SMITH");
    e.year.set(s.year);
    // Entries 2 and 15 are batting averages in thousandths, so 367 reads .367 and the previous 61
    // reads .061, while the other entries print plain counts.
    e.value.set(s.entry == 2 || s.entry == 15 ? 367 : 62);
    SetTextField(e.previousHolderName, "A LONG PREVIOUS NAME");
    SetTextField(e.previousTeamName, "LONGEST TEAM NA");
    e.previousYear.set(1927);
    e.previousValue.set(61);
    WriteLeagueRecordEntry(e, s.entry);
  }
  const std::vector<std::string> season = ListNewSeasonRecords();
  ASSERT_EQ(season.size(), 2u);
  EXPECT_EQ(season[0], "Joe Smith, 2000 62 HOMERS passing A LONG PREVIOUS NAME, 61 set in 1927");
  EXPECT_EQ(season[1], "Joe Smith, 1999 .367 BATTING AVERAGE passing A LONG PREVIOUS NAME, .061 set in 1927");
  const std::vector<std::string> career = ListNewCareerRecords();
  ASSERT_EQ(career.size(), 1u);
  EXPECT_EQ(career[0].substr(0, 26), "Joe Smith, 1999 .367 BATTI");
  // A holder's name of a full field with the longest texts still gives at most 100 characters.
  LeagueRecordEntry e = Record(11);
  SetTextField(e.holderName, "WWWWWWWWWWWWWWWWWWWWWWWW");
  e.year.set(2000);
  e.value.set(-1);
  e.previousValue.set(-1);
  // A negative number of eleven characters, to make the line about as long as its fields allow.
  // The entry's own year must stay 2000, or the line would not be listed and nothing would be
  // tested.
  e.previousYear.set(-2000000000);
  WriteLeagueRecordEntry(e, 11);
  for (const std::string& line : ListNewSeasonRecords()) EXPECT_LE(line.size(), kReviewLineLength) << line;
}

}  // namespace
}  // namespace vexo::testing
