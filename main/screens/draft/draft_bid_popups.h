// The bid pop-ups (screens 119 for a batter, 120 for a pitcher) and the contest they
// run: other user-managed teams challenge the player on the block, computer-managed
// teams raise the bid up to their limits, and the highest bidder buys him.
#pragma once

#include <cstdint>

namespace vexo {

// Controls of screen 119; those of 120 are one less from the bidding team's name on.
inline constexpr uint32_t kBatterBidAmount = 16;
inline constexpr uint32_t kBatterBidYes = 18;
inline constexpr uint32_t kPitcherBidAmount = 15;
inline constexpr uint32_t kPitcherBidYes = 17;

void RegisterDraftBidPopups();

// The bid pop-up for the player on the block: the challenge question, or entering a bid
// for the bidding team. 257 YES or ACCEPT, 258 NO or CANCEL, or a menu code.
uint32_t ShowBidPopup(bool challengeQuestion);
// The contest of the player on the block: kDraftAccepted when the highest bidder
// (CurrentDraftTeam) bought him, else the menu code that ended it.
int RunBidding();

}  // namespace vexo
