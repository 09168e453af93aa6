// The views the season's day loop shows while it plays (the standings, the league's
// results), switched between by their buttons and left through the menu bar.
//
// The day loop hands three bytes over at every step: the league shown, a choice byte
// and the view number. One step makes the view current when the flags ask (bit 0 its
// Init only, bit 1 the whole screen), polls one input and returns 0x4000 to let the
// loop go on, or the command picked (a MenuCode or a command key), which stops it.
// A view asks for another by changing the view number and returning 0x4000.
#pragma once

#include <cstdint>

namespace vexo {

// The view state while a step runs: the league shown (0 the first, 1 the second) and
// the view asked for.
extern uint8_t WatchedLeague;
extern uint8_t RequestedProgressView;

// One step of view `view`. The playoffs view (33) is not built yet: it shows the
// standings view of the universe.
int ShowProgressViewStep(uint8_t view, uint8_t* league, uint8_t* choice, uint8_t* viewByte, int flags);

// The shape of every view step: make `screen` current when flags ask, poll once with
// `poll`, and on a command rebuild the screen once more (so that a closed pull-down
// leaves nothing behind).
uint32_t RunProgressViewStep(int screen, int flags, uint32_t (*poll)());

// Polls one input of the current view. Esc and a press on the menu bar run it, and a
// choice of its five menus is the step's result; a press elsewhere goes to `held` when
// given, and counts as a click when it takes it (a scroll bar); the view's own clicks go
// to `click` with CurrentControlIndex, which gives the step's result. A view that lets
// the user pick another team gives `changeTeam`, which takes F6 and the menu's "Select
// New Team(s)" and gives the step's result. Everything else (nothing, right clicks,
// every other key, the other Opt commands and help) keeps the view.
uint32_t PollProgressViewInput(uint32_t (*click)(uint32_t control), bool (*held)() = nullptr,
                               uint32_t (*changeTeam)() = nullptr);

// What a step gives for the result of a screen the view ran itself (a box score, the
// team chooser): DONE and the Opt commands keep the view, any other result ends it.
uint32_t SettleNestedScreenResult(uint32_t result);

// Draws a view's button pressed and presents, before its effect.
void PressViewButton(uint32_t control);

// Registers the views' screens.
void RegisterSeasonProgressViews();

}  // namespace vexo
