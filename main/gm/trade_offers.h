// The computer general managers' trade offers to user-managed teams: the list of 40 in
// the franchise block, its operations, and the offer's sentence.
#pragma once

#include <cstddef>
#include <cstdint>

#include "main/data/franchise.h"
#include "main/gm/sentence_lines.h"

namespace vexo {

constexpr std::size_t kOfferLineLimit = 70;

// An offer of no teams with its ten player slots 255.
TradeOffer EmptyTradeOffer();
// An offer is empty when its first offered slot is 255.
bool IsTradeOfferEmpty(const TradeOffer& offer);
// Offers in use: those before the first empty one.
int CountTradeOffers(const FranchiseBlock& franchise);
bool IsTradeOfferListFull(const FranchiseBlock& franchise);
// Offers 1..39 move down one place; the last becomes empty.
void DropOldestTradeOffer(FranchiseBlock& franchise);
// Offers after index move down one place; the last becomes empty.
void RemoveTradeOffer(FranchiseBlock& franchise, int index);
// Adds the offer unless one with the same teams, first offered and first asked slot is
// listed (checked before anything is dropped); a full list loses its oldest offer.
// True when it was added.
bool AddTradeOffer(FranchiseBlock& franchise, const TradeOffer& offer);

// Slots of a side before its first 255, 0..5.
int CountOfferPlayers(const les32 (&side)[kPlayersPerTradeSide]);

// Both teams are loaded cache slots and every listed player slot lies in 0..39: only
// such an offer has a text and can be opened.
bool IsTradeOfferSound(const TradeOffer& offer);

// The offer's sentence from the teams' playing copies; empty lines for an offer that
// is empty or not sound.
SentenceText ComposeOfferText(const FranchiseBlock& franchise, int index);

}  // namespace vexo
