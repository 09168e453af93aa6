/*
 * Turns one shared block of settings into an ordered list of player records. BuildLeaderList
 * copies players from cached teams, the working team or post-season files, or sums a record per
 * team; SortLeaderList then orders them by the chosen column's value. Three tables tie a column
 * number to a title, a value function and a text form, so order and cell text rest on the same
 * figure. Building does not sort, and a changed setting leaves the list as it was until the caller
 * builds or sorts again.
 */
#include "main/screens/league/leader_list.h"

#include <array>
#include <memory>
#include <numeric>

#include "main/data/leader_rules.h"
#include "main/data/league_averages.h"
#include "main/data/roster.h"
#include "main/data/stats.h"
#include "main/data/team.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"

namespace vexo {

LeaderSettings Leaders;
std::vector<PlayerRecord> LeaderList;

namespace {

// The group band outweighs the qualified band, so with a position chosen the group comes first and
// qualification orders the players inside and outside it.
constexpr uint32_t kQualifiedBand = 100000, kGroupBand = 200000;
constexpr uint8_t kInfieldGroup = 20, kOutfieldGroup = 21;

enum class Text : uint8_t { kCount, kThreeDecimals, kTwoDecimals, kOneDecimal };

// Hands the number back unchanged, so one call gives both the sort value and its text. The form
// only places the point: 1052 with one decimal reads 105.2, while the sort still sees 1052.
uint32_t Write(uint32_t value, Text form, std::span<char> text) {
  switch (form) {
    case Text::kCount:
      FormatUnsigned(value, text);
      break;
    case Text::kThreeDecimals:
      FormatFixedPoint(value, 3, text);
      break;
    case Text::kTwoDecimals:
      FormatFixedPoint(value, 2, text);
      break;
    case Text::kOneDecimal:
      FormatFixedPoint(value, 1, text);
      break;
  }
  return value;
}

struct Category {
  const char* title;
  uint32_t (*value)(const PlayerRecord& p, int split);
  Text form;
};

// These captureless lambdas give functions and fields of different shapes the one signature the
// tables hold. WHOLE, WORD and FIRST drop the split, so their columns show the same figure
// whichever side is chosen.
#define SPLIT(f) [](const PlayerRecord& p, int s) -> uint32_t { return f(p, s); }
#define WHOLE(f) [](const PlayerRecord& p, int) -> uint32_t { return f(p); }
#define WORD(field) [](const PlayerRecord& p, int) -> uint32_t { return p.field.get(); }
#define FIRST(field) [](const PlayerRecord& p, int) -> uint32_t { return p.field[0].get(); }

// A row's place is the column number kept in Leaders.sortColumn (0 is AB, 1 is AVG), so moving
// rows changes what a stored number selects. A kBattingColumns larger than the rows given would
// leave null function pointers at the end. Titles are not unique: SA heads columns 3 and 25.
constexpr std::array<Category, kBattingColumns> kBatting{{
    {"AB", SPLIT(CountAtBats), Text::kCount},
    {"AVG", SPLIT(ComputeBattingAverage), Text::kThreeDecimals},
    {"OBA", SPLIT(ComputeOnBaseAverage), Text::kThreeDecimals},
    {"SA", SPLIT(ComputeSluggingAverage), Text::kThreeDecimals},
    {"IPOW", SPLIT(ComputeIsolatedPower), Text::kThreeDecimals},
    {"PRO", SPLIT(ComputeOnBasePlusSlugging), Text::kThreeDecimals},
    {"HITS", SPLIT(CountHits), Text::kCount},
    {"1B", SPLIT(CountSingles), Text::kCount},
    {"2B", SPLIT(CountDoubles), Text::kCount},
    {"3B", SPLIT(CountTriples), Text::kCount},
    {"HR", SPLIT(CountHomeRuns), Text::kCount},
    {"TB", SPLIT(CountTotalBases), Text::kCount},
    {"BB", SPLIT(CountWalks), Text::kCount},
    {"IW", WORD(intentionalWalks), Text::kCount},
    {"SF", WORD(sacrificeFlies), Text::kCount},
    {"SACB", WORD(sacrificeHits), Text::kCount},
    {"HBP", WORD(hitByPitch), Text::kCount},
    {"K", SPLIT(CountStrikeouts), Text::kCount},
    {"SOA", SPLIT(ComputeStrikeoutsPerAtBat), Text::kThreeDecimals},
    {"RUNS", WORD(runs), Text::kCount},
    {"RBI", WORD(runsBattedIn), Text::kCount},
    {"RC", SPLIT(ComputeRunsCreated), Text::kCount},
    {"RP", [](const PlayerRecord& p, int s) -> uint32_t { return static_cast<uint32_t>(ComputeRunsProduced(p, s)); },
     Text::kCount},
    {"SB", WORD(stolenBases), Text::kCount},
    {"CS", WORD(caughtStealing), Text::kCount},
    {"SA", WHOLE(ComputeStolenBasePercentage), Text::kThreeDecimals},
    {"GIDP", WORD(groundedIntoDoublePlays), Text::kCount},
    {"PAB", WORD(pinchAtBats), Text::kCount},
    {"PAVG", WHOLE(ComputePinchHittingAverage), Text::kThreeDecimals},
    {"PH", WORD(pinchHits), Text::kCount},
    {"PHR", WORD(pinchHomeRuns), Text::kCount},
    {"GAMES", WORD(games), Text::kCount},
    {"PA", SPLIT(CountPlateAppearances), Text::kCount},
}};

// The last five columns are the first five of the fielding table, so a pitcher's fielding can be
// ranked without changing the kind.
constexpr std::array<Category, kPitchingColumns> kPitching{{
    {"IP", WORD(inningsPitched), Text::kOneDecimal},
    {"ERA", WHOLE(ComputeEarnedRunAverage), Text::kTwoDecimals},
    {"ER", WORD(earnedRuns), Text::kCount},
    {"RA", WORD(runsAllowed), Text::kCount},
    {"APP", WORD(gamesPitched), Text::kCount},
    {"START", WORD(gamesStarted), Text::kCount},
    {"WINS", WORD(wins), Text::kCount},
    {"LOSS", WORD(losses), Text::kCount},
    {"SAVES", WORD(saves), Text::kCount},
    {"CG", WORD(completeGames), Text::kCount},
    {"SHUT", WORD(shutouts), Text::kCount},
    {"FACED", SPLIT(CountPitcherBattersFaced), Text::kCount},
    {"OAB", SPLIT(CountAtBatsAgainst), Text::kCount},
    {"OKA", SPLIT(ComputePitcherStrikeoutRate), Text::kThreeDecimals},
    {"OBBA", SPLIT(ComputeWalksPerBatterFaced), Text::kThreeDecimals},
    {"OBA", SPLIT(ComputeOpponentBattingAverage), Text::kThreeDecimals},
    {"OOBA", SPLIT(ComputeOpponentOnBaseAverage), Text::kThreeDecimals},
    {"OSA", SPLIT(ComputeOpponentSluggingAverage), Text::kThreeDecimals},
    {"OP", SPLIT(ComputeOpponentOnBasePlusSlugging), Text::kThreeDecimals},
    {"RATIO", WHOLE(ComputeBaserunnersPerNine), Text::kTwoDecimals},
    {"K", SPLIT(CountPitcherStrikeouts), Text::kCount},
    {"BB", SPLIT(CountWalksAllowed), Text::kCount},
    {"1B", SPLIT(CountSinglesAllowed), Text::kCount},
    {"2B", SPLIT(CountDoublesAllowed), Text::kCount},
    {"3B", SPLIT(CountTriplesAllowed), Text::kCount},
    {"HR", SPLIT(CountHomeRunsAllowed), Text::kCount},
    {"TB", SPLIT(CountTotalBasesAllowed), Text::kCount},
    {"BALKS", WORD(balks), Text::kCount},
    {"WP", WORD(wildPitches), Text::kCount},
    {"HB", WORD(hitBatsmen), Text::kCount},
    {"PO", FIRST(putouts), Text::kCount},
    {"A", FIRST(assists), Text::kCount},
    {"DP", FIRST(doublePlays), Text::kCount},
    {"ERR", FIRST(fieldingErrors), Text::kCount},
    {"FA", [](const PlayerRecord& p, int) -> uint32_t { return ComputeFieldingAverage(p, 0); }, Text::kThreeDecimals},
}};

// RTO multiplies its percentage by 10 to reach the three-decimal scale of FA: a result of 35
// becomes 350.
constexpr std::array<Category, kFieldingColumns> kFielding{{
    {"PO", FIRST(putouts), Text::kCount},
    {"A", FIRST(assists), Text::kCount},
    {"DP", FIRST(doublePlays), Text::kCount},
    {"ERR", FIRST(fieldingErrors), Text::kCount},
    {"FA", [](const PlayerRecord& p, int) -> uint32_t { return ComputeFieldingAverage(p, 0); }, Text::kThreeDecimals},
    {"RTO", [](const PlayerRecord& p, int) -> uint32_t { return ComputeCaughtStealingPercentage(p) * 10; },
     Text::kThreeDecimals},
    {"PB", WORD(passedBalls), Text::kCount},
}};

#undef SPLIT
#undef WHOLE
#undef WORD
#undef FIRST

// An unknown kind falls back to batting. LeaderValueOfKind has to choose alike, or a header would
// name a different column from the one sorted.
std::span<const Category> CategoriesOfKind(int kind) {
  if (kind == kLeaderPitching) return kPitching;
  if (kind == kLeaderFielding) return kFielding;
  return kBatting;
}

uint32_t ValueOf(std::span<const Category> categories, const PlayerRecord& entry, int column, int split,
                 std::span<char> text) {
  // Outside the table the value is 0 and the text stays as the caller passed it.
  if (column < 0 || column >= static_cast<int>(categories.size())) return 0;
  const Category& c = categories[column];
  return Write(c.value(entry, split), c.form, text);
}

// Comparing the two conditions lets one test serve both classes: any playerClass other than
// kLeaderPitchers takes the players who are not pitchers.
bool InClass(const PlayerRecord& player) {
  return IsSlotInUse(player) && (Leaders.playerClass == kLeaderPitchers) == IsPitcher(player);
}

// The players of the class from one team: slot use and position from block 0, the
// figures from the block asked for.
void AppendTeamPlayers(const TeamRecord& team, int block, std::vector<PlayerRecord>& list) {
  for (int slot = 0; slot < kPlayersPerBlock; ++slot)
    if (InClass(team.blocks[0].players[slot])) list.push_back(team.blocks[block].players[slot]);
}

std::vector<int> LeagueIndexes(uint8_t league) {
  if (league == kLeaderFirstLeague) return {0};
  if (league == kLeaderSecondLeague) return {1};
  return {0, 1};
}

const char* PostseasonStem(int season) { return season == kLeaderSeries ? "series" : "playoffs"; }
// The second league's files start at 32, not at kTeamsPerLeague as its cache slots do: k = 3 in
// league 1 is file 35.
int PostseasonNumber(int league, int k) { return league * 32 + k; }

// One record is refilled for each file, so visit must copy whatever it wants to keep. A file that
// cannot be read is passed over.
template <typename Visit>
void ForEachPostseasonTeam(int league, int season, Visit visit) {
  auto team = std::make_unique<TeamRecord>();
  for (int k = 0; k < kTeamsPerLeague; ++k)
    if (ReadTeamSnapshot(PostseasonStem(season), *team, PostseasonNumber(league, k))) visit(*team);
}

template <typename Visit>
void ForEachCachedTeam(int league, Visit visit) {
  for (int k = 0; k < kTeamsPerLeague; ++k)
    if (const TeamRecord* team = CachedTeam(league * kTeamsPerLeague + k)) visit(*team);
}

std::vector<PlayerRecord> TeamTotals() {
  std::vector<PlayerRecord> list;
  for (int league : LeagueIndexes(Leaders.league)) {
    const auto add = [&](const TeamRecord& team, int block) {
      PlayerRecord total{};
      SumTeamStats(team, static_cast<uint8_t>(block), total);
      // A total carries no player name; the row cells find the team's name by this code.
      total.teamCode = team.header.teamCode;
      list.push_back(total);
    };
    // Post-season files are read from block 1, while for the other seasons the season number is
    // itself the block number. PlayersOfSelection follows the same rule.
    if (Leaders.season >= kLeaderPlayoffs) {
      ForEachPostseasonTeam(league, Leaders.season, [&](const TeamRecord& team) { add(team, 1); });
    } else {
      const LeagueRecord& record = league == 0 ? *FirstLeague : *SecondLeague;
      // The limit includes what the first league already added: with 14 totals in the list and 12
      // teams in the second league it is 26, so at most 12 more go in.
      const size_t limit = list.size() + static_cast<size_t>(CountLeagueTeams(record));
      ForEachCachedTeam(league, [&](const TeamRecord& team) {
        if (list.size() < limit) add(team, Leaders.season);
      });
    }
  }
  return list;
}

std::vector<PlayerRecord> PlayersOfSelection() {
  std::vector<PlayerRecord> list;
  // One team is taken whatever Leaders.league says. The position filter has no branch here: it
  // gathers the same players as the unfiltered list, and LeaderSortKey moves the group to the
  // front.
  if (Leaders.filter == kLeaderOneTeam) {
    if (Leaders.season >= kLeaderPlayoffs) {
      // Without a working team this gives kNoPostseasonFile, so the branch needs no null test of
      // its own. The search keeps only the number, hence the second read of the file.
      const uint8_t n = FindPostseasonFile(Leaders.season);
      auto team = std::make_unique<TeamRecord>();
      if (n != kNoPostseasonFile && ReadTeamSnapshot(PostseasonStem(Leaders.season), *team, n))
        AppendTeamPlayers(*team, 1, list);
    } else if (WorkingTeam != nullptr) {
      AppendTeamPlayers(*WorkingTeam, Leaders.season, list);
    }
    return list;
  }
  for (int league : LeagueIndexes(Leaders.league)) {
    if (Leaders.season >= kLeaderPlayoffs) {
      ForEachPostseasonTeam(league, Leaders.season, [&](const TeamRecord& team) { AppendTeamPlayers(team, 1, list); });
    } else {
      ForEachCachedTeam(league, [&](const TeamRecord& team) { AppendTeamPlayers(team, Leaders.season, list); });
    }
  }
  return list;
}

// Dereferences CurrentUniverse, so a universe must be loaded before a list with entries is sorted
// this way.
bool QualifiesNow(const PlayerRecord& entry) { return QualifiesForLeaders(*CurrentUniverse, entry, Leaders.season); }

}  // namespace

uint32_t BattingLeaderValue(const PlayerRecord& entry, int column, int split, std::span<char> text) {
  return ValueOf(kBatting, entry, column, split, text);
}
uint32_t PitchingLeaderValue(const PlayerRecord& entry, int column, int split, std::span<char> text) {
  return ValueOf(kPitching, entry, column, split, text);
}
uint32_t FieldingLeaderValue(const PlayerRecord& entry, int column, int split, std::span<char> text) {
  return ValueOf(kFielding, entry, column, split, text);
}

LeaderValue LeaderValueOfKind(int kind) {
  if (kind == kLeaderPitching) return PitchingLeaderValue;
  if (kind == kLeaderFielding) return FieldingLeaderValue;
  return BattingLeaderValue;
}

const char* LeaderCategoryTitle(int kind, int column) {
  const auto categories = CategoriesOfKind(kind);
  return column >= 0 && column < static_cast<int>(categories.size()) ? categories[column].title : "";
}

bool IsPitcherGroup(uint8_t group) {
  return group == kAllPitchersGroup || group == kStarterRole || group == kRelieverRole || group == kCloserRole;
}

// Equality settles the single positions first; the switch handles the groups. A role needs both
// the pitcher's position and the matching classification, so a closer matches kCloserRole and
// kAllPitchersGroup but not kStarterRole.
int PlayerMatchesPosition(const PlayerRecord& player, uint8_t group) {
  const uint8_t position = player.position1;
  if (position == group) return 1;
  switch (group) {
    case kAllBattersGroup:
      return position != kPitcher ? 1 : 0;
    case kAllPitchersGroup:
      return position == kPitcher ? 1 : 0;
    case kStarterRole:
    case kRelieverRole:
    case kCloserRole:
      return position == kPitcher && ClassifyPitcherRole(player) == group ? 1 : 0;
    case kInfieldGroup:
      // Codes 12 and 13 are in this list and in the outfield one, so such a player matches both
      // groups.
      for (uint8_t p : {1, 2, 3, 4, 5, 11, 12, 13, 15})
        if (position == p) return 1;
      return 0;
    case kOutfieldGroup:
      for (uint8_t p : {6, 7, 8, 10, 12, 13})
        if (position == p) return 1;
      return 0;
    default:
      return 0;
  }
}

// The band goes to whichever side belongs at the far end of the numbers. Descending, a qualified
// 300 becomes 100300 and beats an unqualified 450; ascending, the unqualified entry takes the band
// and its 100450 falls behind 300. The bands stay apart as long as values are below 100000.
uint32_t LeaderSortKey(uint32_t value, bool qualified, const PlayerRecord& entry) {
  const bool descending = Leaders.descending != 0;
  uint32_t key = value;
  if (Leaders.qualify != 0 && qualified == descending) key += kQualifiedBand;
  if (Leaders.filter == kLeaderByPosition && (PlayerMatchesPosition(entry, Leaders.positionGroup) == 1) == descending)
    key += kGroupBand;
  return key;
}

// The order of ties is not stable: sorting two records with equal keys again swaps them, since the
// second is inserted in front of the first.
void SortLeaderList(LeaderValue value, bool (*qualifies)(const PlayerRecord&)) {
  // The text lands in a scratch buffer and is dropped. Keys are worked out again at each
  // comparison, so both functions must answer the same throughout one sort.
  const auto key = [&](const PlayerRecord& entry) {
    char text[32];
    return LeaderSortKey(value(entry, Leaders.sortColumn, Leaders.split, std::span<char>(text, sizeof text)),
                         qualifies(entry), entry);
  };
  const bool descending = Leaders.descending != 0;
  // The order of the records' indexes; the records move once at the end.
  std::vector<int> order(LeaderList.size());
  std::iota(order.begin(), order.end(), 0);
  for (int i = 1; i < static_cast<int>(order.size()); ++i) {
    const int moving = order[i];
    const uint32_t k = key(LeaderList[moving]);
    int lo = 0, hi = i - 1, mid = 0;
    uint32_t m = 0;
    // Descending, with 50, 40, 30 placed and 35 moving: mid is 1, 35 is not above 40, so lo
    // becomes 2; there lo equals hi and the search stops at 30. Since hi moves to mid and not
    // below it, the range never becomes empty.
    while (hi >= lo) {
      mid = (lo + hi) / 2;
      m = key(LeaderList[order[mid]]);
      if (lo == hi || k == m) break;
      if ((descending && k > m) || (!descending && k < m)) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    // The search ends on an entry that may belong on either side of the moving one. In the example
    // 35 is not below 30, so it takes place 2; a 20 would go after it, to place 3.
    const bool after = descending ? k < m : k > m;
    const int at = after ? mid + 1 : mid;
    // The ranges overlap by one place upward, so the shift has to run from the back.
    std::move_backward(order.begin() + at, order.begin() + i, order.begin() + i + 1);
    order[at] = moving;
  }
  // The records are copied to a second vector because writing them over LeaderList in place would
  // destroy ones that later indexes still name.
  std::vector<PlayerRecord> sorted;
  sorted.reserve(order.size());
  for (int index : order) sorted.push_back(LeaderList[index]);
  LeaderList = std::move(sorted);
}

void SortLeaderList() { SortLeaderList(LeaderValueOfKind(Leaders.kind), QualifiesNow); }

void BuildLeaderList() {
  if (Leaders.filter == kLeaderByTeam) {
    std::vector<PlayerRecord> totals = TeamTotals();
    // Post-season totals always replace the list, even by none.
    if (!totals.empty() || Leaders.season >= kLeaderPlayoffs) LeaderList = std::move(totals);
    return;
  }
  std::vector<PlayerRecord> players = PlayersOfSelection();
  // Here an empty selection keeps the old list in the post-season too; a caller that must not show
  // old entries clears the list first.
  if (!players.empty()) LeaderList = std::move(players);
}

uint8_t FindPostseasonFile(int season) {
  if (WorkingTeam == nullptr) return kNoPostseasonFile;
  auto team = std::make_unique<TeamRecord>();
  // Both leagues are searched regardless of Leaders.league, and the first file with the team's
  // code wins.
  for (int league : {0, 1})
    for (int k = 0; k < kTeamsPerLeague; ++k) {
      const int n = PostseasonNumber(league, k);
      if (ReadTeamSnapshot(PostseasonStem(season), *team, n) && team->header.teamCode == WorkingTeam->header.teamCode)
        return static_cast<uint8_t>(n);
    }
  return kNoPostseasonFile;
}

// Reads each team file in full just to count it, so a call costs kTeamsPerLeague read attempts.
int CountPostseasonFiles(int league, int season) {
  int count = 0;
  ForEachPostseasonTeam(league, season, [&](const TeamRecord&) { ++count; });
  return count;
}

// A first row or column and its thumb describe the same place, so they are cleared together.
void ResetLeaderScroll() {
  Leaders.firstRow = Leaders.firstColumn = Leaders.rowThumb = Leaders.columnThumb = 0;
}

void ResetLeaderRowScroll() { Leaders.firstRow = Leaders.rowThumb = 0; }

}  // namespace vexo
