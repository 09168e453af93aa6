// Injuries in a computer-played game: who gets hurt, who replaces him, how long
// he is out, and the news of long injuries.
#pragma once

namespace vexo {

// After a plate appearance's outcome: the fielder of the play, the batter and
// the pitcher are each tested, while the universe plays with injuries.
void CheckInjuries();
// Tests one player of a side (position 0 the current pitcher; otherwise the
// batting-order place playing that position) and replaces him when hurt. At
// most one injury per plate appearance; nobody is hurt who cannot be replaced.
void CheckPlayerInjury(int side, int position);

// An unused, rested player among the side's first seven bench entries.
bool HasAvailableBench(int side);
// An unused, rested long reliever, set-up man or closer.
bool HasAvailableReliever(int side);

}  // namespace vexo
