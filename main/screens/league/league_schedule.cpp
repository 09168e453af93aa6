/*
 * Turns schedule entries of the loaded leagues into the text of list rows. DescribeScheduleGame
 * builds a row: a played game gets its result, while an unplayed one other than the all-star game
 * has both team files read so that FindProbableStarter can pick the pitchers. That pick adds the
 * team's earlier games to its rotation offset and walks around the used rotation entries. No state
 * is kept between calls, and only FlipFeaturedMark changes an entry.
 */
#include "main/screens/league/league_schedule.h"

#include <memory>

#include "main/base/le.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/data/team_names.h"
#include "main/season/schedule.h"
#include "main/ui/text_format.h"

namespace vexo {
namespace {

constexpr int kRotationSlots = 5;
constexpr uint8_t kNightOfDoubleheader = 2;

const LeagueRecord& LeagueOfCode(uint8_t code) { return (code & kSecondLeagueBit) ? *SecondLeague : *FirstLeague; }

std::string UpperCased(std::string text) {
  ToUpperCase(text.data());
  return text;
}

std::string LeagueName(const LeagueRecord& league) {
  return UpperCased(FieldString(league.leagueName));
}

// The stem of the team a code names; empty for a code that names no team.
std::string StemOfCode(uint8_t code) {
  const int team = code & kTeamNumberMask;
  if (team >= kTeamsPerLeague) return {};
  return FieldString(LeagueOfCode(code).teamFileStems[team]);
}

void DescribeResult(ScheduleRowSide& side, uint8_t runs, uint8_t hits, uint8_t errors) {
  side.runs = std::to_string(runs);
  side.hits = std::to_string(hits);
  side.errors = std::to_string(errors);
}

void DescribeStarter(ScheduleRowSide& side, const LeagueRecord& league, const ScheduleEntry& entry, uint8_t code,
                     TeamFileReader read, TeamRecord& team) {
  const std::string stem = StemOfCode(code);
  // With no stem or a failed read the starter and hand stay empty, and the row is still listed.
  if (stem.empty() || !read(stem, team)) return;
  if (const auto starter = FindProbableStarter(league, entry, team, code)) {
    side.starter = starter->name;
    side.hand = starter->hand;
  }
}

}  // namespace

uint32_t CountGamesOnDay(const LeagueRecord& league, uint16_t day) {
  uint32_t count = 0;
  // Relies on the entries of one day standing together: the count ends at the first entry of
  // another day.
  for (int i = FirstScheduleIndexOfDay(league, day); i < kScheduleEntries && league.schedule[i].day.get() == day; ++i)
    ++count;
  return count;
}

bool IsAllStarGame(const ScheduleEntry& entry) {
  return entry.visitor == kAllStarTeamCode1 || entry.home == kAllStarTeamCode1;
}

int CountRotationStarters(const TeamRecord& team) {
  int n = 0;
  for (int s = 0; s < kRotationSlots; ++s)
    if (team.header.rotation[s] < kPlayersPerBlock) ++n;
  return n;
}

// Unused entries are skipped, not counted: with used entries 4, 9 and 2 and k = 4, 4 % 3 = 1 gives
// slot 9.
uint8_t RotationStarterSlot(const TeamRecord& team, int k) {
  const int n = CountRotationStarters(team);
  if (n == 0) return kNoTeamSlot;
  int wanted = k % n;
  for (int s = 0; s < kRotationSlots; ++s) {
    const uint8_t slot = team.header.rotation[s];
    if (slot < kPlayersPerBlock && wanted-- == 0) return slot;
  }
  return kNoTeamSlot;
}

uint8_t CountTeamGamesBefore(const ScheduleEntry& entry, uint8_t code) {
  uint8_t games = 0;
  for (const LeagueRecord* league : {FirstLeague, SecondLeague}) {
    for (const ScheduleEntry& other : league->schedule) {
      // The first empty entry ends this league's schedule; the other league is still counted.
      if (IsEmptyEntry(other)) break;
      // Games of the same day do not count, which is why FindProbableStarter adds one for the
      // night game of a doubleheader.
      if (other.day.get() >= entry.day.get()) continue;
      if (other.visitor == code || other.home == code) ++games;
    }
  }
  return games;
}

std::optional<ProbableStarter> FindProbableStarter(const LeagueRecord& league, const ScheduleEntry& entry,
                                                   const TeamRecord& team, uint8_t code) {
  // The sum is cut to 8 bits before the modulo, so 250 games plus an offset of 10 gives 4, not
  // 260.
  uint8_t k = static_cast<uint8_t>(CountTeamGamesBefore(entry, code) + team.header.nextStarter);
  if (ClassifyDoubleheaderGame(league, entry) == kNightOfDoubleheader) ++k;
  const uint8_t slot = RotationStarterSlot(team, k);
  if (slot == kNoTeamSlot) return {};
  const PlayerRecord& pitcher = team.blocks[0].players[slot];
  ProbableStarter starter;
  char text[64] = {};
  FormatPlayerShortName(pitcher, text);
  starter.name = text;
  // The buffer can be used again because the name was copied into its string above.
  CopyHandLetter(ThrowsHand(pitcher), text);
  starter.hand = text;
  return starter;
}

ScheduleRow DescribeScheduleGame(const LeagueRecord& league, const ScheduleEntry& entry, TeamFileReader read) {
  ScheduleRow row;
  row.featured = (entry.flags & kFeaturedGame) != 0;
  row.night = (entry.flags & kNightGame) != 0;
  row.played = IsPlayed(entry);
  if (entry.home == kAllStarTeamCode1) {
    row.visitor.team = LeagueName(*SecondLeague);
    row.home.team = LeagueName(*FirstLeague);
  } else if (entry.visitor == kAllStarTeamCode1) {
    row.visitor.team = LeagueName(*FirstLeague);
    row.home.team = LeagueName(*SecondLeague);
  } else {
    row.visitor.team = UpperCased(TeamNameOfCode(entry.visitor));
    row.home.team = UpperCased(TeamNameOfCode(entry.home));
  }
  if (row.played) {
    DescribeResult(row.visitor, entry.visitorRuns, entry.visitorHits, entry.visitorErrors);
    DescribeResult(row.home, entry.homeRuns, entry.homeHits, entry.homeErrors);
  } else if (!IsAllStarGame(entry)) {
    // One record serves both sides: the home team's read overwrites the visitor's, whose strings
    // are already in the row by then.
    const auto team = std::make_unique<TeamRecord>();
    DescribeStarter(row.visitor, league, entry, entry.visitor, read, *team);
    DescribeStarter(row.home, league, entry, entry.home, read, *team);
  }
  return row;
}

bool FlipFeaturedMark(ScheduleEntry& entry) {
  if (IsPlayed(entry) || IsAllStarGame(entry)) return false;
  // The XOR touches this one bit, so the night flag and the others keep their values.
  entry.flags ^= kFeaturedGame;
  return true;
}

}  // namespace vexo
