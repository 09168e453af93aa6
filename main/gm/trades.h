// Trades between two teams held as working copies: the players each side gives (its
// trade slots), the roster-limit and general-manager checks, and the trade itself.
#pragma once

#include <cstdint>

#include "main/data/franchise.h"
#include "main/data/team.h"
#include "main/gm/team_moves.h"

namespace vexo {

constexpr int kTradeSlots = 5;
constexpr int kFewestBatters = 10;
constexpr int kFewestPitchers = 5;

// The roster slots each team gives, 255 = empty; side 0 is team A, side 1 team B.
struct TradeSlots {
  uint8_t slots[2][kTradeSlots];
};
TradeSlots EmptyTradeSlots();

// Closes the gaps of each side's slots, then puts its pitchers before its batters.
void CompactTradeSlots(TradeSlots& trade, const TeamRecord& teamA, const TeamRecord& teamB);

// The roster slot joins the side's first empty trade slot unless it is already there;
// five used slots take no more.
void AddToTradeSideA(TradeSlots& trade, uint8_t rosterSlot);
void AddToTradeSideB(TradeSlots& trade, uint8_t rosterSlot);

// The side's trade slot index receives the roster slot; a player then listed twice
// keeps only his later slot.
void PlaceTradePlayer(TradeSlots& trade, int side, int index, uint8_t rosterSlot);

// Whether the trade may be carried out; a refusal shows its notice. Refused besides the
// roster limits and the computer general manager's judgement: a team paired with
// itself and a team that is not loaded in the cache.
bool CheckTrade(const TeamRecord& teamA, const TeamRecord& teamB, const TradeSlots& trade);

// Carries the trade out on the two working copies: in a general-manager universe a news
// entry and the removal of the offers naming a traded player; the players pair off
// slot by slot; team codes stamped and line-ups rebuilt. The caller stores both teams
// and marks the cache changed.
void ExecuteTrade(TeamRecord& teamA, TeamRecord& teamB, const TradeSlots& trade);

// Opens a listed offer into a trade: copies of both teams out of the cache and the
// offer's players in the trade slots; the system record's two trade teams become the
// offer's. False (nothing changed) for an offer that is empty, names a team that is not
// loaded or a slot outside 0..39.
bool OpenTradeOffer(const FranchiseBlock& franchise, int index, TeamRecord& teamA, TeamRecord& teamB,
                    TradeSlots& trade);

}  // namespace vexo
