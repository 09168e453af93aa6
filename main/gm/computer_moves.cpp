/*
 * Gives the computer-managed teams in the cache a daily chance of a free-agent move and of a
 * trade. A trade search files the roster by position, picks the weakest position, lists players to
 * give up and looks through the other loaded teams for players of like worth. The heads of the two
 * lists become a TradeOffer, which is queued for a user-managed receiver or, after a rare draw,
 * carried out at once. Offers name teams by cache slot and players by roster slot, so they
 * describe the rosters as they stand. Worth 255 marks an empty place, and the sorts and guards
 * rely on it.
 */
#include "main/gm/computer_moves.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/random.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/gm/free_agents.h"
#include "main/gm/team_moves.h"
#include "main/gm/trade_offers.h"
#include "main/season/all_star.h"

namespace vexo {

namespace {

// Draws of 992 to 999 pass, which is eight in a thousand.
constexpr int kFreeAgentMoveFrom = 992;  // of 1000
constexpr int kProposalBelow = 37;       // of 100
constexpr int kComputerTradeBelow = 2;   // of 100
// The test against this is strict: day 125 of 180 (0.694) still allows proposals, day 126 (0.7)
// does not.
constexpr double kLastProposalProgress = 0.7;
constexpr int kWorthWindow = 5;

// Worths are kept in a byte beside the slot number, where 255 is reserved for an empty place.
uint8_t WorthByte(const PlayerRecord& player) { return static_cast<uint8_t>(PlayerWorth(player)); }

// Highest worth first, so empty places (worth 255) come first.
void SortByWorth(TradeBaitList& pairs) {
  // With 255 for empty places, one gap in the list is enough to put an empty pair at index 0.
  // ProposeComputerTrade tests just that index to learn whether the list is full.
  for (std::size_t i = 0; i < pairs.size(); ++i)
    for (std::size_t j = i + 1; j < pairs.size(); ++j)
      if (pairs[j].worth > pairs[i].worth) std::swap(pairs[i], pairs[j]);
}

// Several rules may name the same player, so a slot already listed is passed over. Once the five
// places are taken, later players are dropped, whatever their worth.
void AddTradeBait(TradeBaitList& bait, const SlotWorth& pair) {
  if (pair.slot == kNoRosterSlot) return;
  for (const SlotWorth& listed : bait)
    if (listed.slot == pair.slot) return;
  for (SlotWorth& place : bait) {
    if (place.slot != kNoRosterSlot) continue;
    place = pair;
    return;
  }
}

// Keeps players worth within 5 of the best bait: with most at 80, those worth 75 to 85.
void ConsiderTradePartner(TradePartnerList& partners, int32_t team, uint8_t slot, uint8_t worth, int most) {
  if (slot == kNoRosterSlot || worth < most - kWorthWindow || worth > most + kWorthWindow) return;
  for (TradePartner& entry : partners) {
    if (entry.team >= 0) continue;
    entry = {team, {slot, worth}};
    return;
  }
  // With the list full, the newcomer replaces the first entry worth less, not the lowest one.
  // Against 80, 78, 76, 82, 79 a player worth 79 takes the place of the 78. An equal worth
  // replaces nothing.
  for (TradePartner& entry : partners) {
    if (entry.player.worth >= worth) continue;
    entry = {team, {slot, worth}};
    return;
  }
}

// Needs partners[0] and the bait places it reads to be filled, which the caller checks through the
// sort order. A weak pitching staff offers a second player for the one asked.
TradeOffer FillComputerOffer(int32_t teamSlot, uint8_t position, const TradeBaitList& bait,
                             const TradePartnerList& partners) {
  TradeOffer offer = EmptyTradeOffer();
  offer.offeringTeam.set(teamSlot);
  offer.receivingTeam.set(partners[0].team);
  offer.offeredPlayers[0].set(bait[0].slot);
  offer.askedPlayers[0].set(partners[0].player.slot);
  if (position == kPitcher) offer.offeredPlayers[1].set(bait[1].slot);
  return offer;
}

struct KindCounts {
  int pitchers = 0, batters = 0;
  bool operator==(const KindCounts&) const = default;
};

// Slots outside the roster block count as neither kind, so they can't upset the comparison of the
// two sides.
KindCounts CountOfferedKinds(const TeamRecord& team, const les32 (&side)[kPlayersPerTradeSide]) {
  KindCounts counts;
  for (int i = 0; i < CountOfferPlayers(side); ++i) {
    const int32_t slot = side[i].get();
    if (slot < 0 || slot >= kPlayersPerBlock) continue;
    if (team.baselineBlock().players[slot].position1 == kPitcher) {
      ++counts.pitchers;
    } else {
      ++counts.batters;
    }
  }
  return counts;
}

// The side's players that are on the roster, in offer order.
std::vector<PlayerRecords> TakeOfferedPlayers(TeamRecord& team, const les32 (&side)[kPlayersPerTradeSide]) {
  std::vector<PlayerRecords> taken;
  for (int i = 0; i < CountOfferPlayers(side); ++i) {
    const int32_t slot = side[i].get();
    if (slot < 0 || slot >= kPlayersPerBlock || !HoldsPlayer(team, static_cast<uint8_t>(slot))) continue;
    TakePlayerRecords(team, static_cast<uint8_t>(slot), taken.emplace_back());
  }
  return taken;
}

// Without a free slot the records are not placed, so ExecuteComputerTrade takes the outgoing
// players off both rosters before it calls this.
void JoinTeam(TeamRecord& team, const PlayerRecords& records) {
  const uint8_t slot = FindFreeRosterSlot(team);
  if (slot == kNoRosterSlot) return;
  PutPlayerRecords(team, slot, records);
  SetPlayerTeamCode(team, slot, team.header.teamCode);
}

// Must run before the players move, because it copies their records by the slot numbers in the
// offer.
void WriteComputerTradeNews(FranchiseBlock& franchise, const TradeOffer& offer, const TeamRecord& teamA,
                            const TeamRecord& teamB) {
  auto entry = std::make_unique<NewsEntry>();
  entry->kind = kNewsTraded;
  entry->teamA.set(offer.offeringTeam.get());
  entry->teamB.set(offer.receivingTeam.get());
  const struct {
    const TeamRecord& team;
    const les32 (&side)[kPlayersPerTradeSide];
    PlayerRecord* records;
  } sides[] = {{teamA, offer.offeredPlayers, entry->sideA}, {teamB, offer.askedPlayers, entry->sideB}};
  for (const auto& side : sides) {
    // n counts the copied records apart from i, so a skipped slot leaves no gap in the entry.
    int n = 0;
    for (int i = 0; i < CountOfferPlayers(side.side); ++i) {
      const int32_t slot = side.side[i].get();
      if (slot >= 0 && slot < kPlayersPerBlock && HoldsPlayer(side.team, static_cast<uint8_t>(slot)))
        side.records[n++] = side.team.baselineBlock().players[slot];
    }
  }
  AppendNewsEntry(franchise, *entry);
}

// The cast comes before the division to keep the fraction. CurrentUniverse must be set, which
// RunComputerGmMoves checks first.
double SeasonProgress() {
  return static_cast<double>(CurrentUniverse->currentDay.get()) / CurrentUniverse->targetDay.get();
}

}  // namespace

uint8_t FindWeakestPosition(const TeamRecord& team, PositionTable& table) {
  table = {};
  for (uint8_t slot = 0; slot < kPlayersPerBlock; ++slot) {
    const PlayerRecord& player = team.historicalBlock().players[slot];
    if (player.lastName[0] == 0 || player.position1 >= kPositionRows) continue;
    auto& row = table[player.position1];
    // A row has room for 12 players; further ones at that position are left out in slot order.
    auto free = std::find_if(row.begin(), row.end(), [](const SlotWorth& p) { return p.slot == kNoRosterSlot; });
    if (free != row.end()) *free = {slot, WorthByte(player)};
  }
  for (auto& row : table)  // best first, empty pairs staying last
    for (std::size_t i = 0; i < row.size(); ++i)
      for (std::size_t j = i + 1; j < row.size(); ++j)
        if (row[j].slot != kNoRosterSlot && row[j].worth > row[i].worth) std::swap(row[i], row[j]);
  // An empty row reads as worth 255, so a position nobody plays is not chosen over one with
  // players.
  uint8_t weakest = kPitcher;
  int best = table[kPitcher][0].worth;
  // The direction settles ties among the positions after pitcher, since only a lower worth
  // replaces the choice. Upwards the lower code wins, downwards (5 draws in 11) the higher one.
  const bool downwards = RandomBelow(11) < 5;
  for (int k = 1; k < kPositionRows; ++k) {
    const int row = downwards ? kPositionRows - k : k;
    if (table[row][0].worth < best) {
      best = table[row][0].worth;
      weakest = static_cast<uint8_t>(row);
    }
  }
  return weakest;
}

uint8_t FindWeakestPosition(const TeamRecord& team) {
  PositionTable table;
  return FindWeakestPosition(team, table);
}

TradeBaitList BuildTradeBaitList(const PositionTable& table) {
  TradeBaitList bait{};
  const auto& p = table[kPitcher];
  // The pitcher rules overlap on purpose of AddTradeBait's duplicate check. Pitchers worth 72, 66,
  // 61, 56, 51 and 40 pass all four tests and yield three names: the 56 once, then the 51 and the
  // 40.
  if (p[0].worth >= 70 && p[1].worth >= 65) AddTradeBait(bait, p[3]);
  if (p[2].worth >= 60) AddTradeBait(bait, p[3]);
  if (p[3].worth >= 55) AddTradeBait(bait, p[4]);
  if (p[4].worth >= 50) AddTradeBait(bait, p[5]);
  for (int n = 1; n < kPositionRows; ++n) {
    const auto& r = table[n];
    const int r0 = r[0].worth, r1 = r[1].worth, r2 = r[2].worth;
    // The worth test stands before the draw, so a random number is used only when the player
    // qualifies. The chances are 6, 7, 8 and 1 in 10. With 82 and 78 the second rule applies, as
    // 77 is not above 78: the best may go because the next man is nearly as good.
    if (r1 >= 60 && RandomBelow(10) <= 5) AddTradeBait(bait, r[1]);
    if (r0 - 5 <= r1 && RandomBelow(10) <= 6) AddTradeBait(bait, r[0]);
    if (r2 >= 50 && RandomBelow(10) <= 7) AddTradeBait(bait, r[2]);
    if (r0 >= 80 && r0 <= 89 && r1 > 70 && RandomBelow(10) == 0) AddTradeBait(bait, r[0]);
  }
  SortByWorth(bait);
  return bait;
}

TradePartnerList FindTradePartners(uint8_t position, const TradeBaitList& bait, int proposingSlot) {
  TradePartnerList partners{};
  // Empty bait places are skipped here, as their 255 would lift the window above real players.
  int most = 0;
  for (const SlotWorth& place : bait)
    if (place.worth != kNoWorth) most = std::max<int>(most, place.worth);
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (team == nullptr || slot == proposingSlot) continue;
    for (uint8_t k = 0; k < kPlayersPerBlock; ++k) {
      const PlayerRecord& player = team->historicalBlock().players[k];
      if (player.lastName[0] == 0 || player.position1 != position) continue;
      ConsiderTradePartner(partners, slot, k, WorthByte(player), most);
    }
  }
  for (std::size_t i = 0; i < partners.size(); ++i)
    for (std::size_t j = i + 1; j < partners.size(); ++j)
      if (partners[j].player.worth > partners[i].player.worth) std::swap(partners[i], partners[j]);
  return partners;
}

