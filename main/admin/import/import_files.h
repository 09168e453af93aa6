// The files the import screen offers: the folders it lists, what each file is, and the
// import that each kind of file starts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "main/admin/import/text_import.h"
#include "main/base/scoped_seam.h"

namespace vexo {

// What a file is, by its name's extension (in any letter case), its size and, for a
// text file, its lines.
enum ImportClass : uint8_t {
  kUniverse1996File = 0,  // .m35, 58,520 bytes
  kTeam1996File = 1,      // .t35, 84,944 bytes
  kOldTeamRecord = 2,     // never given to a file
  kOldUniverse = 3,       // never given to a file
  kProviderFile = 4,      // never given to a file
  kTeamTextFile = 5,      // .txt holding the team line's warning
  kUniverseTextFile = 6,  // .txt whose first line holds the universe title's words
  kTeam30File = 7,        // .t30, 47,743 bytes
  kUniverse30File = 8,    // .m30, 58,512 bytes
  kOtherFile = 9,         // a file that none of these fits: nothing to import
  kImportClasses = 10,
  kNoFile = 255,          // an empty path, a folder, or nothing there
};

// The class of the file at the host path.
uint8_t ClassifyImportFile(std::string_view path);

// The imports by class; a class without one cannot be imported (yet). The older
// editions' imports join through SetImportOfClass.
using ImportFunction = ImportOutcome (*)(std::string_view path);
ImportFunction ImportOfClass(uint8_t importClass);
// Returns the import that was in place.
ImportFunction SetImportOfClass(uint8_t importClass, ImportFunction import);

// Puts an import of a class in for one scope and the previous one back at its end.
using ScopedImportOfClass = ScopedSeam<SetImportOfClass, uint8_t>;

// Classifies the file and runs the import of its class.
ImportOutcome ImportFile(std::string_view path);

// The folders the drive buttons C:, D: and E: stand for: the home folder, the working
// folder and the data root; F: stands for none. Empty when the drive has no folder.
std::string ImportDriveRoot(int drive);  // drive 2 (C:) .. 5 (F:)
bool ImportDriveAvailable(int drive);

struct ImportEntry {
  std::string path;  // a folder's path ends with "/"
  uint8_t importClass = kNoFile;
  bool folder() const { return importClass == kNoFile; }
};

// A listing longer than this keeps its first entries and says so.
inline constexpr std::size_t kImportListLimit = 2000;

// The list of the import screen: a drive's root, opened folder by folder in place.
class ImportFileList {
 public:
  explicit ImportFileList(std::size_t limit = kImportListLimit) : limit_(limit) {}

  // A fresh listing: the root, opened at once; false when the limit cut it short.
  bool Start(const std::string& root);
  // The folder of the last fresh listing.
  const std::string& root() const { return root_; }
  // Replaces the folder entry by the folders and importable files it holds (folders by
  // their entry type, files of the five extensions); an entry that turns out to hold
  // nothing is removed. False when the limit cut the listing short.
  bool Open(std::size_t index);

  const std::vector<ImportEntry>& entries() const { return entries_; }

 private:
  std::size_t limit_;
  std::string root_;
  std::vector<ImportEntry> entries_;
};

// A host path under the folder that drive 2 (C:) .. 5 (F:) stands for, as the user
// knows it from the drive buttons: the drive's letter, ":\" for that folder and
// backslashes between the names below it ("C:\exports\u.txt").
std::string ImportDrivePath(std::string_view path, std::string_view root, int drive);

// The text of a list row: the entry as a drive path and its label, or, past 38
// characters, its first three characters and its tail without the label.
std::string ImportRowText(const ImportEntry& entry, std::string_view root, int drive);

}  // namespace vexo
