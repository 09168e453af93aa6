// The batting side's turn: starting a half-inning and calling up the next batter.
#pragma once

namespace vexo {

// Clears the bases and the log's runner bytes, counts the half-inning (the
// inning grows when the visitors come up), resets its state, names the pitchers
// and lets the fielding side make its late defensive replacements.
void StartHalfInning();
// Odd half-innings the visitors bat, even ones the home side.
void SetBattingSide();
void ResetHalfInningState();
// Advances the batting order (0 after 8), calls up its batter and lets the
// manager send up a pinch hitter for him.
void ChooseBatterOrPinchHitter();

}  // namespace vexo
