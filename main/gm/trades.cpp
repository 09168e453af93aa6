/*
 * Carries a trade from the choice of players to the moved records. The trade slots are filled by
 * hand or by OpenTradeOffer, CheckTrade judges them and tells the user of a refusal, and
 * ExecuteTrade makes the exchange without checking again, so it should follow a successful check.
 * Slots with the same index on the two sides form a pair, and how a pair is exchanged depends on
 * whether both are pitchers or both are batters. CompactTradeSlots lines the sides up for that and
 * is best run before the exchange.
 */
#include "main/gm/trades.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

#include "main/data/league.h"
#include "main/data/lineups.h"
#include "main/data/roster.h"
#include "main/data/system.h"
#include "main/data/team_cache.h"
#include "main/data/team_strength.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/gm/team_moves.h"
#include "main/gm/trade_offers.h"

namespace vexo {

namespace {

struct SideCounts {
  int batters = 0;
  int pitchers = 0;
};

// Unused trade slots and slots without a player add nothing, so the counts cover just the players
// who would really move.
SideCounts CountTradedPlayers(const TeamRecord& team, const uint8_t (&slots)[kTradeSlots]) {
  SideCounts counts;
  for (uint8_t slot : slots) {
    if (!HoldsPlayer(team, slot)) continue;
    if (team.historicalBlock().players[slot].position1 == kPitcher) {
      ++counts.pitchers;
    } else {
      ++counts.batters;
    }
  }
  return counts;
}

// Always returns false, so that a check can show its notice and fail in one statement.
bool Refuse(const char* line1, const char* line2, const char* line3) {
  Ui().ShowNoticeBox(line1, line2, line3, 1);
  return false;
}

// Works out the roster as it would stand after the trade. A team with 24 batters that gives one
// and gets two would have 25 and is refused, while two for two passes. The first limit broken is
// the one reported.
bool WithinRosterLimits(const TeamRecord& team, const SideCounts& gives, const SideCounts& gets) {
  const int batters = CountRosterBatters(team) - gives.batters + gets.batters;
  const int pitchers = CountRosterPitchers(team) - gives.pitchers + gets.pitchers;
  const char* kResult = "THE RESULT OF THIS TRADE";
  if (batters > kMostBatters) return Refuse(kResult, "WOULD PLACE TOO MANY", "BATTERS ON ONE TEAM.");
  if (batters < kFewestBatters) return Refuse(kResult, "WOULD REMOVE TOO MANY", "BATTERS FROM ONE TEAM.");
  if (pitchers > kMostPitchers) return Refuse(kResult, "WOULD PLACE TOO MANY", "PITCHERS ON ONE TEAM.");
  if (pitchers < kFewestPitchers) return Refuse(kResult, "WOULD REMOVE TOO MANY", "PITCHERS FROM ONE TEAM.");
  return true;
}

bool IsLoadedTeam(const TeamRecord& team) {
  const uint8_t slot = TeamSlotFromCode(team);
  return slot != kNoTeamSlot && CachedTeam(slot) != nullptr;
}

bool IsGeneralManagerUniverse() { return CurrentUniverse != nullptr && CurrentUniverse->generalManagerMode != 0; }

// Unused places in a trade hold 255, as unused places in an offer do. Without the first test two
// unused places would match, and an offer could seem to name a traded player.
bool Lists(const uint8_t (&slots)[kTradeSlots], int32_t slot) {
  return slot != kNoOfferSlot && std::find(std::begin(slots), std::end(slots), slot) != std::end(slots);
}

bool NamesTradedPlayer(const les32 (&side)[kPlayersPerTradeSide], const uint8_t (&traded)[kTradeSlots]) {
  for (const les32& slot : side)
    if (Lists(traded, slot.get())) return true;
  return false;
}

// A roster slot means something only together with its team: slot 12 of one team is a different
// player from slot 12 of another. Each side of the offer is therefore compared only when its team
// is the trading team.
bool OfferNamesTradedPlayer(const TradeOffer& offer, int32_t team, const uint8_t (&traded)[kTradeSlots]) {
  return (offer.offeringTeam.get() == team && NamesTradedPlayer(offer.offeredPlayers, traded)) ||
         (offer.receivingTeam.get() == team && NamesTradedPlayer(offer.askedPlayers, traded));
}

// Needs the players still in their old slots, and both the current universe and the current
// franchise loaded; ExecuteTrade sees to all three. The entry takes copies of the playing records,
// so it keeps them as they were at the trade.
void WriteTradeNews(const TeamRecord& teamA, const TeamRecord& teamB, const TradeSlots& trade) {
  auto entry = std::make_unique<NewsEntry>();
  entry->day.set(CurrentUniverse->currentDay.get());
  entry->kind = kNewsTraded;
  entry->teamA.set(TeamSlotFromCode(teamA));
  entry->teamB.set(TeamSlotFromCode(teamB));
  PlayerRecord* sides[2] = {entry->sideA, entry->sideB};
  const TeamRecord* teams[2] = {&teamA, &teamB};
  for (int side = 0; side < 2; ++side) {
    int n = 0;
    // The count rises only for real players, so each side of the entry is filled from the front
    // without gaps.
    for (uint8_t slot : trade.slots[side])
      if (HoldsPlayer(*teams[side], slot)) sides[side][n++] = teams[side]->playingBlock().players[slot];
  }
  AppendNewsEntry(*CurrentFranchise, *entry);
}

// After the trade these roster slots may hold other players or nobody, and an offer naming them
// would mean something else.
void RemoveOffersNamingTradedPlayers(int32_t slotA, int32_t slotB, const TradeSlots& trade) {
  FranchiseBlock& franchise = *CurrentFranchise;
  for (int i = 0; i < kTradeOffers;) {
    const TradeOffer& offer = franchise.tradeOffers[i];
    const bool namesTraded =
        OfferNamesTradedPlayer(offer, slotA, trade.slots[0]) || OfferNamesTradedPlayer(offer, slotB, trade.slots[1]);
    if (!IsTradeOfferEmpty(offer) && namesTraded) {
      // The index stays put, because the next offer has just moved into this place and must be
      // looked at too.
      RemoveTradeOffer(franchise, i);
    } else {
      ++i;
    }
  }
}

// A player sent to a team that has no slot of his kind to give up: he takes its first
// free slot and goes on its reserve list.
void SendToFreeSlot(const PlayerRecords& records, TeamRecord& team) {
  const uint8_t slot = FindFreeRosterSlot(team);
  if (slot == kNoRosterSlot) return;
  PutPlayerRecords(team, slot, records);
  AddToReserveList(team, slot);
}

// Players of the same kind take over each other's slots, so list entries naming those slots still
// point to a player of the right kind. With different kinds, or with one slot empty, each player
// goes to a free slot of his new team instead.
void TradePair(TeamRecord& teamA, uint8_t slotA, TeamRecord& teamB, uint8_t slotB) {
  const bool aHolds = HoldsPlayer(teamA, slotA), bHolds = HoldsPlayer(teamB, slotB);
  PlayerRecords fromA, fromB;
  // Both players leave before either is placed, so a slot just given up can be filled again. If a
  // team gives up the batter in slot 5 for a pitcher, the pitcher lands in slot 5 or in a lower
  // free slot.
  if (aHolds) TakePlayerRecords(teamA, slotA, fromA);
  if (bHolds) TakePlayerRecords(teamB, slotB, fromB);
  const bool sameKind = aHolds && bHolds && (fromA[0].position1 == kPitcher) == (fromB[0].position1 == kPitcher);
  if (sameKind) {
    PutPlayerRecords(teamA, slotA, fromB);
    PutPlayerRecords(teamB, slotB, fromA);
    return;
  }
  if (bHolds) SendToFreeSlot(fromB, teamA);
  if (aHolds) SendToFreeSlot(fromA, teamB);
}

// A slot out of range, a player already listed and a side with no place left all leave the side as
// it was.
void AddToSide(uint8_t (&slots)[kTradeSlots], uint8_t rosterSlot) {
  if (rosterSlot >= kPlayersPerBlock || Lists(slots, rosterSlot)) return;
  uint8_t* place = std::find(std::begin(slots), std::end(slots), kNoRosterSlot);
  if (place != std::end(slots)) *place = rosterSlot;
}

bool IsPitcherSlot(const TeamRecord& team, uint8_t slot) {
  return HoldsPlayer(team, slot) && team.historicalBlock().players[slot].position1 == kPitcher;
}

}  // namespace

TradeSlots EmptyTradeSlots() {
  TradeSlots trade;
  std::memset(trade.slots, kNoRosterSlot, sizeof trade.slots);
  return trade;
}

// Moves the used slots to the front of each side, then puts pitchers before batters, so that
// pitchers face pitchers for as long as both sides have them. Only the closing of gaps keeps the
// order: the swaps turn batter 3, batter 7, pitcher 30 into 30, 7, 3.
void CompactTradeSlots(TradeSlots& trade, const TeamRecord& teamA, const TeamRecord& teamB) {
  const TeamRecord* teams[2] = {&teamA, &teamB};
  for (int side = 0; side < 2; ++side) {
    uint8_t(&slots)[kTradeSlots] = trade.slots[side];
    std::stable_partition(std::begin(slots), std::end(slots), [](uint8_t s) { return s != kNoRosterSlot; });
    for (int i = 0; i < kTradeSlots; ++i)
      for (int j = i + 1; j < kTradeSlots; ++j)
        if (slots[i] != kNoRosterSlot && !IsPitcherSlot(*teams[side], slots[i]) &&
            IsPitcherSlot(*teams[side], slots[j]))
          std::swap(slots[i], slots[j]);
  }
}

void AddToTradeSideA(TradeSlots& trade, uint8_t rosterSlot) { AddToSide(trade.slots[0], rosterSlot); }
void AddToTradeSideB(TradeSlots& trade, uint8_t rosterSlot) { AddToSide(trade.slots[1], rosterSlot); }

void PlaceTradePlayer(TradeSlots& trade, int side, int index, uint8_t rosterSlot) {
  if (side < 0 || side > 1 || index < 0 || index >= kTradeSlots || rosterSlot >= kPlayersPerBlock) return;
  uint8_t(&slots)[kTradeSlots] = trade.slots[side];
  slots[index] = rosterSlot;
  // A player may stand on a side only once. Of two equal entries the one with the higher index is
  // kept and the other is cleared.
  for (int i = 0; i < kTradeSlots; ++i)
    for (int j = i + 1; j < kTradeSlots; ++j)
      if (slots[i] != kNoRosterSlot && slots[i] == slots[j]) slots[i] = kNoRosterSlot;
}

// The tests run from basic to costly and stop at the first failure, so one notice at most is
// shown. Outside a general-manager universe the roster limits are the last hurdle.
bool CheckTrade(const TeamRecord& teamA, const TeamRecord& teamB, const TradeSlots& trade) {
  if (!IsLoadedTeam(teamA) || !IsLoadedTeam(teamB)) return Refuse("", "THAT TEAM IS NOT IN THIS UNIVERSE.", "");
  if (TeamSlotFromCode(teamA) == TeamSlotFromCode(teamB)) return Refuse("", "A TEAM CAN NOT TRADE WITH ITSELF.", "");
  const SideCounts givenByA = CountTradedPlayers(teamA, trade.slots[0]);
  const SideCounts givenByB = CountTradedPlayers(teamB, trade.slots[1]);
  // The two sides change places in the second call, since what one team gives the other gets.
  if (!WithinRosterLimits(teamA, givenByA, givenByB) || !WithinRosterLimits(teamB, givenByB, givenByA)) return false;
  if (!IsGeneralManagerUniverse()) return true;
  const bool userA = teamA.header.userManaged != 0, userB = teamB.header.userManaged != 0;
  if (!userA && !userB) return Refuse("", "THESE TWO TEAMS ARE CONTROLLED BY COMPUTER GM'S.", "");
  // Two users may agree on any trade within the roster limits. With exactly one user, the
  // comparison below speaks for the computer's side, and any result other than 0 is a refusal.
  if (userA && userB) return true;
  if (CompareTradeSides(std::span<const uint8_t, kTradeSlots>(trade.slots[0]),
                        std::span<const uint8_t, kTradeSlots>(trade.slots[1]), teamA, teamB) != 0)
    return Refuse("", "THAT TRADE OFFER HAS BEEN REJECTED.", "");
  return true;
}

void ExecuteTrade(TeamRecord& teamA, TeamRecord& teamB, const TradeSlots& trade) {
  // News and offers are handled before any record moves, because both read the trade's slot
  // numbers against the old rosters.
  if (IsGeneralManagerUniverse() && CurrentFranchise != nullptr) {
    WriteTradeNews(teamA, teamB, trade);
    RemoveOffersNamingTradedPlayers(TeamSlotFromCode(teamA), TeamSlotFromCode(teamB), trade);
  }
  for (int i = 0; i < kTradeSlots; ++i) TradePair(teamA, trade.slots[0][i], teamB, trade.slots[1][i]);
  for (TeamRecord* team : {&teamA, &teamB}) {
    // The records arrive with their former team's code, so the codes are stamped and the line-ups
    // refreshed once all pairs have moved.
    StampTeamCodeOnPlayers(*team);
    RefreshTeamLineups(*team);
  }
}

// Prepares a listed offer for CheckTrade and ExecuteTrade. The caller gets copies of both teams,
// not the cached records, and nothing is written when the result is false.
bool OpenTradeOffer(const FranchiseBlock& franchise, int index, TeamRecord& teamA, TeamRecord& teamB,
                    TradeSlots& trade) {
  if (index < 0 || index >= kTradeOffers || !IsTradeOfferSound(franchise.tradeOffers[index])) return false;
  const TradeOffer& offer = franchise.tradeOffers[index];
  const int32_t slotA = offer.offeringTeam.get(), slotB = offer.receivingTeam.get();
  CopyTeamFromCache(slotA, teamA);
  CopyTeamFromCache(slotB, teamB);
  trade = EmptyTradeSlots();
  for (int i = 0; i < CountOfferPlayers(offer.offeredPlayers); ++i)
    trade.slots[0][i] = static_cast<uint8_t>(offer.offeredPlayers[i].get());
  for (int i = 0; i < CountOfferPlayers(offer.askedPlayers); ++i)
    trade.slots[1][i] = static_cast<uint8_t>(offer.askedPlayers[i].get());
  if (CurrentSystemRecord != nullptr) {
    // The system record keeps team codes, while the offer holds cache slots, hence the conversion.
    CurrentSystemRecord->chosenTeamA = TeamCodeOfSlot(slotA);
    CurrentSystemRecord->chosenTeamB = TeamCodeOfSlot(slotB);
  }
  return true;
}

}  // namespace vexo
