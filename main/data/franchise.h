// The franchise block: the general-manager data of a universe (its ".c40" file):
// trade offers, the news log and the free-agent pool.
#pragma once

#include <cstddef>
#include <cstdint>

#include "main/base/le.h"
#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

constexpr int kTradeOffers = 40;
constexpr int kNewsEntries = 40;
constexpr int kPlayersPerTradeSide = 5;
constexpr int kPlayersPerNewsSide = 5;
constexpr int kFreeAgentPoolSize = 100;
constexpr int32_t kNoOfferSlot = 255;

// A computer general manager's proposal to a user-managed team. Teams are TeamCache
// slots; players are roster slots, 255 none. Empty when the first offered slot is 255.
struct TradeOffer {
  uint8_t unused0[2];
  les32 offeringTeam;
  les32 receivingTeam;
  les32 offeredPlayers[kPlayersPerTradeSide];
  les32 askedPlayers[kPlayersPerTradeSide];
};
static_assert(sizeof(TradeOffer) == 50);
static_assert(offsetof(TradeOffer, offeringTeam) == 2);
static_assert(offsetof(TradeOffer, receivingTeam) == 6);
static_assert(offsetof(TradeOffer, offeredPlayers) == 10);
static_assert(offsetof(TradeOffer, askedPlayers) == 30);

enum NewsKind : uint8_t {
  kNewsEmpty = 0,
  kNewsReleased = 1,
  kNewsTraded = 2,
  kNewsInjury = 3,
  kNewsSigned = 4,
};

// One roster event of the league. A kind of 0 marks a free entry.
struct NewsEntry {
  les32 day;                      // season day
  uint8_t kind;                   // NewsKind
  les32 teamA;                    // TeamCache slot
  les32 teamB;                    // traded: team B's slot; injury: days out, 255 career over
  PlayerRecord sideA[kPlayersPerNewsSide];
  PlayerRecord sideB[kPlayersPerNewsSide];  // traded only
};
static_assert(sizeof(NewsEntry) == 4243);
static_assert(offsetof(NewsEntry, day) == 0);
static_assert(offsetof(NewsEntry, kind) == 4);
static_assert(offsetof(NewsEntry, teamA) == 5);
static_assert(offsetof(NewsEntry, teamB) == 9);
static_assert(offsetof(NewsEntry, sideA) == 13);
static_assert(offsetof(NewsEntry, sideB) == 2128);

// Five parallel arrays of free agents, in the order of a team's five blocks. An entry
// whose first byte is 0 is empty.
struct FreeAgentPool {
  PlayerRecord blocks[kBlocksPerTeam][kFreeAgentPoolSize];
};
static_assert(sizeof(FreeAgentPool) == 211500);

struct FranchiseBlock {
  TradeOffer tradeOffers[kTradeOffers];
  NewsEntry newsLog[kNewsEntries];  // oldest first, used entries 0..n-1
  FreeAgentPool freeAgentPool;
};
static_assert(sizeof(FranchiseBlock) == 383220);
static_assert(offsetof(FranchiseBlock, tradeOffers) == 0);
static_assert(offsetof(FranchiseBlock, newsLog) == 2000);
static_assert(offsetof(FranchiseBlock, freeAgentPool) == 171720);
static_assert(offsetof(FranchiseBlock, freeAgentPool.blocks[1]) == 214020);
static_assert(offsetof(FranchiseBlock, freeAgentPool.blocks[2]) == 256320);
static_assert(offsetof(FranchiseBlock, freeAgentPool.blocks[3]) == 298620);
static_assert(offsetof(FranchiseBlock, freeAgentPool.blocks[4]) == 340920);

// Zeroes every offer and sets its ten player slots to 255.
void ClearTradeOffers(FranchiseBlock& franchise);

// Zeroes all 40 news entries.
void ClearNewsLog(FranchiseBlock& franchise);
// True when the last entry is in use.
bool IsNewsLogFull(const FranchiseBlock& franchise);
// Moves entries 1..39 down one place (the oldest is lost) and zeroes the last.
void DropOldestNewsEntry(FranchiseBlock& franchise);
// Index of the first free entry, -1 when none.
int FindFreeNewsEntry(const FranchiseBlock& franchise);
// The one append rule of every writer: the oldest entry is dropped when the log is full,
// then the entry is copied whole into the first free place.
void AppendNewsEntry(FranchiseBlock& franchise, const NewsEntry& entry);

// Zeroes the whole free-agent pool.
void ClearFreeAgentPool(FranchiseBlock& franchise);

}  // namespace vexo
