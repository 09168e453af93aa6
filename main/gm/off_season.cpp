/*
 * Ages players, retires some of them and puts new ones in their slots. AgePlayers and
 * RunRetirements both work through ForEachCachedTeam, which hands them a copy of a team and stores
 * it afterwards. For a retirement, RetireFromTeam goes from the decision through the user's answer
 * to the career records, the hall of fame and the replacement. That order is required, because
 * ReplaceRetiredPlayer clears the career record the earlier steps read.
 */
#include "main/gm/off_season.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "main/base/le.h"
#include "main/data/honours.h"
#include "main/data/player_generation.h"
#include "main/data/projection.h"
#include "main/data/random.h"
#include "main/data/ratings.h"
#include "main/data/roster.h"
#include "main/data/season_generation.h"
#include "main/data/stats.h"
#include "main/data/system.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/data/valuation.h"
#include "main/gm/general_managers.h"
#include "main/season/season_files.h"

namespace vexo {

namespace {

constexpr uint8_t kAllMonths = 63;
constexpr int kCareerAverageEntry = 15;
constexpr int kCareerEraEntry = 21;
constexpr uint32_t kCareerAtBatsForAverage = 4000;
constexpr uint16_t kCareerInningsForEra = 16000;

// Pairs the number of a league record entry with the function that takes the matching figure from
// a career, so one loop can compare them all.
struct NearRecordCategory {
  int entry;
  uint32_t (*figure)(const PlayerRecord& career);
};

// Entries 15 and 21 are left out: they are the batting and earned-run averages, which
// UpdateCareerRecords handles with minimums of their own. The lambdas capture nothing, so they
// convert to plain function pointers.
constexpr std::array<NearRecordCategory, 9> kNearRecordCategories{{
    {13, [](const PlayerRecord& p) { return CountHomeRuns(p, kBothSplits); }},
    {14, [](const PlayerRecord& p) { return uint32_t{p.stolenBases.get()}; }},
    {16, [](const PlayerRecord& p) { return uint32_t{p.runsBattedIn.get()}; }},
    {17, [](const PlayerRecord& p) { return CountHits(p, kBothSplits); }},
    {18, [](const PlayerRecord& p) { return CountWalks(p, kBothSplits); }},
    {19, [](const PlayerRecord& p) { return CountStrikeouts(p, kBothSplits); }},
    {20, [](const PlayerRecord& p) { return uint32_t{p.wins.get()}; }},
    {22, [](const PlayerRecord& p) { return CountPitcherStrikeouts(p, kBothSplits); }},
    {23, [](const PlayerRecord& p) { return uint32_t{p.saves.get()}; }},
}};

std::string UpperCased(std::string text) {
  ToUpperCase(text.data());
  return text;
}

// Runs f on a copy of every cached team and stores the copy back.
template <typename F>
void ForEachCachedTeam(F f) {
  auto team = std::make_unique<TeamRecord>();
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    if (!CopyTeamFromCache(slot, *team)) continue;
    // One buffer serves all teams. f should change only the copy it is given, since storing that
    // copy replaces whatever f wrote to the same cached team directly.
    f(*team);
    StoreTeamInCache(*team);
  }
}

void AgePlayer(TeamRecord& team, int k) {
  // This must run before the loop below raises experience, or no first-year player would be
  // recognised.
  if (team.historicalBlock().players[k].experience == 0)
    for (PlayerBlock& block : team.blocks) block.players[k].battedBallData = 2;
  for (PlayerBlock& block : team.blocks) {
    PlayerRecord& p = block.players[k];
    ++p.age;
    p.statsYear.set(static_cast<uint16_t>(p.statsYear.get() + 1));
    ++p.experience;
  }
  PlayerRecord& playing = team.playingBlock().players[k];
  playing.availability = kAllMonths;
  // The career block's age has already gone up by one, so the new playing profile is drawn for the
  // new age.
  RegenerateRatings(team.baselineBlock().players[k], playing, team.careerBlock().players[k].age);
  PlayerRecord& historical = team.historicalBlock().players[k];
  // The historical ratings are recomputed first and then copied, which leaves the season and
  // career blocks with the same ratings.
  RecomputePlayerRatings(historical);
  CopyPlayerRatings(historical, team.seasonBlock().players[k]);
  CopyPlayerRatings(historical, team.careerBlock().players[k]);
}

// The entry gets a new holder: the old one moves to the previous-holder fields.
void SetNewRecordHolder(LeagueRecordEntry& entry, const std::string& holder, const std::string& team, int32_t value) {
  // The old holder has to be saved before the fields are overwritten. Only the entry in memory
  // changes here; the caller writes it back.
  std::memcpy(entry.previousHolderName, entry.holderName, sizeof entry.holderName);
  std::memcpy(entry.previousTeamName, entry.teamName, sizeof entry.teamName);
  entry.previousYear = entry.year;
  entry.previousValue = entry.value;
  SetTextField(entry.holderName, holder);
  SetTextField(entry.teamName, team);
  entry.year.set(CurrentUniverse->year.get());
  entry.value.set(value);
}

void RetireFromTeam(TeamRecord& team, uint8_t k, bool manual) {
  if (!ShouldRetire(team, k)) return;
  // Only teams managed by the user are asked about, and only if he chose to retire players by
  // hand. Otherwise the decision of ShouldRetire stands.
  if (team.header.userManaged == 1 && manual) {
    const bool yes = AskRetirePlayer(team, team.historicalBlock().players[k]);
    // Puts the progress notice back up after the question.
    Ui().ShowNoticeBox("", "RETIRING PLAYERS", "", 0);
    if (!yes) return;
  }
  // Records and hall of fame come before RetirePlayer. The career reference stays bound to the
  // slot, which afterwards holds the newcomer.
  UpdateCareerRecords(team, k);
  const PlayerRecord& career = team.careerBlock().players[k];
  if (QualifiesForHallOfFame(career)) InductIntoHallOfFame(career);
  RetirePlayer(team, k);
}

}  // namespace

