// The trades screen (screen 57, Manager > "Trades"): two teams side by side, each with
// its batters or pitchers and the five players it gives, each beside a bar of his worth;
// ACCEPT checks the trade and carries it out. Opened from a trade offer it starts with
// the offer's teams and players.
#pragma once

#include <cstdint>

#include "main/gm/trades.h"
#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kTradeSlotsA = 0, kTradeSlotsB = 5;
inline constexpr uint32_t kTradeListA = 10, kTradeListB = 15;
inline constexpr uint32_t kTradeListRows = 5;
inline constexpr uint32_t kTradeAccept = 20, kTradeClear = 21, kTradeOtherKind = 22, kTradeRestore = 23;
inline constexpr uint32_t kTradeTeamNameA = 24, kTradeTeamNameB = 25, kTradesControls = 26;

// The trade on the screen while it runs (for tests and the screen's own drawing).
const TradeSlots& ShownTrade();

void TradesInit();
void TradesCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t TradesEvent(uint32_t code);

void RegisterTradesScreen();

}  // namespace vexo
