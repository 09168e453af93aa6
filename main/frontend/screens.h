// The front end's screens in the screen table: the main menu, the team choosers, the
// pre-game option pages, the line-up exchange with its batting, defense and pitching
// screens, the head-to-head screen, the remote game screen, the saved games and the
// feature videos.
#pragma once

namespace vexo {

// Registers every screen of the front end (once per run; again is harmless).
void RegisterFrontendScreens();

}  // namespace vexo