void AgePlayers() {
  ForEachCachedTeam([](TeamRecord& team) {
    for (int k = 0; k < kPlayersPerBlock; ++k)
      if (IsSlotInUse(team.historicalBlock().players[k])) AgePlayer(team, k);
  });
}

void RunRetirements() {
  Ui().SetYesNoMenuAllowed(false);
  bool manual = false;
  if (ListUserManagedTeams() > 0) {
    manual = Ui().ShowYesNoBox("DO YOU WISH TO RETIRE", "PLAYERS MANUALLY?", "", 0) == kYesAnswer;
    Ui().ShowNoticeBox("", "RETIRING PLAYERS", "", 0);
  }
  ForEachCachedTeam([manual](TeamRecord& team) {
    for (int k = 0; k < kPlayersPerBlock; ++k)
      if (HoldsRealPlayer(team.historicalBlock().players[k])) RetireFromTeam(team, static_cast<uint8_t>(k), manual);
  });
  Ui().SetYesNoMenuAllowed(true);
}

bool ShouldRetire(const TeamRecord& team, uint8_t slot) {
  const PlayerRecord& career = team.careerBlock().players[slot];
  if (career.careerEnded == 1) {
    Ui().ShowNoticeBox(UpperCased(PlayerFullName(career)), "HAS RETIRED BECAUSE OF AN INJURY",
                       "RECEIVED DURING THE SEASON.", 1);
    return true;
  }
  // The draw gives 0 to 3, so the limit lies between 34 and 37: a player of 33 always stays, and
  // one of 37 always goes on to the next tests.
  if (career.age < 34 + RandomBelow(4)) return false;
  // With a draw of 0 to 7, age 44 retires here only on a 7 (51), while age 51 retires on any draw.
  if (career.age + RandomBelow(8) > 50) return true;
  const int value = ComputePlayerRatingValue(team.baselineBlock().players[slot]);
  const int score = 10 * CountNearCareerRecords(team, slot) + value;
  // A player of 38 with a rating value of 60 compares 63 with 60 and retires. One career figure
  // near a record lifts his score to 70, and he plays on.
  return career.age + 25 > score;
}

int CountNearCareerRecords(const TeamRecord& team, uint8_t slot) {
  const PlayerRecord& career = team.careerBlock().players[slot];
  int count = 0;
  for (const NearRecordCategory& category : kNearRecordCategories) {
    LeagueRecordEntry entry;
    if (!ReadLeagueRecordEntry(entry, category.entry)) continue;
    // 64-bit values leave room for the multiplication by 9. For a record of 705 the lower bound is
    // 634, as the division drops the fraction; a figure above the record does not count as near.
    const int64_t record = entry.value.get();
    const int64_t figure = category.figure(career);
    if (figure >= record * 9 / 10 && figure <= record) ++count;
  }
  return count;
}

