// Taking over a game that the action program played: "game.40" is folded into the
// league as a computer-played game would have been, then the hand-over files go.
#pragma once

namespace vexo {

// Called once at every start of main, after the universe, its leagues and the team
// cache are loaded. A finished game is folded in only when the record is whole, was
// played in the loaded universe by the loaded teams it names, names only their roster
// slots, and its schedule entry is today's next game between those teams (for the
// all-star game: today's all-star entry). An unfinished game, or an exhibition game,
// is deleted unfolded (the day loop offers a scheduled game again). A file that is
// refused (another size, another universe, an entry that does not match) holds a
// played game the user may want: it is renamed to "game.bad" (replacing an older
// one) and the user is told. While no universe is in memory (none named, or the one
// named was refused), "game.40" is left as it is. A folded or dropped "game.40" goes
// with the next save, so a start after a kill before it takes the game over again.
void ImportPlayedGameResult();

// The name a refused "game.40" is kept under.
inline constexpr const char* kRefusedHandOverFile = "game.bad";

// Folds the all-star game in CurrentGame into today's all-star entry of both leagues'
// schedules: played, no longer featured, with its line score. Nothing else is kept.
// False when neither league has such an entry.
bool FoldAllStarGame();

}  // namespace vexo
