// Taking over a game that the action program played: "game.40" is folded into the
// league as a computer-played game would have been, then the hand-over files go.
#pragma once

namespace vexo {

// Called once at every start of main, after the universe, its leagues and the team
// cache are loaded. A finished game is folded in only when the record is whole, was
// played in the loaded universe by the loaded teams it names, and its schedule entry
// is today's next game between those teams (for the all-star game: today's all-star
// entry); anything else is deleted unfolded, as an unfinished game is.
void ImportPlayedGameResult();

// Folds the all-star game in CurrentGame into today's all-star entry of both leagues'
// schedules: played, no longer featured, with its line score. Nothing else is kept.
void FoldAllStarGame();

}  // namespace vexo
