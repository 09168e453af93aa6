// The line-up exchange screen (7): both sides' starters before a game, the way to the
// batting, defense and pitching screens, and PLAY BALL.
#pragma once

namespace vexo {

void RegisterLineupExchangeScreen();

}  // namespace vexo
