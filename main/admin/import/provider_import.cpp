/*
 * Reads a fixed-column season report into 28 in-memory teams and hands them over as a new
 * universe. ImportProviderStats drives it: the leagues are set up empty, the report is read
 * section by section, lineups are refreshed, and the writing comes last. Batting and pitching
 * lines create players in a team's historical block, and fielding lines then look those players up
 * by name to set their positions. Finishing a player fills in what the report lacks, partly from
 * random draws, and copies him to the team's other blocks. The index into kProviderTable ties
 * everything together: it numbers the teams, the finished flags and the file stems.
 */
#include "main/admin/import/provider_import.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "main/admin/import/old_bytes.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/data/colour_presets.h"
#include "main/data/lineups.h"
#include "main/data/projection.h"
#include "main/data/random.h"
#include "main/data/ratings.h"
#include "main/data/stats.h"
#include "main/season/schedule.h"

namespace vexo {
namespace {

// One row of the fixed team table. The provider number is matched against the report's lines,
// while league, division and slot give the team's place in the universe.
struct ProviderTeam {
  const char* abbreviation;
  const char* city;
  uint8_t dome;
  uint8_t provider;
  uint8_t league;
  uint8_t division;
  uint8_t slot;
};

// A row's position is the team's index and, written as text, its file stem, so reordering rows
// renames files. Slots are ten times the division plus the place in it: division 2 uses 20 to 24.
// Each league has 5, 4 and 5 teams in divisions 0, 1 and 2, which must agree with the counts set
// in SetUpProviderLeague and SetUpProviderLeagues.
constexpr ProviderTeam kProviderTable[kProviderTeams] = {
    {"BAL", "Baltimore", 0, 1, 0, 0, 0},      {"BOS", "Boston", 0, 2, 0, 0, 1},
    {"DET", "Detroit", 0, 6, 0, 0, 2},        {"NYA", "New York A", 0, 10, 0, 0, 3},
    {"TOR", "Toronto", 1, 14, 0, 0, 4},       {"CHA", "Chicago A", 0, 4, 0, 2, 20},
    {"CLE", "Cleveland", 0, 5, 0, 2, 21},     {"KC", "Kansas City", 0, 7, 0, 2, 22},
    {"MIL", "Milwaukee", 0, 8, 0, 2, 23},     {"MIN", "Minnesota", 1, 9, 0, 2, 24},
    {"CAL", "California", 0, 3, 0, 1, 10},    {"OAK", "Oakland", 0, 11, 0, 1, 11},
    {"SEA", "Seattle", 1, 12, 0, 1, 12},      {"TEX", "Texas", 0, 13, 0, 1, 13},
    {"ATL", "Atlanta", 0, 15, 1, 0, 0},       {"FLA", "Florida", 0, 28, 1, 0, 1},
    {"MON", "Montreal", 0, 20, 1, 0, 2},      {"NYN", "New York N", 0, 21, 1, 0, 3},
    {"PHI", "Philadelphia", 0, 22, 1, 0, 4},  {"CHN", "Chicago N", 0, 16, 1, 2, 20},
    {"CIN", "Cincinnati", 0, 17, 1, 2, 21},   {"HOU", "Houston", 1, 18, 1, 2, 22},
    {"PIT", "Pittsburgh", 0, 23, 1, 2, 23},   {"STL", "St. Louis", 0, 24, 1, 2, 24},
    {"COL", "Colorado", 0, 27, 1, 1, 10},     {"LA", "Los Angeles", 0, 19, 1, 1, 11},
    {"SD", "San Diego", 0, 25, 1, 1, 12},     {"SF", "San Francisco", 0, 26, 1, 1, 13},
};

// Indexed by Section, so both must keep the same order. A line needs just to begin with one of
// these texts, in either case.
constexpr std::string_view kHeaders[] = {
    "PLAYER         IDTM   G  AB   R   H2B3BHR ",
    "PLAYER         IDTM W L S GGSCGGFQSSOBSHD ",
    "PLAYER         IDTM  P  C 1B 2B 3B SS LF C",
};
// Also the order of reading. Fielding comes last because its lines name players that the other two
// sections must already have created.
enum Section { kBatting, kPitching, kFielding, kSections };

// Putouts here, and assists in the next table, for a full 162 games at each position number.
// SetFieldingCounts scales them to the games a player appeared in.
constexpr uint16_t kFirstFieldingCount[10] = {29, 657, 982, 233, 82, 189, 193, 300, 206, 0};
constexpr uint16_t kSecondFieldingCount[10] = {60, 56, 83, 317, 218, 352, 4, 5, 8, 0};
constexpr std::size_t kLineWidth = 118;
constexpr int kMostBatters = 24;
constexpr int kMostPitchers = 16;

// The slot alone would be the same for a team in each league; the league bit keeps the codes
// apart.
uint8_t TeamCodeOf(const ProviderTeam& t) { return static_cast<uint8_t>(t.slot | (t.league ? kSecondLeagueBit : 0)); }

// The file's lines, each without its line end and cut to the width the provider writes.
std::vector<std::string_view> Lines(std::string_view text) {
  // The views point into the caller's text, which must outlive them. A line end at the very end of
  // the text adds no empty line.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line.substr(0, kLineWidth));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

bool StartsIgnoringCase(std::string_view line, std::string_view start) {
  return line.size() >= start.size() && EqualIgnoringCase(line.substr(0, start.size()), start);
}

bool IsHeader(std::string_view line) {
  return std::any_of(std::begin(kHeaders), std::end(kHeaders), [line](std::string_view h) { return StartsIgnoringCase(line, h); });
}

// The team index of a data line that qualifies, or -1.
int QualifyingTeam(std::string_view line) {
  // A player line starts with a capital letter, has its comma within the first 17 columns and a
  // known team number in columns 18 and 19. Whatever fails one of these tests is skipped without
  // ending the section.
  if (line.empty() || line[0] < 'A' || line[0] > 'Z') return -1;
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos || comma >= 17) return -1;
  return ProviderTeamIndex(ParseColumnNumber(line, 18, 2));
}

// Total T as the pair (T - S, S), S the draw's share of 30 % to 69 %.
void SplitInto(SplitPair& pair, uint32_t total, int32_t draw) {
  // A total of 100 with draw 45 gives 45 % 40 + 30 = 35, so the pair is 65 and 35. The second part
  // is rounded down and the first takes the rest, so the two still add up to the total. With one
  // draw for a whole line, a count no larger than another, such as hits beside at-bats, stays no
  // larger in both halves.
  const uint32_t second = total * static_cast<uint32_t>(draw % 40 + 30) / 100;
  pair.words[0].set(static_cast<uint16_t>(total - second));
  pair.words[1].set(static_cast<uint16_t>(second));
}

// Limits a value to what a 16-bit field holds, where a plain cast would wrap round to a small
// number.
uint16_t Capped(uint64_t v) { return static_cast<uint16_t>(std::min<uint64_t>(v, 65535)); }

void SpreadBattedBalls(PlayerRecord& p) {
  // Half of the balls in play become ground balls and the rest fly balls; of each kind, half are
  // pulled and a quarter go the opposite way. For 101 balls: 50 on the ground, 25 pulled and 12
  // opposite, and of the 51 in the air again 25 and 12. The batting counts must be stored before
  // this runs.
  const uint32_t b = CountBallsInPlay(p);
  p.groundBalls.set(Capped(b / 2));
  p.groundBallsPulled.set(Capped(b / 2 / 2));
  p.groundBallsOpposite.set(Capped(b / 2 / 4));
  p.flyBallsPulled.set(Capped((b - b / 2) / 2));
  p.flyBallsOpposite.set(Capped((b - b / 2) / 4));
}

void SpreadPitchedBalls(PlayerRecord& p) {
  // The same shares as in SpreadBattedBalls, taken from the balls in play against the pitcher.
  const uint32_t b = CountBallsInPlayAgainst(p);
  p.groundBallsInduced.set(Capped(b / 2));
  p.groundBallsInducedPulled.set(Capped(b / 2 / 2));
  p.groundBallsInducedOpposite.set(Capped(b / 2 / 4));
  p.flyBallsInducedPulled.set(Capped((b - b / 2) / 2));
  p.flyBallsInducedOpposite.set(Capped((b - b / 2) / 4));
}

// Bits 1 and 2 hold the batting side and bit 3 the throwing hand; the mask leaves the other bits
// as they were. Of 1000 draws, 0 to 265 give batting value 0, 266 to 930 give 1 and 931 to 999
// give 2. The second draw leaves bit 3 clear for 0 to 202. Pitchers get theirs in
// FinishProviderPlayer instead.
void DrawHandedness(PlayerRecord& p) {
  const int32_t a = RandomBelow(1000);
  const uint8_t bats = a < 266 ? 0 : a <= 930 ? 1 : 2;
  const int32_t b = RandomBelow(1000);
  p.handedness = static_cast<uint8_t>((p.handedness & ~0x0E) | bats << 1 | (b < 203 ? 0 : 8));
}

// Column numbers are 1-based, and some fields touch with no space between them (hits end in column
// 35, doubles start in 36), so the exact widths matter. Counts stored as pairs are split with the
// player's one draw; the others stay whole.
void StoreBatting(std::string_view line, PlayerRecord& p, int32_t draw) {
  auto n = [line](int first, int width) { return ParseColumnNumber(line, first, width); };
  auto u16 = [](uint32_t v) { return static_cast<uint16_t>(v); };
  p.games.set(u16(n(21, 3)));
  SplitInto(p.atBats, n(25, 3), draw);
  p.runs.set(u16(n(29, 3)));
  SplitInto(p.hits, n(33, 3), draw);
  SplitInto(p.doubles, n(36, 2), draw);
  SplitInto(p.triples, n(38, 2), draw);
  SplitInto(p.homeRuns, n(40, 2), draw);
  p.runsBattedIn.set(u16(n(46, 3)));
  p.sacrificeHits.set(u16(n(50, 2) + n(52, 2)));
  SplitInto(p.walks, n(56, 3), draw);
  SplitInto(p.strikeouts, n(61, 3), draw);
  p.stolenBases.set(u16(n(64, 3)));
  p.caughtStealing.set(u16(n(67, 2)));
  // Errors and double plays go to the first position for now; SetFieldingCounts moves them when
  // that turns out to be designated hitter.
  p.fieldingErrors[0].set(u16(n(69, 2)));
  p.doublePlays[0].set(u16(n(71, 3)));
}

void StorePitching(std::string_view line, PlayerRecord& p, int32_t draw) {
  auto n = [line](int first, int width) { return ParseColumnNumber(line, first, width); };
  auto u16 = [](uint32_t v) { return static_cast<uint16_t>(v); };
  p.wins.set(u16(n(20, 2)));
  p.losses.set(u16(n(22, 2)));
  p.saves.set(u16(n(24, 2)));
  p.games.set(u16(n(26, 2)));
  p.gamesStarted.set(u16(n(28, 2)));
  p.completeGames.set(u16(n(30, 2)));
  p.shutouts.set(u16(n(36, 2)));
  // Innings are held as ten times the whole innings plus the digit after the point: 123.2 is
  // stored as 1232. Column 45, the point, is left out.
  p.inningsPitched.set(u16(n(42, 3) * 10 + n(46, 1)));
  SplitInto(p.battersFaced, n(47, 4), draw);
  SplitInto(p.hitsAllowed, n(51, 3), draw);
  p.runsAllowed.set(u16(n(54, 3)));
  p.earnedRuns.set(u16(n(57, 3)));
  SplitInto(p.homeRunsAllowed, n(60, 2), draw);
  SplitInto(p.walksAllowed, n(68, 3), draw);
  SplitInto(p.strikeoutsPitched, n(73, 3), draw);
  p.wildPitches.set(u16(n(76, 2)));
  p.balks.set(u16(n(78, 2)));
}

struct TeamCounts {
  int batters = 0;
  int pitchers = 0;
};

// A batting or pitching line into the team's first empty slot.
void TakePlayerLine(std::string_view line, bool pitcher, ProviderLeagues& leagues, std::array<TeamCounts, kProviderTeams>& counts) {
  const int t = QualifyingTeam(line);
  if (t < 0) return;
  // Players are built in the historical block; the other blocks are filled when the player is
  // finished.
  PlayerBlock& block = leagues.teams[t]->historicalBlock();
  int& count = pitcher ? counts[t].pitchers : counts[t].batters;
  const auto slot = std::find_if(std::begin(block.players), std::end(block.players), [](const PlayerRecord& p) { return !IsSlotInUse(p); });
  // A full block or a reached limit drops the line before any random number is drawn.
  if (slot == std::end(block.players) || count >= (pitcher ? kMostPitchers : kMostBatters)) return;
  // One draw serves the whole line, so the player's split counts share one proportion. As 3000 is
  // a multiple of 40, the remainder in SplitInto favours no share.
  const int32_t draw = RandomBelow(3000);
  PlayerRecord& p = *slot;
  p = PlayerRecord{};
  const ProviderName name = ParseProviderName(line);
  PutOldText(p.lastName, name.last);
  PutOldText(p.firstName, name.first);
  if (pitcher) {
    StorePitching(line, p, draw);
    p.position1 = p.position2 = kPitcher;
    p.pitchTypes[0] = 0x10;
    p.pitchTypes[1] = 0x42;
  } else {
    DrawHandedness(p);
    StoreBatting(line, p, draw);
    SpreadBattedBalls(p);
    // A provisional position: it stands unless a fielding line gives another. Pitchers are
    // likewise entered as pitchers in both places.
    p.position1 = p.position2 = kCatcher;
  }
  p.teamCode = TeamCodeOf(kProviderTable[t]);
  // A pitcher without innings or a batter without plate appearances is wiped again and does not
  // count towards the limit. The next line reuses that slot, so used slots stay together at the
  // front, which TakeFieldingLine relies on.
  const bool kept = pitcher ? p.inningsPitched.get() > 0 : CountPlateAppearances(p, kBothSplits) > 0;
  if (kept && IsSlotInUse(p)) ++count;
  else p = PlayerRecord{};
}

void SetFieldingCounts(PlayerRecord& p) {
  const uint32_t g = p.games.get();
  if (p.position1 != kDesignatedHitter) {
    // The limit of 9 keeps the index inside the ten-entry tables. At position 1 with 81 games,
    // putouts are 657 * 81 / 162 = 328 and assists 56 * 81 / 162 = 28.
    const int pos = std::min<int>(p.position1, 9);
    p.putouts[0].set(Capped(uint64_t{kFirstFieldingCount[pos]} * g / 162));
    p.assists[0].set(Capped(uint64_t{kSecondFieldingCount[pos]} * g / 162));
    const uint32_t e = p.fieldingErrors[0].get();
    // Keeps at least ten putouts and assists together for each error. Position 5 with 8 games
    // gives 9 and 17; with 3 errors the sum of 26 is below 30, so each rises by 15, to 24 and 32.
    if (p.putouts[0].get() + p.assists[0].get() < 10 * e) {
      p.putouts[0].set(Capped(p.putouts[0].get() + 5ull * e));
      p.assists[0].set(Capped(p.assists[0].get() + 5ull * e));
    }
    // A different second position in the field gets a third of the first one's counts.
    if (p.position2 != kDesignatedHitter && p.position2 != p.position1) {
      p.putouts[1].set(p.putouts[0].get() / 3);
      p.assists[1].set(p.assists[0].get() / 3);
    }
    return;
  }
  // A designated hitter does not field, so the errors and double plays from the batting line
  // belong to his second position. They must be copied before the first entries are cleared.
  p.fieldingErrors[1] = p.fieldingErrors[0];
  p.doublePlays[1] = p.doublePlays[0];
  p.fieldingErrors[0].set(0);
  p.doublePlays[0].set(0);
  const int pos = std::min<int>(p.position2, 9);
  p.putouts[1].set(Capped(uint64_t{kFirstFieldingCount[pos]} * g / 162));
  p.assists[1].set(Capped(uint64_t{kSecondFieldingCount[pos]} * g / 162));
  const uint32_t e = p.fieldingErrors[1].get();
  if (p.putouts[1].get() + p.assists[1].get() < 10 * e) {
    p.putouts[1].set(Capped(p.putouts[1].get() + 5ull * e));
    p.assists[1].set(Capped(p.assists[1].get() + 5ull * e));
  }
}

// Completes the historical record first and copies it to the other blocks last, so a change to the
// player has to come before those copies. The positions must be settled by then, because the
// fielding, catcher and handedness steps depend on them. It is meant to run once per player, which
// the finished flags see to.
void FinishProviderPlayer(TeamRecord& team, int slot) {
  PlayerRecord& p = team.historicalBlock().players[slot];
  SpreadBattedBalls(p);
  SpreadPitchedBalls(p);
  RecomputePlayerRatings(p);
  RepairPlayerRatings(p);
  p.statsYear.set(1995);
  p.birthYear.set(1969);
  p.age = 25;
  p.experience = 3;
  p.salary.set(1000);
  p.playerIndex.set(65535);
  p.battedBallData = 0;
  p.availability = 63;
  SetFieldingCounts(p);
  if (p.position1 == kCatcher || p.position2 == kCatcher) {
    // Attempts come to 20 to 169, and a half, a third or a quarter of them are caught: 100
    // attempts with divisor 3 give 33.
    const int32_t h = 20 + RandomBelow(150);
    p.stealAttemptsAgainst.set(static_cast<uint16_t>(h));
    p.runnersCaughtStealing.set(static_cast<uint16_t>(h / (2 + RandomBelow(3))));
  }
  if (p.position1 == kPitcher) {
    // The report gives no throwing hand, so it is inferred from the random split: a pitcher whom
    // left-handed batters reach base against more often is taken as right-handed. Equal averages
    // leave the bits clear.
    const bool right = ComputeOpponentOnBaseAverage(p, kVsLeft) > ComputeOpponentOnBaseAverage(p, kVsRight);
    p.handedness = static_cast<uint8_t>((p.handedness & ~0x0E) | (right ? 2 | 8 : 0));
  }
  // The season and baseline blocks get the ratings, and the baseline's are then recalculated from
  // the statistics. The career and playing blocks take the whole record as it now stands.
  CopyPlayerRatings(p, team.seasonBlock().players[slot]);
  CopyPlayerRatings(p, team.baselineBlock().players[slot]);
  RecalculateRatingsFromStats(p, team.baselineBlock().players[slot]);
  team.careerBlock().players[slot] = p;
  team.playingBlock().players[slot] = p;
}

// The best and second positions of the ten game counts; a position needs games.
void ChoosePositions(std::string_view line, PlayerRecord& p) {
  // Any game as pitcher settles both positions. Otherwise the position with the most games comes
  // first, and on a tie the earlier column wins: 10, 40 and 40 games at positions 1, 2 and 3 give
  // 2 as best and 3 as second.
  int best = -1, second = -1;
  uint32_t bestGames = 0, secondGames = 0;
  for (int pos = 0; pos < 10; ++pos) {
    const uint32_t games = ParseColumnNumber(line, 20 + 3 * pos, 3) & 0xFF;
    if (pos == kPitcher && games > 0) {
      best = second = kPitcher;
      break;
    }
    if (games > bestGames) {
      second = best, secondGames = bestGames;
      best = pos, bestGames = games;
    } else if (games > secondGames) {
      second = pos, secondGames = games;
    }
  }
  // With no games listed the provisional position stays. A player with a single position gets it
  // as his second too.
  if (best >= 0) p.position1 = static_cast<uint8_t>(best);
  p.position2 = static_cast<uint8_t>(second >= 0 ? second : p.position1);
}

void TakeFieldingLine(std::string_view line, ProviderLeagues& leagues) {
  const int t = QualifyingTeam(line);
  if (t < 0) return;
  const ProviderName name = ParseProviderName(line);
  TeamRecord& team = *leagues.teams[t];
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    PlayerRecord& p = team.historicalBlock().players[slot];
    // Slots are filled from the front, so the first empty one ends the search and the line is
    // dropped.
    if (!IsSlotInUse(p)) return;
    if (!EqualIgnoringCase(FieldString(p.lastName), name.last) || !EqualIgnoringCase(FieldString(p.firstName), name.first))
      continue;
    // Finishing twice would draw new random numbers and, for a designated hitter, overwrite the
    // moved errors with zeros. A repeated name ends here as well and does not go on to a later
    // namesake.
    if (leagues.finished[t][slot]) return;
    ChoosePositions(line, p);
    FinishProviderPlayer(team, slot);
    leagues.finished[t][slot] = true;
    return;
  }
}

// Fills just the slots that the table gives this league. The stems written here must equal those
// in the team headers and in the universe's list; all three are the table index as text.
void SetUpProviderLeague(LeagueRecord& league, int number) {
  const char* name = number == 0 ? "A" : "N";
  PutOldText(league.leagueName, name);
  PutOldText(league.leagueShortName, name);
  league.designatedHitter = number == 0 ? 1 : 0;
  league.divisionTeamCounts[0] = 5;
  league.divisionTeamCounts[1] = 4;
  league.divisionTeamCounts[2] = 5;
  for (int i = 0; i < kProviderTeams; ++i) {
    const ProviderTeam& t = kProviderTable[i];
    if (t.league != number) continue;
    PutOldText(league.teamNames[t.slot], t.city);
    PutOldText(league.teamAbbreviations[t.slot], t.abbreviation);
    PutOldText(league.teamFileStems[t.slot], std::to_string(i));
    league.coveredPark[t.slot] = t.dome;
  }
  ClearSchedule(league);
}

// The code, league and division must match the slot the league record uses for this team. The
// report has nothing on stadium, manager or colours, so each team starts with the same ones.
void SetUpProviderTeam(TeamRecord& team, int index) {
  const ProviderTeam& t = kProviderTable[index];
  TeamHeader& h = team.header;
  PutOldText(h.teamName, t.city);
  PutOldText(h.homeTown, t.city);
  PutOldText(h.abbreviation, t.abbreviation);
  PutOldText(h.fileStem, std::to_string(index));
  PutOldText(h.leagueShortName, t.league == 0 ? "A" : "N");
  h.teamCode = TeamCodeOf(t);
  h.leagueIndex = t.league;
  h.divisionIndex = t.division;
  PutOldText(h.stadiumStem, "FENWAY");
  std::fill(std::begin(h.generalManager.scoutingWeights), std::end(h.generalManager.scoutingWeights), 30);
  std::fill(std::begin(h.managerSettings), std::end(h.managerSettings), 50);
  ApplyColourPresetA(h, 0);
  ApplyColourPresetB(h, 0);
}

}  // namespace

