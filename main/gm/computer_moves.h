// The computer general managers' daily moves in a general-manager season: now and then
// a free-agent move, and trade proposals at the team's weakest position, offered to a
// user-managed team or, rarely, carried out at once between two computer teams.
#pragma once

#include <array>
#include <cstdint>

#include "main/data/franchise.h"
#include "main/data/team.h"

namespace vexo {

constexpr int kPositionRows = 9;    // position codes 0 (pitcher) .. 8 (right field)
constexpr int kPositionPairs = 12;
constexpr int kTradeBaitPlaces = 5;
constexpr int kTradePartners = 5;
constexpr uint8_t kNoWorth = 255;

struct SlotWorth {
  uint8_t slot = kNoRosterSlot;
  uint8_t worth = kNoWorth;
};
// Per position code the team's players, best first; empty pairs (255, 255).
using PositionTable = std::array<std::array<SlotWorth, kPositionPairs>, kPositionRows>;
using TradeBaitList = std::array<SlotWorth, kTradeBaitPlaces>;

struct TradePartner {
  int32_t team = -1;  // TeamCache slot; -1 none
  SlotWorth player;
};
using TradePartnerList = std::array<TradePartner, kTradePartners>;

// The position code 0..8 whose best player is worth least, pitcher on ties; the table
// is left filled. Players of codes 9..15 are not filed, nor empty roster slots: read as
// records they would be pitchers worth 10, and a proposal would offer or ask for nobody.
uint8_t FindWeakestPosition(const TeamRecord& team, PositionTable& table);
uint8_t FindWeakestPosition(const TeamRecord& team);

// The players the team would give, highest worth first (empty places first).
TradeBaitList BuildTradeBaitList(const PositionTable& table);

// Players of the position on the other loaded teams worth within 5 of the best bait,
// highest first (empty places first); an empty roster slot is no player. The proposing
// team never trades with itself.
TradePartnerList FindTradePartners(uint8_t position, const TradeBaitList& bait, int proposingSlot);

// One proposal of the computer team in the cache slot.
void ProposeComputerTrade(FranchiseBlock& franchise, int teamSlot);

// Carries out an offer between two computer teams when both sides give as many
// pitchers and as many batters; true when it was carried out.
bool ValidateComputerTrade(FranchiseBlock& franchise, const TradeOffer& offer);
void ExecuteComputerTrade(FranchiseBlock& franchise, const TradeOffer& offer);

// The day's moves of every computer general manager; the day loop calls it before the
// day's games. Leaves an empty "tradegen.txt" in the working folder.
void RunComputerGmMoves();

}  // namespace vexo