void ProposeComputerTrade(FranchiseBlock& franchise, int teamSlot) {
  const TeamRecord* team = CachedTeam(teamSlot);
  if (team == nullptr) return;
  PositionTable table;
  const uint8_t position = FindWeakestPosition(*team, table);
  const TradeBaitList bait = BuildTradeBaitList(table);
  if (std::all_of(bait.begin(), bait.end(), [](const SlotWorth& p) { return p.worth == kNoWorth; })) return;
  const TradePartnerList partners = FindTradePartners(position, bait, teamSlot);
  // Empty places sort first, so this goes on only when both lists are completely filled.
  if (partners[0].player.worth == kNoWorth || bait[0].worth == kNoWorth) return;
  const TradeOffer offer = FillComputerOffer(teamSlot, position, bait, partners);
  TeamRecord* receiving = CachedTeam(partners[0].team);
  // The partner list holds loaded slots only, so the pointer is used without a null test.
  if (receiving->header.userManaged != 0) {
    AddTradeOffer(franchise, offer);
    return;
  }
  // Offers to a user-managed team have already left above; this 2 in 100 draw thins out only
  // trades between computer teams.
  if (RandomBelow(100) >= kComputerTradeBelow) return;
  ValidateComputerTrade(franchise, offer);
  // Newcomers go to whatever slot was free, so both teams' lineups and staffs are set afresh.
  AutoSetLineupsAndStaff(*CachedTeam(teamSlot));
  AutoSetLineupsAndStaff(*receiving);
  TeamCache.changed = true;
}

