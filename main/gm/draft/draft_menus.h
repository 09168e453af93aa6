// The draft bar's menu entries that need no screen of their own: loading and saving a
// draft in progress, leaving the draft, and the questions before a restart, before the
// points are calculated again and before the profiles are reset. Each returns the next
// code for the draft's driver.
#pragma once

namespace vexo {

// Main: 0 load, 1 save a draft in progress; 2 "Exit Draft" and 3 "Exit To System" ask
// first while a draft is under way and its league not saved, then set the hand-over
// code (1 or 8). Other entries come back as they are.
int DraftMainMenu(int entry);

// Draft Setup's questions; yes carries the step out. kDraftStay after yes or no,
// else the answer (a menu code).
int AskRestartDraft();
int AskCalculateRotisseriePoints();
int AskResetDraftProfiles();

}  // namespace vexo
