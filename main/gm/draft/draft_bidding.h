// Bidding in the draft: other teams contest the player picked for the team whose turn
// it is. Computer-managed teams raise the bid up to their own limits; the highest
// bidder buys the player at his bid and takes the picking team's place, which gets the
// winner's next place in return. The pop-ups that ask user-managed teams live with the
// draft's screens; this is the logic they drive.
#pragma once

#include <cstdint>

#include "main/gm/draft/draft_day.h"

namespace vexo {

constexpr uint8_t kNoChallenger = 255;
constexpr int32_t kHighestBid = 9999;

struct DraftBidding {
  int32_t bid = 0;                      // on the block
  uint8_t challenger = kNoChallenger;  // a row
  uint8_t picker = kNoChallenger;      // the row whose place is contested
};
extern DraftBidding CurrentBidding;

// Bidding is on and another user-managed team, within the cap and able to pick, has
// room for the kind of the player picked (CurrentDraftPick).
bool BiddingPossible();

// The contest of a computer pick starts at the player's points; one on the board at 0.
void StartComputerPickBidding();
void StartBoardBidding();

// The row's cap left for a bid: cap - payroll, 0 when negative.
int32_t BiddingCapLeft(int row);

// Whether a user-managed team may challenge: cap left above the bid, room for the
// player's kind, not computer-managed.
bool ChallengerAcceptable(int row);

// The amount the bid pop-up opens with: bid + 100 in hundreds mode, else bid + 1.
int32_t OpeningBidAmount();
// The amount as the pop-up takes it (at Enter, Esc and ACCEPT): at least bid + 1, in
// hundreds mode a whole hundred above the bid, then at most the cap left.
int32_t NormalizeBidAmount(int32_t amount, int32_t capLeft);
// ACCEPT: the normalised amount becomes the bid and a challenger the highest bidder.
void AcceptBid(int32_t amount, int32_t capLeft);

// Lets every computer-managed team with room and cap left raise the bid.
void PlaceComputerBids();

// The highest bidder (CurrentDraftTeam) buys the player: his points := the bid, the
// first place of the challenger from the current one on goes to the picker, and the
// current place to the winner.
void SettleBidding();

}  // namespace vexo
