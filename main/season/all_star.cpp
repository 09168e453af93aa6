/*
 * Picks an all-star team from each league and writes both for the action program. The template
 * marks each slot with an endurance or a position; then every player of every cached team is
 * offered to the slots that match him and may displace the holder. Names, colours and line-ups
 * follow once the rosters are full, and the files are written last. The two records are owned
 * here, while GameHomeTeam and GameVisitingTeam only point at them.
 */
#include "main/season/all_star.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "main/data/colour_presets.h"
#include "main/data/lineups.h"
#include "main/data/pitching_staff.h"
#include "main/data/roster.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/data/universe_files.h"

namespace vexo {

namespace {

constexpr int kAllStarSlots = 25;
constexpr int kFirstLeagueColours = 12;
constexpr int kSecondLeagueColours = 5;

std::unique_ptr<TeamRecord> allStarRecords[2];

int BlockOfMode(uint8_t mode) { return mode == 0 ? kHistoricalBlock : mode == 1 ? kSeasonBlock : kCareerBlock; }

// The floor of 109 keeps a player in use above the 0 of an empty slot, however poor his
// statistics.
uint32_t Clamp(uint32_t v) { return std::clamp<uint32_t>(v, 109, 9999); }

template <std::size_t N>
void SetText(char (&field)[N], const char* text, std::size_t length) {
  std::memset(field, 0, N);
  // Text that fills the whole field leaves no terminating zero, so readers must go by the field's
  // width.
  std::memcpy(field, text, std::min(length, N));
}

// Adds a fielding bonus that grows from a threshold: a catcher's arm of 8 adds 100, one of 9 adds
// 200. The thresholds also keep the unsigned differences from going below zero.
uint32_t PositionBonus(uint32_t v, uint8_t position, uint32_t arm, uint32_t range) {
  switch (position) {
    case kCatcher:
      if (arm > 7) v += arm * 100 - 700;
      break;
    case kSecondBase:
      if (range > 8) v += range * 50 - 400;
      // Range 12 is thereby worth no more than range 11: 200 - 50 = 150.
      if (range == 12) v -= 50;
      break;
    case kThirdBase:
      if (range > 8) v += range * 50 - 400;
      if (arm > 8) v += arm * 50 - 400;
      // Limits the two bonuses together: arm 12 and range 12 add 200 each, then lose 24 * 50 -
      // 1100 = 100.
      if (arm + range > 22) v -= (arm + range) * 50 - 1100;
      break;
    case kShortstop:
      if (range > 8) v += range * 100 - 800;
      if (arm > 8) v += arm * 100 - 800;
      break;
    case kLeftField:
    case kRightField:
      if (arm > 8) v += arm * 100 - 800;
      break;
    case kCenterField:
      if (arm > 8) v += arm * 50 - 400;
      if (range > 8) v += range * 50 - 400;
      if (range == 12) v -= 50;
      break;
    default:
      break;
  }
  return v;
}

void NameAfterLeague(TeamRecord& team, const LeagueRecord& league, bool oddYear) {
  // The league is recognised by its address, so a copy of the second league's record would count
  // as the first.
  team.header.leagueIndex = &league == SecondLeague ? 1 : 0;
  SetText(team.header.teamName, league.leagueName, FieldLength(league.leagueName));
  SetText(team.header.abbreviation, league.leagueShortName, FieldLength(league.leagueShortName));
  const char(&shortName)[4] = oddYear ? league.leagueShortName : league.teamLeagueShortNames[0];
  SetText(team.header.leagueShortName, shortName, FieldLength(shortName));
}

}  // namespace

void WriteAllStarTemplate(TeamRecord& team) {
  // In each block slots 0 to 4 get endurance 9, slots 5 to 9 endurance 1, slots 10 to 17 positions
  // 1 to 8, and slots 18 to 24 positions 1 to 7 again. CanTakeAllStarSlot compares candidates with
  // these marks while a slot is still empty.
  for (PlayerBlock& block : team.blocks)
    for (int j = 0; j < kAllStarSlots; ++j) {
      PlayerRecord& p = block.players[j];
      if (j < 5) {
        p.endurance = 9;
      } else if (j < 10) {
        p.endurance = 1;
      } else {
        p.position1 = static_cast<uint8_t>(j < 18 ? j - 9 : j - 17);
      }
    }
}

void BuildAllStarTeams(uint8_t mode) {
  // Frees the records of an earlier build, so the two game pointers must be set again before
  // anything reads them.
  for (auto& record : allStarRecords) record = std::make_unique<TeamRecord>();
  TeamRecord& home = *allStarRecords[0];
  TeamRecord& visitors = *allStarRecords[1];
  GameHomeTeam = &home;
  GameVisitingTeam = &visitors;
  WriteAllStarTemplate(home);
  WriteAllStarTemplate(visitors);
  const bool oddYear = CurrentUniverse->year.get() % 2 != 0;
  // The first league is at home in odd years, the second in even ones.
  const LeagueRecord& homeLeague = oddYear ? *FirstLeague : *SecondLeague;
  const LeagueRecord& visitorLeague = oddYear ? *SecondLeague : *FirstLeague;
  FillAllStarTeamFromLeague(homeLeague, mode, home);
  FillAllStarTeamFromLeague(visitorLeague, mode, visitors);
  NameAfterLeague(home, homeLeague, oddYear);
  NameAfterLeague(visitors, visitorLeague, oddYear);
  SetText(home.header.fileStem, "allstar1", 8);
  SetText(visitors.header.fileStem, "allstar2", 8);
  for (TeamRecord* team : {&home, &visitors}) {
    SetText(team->header.stadiumStem, "FENWAY", 6);
    // Needs the leagueIndex that NameAfterLeague has set above.
    const int scheme = team->header.leagueIndex == 0 ? kFirstLeagueColours : kSecondLeagueColours;
    ApplyColourPresetA(team->header, scheme);
    ApplyColourPresetB(team->header, scheme);
    team->header.lastGameDay = CurrentUniverse->currentDay;
    std::memset(team->header.managerSettings, 50, sizeof team->header.managerSettings);
  }
  RefreshTeamLineups(home);
  RefreshTeamLineups(visitors);
  // Players bring daysOut along from their own teams; it is cleared in every block before the
  // files are written.
  for (TeamRecord* team : {&home, &visitors})
    for (PlayerBlock& block : team->blocks)
      for (PlayerRecord& p : block.players) p.daysOut = 0;
  WriteAllStarTeam(home, 1);
  WriteAllStarTeam(visitors, 0);
}

void FreeAllStarTeams() {
  for (auto& record : allStarRecords) {
    // Only a pointer that still refers to a record freed here is cleared; teams set up since by
    // other code stay in place.
    if (GameHomeTeam == record.get()) GameHomeTeam = nullptr;
    if (GameVisitingTeam == record.get()) GameVisitingTeam = nullptr;
    record.reset();
  }
}

void FillAllStarTeamFromLeague(const LeagueRecord& league, uint8_t mode, TeamRecord& allStars) {
  // The second league's teams follow the first league's in the cache, so their indexes start at
  // kTeamsPerLeague.
  const int base = &league == SecondLeague ? kTeamsPerLeague : 0;
  auto team = std::make_unique<TeamRecord>();
  for (int t = 0; t < kTeamsPerLeague; ++t)
    if (CopyTeamFromCache(base + t, *team)) OfferTeamToAllStars(mode, allStars, *team);
  allStars.header.teamCode = base == 0 ? kAllStarTeamCode1 : kAllStarTeamCode2;
}

// Gives each player at most one slot. A displaced holder is not offered again, so the outcome can
// depend on the order of teams and players.
void OfferTeamToAllStars(uint8_t mode, TeamRecord& allStars, const TeamRecord& team) {
  const int block = BlockOfMode(mode);
  const uint8_t code = (team.header.teamCode & kSecondLeagueBit) ? kAllStarTeamCode2 : kAllStarTeamCode1;
  for (int i = 0; i < kPlayersPerBlock; ++i) {
    // The historical block decides whether the slot holds a player, even when another block
    // supplies the statistics.
    if (!IsSlotInUse(team.historicalBlock().players[i])) continue;
    const PlayerRecord& candidate = team.blocks[block].players[i];
    const uint32_t value = AllStarValue(candidate);
    uint32_t margin = 0;
    int best = -1;
    for (int j = 0; j < kAllStarSlots; ++j) {
      const PlayerRecord& holder = allStars.blocks[block].players[j];
      if (!CanTakeAllStarSlot(candidate, holder)) continue;
      const uint32_t held = AllStarValue(holder);
      // True when the gain here is at least the best so far, so a tie goes to the later slot. A
      // value of 500 against holders of 450 and 300 gains 50, then 200, and takes the second.
      if (margin + held <= value) {
        best = j;
        margin = value - held;
      } else if (CountAtBats(candidate, kBothSplits) * 80 > CountAtBats(holder, kBothSplits) * 100) {
        // Playing time can outweigh value: with more than 1.25 times the holder's at-bats the
        // candidate takes this slot instead, and the margin restarts from it, at 0 if he is worth
        // less.
        best = j;
        margin = value > held ? value - held : 0;
      }
    }
    if (best < 0) continue;
    // All blocks are copied together, so a slot means the same player whichever statistics are
    // read later.
    for (int b = 0; b < kBlocksPerTeam; ++b) {
      allStars.blocks[b].players[best] = team.blocks[b].players[i];
      allStars.blocks[b].players[best].teamCode = code;
    }
  }
}

int CanTakeAllStarSlot(const PlayerRecord& candidate, const PlayerRecord& holder) {
  if (IsPitcher(candidate) && IsPitcher(holder))
    return (candidate.endurance >= 5) == (holder.endurance >= 5) ? 1 : 0;
  if (candidate.position1 == holder.position1)
    return CountAtBats(candidate, kBothSplits) * 100 >= CountAtBats(holder, kBothSplits) * 80 ? 1 : 0;
  return 0;
}

uint32_t AllStarValue(const PlayerRecord& player) {
  if (!IsSlotInUse(player)) return 0;
  return IsPitcher(player) ? PitcherAllStarValue(player) : BatterAllStarValue(player);
}

uint32_t BatterAllStarValue(const PlayerRecord& p) {
  const uint32_t homeRuns = CountHomeRuns(p, kBothSplits);
  const uint32_t runsBattedIn = p.runsBattedIn.get();
  const uint32_t runs = p.runs.get();
  const uint32_t steals = p.stolenBases.get();
  const uint32_t caught = p.caughtStealing.get();
  const uint32_t average = ComputeBattingAverage(p, kBothSplits);
  const uint32_t plateAppearances = CountAtBats(p, kBothSplits) + CountWalks(p, kBothSplits);
  uint32_t v = runsBattedIn * 8 + homeRuns * 35 + ComputeOnBaseAverage(p, kBothSplits) +
               ComputeSluggingAverage(p, kBothSplits);
  // These bonuses count only the excess, and the conditions keep the unsigned subtractions from
  // wrapping. 40 home runs add 40 * 50 - 1500 = 500 on top of their 1400, and an average of 320
  // adds another 500.
  if (runs > runsBattedIn) v += (runs - runsBattedIn) * 8;
  if (homeRuns > 30) v += homeRuns * 50 - 1500;
  if (steals > caught) v += (steals - caught) * 12;
  if (steals > 50) v += steals * 20 - 1000;
  if (average > 300) v += average * 25 - 7500;
  // The low four bits of armRange are the arm, the high four the range.
  v = PositionBonus(v, p.position1, p.armRange & 0x0F, p.armRange >> 4);
  // Part-time players are scaled down: 275 plate appearances halve the value, while 525 or more
  // leave it whole.
  if (plateAppearances < 525) v = v * plateAppearances / 550;
  return Clamp(v);
}

uint32_t PitcherAllStarValue(const PlayerRecord& p) {
  const uint32_t wins = p.wins.get();
  const uint32_t strikeouts = CountPitcherStrikeouts(p, kBothSplits);
  const uint32_t saves = p.saves.get();
  const uint32_t era = ComputeEarnedRunAverage(p);
  // The stored figure is divided by ten and rounded down, so 1805 counts as 180.
  const uint32_t innings = p.inningsPitched.get() / 10;
  uint32_t v;
  if (ClassifyPitcherRole(p) == kCloserRole) {
    // Closers are judged by saves instead of wins, and a low earned run average brings them half
    // as much: 250 adds 375 here and 750 below. 40 saves give 800 and a further 100 for passing
    // 30.
    v = saves * 20 + strikeouts * 5;
    if (era < 400) v += (400 - era) * 25 / 10;
    if (saves > 30) v += saves * 10 - 300;
    if (innings < 50) v = innings * v / 50;
  } else {
    v = strikeouts * 5 + wins * 50;
    if (era < 400) v += (400 - era) * 5;
    if (wins > 20) v += wins * 100 - 2000;
    if (strikeouts > 200) v += strikeouts * 5 - 1000;
    // Scales by innings against 180, where closers need only 50; 90 innings halve the value.
    if (innings < 180) v = innings * v / 180;
  }
  // Pitchers are raised by a fifth before the limits apply: 1000 becomes 1200.
  return Clamp(v * 120 / 100);
}

void AutoSetLineupsAndStaff(TeamRecord& team) {
  BuildBattingOrder(team, 0);
  BuildBattingOrder(team, 1);
  ArrangeBattingOrder(team, 0);
  ArrangeBattingOrder(team, 1);
  AutoBuildPitchingStaff(team);
  // Comes last because it derives the other line-ups from those finished above.
  ConvertLineupsForDesignatedHitter(team);
}

}  // namespace vexo
