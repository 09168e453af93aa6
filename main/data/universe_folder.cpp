/*
 * Builds each path afresh from the folder field of the universe in memory, so the result follows
 * whichever universe is loaded.
 */
#include "main/data/universe_folder.h"

#include "main/base/paths.h"
#include "main/data/universe_files.h"

namespace vexo {

std::optional<std::string> SeasonFilePath(std::string_view name) {
  if (!CurrentUniverse) return std::nullopt;
  std::optional<std::string> folder = NameFromField(CurrentUniverse->universeFolder);
  if (!folder) return std::nullopt;
  return "teams40\\" + *folder + "\\" + std::string(name);
}

}  // namespace vexo