// Blank columns read as 0. Since other characters are skipped, "4.1" in one field would read as
// 41, which is why StorePitching takes the digits on either side of the point separately.
uint32_t ParseColumnNumber(std::string_view line, int first, int width) {
  uint32_t value = 0;
  for (int c = first; c < first + width; ++c) {
    const std::size_t at = static_cast<std::size_t>(c - 1);
    if (at < line.size() && line[at] >= '0' && line[at] <= '9') value = value * 10 + static_cast<uint32_t>(line[at] - '0');
  }
  return value;
}

// The table's numbers run from 1 to 28, so a blank team column, read as 0, finds no team.
int ProviderTeamIndex(uint32_t providerNumber) {
  for (int i = 0; i < kProviderTeams; ++i)
    if (kProviderTable[i].provider == providerNumber) return i;
  return -1;
}

// "Smith, J" gives "Smith" and "J.". Without a comma, the first 12 characters are the last name
// and the first name stays empty. Player and fielding lines both pass through here, so a long name
// is cut alike in both and still matches.
ProviderName ParseProviderName(std::string_view line) {
  ProviderName name;
  const std::size_t comma = line.find(',');
  name.last = std::string(line.substr(0, std::min<std::size_t>(comma, 12)));
  if (comma != std::string_view::npos && comma + 2 < 13 && comma + 2 < line.size())
    name.first = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(line[comma + 2])))) + ".";
  return name;
}

