// The draft rules (screen 109), the draft's home screen: the order of later rounds, the
// points cap, bidding and whether computer picks wait. A new order mode restarts the
// draft, after a question when a draft is under way.
#pragma once

#include <cstdint>

namespace vexo {

// Controls of screen 109.
inline constexpr uint32_t kSameOrderBox = 0;   // 0..2 by order mode
inline constexpr uint32_t kCapSwitch = 3;
inline constexpr uint32_t kCapField = 4;
inline constexpr uint32_t kBiddingSwitch = 7;
inline constexpr uint32_t kPicksWaitSwitch = 8;
inline constexpr uint32_t kRulesRestore = 9;

// The cap as the field shows it: in hundreds in hundreds mode, "-" without a cap.
void FormatCapText(char* text);

void RegisterDraftRulesScreen();

}  // namespace vexo
