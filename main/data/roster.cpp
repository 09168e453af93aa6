/*
 * Answers roster questions from the players in a team's historical block and maintains the lists
 * of slot numbers kept in the team header. Lists refer to players by slot, with kNoRosterSlot
 * marking a free entry. Rebuilding the reserve list ranks pitchers and batters by use, and the
 * listing functions then consult it to put reserves last. Removing a player clears his surname in
 * the team's blocks and his slot in the header lists together, so the two stay in step. The magic
 * number and the expanded-roster test work from league and universe records instead.
 */
#include "main/data/roster.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "main/data/stats.h"

namespace vexo {

namespace {

const PlayerRecord& Block0(const TeamRecord& team, int slot) {
  return team.historicalBlock().players[slot];
}

int ListTeamPlayers(const TeamRecord& team, RosterList list, bool skipEmpty, bool pitchers) {
  // Entries beyond the returned count stay marked as free.
  std::fill(list.begin(), list.end(), kNoRosterSlot);
  int count = 0;
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    const PlayerRecord& p = Block0(team, slot);
    if (!IsSlotInUse(p) || IsPitcher(p) != pitchers) continue;
    if (skipEmpty && IsEmptyPlaceholder(p)) continue;
    list[count++] = static_cast<uint8_t>(slot);
  }
  MoveReservePlayersLast(team, count, list);
  return count;
}

// Orders ranking best first by score: a plain exchange sort, whose handling of equal
// scores is part of which players end up on the reserve list.
void RankByScore(std::span<uint8_t> ranking, std::span<const uint32_t, kPlayersPerBlock> score) {
  // Equal scores are not swapped with each other, yet their order can change: A5, B5, C9 ends as
  // C, B, A. A stable sort would pick different reserves. Writing i + 1 < size also copes with an
  // empty ranking, where size - 1 would wrap.
  for (size_t i = 0; i + 1 < ranking.size(); ++i)
    for (size_t j = i + 1; j < ranking.size(); ++j)
      if (score[ranking[i]] < score[ranking[j]]) std::swap(ranking[i], ranking[j]);
}

// Generated statistics count for about 71 percent: 162 becomes 115. The games argument is games
// pitched for pitchers but at-bats for batters.
uint32_t ReserveScore(const PlayerRecord& p, uint32_t games) {
  return p.generatedStats == 1 ? games * 115 / 162 : games;
}

// Appends ranking positions from `from` on to the first free reserve entries.
void AppendReserves(TeamRecord& team, std::span<const uint8_t> ranking, size_t from) {
  uint8_t* reserves = team.header.reserves;
  int next = 0;
  while (next < kReserveEntries && reserves[next] != kNoRosterSlot) ++next;
  // Stops when the reserve list is full, so the least used players at the end of the ranking are
  // the ones left out.
  for (size_t i = from; i < ranking.size() && next < kReserveEntries; ++i) reserves[next++] = ranking[i];
}

void ClearSlotIn(std::span<uint8_t> list, uint8_t slot) {
  std::replace(list.begin(), list.end(), slot, kNoRosterSlot);
}

}  // namespace

bool IsEmptyPlaceholder(const PlayerRecord& player) {
  static constexpr char kEmpty[] = "EMPTY";
  const size_t length = FieldLength(player.lastName);
  if (length != sizeof kEmpty - 1) return false;
  // The cast matters because toupper is undefined for negative char values other than EOF.
  for (size_t i = 0; i < length; ++i)
    if (std::toupper(static_cast<unsigned char>(player.lastName[i])) != kEmpty[i]) return false;
  return true;
}

bool HoldsRealPlayer(const PlayerRecord& player) {
  return IsSlotInUse(player) && !IsEmptyPlaceholder(player);
}

int ListTeamBatters(const TeamRecord& team, RosterList list, bool skipEmpty) {
  return ListTeamPlayers(team, list, skipEmpty, false);
}