bool AskRetirePlayer(const TeamRecord& team, const PlayerRecord& player) {
  char position[8], figure[16];
  CopyPositionAbbreviation(player.position1, position);
  const bool pitcher = IsPitcher(player);
  // Both figures are whole numbers with implied decimals, two for the earned run average and three
  // for the batting average.
  FormatFixedPoint(pitcher ? ComputeEarnedRunAverage(player) : ComputeBattingAverage(player, kBothSplits),
                   pitcher ? 2 : 3, figure);
  const std::string third = std::string(position) + " " + figure + (pitcher ? " ERA" : " AVG");
  return Ui().ShowYesNoBox(UpperCased(FieldString(team.header.teamName)),
                           UpperCased("RETIRE " + PlayerFullName(player) + "?"), UpperCased(third), 0) == kYesAnswer;
}

void UpdateCareerRecords(const TeamRecord& team, uint8_t slot) {
  const PlayerRecord& career = team.careerBlock().players[slot];
  const std::string holder = PlayerFullName(team.historicalBlock().players[slot]);
  const std::string teamName = FieldString(team.header.teamName);
  LeagueRecordEntry entry;
  if (ReadLeagueRecordEntry(entry, kCareerAverageEntry) &&
      CountAtBats(career, kBothSplits) >= kCareerAtBatsForAverage) {
    const int32_t average = static_cast<int32_t>(ComputeBattingAverage(career, kBothSplits));
    // An equal average does not take the record. The earned run average below works the other way
    // round, with the lower figure winning.
    if (average > entry.value.get()) {
      SetNewRecordHolder(entry, holder, teamName, average);
      WriteLeagueRecordEntry(entry, kCareerAverageEntry);
    }
  }
  if (ReadLeagueRecordEntry(entry, kCareerEraEntry) && career.inningsPitched.get() >= kCareerInningsForEra) {
    const int32_t era = static_cast<int32_t>(ComputeEarnedRunAverage(career));
    if (era < entry.value.get()) {
      SetNewRecordHolder(entry, holder, teamName, era);
      WriteLeagueRecordEntry(entry, kCareerEraEntry);
    }
  }
}

void RetirePlayer(TeamRecord& team, uint8_t slot) {
  // The entry is built first because the replacement wipes the career it is made from.
  const RetiredPlayerEntry entry =
      MakeRetiredEntry(team.careerBlock().players[slot], FieldString(team.header.teamName));
  ReplaceRetiredPlayer(team, slot);
  AppendRetiredEntries(&entry, 1);
}

void ReplaceRetiredPlayer(TeamRecord& team, uint8_t slot) {
  const PlayerRecord& old = team.playingBlock().players[slot];
  // The kind is taken now because old refers to the slot that is overwritten at the end.
  const uint8_t kind = IsPitcher(old) ? static_cast<uint8_t>(ClassifyPitcherRole(old)) : old.position1;
  PlayerRecord x{}, y{}, z{};
  // Three records are built: z is the generated profile, x adds a season's statistics to it and y
  // is the playing version. They end up in the baseline, historical and playing blocks in that
  // order.
  GeneratePlayer(z, kind);
  x = z;
  GenerateSeasonStatistics(z, x);
  RecalculateRatingsFromStats(x, z);
  RegenerateRatings(z, y, x.age);
  x.teamCode = z.teamCode = team.header.teamCode;
  PlayerRecord& career = team.careerBlock().players[slot];
  PlayerRecord& season = team.seasonBlock().players[slot];
  // Career and season start from empty records so that no totals of the retired player remain;
  // only ratings are copied in.
  career = PlayerRecord{};
  season = PlayerRecord{};
  CopyPlayerRatings(x, career);
  CopyPlayerRatings(x, season);
  CopyPlayerRatings(x, y);
  for (PlayerRecord* p : {&x, &y, &z}) {
    p->availability = kAllMonths;
    p->battedBallData = 1;
    p->playerIndex.set(0xFFFF);
  }
  team.historicalBlock().players[slot] = x;
  team.playingBlock().players[slot] = y;
  team.baselineBlock().players[slot] = z;
}

void DeleteRetiredPlayersFile() { DeleteSeasonFile(kRetiredPlayersFile); }

void RefreshWorkingTeam() {
  if (!CurrentSystemRecord || CurrentSystemRecord->userTeam == kNoTeamCode || !WorkingTeam) return;
  const std::size_t stem = FieldLength(WorkingTeam->header.fileStem);
  // An empty file stem, or one that fills its whole field, leaves the working copy as it is.
  if (stem == 0 || stem >= sizeof WorkingTeam->header.fileStem) return;
  CopyTeamFromCache(TeamSlotFromCode(*WorkingTeam), *WorkingTeam);
}

}  // namespace vexo
