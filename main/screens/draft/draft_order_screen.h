// The draft order pop-up (screen 122): one round of the order, from the current round
// on, with the place whose turn it is marked.
#pragma once

#include <cstdint>

namespace vexo {

inline constexpr uint32_t kOrderRows = 17;            // 0..16, ticks 17..33
inline constexpr uint32_t kOrderTitle = 34;
inline constexpr uint32_t kOrderPreviousRound = 35;
inline constexpr uint32_t kOrderDone = 36;
inline constexpr uint32_t kOrderNextRound = 37;

// The round the pop-up shows.
extern int DraftOrderRoundShown;

void RegisterDraftOrderScreen();

// Runs the pop-up; 256 when closed.
uint32_t ShowDraftOrder();

}  // namespace vexo
