/*
 * Checks the form for a new universe and then builds it in a new folder, either from the caller's
 * names alone or as a copy of a source universe. For a copy, the source record is read first, the
 * folder's files are copied, and the new names are laid over the record before it is written. The
 * caller's names record is changed on the way: it receives the statistics year and the new folder
 * name.
 */
#include "main/admin/universe_creation.h"

#include <cstring>
#include <memory>

#include "main/admin/universe_selection.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/data_root.h"
#include "main/data/disk_services.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

// Used for a blank universe only; a copy keeps its source's year, which OverlayNames does not
// touch.
constexpr uint16_t kBlankUniverseYear = 1995;

// Copies a zero-terminated name over a field of the same width; the bytes behind the
// terminator keep what the field held.
template <std::size_t N>
void OverlayName(char (&field)[N], const char (&name)[N]) {
  // A name without a terminator is cut to N - 1 characters. "ABC" over "WINTERS" writes bytes 0 to
  // 2 and a zero at 3, leaving "ERS" behind it.
  const std::size_t length = FieldLength(name) < N ? FieldLength(name) : N - 1;
  std::memcpy(field, name, length);
  field[length] = 0;
}

// The folder name is among the fields taken, so SetFolderName must have filled it in names before
// this runs.
void OverlayNames(UniverseRecord& target, const UniverseRecord& names) {
  OverlayName(target.universeFolder, names.universeFolder);
  OverlayName(target.universeShortName, names.universeShortName);
  OverlayName(target.firstLeague.leagueName, names.firstLeague.leagueName);
  OverlayName(target.firstLeague.leagueShortName, names.firstLeague.leagueShortName);
  OverlayName(target.secondLeague.leagueName, names.secondLeague.leagueName);
  OverlayName(target.secondLeague.leagueShortName, names.secondLeague.leagueShortName);
  OverlayName(target.universeTitle, names.universeTitle);
  target.statsYear = names.statsYear;
}

bool ReadSourceUniverse(std::string_view folder, uint8_t source, UniverseRecord& record) {
  const std::string root = source == kDiscSource ? GetDataRootPath() + "v4\\teams40\\" : std::string("teams40\\");
  return ReadUniverseFileAt(root + std::string(folder) + "\\" + std::string(folder) + ".m40", record);
}

void SetFolderName(UniverseRecord& record, const std::string& name) {
  std::memset(record.universeFolder, 0, sizeof record.universeFolder);
  std::memcpy(record.universeFolder, name.data(), name.size());
}

}  // namespace

bool CheckNewUniverse(const UniverseRecord& names, CreationChoice choice, std::string_view sourceFolder) {
  if (CheckDiskSpace(kNewUniverseSpace) != 1) {
    Ui().ShowNoticeBox("YOU DO NOT HAVE ENOUGH HARD DISK", "SPACE TO DO THIS.", "", 1);
    return false;
  }
  if (names.universeTitle[0] == 0) {
    Ui().ShowNoticeBox("", "THIS UNIVERSE MUST HAVE A NAME.", "", 1);
    return false;
  }
  // A blank universe passes with or without a picked source.
  if (choice == CreationChoice::kFromSource && sourceFolder.empty()) {
    Ui().ShowNoticeBox("", "WHAT IS THE SOURCE UNIVERSE?", "", 1);
    return false;
  }
  return true;
}

std::optional<std::string> CreateUniverse(UniverseRecord& names, std::string_view sourceFolder, uint8_t source) {
  // Set before the two cases part, so a blank record and an overlaid copy both receive it.
  if (CurrentUniverse) names.statsYear = CurrentUniverse->statsYear;
  auto universe = std::make_unique<UniverseRecord>();
  if (!sourceFolder.empty()) {
    // Read before the save begins, so an unreadable source ends the creation with no folder made.
    if (!IsValidFileName(sourceFolder) || !ReadSourceUniverse(sourceFolder, source, *universe)) {
      Ui().ShowNoticeBox("THE SOURCE UNIVERSE", "CANNOT BE READ.", "", 1);
      return std::nullopt;
    }
  }
  // The folder and its files as one save: a failed or stopped copy leaves no folder.
  SaveTransaction save;
  std::optional<std::string> folder = MakeNextUniverseFolder();
  if (!folder) {
    Ui().ShowNoticeBox("THERE IS NO FREE UNIVERSE FOLDER", "ERASE A UNIVERSE AND TRY AGAIN.", "", 1);
    return std::nullopt;
  }
  SetFolderName(names, *folder);
  if (sourceFolder.empty()) {
    names.year.set(kBlankUniverseYear);
    if (CurrentUniverse) {
      names.headToHeadOn = CurrentUniverse->headToHeadOn;
      names.situationalMode = CurrentUniverse->situationalMode;
    }
    *universe = names;
  } else {
    if (source == kDiscSource)
      CopyUniverseFromDisc(sourceFolder, *folder);
    else
      CopyUniverseOnDisk(sourceFolder, *folder);
    // The copy brought along the universe file under the source's name. It goes before the new
    // record is written, because a disc folder may bear the same name as the new one and a later
    // delete would then remove the new file.
    DeleteFile("teams40\\" + *folder + "\\" + std::string(sourceFolder) + ".m40");
    OverlayNames(*universe, names);
  }
  // A failed write skips the commit, and the uncommitted save then leaves no folder.
  if (!WriteUniverseRecord(*universe) || !save.Commit()) {
    Ui().ShowNoticeBox("THE NEW UNIVERSE", "CANNOT BE WRITTEN.", DescribeFileFailure(save.failure()), 1);
    return std::nullopt;
  }
  return folder;
}

}  // namespace vexo