int ListTeamPitchers(const TeamRecord& team, RosterList list, bool skipEmpty) {
  return ListTeamPlayers(team, list, skipEmpty, true);
}

void MoveReservePlayersLast(const TeamRecord& team, int n, RosterList list) {
  n = std::clamp(n, 0, kPlayersPerBlock);
  std::array<bool, kPlayersPerBlock> reserve{};
  // Reserve status is looked up once per entry, before any swapping.
  for (int i = 0; i < n; ++i) reserve[i] = IsOnReserveList(team, list[i]);
  // Each marked entry is carried past every later one; the marks travel with it.
  for (int i = 0; i + 1 < n; ++i) {
    // Reserves can change order among themselves: R1, R2, A becomes R2, R1, A, then A, R1, R2, and
    // the next pass ends with A, R2, R1.
    for (int j = i + 1; j < n; ++j) {
      if (!reserve[i]) continue;
      std::swap(list[i], list[j]);
      std::swap(reserve[i], reserve[j]);
    }
  }
}

// Counts "EMPTY" placeholders too, so it can exceed the number ListTeamPitchers returns with
// skipEmpty.
uint8_t CountRosterPitchers(const TeamRecord& team) {
  uint8_t count = 0;
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    const PlayerRecord& p = Block0(team, slot);
    if (IsSlotInUse(p) && IsPitcher(p)) ++count;
  }
  return count;
}

uint8_t CountRosterBatters(const TeamRecord& team) {
  uint8_t count = 0;
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    const PlayerRecord& p = Block0(team, slot);
    if (IsSlotInUse(p) && !IsPitcher(p)) ++count;
  }
  return count;
}

bool IsOnReserveList(const TeamRecord& team, uint8_t slot) {
  // Free reserve entries hold this same value, so without the check an empty slot would be found
  // on the list.
  if (slot == kNoRosterSlot) return false;
  const uint8_t* reserves = team.header.reserves;
  return std::find(reserves, reserves + kReserveEntries, slot) != reserves + kReserveEntries;
}

bool AreRostersExpanded(const UniverseRecord& universe) {
  const uint16_t day = universe.currentDay.get();
  return day > 152 && day <= universe.lastRegularDay.get();
}

bool CanMovePlayer(const UniverseRecord& universe, const TeamRecord& team, uint8_t slot) {
  if (slot == kNoRosterSlot) return false;
  return AreRostersExpanded(universe) || !IsOnReserveList(team, slot);
}

void RebuildReserveList(TeamRecord& team) {
  // Must come first: AppendReserves fills from the first free entry and would otherwise add behind
  // the old reserves.
  std::fill(std::begin(team.header.reserves), std::end(team.header.reserves), kNoRosterSlot);
  // Indexed by slot, not by rank, so the scores stay valid while the rankings are reordered.
  std::array<uint32_t, kPlayersPerBlock> score{};
  std::array<uint8_t, kPlayersPerBlock> pitchers{}, batters{};
  size_t pitcherCount = 0, batterCount = 0;
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    const PlayerRecord& p = Block0(team, slot);
    if (!IsSlotInUse(p)) continue;
    if (IsPitcher(p)) {
      score[slot] = ReserveScore(p, p.gamesPitched.get());
      pitchers[pitcherCount++] = static_cast<uint8_t>(slot);
    } else {
      score[slot] = ReserveScore(p, CountAtBats(p, kBothSplits));
      batters[batterCount++] = static_cast<uint8_t>(slot);
    }
  }
  const std::span<uint8_t> pitcherRanking(pitchers.data(), pitcherCount);
  const std::span<uint8_t> batterRanking(batters.data(), batterCount);
  RankByScore(pitcherRanking, score);
  RankByScore(batterRanking, score);
  // Positions count from 0, so 10 is the eleventh busiest pitcher. Pitchers go first and have
  // first claim on the entries: 12 pitchers and 20 batters give 2 + 5 reserves.
  AppendReserves(team, pitcherRanking, 10);
  AppendReserves(team, batterRanking, 15);
}

