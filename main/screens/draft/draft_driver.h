// The fantasy draft's driver: Main > "Fantasy Draft" runs the draft with its own menu
// bar while the hand-over code is 6, the rules screen as its home, and the handlers of
// the draft bar's menu groups.
#pragma once

#include <cstdint>

namespace vexo {

// The front end's entry: the driver's last code. Changed teams are written first, since
// the draft ends by reading the teams again from their files.
uint32_t RunFantasyDraft();
// Runs the draft until Exit Draft (hand-over code 1) or Exit To System (8); the team
// cache is then read again from the files.
uint32_t RunDraftDriver();

// The driver's three stages: the draft set up afresh for the loaded universe with the
// hand-over code 6 and the draft bar; the rules screen and the menu groups until the
// hand-over code changes; the draft's memory freed and the teams read again.
void BeginDraft();
uint32_t RunDraftMenus(uint32_t code);
uint32_t EndDraft(uint32_t code);

// The menu groups of the draft bar, by entry; each returns the driver's next code.
uint32_t DraftSetupMenu(uint32_t entry);
uint32_t DraftMenu(uint32_t entry);
uint32_t DraftManagerMenu(uint32_t entry);
uint32_t DraftHelpMenu(uint32_t entry);

// Draft > "Draft Day": the draft from the current place on, the board for user-managed
// teams, and the drafted league's saving once the teams are built.
uint32_t RunDraftDayScreens();

}  // namespace vexo
