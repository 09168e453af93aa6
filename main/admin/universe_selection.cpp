/*
 * Lists the universes of the hard disk or the disc, erases one from the hard disk, and copies one
 * from the disc into a new folder. A folder name is checked before it becomes part of a path, and
 * listing also needs a readable universe file. Erasing asks the user first and passes a menu
 * choice back to the caller, while copying runs as one save that counts only once it is committed.
 */
#include "main/admin/universe_selection.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/data_root.h"
#include "main/data/disk_services.h"
#include "main/data/league.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

std::string SourceRoot(uint8_t source) {
  return source == kDiscSource ? GetDataRootPath() + "v4\\teams40\\" : std::string("teams40\\");
}

// The display name of the listed universe's file: exactly the current form on the disc,
// also the older form on the hard disk.
std::optional<std::string> DisplayNameOf(const std::string& path, uint8_t source) {
  auto universe = std::make_unique<UniverseRecord>();
  const bool read = source == kDiscSource ? ReadRecordFile(path, *universe) : ReadUniverseFileAt(path, *universe);
  if (!read) return std::nullopt;
  // Ends the title within its field even if the file holds no terminator there.
  universe->universeTitle[sizeof universe->universeTitle - 1] = 0;
  return FieldString(universe->universeTitle);
}

void NotCurrentlyPossible(std::string_view line1, std::string_view line2) { Ui().ShowNoticeBox(line1, line2, "", 1); }

}  // namespace

std::vector<ListedUniverse> ListUniverses(uint8_t source) {
  std::vector<ListedUniverse> list;
  const std::string root = SourceRoot(source);
  for (const std::string& name : FindFileNames(root + "*")) {
    // Only accepted universes count towards the limit, so stray files and unreadable folders take
    // no place in the list.
    if (list.size() == kMostListedUniverses) break;
    if (!IsValidFileName(name) || !FolderExists(root + name)) continue;
    std::optional<std::string> display = DisplayNameOf(root + name + "\\" + name + ".m40", source);
    if (display) list.push_back({name, *display});
  }
  return list;
}

bool EraseUniverseFolder(std::string_view folder) {
  // A refused name stops here, before RemoveFolder is called.
  return IsValidFileName(folder) && RemoveFolder("teams40\\" + std::string(folder));
}

EraseOutcome EraseListedUniverse(uint8_t source, std::string_view folder, uint32_t& menuCode) {
  if (source == kDiscSource) {
    NotCurrentlyPossible("YOU CANNOT ERASE FROM", "THE CD DRIVE.");
    return EraseOutcome::kRefused;
  }
  // Refused without a notice, unlike the disc and the loaded universe.
  if (!IsValidFileName(folder)) return EraseOutcome::kRefused;
  if (CurrentUniverse && EqualIgnoringCase(FieldString(CurrentUniverse->universeFolder), folder)) {
    NotCurrentlyPossible("You can't erase the universe you", "are currently using.");
    return EraseOutcome::kRefused;
  }
  const int answer = Ui().ShowYesNoBox("DO YOU REALLY WANT TO", "ERASE THIS UNIVERSE?", "", 0);
  if (answer == kYesAnswer) {
    EraseUniverseFolder(folder);
    return EraseOutcome::kErased;
  }
  if (answer == kNoAnswer) return EraseOutcome::kKept;
  // Neither yes nor no: the answer is a menu code, handed on for the caller to act on, and the
  // universe stays.
  menuCode = static_cast<uint32_t>(answer);
  return EraseOutcome::kLeft;
}

std::optional<std::string> CopyDiscUniverseToNewFolder(std::string_view discFolder) {
  if (!IsValidFileName(discFolder)) return std::nullopt;
  if (CheckDiskSpace(kDiscCopySpace) != 1) {
    NotCurrentlyPossible("YOU DO NOT HAVE ENOUGH HARD DISK", "SPACE TO DO THIS.");
    return std::nullopt;
  }
  auto universe = std::make_unique<UniverseRecord>();
  const std::string discFile = SourceRoot(kDiscSource) + std::string(discFolder) + "\\" + std::string(discFolder);
  // The record is read before any folder is made and kept in memory, since the copied file it came
  // from is deleted below.
  if (!ReadRecordFile(discFile + ".m40", *universe)) return std::nullopt;
  // The folder and its files as one save: a failed or stopped copy leaves no folder.
  SaveTransaction save;
  std::optional<std::string> name = MakeNextUniverseFolder();
  if (!name) {
    NotCurrentlyPossible("THERE IS NO FREE UNIVERSE FOLDER", "ERASE A UNIVERSE AND TRY AGAIN.");
    return std::nullopt;
  }
  CopyUniverseFromDisc(discFolder, *name);
  // Must come before WriteUniverseRecord: when the disc folder and the new folder share a name,
  // deleting afterwards would remove the file just written.
  DeleteFile("teams40\\" + *name + "\\" + std::string(discFolder) + ".m40");
  // The field still holds the disc folder's name; clearing it keeps the tail of a longer name from
  // following a short new one.
  std::memset(universe->universeFolder, 0, sizeof universe->universeFolder);
  std::memcpy(universe->universeFolder, name->data(), name->size());
  // The commit is tried only after the record was written; on either failure the save ends
  // uncommitted and the new folder goes with it.
  if (!WriteUniverseRecord(*universe) || !save.Commit()) {
    NotCurrentlyPossible("THE UNIVERSE CANNOT BE COPIED:", DescribeFileFailure(save.failure()));
    return std::nullopt;
  }
  return name;
}

}  // namespace vexo
