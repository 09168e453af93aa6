// The draft participants (screen 110): which teams draft and which teams' players go
// into the pool. Edits restart the draft when the screen is left (after a question
// while a draft is under way); fewer pool teams than drafting teams are refused.
#pragma once

namespace vexo {

void RegisterDraftParticipantsScreen();

}  // namespace vexo
