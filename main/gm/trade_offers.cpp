/*
 * Keeps the franchise's trade offers as a packed list, oldest first, and turns an offer into a
 * sentence. The first empty offer ends the list, so counting, the full test and adding all rely on
 * there being no gaps; RemoveTradeOffer closes the gap it makes. Offers name teams by cache slot
 * and players by roster slot, not by identity, so they must be tested with IsTradeOfferSound
 * before the numbers are used to reach a record.
 */
#include "main/gm/trade_offers.h"

#include <array>
#include <cstring>

#include "main/base/le.h"
#include "main/data/team_cache.h"

namespace vexo {

namespace {

// Only the first player of each side is compared, so adding a second player to a listed offer does
// not make it a new one.
bool SameOffer(const TradeOffer& a, const TradeOffer& b) {
  return a.offeringTeam.get() == b.offeringTeam.get() && a.receivingTeam.get() == b.receivingTeam.get() &&
         a.offeredPlayers[0].get() == b.offeredPlayers[0].get() && a.askedPlayers[0].get() == b.askedPlayers[0].get();
}

const TeamRecord* OfferTeam(int32_t slot) { return slot >= 0 && slot < kTeamCacheSlots ? CachedTeam(slot) : nullptr; }

// Checks the slots before the first unused one. A side without players passes; for the offered
// side, IsTradeOfferSound rules that out separately.
bool SideIsSound(const les32 (&side)[kPlayersPerTradeSide]) {
  const int count = CountOfferPlayers(side);
  for (int i = 0; i < count; ++i)
    if (side[i].get() < 0 || side[i].get() >= kPlayersPerBlock) return false;
  return true;
}

void AddOfferSide(SentenceLines& lines, const TeamRecord& team, const les32 (&side)[kPlayersPerTradeSide],
                  bool closesSentence) {
  std::array<const PlayerRecord*, kPlayersPerTradeSide> players{};
  const int count = CountOfferPlayers(side);
  for (int i = 0; i < count; ++i) players[i] = &team.playingBlock().players[side[i].get()];
  AddTradeSide(lines, players.data(), count, closesSentence);
}

}  // namespace

// The team fields become 0, which is a valid cache slot, so emptiness has to be read from the
// player slots.
TradeOffer EmptyTradeOffer() {
  TradeOffer offer{};
  for (les32& slot : offer.offeredPlayers) slot.set(kNoOfferSlot);
  for (les32& slot : offer.askedPlayers) slot.set(kNoOfferSlot);
  return offer;
}

bool IsTradeOfferEmpty(const TradeOffer& offer) { return offer.offeredPlayers[0].get() == kNoOfferSlot; }

int CountTradeOffers(const FranchiseBlock& franchise) {
  int count = 0;
  while (count < kTradeOffers && !IsTradeOfferEmpty(franchise.tradeOffers[count])) ++count;
  return count;
}

bool IsTradeOfferListFull(const FranchiseBlock& franchise) {
  // Looking at the last place is enough because the list has no gaps.
  return !IsTradeOfferEmpty(franchise.tradeOffers[kTradeOffers - 1]);
}

void DropOldestTradeOffer(FranchiseBlock& franchise) { RemoveTradeOffer(franchise, 0); }

void RemoveTradeOffer(FranchiseBlock& franchise, int index) {
  if (index < 0 || index >= kTradeOffers) return;
  // The ranges overlap, hence memmove. Removing index 37 of 40 moves two offers; removing the last
  // one moves none and just empties it.
  std::memmove(&franchise.tradeOffers[index], &franchise.tradeOffers[index + 1],
               sizeof(TradeOffer) * (kTradeOffers - 1 - index));
  franchise.tradeOffers[kTradeOffers - 1] = EmptyTradeOffer();
}

bool AddTradeOffer(FranchiseBlock& franchise, const TradeOffer& offer) {
  for (const TradeOffer& listed : franchise.tradeOffers) {
    if (IsTradeOfferEmpty(listed)) break;
    if (SameOffer(listed, offer)) return false;
  }
  // Dropping the oldest frees the last place, which the loop below then finds. A duplicate has
  // already returned by now, so it costs no listed offer.
  if (IsTradeOfferListFull(franchise)) DropOldestTradeOffer(franchise);
  for (TradeOffer& place : franchise.tradeOffers) {
    if (!IsTradeOfferEmpty(place)) continue;
    place = offer;
    return true;
  }
  return false;
}

// Entries after the first unused one are ignored: 4, 17, 255, 9, 255 counts as two players.
int CountOfferPlayers(const les32 (&side)[kPlayersPerTradeSide]) {
  int count = 0;
  while (count < kPlayersPerTradeSide && side[count].get() != kNoOfferSlot) ++count;
  return count;
}

bool IsTradeOfferSound(const TradeOffer& offer) {
  return !IsTradeOfferEmpty(offer) && OfferTeam(offer.offeringTeam.get()) != nullptr &&
         OfferTeam(offer.receivingTeam.get()) != nullptr && SideIsSound(offer.offeredPlayers) &&
         SideIsSound(offer.askedPlayers);
}

SentenceText ComposeOfferText(const FranchiseBlock& franchise, int index) {
  if (index < 0 || index >= kTradeOffers) return {};
  const TradeOffer& offer = franchise.tradeOffers[index];
  // Must come before the team lookups, whose results are dereferenced unchecked, and before
  // AddOfferSide indexes the rosters.
  if (!IsTradeOfferSound(offer)) return {};
  const TeamRecord& teamA = *OfferTeam(offer.offeringTeam.get());
  const TeamRecord& teamB = *OfferTeam(offer.receivingTeam.get());
  SentenceLines lines(kOfferLineLimit);
  lines.Add(FieldString(teamA.header.teamName)).Add(" offers ");
  AddOfferSide(lines, teamA, offer.offeredPlayers, false);
  lines.AddTested(" for ");
  AddOfferSide(lines, teamB, offer.askedPlayers, true);
  return lines.Finish();
}

}  // namespace vexo
