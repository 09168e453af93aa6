// The batting side's turn: starting a half-inning and calling up the next batter.
#pragma once

namespace vexo {

// Clears the bases and the log's runner bytes, counts the half-inning (the
// inning grows when the visitors come up), resets its state and names the
// pitchers.
void StartHalfInning();
// Odd half-innings the visitors bat, even ones the home side.
void SetBattingSide();
void ResetHalfInningState();
// Advances the batting order (0 after 8) and calls up its batter.
void ChooseBatterOrPinchHitter();

}  // namespace vexo