// Compares kinds, not worth: a pitcher for a shortstop gives 1 and 0 against 0 and 1 and is
// refused. On success the trade has already been carried out when this returns.
bool ValidateComputerTrade(FranchiseBlock& franchise, const TradeOffer& offer) {
  const TeamRecord* teamA = CachedTeam(offer.offeringTeam.get());
  const TeamRecord* teamB = CachedTeam(offer.receivingTeam.get());
  if (teamA == nullptr || teamB == nullptr || teamA == teamB) return false;
  if (!(CountOfferedKinds(*teamA, offer.offeredPlayers) == CountOfferedKinds(*teamB, offer.askedPlayers))) return false;
  ExecuteComputerTrade(franchise, offer);
  return true;
}

void ExecuteComputerTrade(FranchiseBlock& franchise, const TradeOffer& offer) {
  TeamRecord* teamA = CachedTeam(offer.offeringTeam.get());
  TeamRecord* teamB = CachedTeam(offer.receivingTeam.get());
  if (teamA == nullptr || teamB == nullptr || teamA == teamB) return;
  WriteComputerTradeNews(franchise, offer, *teamA, *teamB);
  // Both sides are taken before either joins, so the places given up can serve the arrivals.
  const std::vector<PlayerRecords> givenByA = TakeOfferedPlayers(*teamA, offer.offeredPlayers);
  const std::vector<PlayerRecords> givenByB = TakeOfferedPlayers(*teamB, offer.askedPlayers);
  for (const PlayerRecords& player : givenByB) JoinTeam(*teamA, player);
  for (const PlayerRecords& player : givenByA) JoinTeam(*teamB, player);
  TeamCache.changed = true;
}

void RunComputerGmMoves() {
  // Written with the next save, as the day's other files, and only when it is not an
  // empty file already (a held write counts): rewriting an empty file changes nothing,
  // yet its synced write and rename every day were most of a general-manager season's
  // time in the system.
  if (!ReadFileUpTo("tradegen.txt", 0)) WriteRecordFileAtNextSave("tradegen.txt", "", 0);
  if (CurrentUniverse == nullptr || CurrentFranchise == nullptr) return;
  const double progress = SeasonProgress();
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (team == nullptr) continue;
    const bool computer = team->header.userManaged == 0;
    // The draw stands before the test of who manages the team, so user-managed teams use up random
    // numbers too. Swapping the operands would change the moves that follow from the same random
    // sequence.
    if (RandomBelow(1000) >= kFreeAgentMoveFrom && computer)
      ComputerFreeAgentMove(*CurrentFranchise, slot, true, false, false);
    if (RandomBelow(100) < kProposalBelow && computer && progress < kLastProposalProgress)
      ProposeComputerTrade(*CurrentFranchise, slot);
  }
}

}  // namespace vexo
