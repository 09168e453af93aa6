#include "main/season/season_files.h"

#include "main/base/paths.h"
#include "main/base/save_transaction.h"
#include "main/data/universe_files.h"

namespace vexo {

std::optional<std::string> SeasonFilePath(std::string_view name) {
  if (!CurrentUniverse) return std::nullopt;
  std::optional<std::string> folder = NameFromField(CurrentUniverse->universeFolder);
  if (!folder) return std::nullopt;
  return "teams40\\" + *folder + "\\" + std::string(name);
}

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
