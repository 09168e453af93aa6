#include "main/season/season_files.h"

#include <string>

#include "main/base/save_transaction.h"

namespace vexo {

// What a new season or a finished series deletes goes with the next save, so that a
// kill before it leaves the old season whole.
void DeleteSeasonFile(std::string_view name) {
  if (std::optional<std::string> path = SeasonFilePath(name)) DeleteFileAtNextSave(*path);
}

void DeleteSavedGames() {
  for (int n = 0; n < 30; ++n) DeleteSeasonFile("game." + std::to_string(n));
}

void DeleteGamesOfNoteArchive() { DeleteSeasonFile("special.b40"); }

}  // namespace vexo