uint8_t ComputeMagicNumber(const UniverseRecord& universe, uint8_t teamCode) {
  const LeagueRecord& league =
      (teamCode & kSecondLeagueBit) ? universe.secondLeague : universe.firstLeague;
  const int team = teamCode & ~kSecondLeagueBit;
  if (team >= kTeamsPerLeague) return 0;
  if (universe.gamesPerTeam == 0) return kNoMagicNumber;
  const int division = team / 10;
  // A division owns ten consecutive team numbers, so team 14 is in division 1, which starts at 10.
  // Capping the size at 10 keeps the loop out of the next division.
  const int first = division * 10;
  const int size = std::min<int>(league.divisionTeamCounts[division], 10);

  int64_t scheduled = universe.gamesPerTeam;
  // In a round robin gamesPerTeam applies per opponent: 8 teams at 22 games make 7 x 22 = 154.
  if (universe.seasonType == kSeasonRoundRobin) {
    const int teams = CountLeagueTeams(league);
    scheduled = int64_t{teams > 0 ? teams - 1 : 0} * universe.gamesPerTeam;
  }
  const int64_t wins = league.homeWins[team] + league.roadWins[team];
  // -1 means no rival has been seen yet; 0 would be a real loss count.
  int64_t fewestLosses = -1;
  for (int i = first; i < first + size; ++i) {
    if (i == team) continue;
    const int64_t losses = league.homeLosses[i] + league.roadLosses[i];
    if (fewestLosses < 0 || losses < fewestLosses) fewestLosses = losses;
  }
  if (fewestLosses < 0) return 0;  // nobody else in the division
  // With 162 scheduled, 90 wins and a closest rival on 65 losses, the result is 163 - 90 - 65 = 8.
  // Clamping before the cast turns a negative result into 0 instead of a large byte.
  return static_cast<uint8_t>(std::clamp<int64_t>(scheduled + 1 - wins - fewestLosses, 0, 255));
}

// Innings are in tenths, so a starter needs more than 100 innings and a closer at least 25. The
// endurance bands do not overlap, so the order of the tests does not matter.
PitcherRole ClassifyPitcherRole(const PlayerRecord& player) {
  const uint16_t innings = player.inningsPitched.get();
  if (player.endurance > 5 && innings > 1000) return kStarterRole;
  if (player.endurance <= 2 && innings >= 250 && player.saves.get() >= 10) return kCloserRole;
  return kRelieverRole;
}

int CountLeagueTeams(const LeagueRecord& league) {
  return league.divisionTeamCounts[0] + league.divisionTeamCounts[1] + league.divisionTeamCounts[2];
}

void RemovePlayerFromTeamLists(TeamRecord& team, uint8_t slot) {
  // Also turns away kNoRosterSlot, which would otherwise match the free entries below.
  if (slot >= kPlayersPerBlock) return;
  // Clearing the first surname byte is what marks a slot unused; the rest of the player's record
  // stays in place.
  for (PlayerBlock& block : team.blocks) block.players[slot].lastName[0] = 0;
  TeamHeader& h = team.header;
  for (int kind = 0; kind < kLineupKinds; ++kind) {
    for (int i = 0; i < 9; ++i) {
      if (h.battingOrders[kind][i] != slot) continue;
      h.battingOrders[kind][i] = kNoRosterSlot;
      // Shares its index with the batting order, so both must be cleared together.
      h.fieldPositions[kind][i] = kNoRosterSlot;
    }
    ClearSlotIn(h.benches[kind], slot);
  }
  ClearSlotIn(h.reserves, slot);
  ClearSlotIn(h.rotation, slot);
  ClearSlotIn(h.longRelief, slot);
  ClearSlotIn(h.setupRelief, slot);
  if (h.closer == slot) h.closer = kNoRosterSlot;
}

}  // namespace vexo
