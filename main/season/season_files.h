// Files of the loaded universe's folder that the season engine keeps: the saved games
// ("game.0" .. "game.29"), the postseason team copies and the box-score archives.
#pragma once

#include <string_view>

#include "main/data/universe_folder.h"

namespace vexo {

// Deletes the file of that name in the universe folder when there is one, with the next
// save (reads no longer find it at once).
void DeleteSeasonFile(std::string_view name);

// Deletes the saved games 0..29 of the universe folder.
void DeleteSavedGames();
// Deletes the universe's games-of-note archive "special.b40".
void DeleteGamesOfNoteArchive();

}  // namespace vexo
