// The trade offers screen (screen 126, Season > "Trade Offers"): the computer general
// managers' offers as sentences; a click on one opens the trades screen with its teams
// and players (it leaves with the Manager menu's "Trades" code).
#pragma once

#include <cstdint>

#include "main/ui/screen_table.h"

namespace vexo {

// Set by a click on an offer; the trades screen takes the offer and clears it.
extern bool OpenFromOfferFlag;
extern int ChosenTradeOffer;

inline constexpr uint32_t kTradesMenuCode = 0x36;  // Manager > "Trades"

void TradeOffersInit();
void TradeOffersCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t TradeOffersEvent(uint32_t code);

void RegisterTradeOffersScreen();

}  // namespace vexo
