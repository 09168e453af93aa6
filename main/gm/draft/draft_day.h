// Draft day: the turn tests, the walk of the order, recording a pick and taking the
// player out of the live pool, the cap tests that look at the rest of the order, and
// the loop that runs the draft pick by pick. Computer-managed teams pick here; a
// user-managed team's turn (the draft board) is a function its caller supplies.
#pragma once

#include <cstdint>

#include "main/gm/draft/draft_codes.h"
#include "main/gm/draft/draft_state.h"

namespace vexo {

// The pick under way: a pool index and its kind.
struct DraftPick {
  int32_t poolIndex = -1;
  bool pitcher = false;
};
extern DraftPick CurrentDraftPick;

// What the loop reports of every recorded pick, taken before it was recorded.
struct DraftPickReport {
  int round;
  int pick;
  int row;
  int32_t points;   // as the draft compares them (whole hundreds in hundreds mode)
  int32_t capLeft;  // cap - payroll before the pick, as compared; no meaning without a cap
  bool allOver;     // every team in the rest of the order was over the cap
  const PlayerRecord* player;
};

struct DraftDayHooks {
  // A user-managed team's turn: kDraftPickMade with CurrentDraftPick set, or the
  // code that leaves draft day. Without it a user-managed team picks as the computer.
  int (*userTurn)() = nullptr;
  // Shows a computer pick; a result above 255 lets it stand, a lower one leaves draft
  // day with it. Without it every computer pick stands.
  int (*showComputerPick)() = nullptr;
  // The contest of a computer pick while bidding is possible: kDraftAccepted when the
  // highest bidder (CurrentDraftTeam) buys the player. Without it the pick stands.
  int (*runBidding)() = nullptr;
  // Asked before every pick; false leaves draft day with the turn where it is.
  bool (*keepDrafting)() = nullptr;
  // Told of every recorded pick.
  void (*pickRecorded)(const DraftPickReport&) = nullptr;
  // Once the teams are built: the league's saving, kDraftStay when there is nothing
  // to save. Without it draft day ends with the teams built.
  int (*saveLeague)() = nullptr;
};

// The team has room for a kind the live pool still holds.
bool TeamCanStillPick(int row);
// The row has a place in the rest of the order (the current place included).
bool TeamStillInOrder(int row);
// Whether the CurrentDraftTeam may pick at the current place; when not, it goes to the
// end of the order and the next team takes the place. A computer-managed team for
// which the computer pick finds no player counts as over the cap.
bool CheckTeamMayPick();
// Moves the team at the current place to the last place of the last round.
void MoveCurrentTeamToEndOfOrder();

// Takes the pool record at the index out of the live pool: it goes to index N - 1,
// the records above it move down, the order table loses its entry and the entries
// above the index are renumbered; N decreases.
void RemoveFromDraftPool(int32_t index);
// Records CurrentDraftPick for the CurrentDraftTeam: first free slot := N - 1, then the
// player leaves the live pool. False, and nothing changes, when the pick names no live
// player or the team has no free slot or no room for his kind.
bool RecordDraftPick();
// The next place of the order (the next round after the last place of a round).
void AdvanceDraftPick();

// The cap tests of the board and of the computer pick (true without a cap).
bool CanAffordBoardPick(int32_t candidate);
bool AllRemainingTeamsOverCap();

// The computer pick for the CurrentDraftTeam, shown and contested through the hooks,
// then recorded: kDraftPickMade, or the code a hook left with.
int MakeComputerPick(const DraftDayHooks& hooks);

// Runs the draft from the current place until no team can pick, then builds the teams
// and hands over to the league's saving; returns the code that leaves draft day
// (kDraftStay for a pick made or the end reached). With no drafting team it only says so.
int RunDraftDay(const DraftDayHooks& hooks);

}  // namespace vexo
