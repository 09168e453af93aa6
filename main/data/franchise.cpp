/*
 * Resets the franchise block's arrays and appends to its news log. The log keeps no count: a kind
 * of 0 marks the free entries, so used ones must stay packed from index 0 for the full test, which
 * looks only at the last entry, to hold.
 */
#include "main/data/franchise.h"

#include <cstring>

namespace vexo {

void ClearTradeOffers(FranchiseBlock& franchise) {
  for (TradeOffer& offer : franchise.tradeOffers) {
    offer = TradeOffer{};
    // Zero is a roster slot, so zeroing alone would leave offers naming players.
    for (les32& slot : offer.offeredPlayers) slot.set(kNoOfferSlot);
    for (les32& slot : offer.askedPlayers) slot.set(kNoOfferSlot);
  }
}

void ClearNewsLog(FranchiseBlock& franchise) {
  std::memset(franchise.newsLog, 0, sizeof franchise.newsLog);
}

bool IsNewsLogFull(const FranchiseBlock& franchise) {
  return franchise.newsLog[kNewsEntries - 1].kind != kNewsEmpty;
}

void DropOldestNewsEntry(FranchiseBlock& franchise) {
  std::memmove(&franchise.newsLog[0], &franchise.newsLog[1],
               sizeof(NewsEntry) * (kNewsEntries - 1));
  // Without this the last entry would stay as a duplicate and the log would still count as full.
  std::memset(&franchise.newsLog[kNewsEntries - 1], 0, sizeof(NewsEntry));
}

int FindFreeNewsEntry(const FranchiseBlock& franchise) {
  for (int i = 0; i < kNewsEntries; ++i) {
    if (franchise.newsLog[i].kind == kNewsEmpty) return i;
  }
  return -1;
}

void AppendNewsEntry(FranchiseBlock& franchise, const NewsEntry& entry) {
  if (IsNewsLogFull(franchise)) DropOldestNewsEntry(franchise);
  const int index = FindFreeNewsEntry(franchise);
  if (index >= 0) std::memcpy(&franchise.newsLog[index], &entry, sizeof entry);
}

void ClearFreeAgentPool(FranchiseBlock& franchise) {
  std::memset(&franchise.freeAgentPool, 0, sizeof franchise.freeAgentPool);
}

}  // namespace vexo
