// The fantasy draft's screens: rules, participants and general managers, the draft
// board with its pick, bid and order pop-ups, the profiles and the points lists. Each
// screen's module offers what the draft's driver starts.
#pragma once

#include <cstdint>

namespace vexo {

// Puts every draft screen into the screen table.
void RegisterDraftScreens();

// Installs the draft into the front end's services (Main > "Fantasy Draft" and the team
// chooser's draft teams).
void InstallDraftScreens();

// The pick pop-ups (117 and 118) for CurrentDraftPick: mode 0 a computer pick, 1 a
// suggestion, 2 the user's choice. 257 ACCEPT, 258 CANCEL, 256 OK, 263 a computer pick
// shown without waiting, or a menu code.
inline constexpr int kComputerPickShown = 0;
inline constexpr int kSuggestedPick = 1;
inline constexpr int kUsersChoice = 2;
uint32_t ShowDraftPickPopup(int mode);

// The bid pop-ups (119 and 120) for the player on the block: the challenge question,
// or entering a bid for the bidding team. 257 YES or ACCEPT, 258 NO or CANCEL, or a
// menu code.
uint32_t ShowBidPopup(bool challengeQuestion);
// The contest of the player on the block: kDraftAccepted when the highest bidder
// (CurrentDraftTeam) bought him, else the menu code that ended it.
int RunBidding();

// The draft board (115): drawn without waiting, or run for the team whose turn it is
// (263 with CurrentDraftPick set, or the code that leaves draft day).
void DrawDraftBoard();
int RunDraftBoardTurn();

// The draft order pop-up (122); 256 when closed.
uint32_t ShowDraftOrder();

// Draft > "General Manager Profile" and Draft Setup > "Edit Rotisserie Points".
uint32_t EditDraftProfiles();
uint32_t EditRotisseriePoints();

}  // namespace vexo
