/*
 * Runs the bidding for the player on the block and turns the result into his price and a changed
 * draft order. A start function records the picking team and the first bid, AcceptBid and
 * PlaceComputerBids raise the bid and move the lead, and SettleBidding writes the outcome back.
 * While bids are placed CurrentDraftTeam follows the lead, so CurrentBidding.picker keeps the team
 * whose pick it was.
 */
#include "main/gm/draft/draft_bidding.h"

#include <algorithm>

#include "main/data/random.h"
#include "main/gm/draft/draft_points.h"

namespace vexo {

DraftBidding CurrentBidding;

namespace {

// The index is checked against the live pool on each call, and callers treat null as nobody being
// on the block.
PlayerRecord* PlayerOnBlock() {
  const int32_t index = CurrentDraftPick.poolIndex;
  return index >= 0 && index < LivePoolSize() ? &DraftWorkspace->pool[index] : nullptr;
}

bool HasRoomForPlayerOnBlock(int row) {
  const PlayerRecord* player = PlayerOnBlock();
  if (!player) return false;
  const DraftTeamBlock& block = DraftWorkspace->blocks[row];
  return IsPitcher(*player) ? CountPitcherPicks(block) < kDraftPitcherRoom
                            : CountBatterPicks(block) < kDraftBatterRoom;
}

bool HundredsMode() { return CurrentDraftState.hundredsMode == 1; }

// Raises a new bid that does not reach the next whole hundred above the old one.
int32_t WholeHundredAbove(int32_t oldBid, int32_t newBid) {
  // From 250, a new bid of 280 is in the same hundred and becomes 380, while 300 stays.
  return HundredsMode() && oldBid / 100 >= newBid / 100 ? newBid + 100 : newBid;
}

uint8_t RowAtCurrentPlace() {
  const DraftState& s = CurrentDraftState;
  // Round and pick count from 1. Outside the table the empty mark is returned, which SettleBidding
  // takes as no place to trade.
  if (s.currentRound < 1 || s.currentRound > kMaxDraftRounds || s.currentPick < 1 || s.currentPick > kDraftRows)
    return kEmptyOrderPlace;
  return s.order[s.currentRound - 1][s.currentPick - 1];
}

}  // namespace

bool BiddingPossible() {
  // The workspace is tested before PlayerOnBlock, which reads the pool through it.
  if (CurrentDraftState.bidding != 1 || !DraftWorkspace || !PlayerOnBlock()) return false;
  for (int row = 0; row < kDraftRows; ++row) {
    if (row == CurrentDraftTeam || CurrentDraftState.participation[row] != kUserDrafts) continue;
    if (!TeamIsOverCap(DraftWorkspace->blocks[row]) && TeamCanStillPick(row) && HasRoomForPlayerOnBlock(row))
      return true;
  }
  return false;
}

void StartComputerPickBidding() {
  const PlayerRecord* player = PlayerOnBlock();
  CurrentBidding = {player ? player->salary.get() : 0, kNoChallenger, CurrentDraftTeam};
}

void StartBoardBidding() { CurrentBidding = {0, kNoChallenger, CurrentDraftTeam}; }

int32_t BiddingCapLeft(int row) { return std::max(CapLeft(DraftWorkspace->blocks[row]), 0); }

bool ChallengerAcceptable(int row) {
  if (row < 0 || row >= kDraftRows || CurrentDraftState.participation[row] != kUserDrafts) return false;
  // One point above the bid suffices even in hundreds mode, because NormalizeBidAmount cuts the
  // raise to the cap left.
  return BiddingCapLeft(row) >= CurrentBidding.bid + 1 && HasRoomForPlayerOnBlock(row);
}

int32_t OpeningBidAmount() { return CurrentBidding.bid + (HundredsMode() ? 100 : 1); }

int32_t NormalizeBidAmount(int32_t amount, int32_t capLeft) {
  const int32_t bid = CurrentBidding.bid;
  if (HundredsMode()) {
    // At a bid of 250, 290 becomes 350 and 310 stays.
    if (amount / 100 <= bid / 100) amount = bid + 100;
  } else {
    amount = std::max(amount, bid + 1);
  }
  // Comes last so that the cap wins over the minimum raise. The result still tops the bid if
  // ChallengerAcceptable held for the team.
  return std::min(amount, capLeft);
}

void AcceptBid(int32_t amount, int32_t capLeft) {
  CurrentBidding.bid = NormalizeBidAmount(amount, capLeft);
  if (CurrentBidding.challenger != kNoChallenger) CurrentDraftTeam = CurrentBidding.challenger;
}

void PlaceComputerBids() {
  const PlayerRecord* player = PlayerOnBlock();
  if (!player) return;
  const int32_t value = player->salary.get();
  const int32_t startBid = CurrentBidding.bid;
  const uint8_t atPlace = RowAtCurrentPlace();
  // At least 1, as it divides the chance below: 30 teams give 100 in 1000.
  const int teams = std::max<int>(CurrentDraftState.draftingTeams, 1);
  int32_t best = startBid;
  int bidder = kNoChallenger;
  for (int row = 0; row < kDraftRows; ++row) {
    if (CurrentDraftState.participation[row] != kComputerDrafts || !HasRoomForPlayerOnBlock(row)) continue;
    const int32_t capLeft = BiddingCapLeft(row);
    if (capLeft < best + 1) continue;
    int32_t limit = std::max(best, value);
    // The team whose place it is values the player a tenth above his points and meets
    // a leading challenger half way.
    if (row == atPlace && row != CurrentDraftTeam) {
      limit = value + value / 10;
      if (best < limit) limit -= (limit - best) / 2;
    }
    // At the player's own points a team may shade the bid by one to take the lead.
    if (limit == value && value == best && startBid < value && limit < capLeft &&
        RandomBelow(1000) < 3000 / teams)
      best -= 1;
    limit = std::min(limit, capLeft);
    if (best < limit) {
      best = limit;
      bidder = row;
    }
  }
  // Without a bidder the bid, the challenger and the lead stay as they were.
  if (bidder == kNoChallenger) return;
  CurrentDraftTeam = static_cast<uint8_t>(bidder);
  CurrentBidding.challenger = static_cast<uint8_t>(bidder);
  CurrentBidding.bid = WholeHundredAbove(CurrentBidding.bid, best);
}

void SettleBidding() {
  PlayerRecord* player = PlayerOnBlock();
  if (!player) return;
  // The final bid becomes the player's price, held within 16 bits.
  player->salary.set(static_cast<uint16_t>(std::clamp(CurrentBidding.bid, 0, 65535)));
  DraftState& s = CurrentDraftState;
  if (RowAtCurrentPlace() == kEmptyOrderPlace) return;
  const int teams = std::min<int>(s.draftingTeams, kDraftRows);
  bool given = false;
  // Looks from the current place onwards for the challenger's next pick and gives it to the
  // picker, one place for one. If row 9 outbids row 4 and picks next at place 7, that place
  // becomes row 4's. Without such a place nothing is given in return.
  for (int r = s.currentRound, p = s.currentPick; r <= s.rounds && !given;) {
    // An empty place ends its round just as the last team does.
    if (p > teams || s.order[r - 1][p - 1] == kEmptyOrderPlace) {
      ++r;
      p = 1;
      continue;
    }
    if (s.order[r - 1][p - 1] == CurrentBidding.challenger) {
      s.order[r - 1][p - 1] = CurrentBidding.picker;
      given = true;
    }
    ++p;
  }
  // Written after the search: done earlier, the search would meet the winner at the current place
  // and hand it straight back to the picker.
  s.order[s.currentRound - 1][s.currentPick - 1] = CurrentDraftTeam;
}

}  // namespace vexo