ProviderLeagues SetUpProviderLeagues() {
  ProviderLeagues leagues;
  leagues.universe = std::make_unique<UniverseRecord>();
  UniverseRecord& u = *leagues.universe;
  u.statsYear.set(1995);
  u.firstManagerYear.set(1995);
  u.year.set(1995);
  u.leagueCount = 2;
  const uint8_t sizes[kDivisions] = {5, 4, 5};
  std::memcpy(u.divisionSizes1, sizes, kDivisions);
  std::memcpy(u.divisionSizes2, sizes, kDivisions);
  PutOldText(u.universeTitle, "STAT SERVICE");
  for (int i = 0; i < kProviderTeams; ++i) PutOldText(u.teamStems[i], std::to_string(i));
  SetUpProviderLeague(u.firstLeague, 0);
  SetUpProviderLeague(u.secondLeague, 1);
  // Teams are added in table order, so that teams[i] belongs to row i, as the reading code
  // assumes.
  for (int i = 0; i < kProviderTeams; ++i) {
    leagues.teams.push_back(std::make_unique<TeamRecord>());
    SetUpProviderTeam(*leagues.teams.back(), i);
  }
  return leagues;
}

ProviderReading ReadProviderStatsFile(std::string_view text, ProviderLeagues& leagues) {
  const std::vector<std::string_view> lines = Lines(text);
  std::array<TeamCounts, kProviderTeams> counts{};
  ProviderReading reading;
  for (int section = kBatting; section < kSections; ++section) {
    // Each header is searched for from the top, so the sections may stand in any order in the
    // text; the first match counts.
    const auto header = std::find_if(lines.begin(), lines.end(), [section](std::string_view line) {
      return StartsIgnoringCase(line, kHeaders[section]);
    });
    // A missing section is passed over. The caller learns of it just for batting, without which it
    // refuses the file.
    if (header == lines.end()) continue;
    if (section == kBatting) reading.battingFound = true;
    auto line = header + 1;
    // The next section's header closes a section just as the end line does.
    for (; line != lines.end() && !StartsIgnoringCase(*line, "End of File") && !IsHeader(*line); ++line) {
      if (section == kFielding) TakeFieldingLine(*line, leagues);
      else TakePlayerLine(*line, section == kPitching, leagues, counts);
    }
    if (line == lines.end()) reading.cutShort = true;
  }
  // Players without a matching fielding line are finished here with their provisional positions;
  // otherwise their ratings and other blocks would stay unfilled.
  for (int t = 0; t < kProviderTeams; ++t)
    for (int slot = 0; slot < kPlayersPerBlock; ++slot)
      if (IsSlotInUse(leagues.teams[t]->historicalBlock().players[slot]) && !leagues.finished[t][slot]) {
        FinishProviderPlayer(*leagues.teams[t], slot);
        leagues.finished[t][slot] = true;
      }
  return reading;
}

ImportOutcome ImportProviderStats(std::string_view path) {
  const auto bytes = ReadFileUpTo(path, kLargestImportText);
  if (!bytes) return Refusal(path, "", "THE FILE CANNOT BE READ");
  ProviderLeagues leagues = SetUpProviderLeagues();
  const ProviderReading reading =
      ReadProviderStatsFile(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), leagues);
  // Tested first, so that a file of another kind is reported as such and not as a broken one.
  if (!reading.battingFound) return Refusal(path, "NO BATTING SECTION:", "NOT A STATISTICS FILE");
  if (reading.cutShort) return Refusal(path, "THE FILE BREAKS OFF", "BEFORE ITS END LINE");
  // Lineups come after the reading, when positions and ratings are final.
  for (auto& team : leagues.teams) RefreshTeamLineups(*team);
  return WriteImportedUniverse(path, *leagues.universe, leagues.teams, "");
}

}  // namespace vexo
