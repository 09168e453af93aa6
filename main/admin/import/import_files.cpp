/*
 * Finds files that can be imported, sorts them into classes and hands each to the import function
 * of its class. A class comes from extension, size and, for texts, content; it indexes a table of
 * functions, and a file without a function is refused with a reason. The file list grows in place,
 * as opening a folder puts its contents where its row was. Paths are kept in the system's form
 * with a trailing slash on folders, and only the shown text takes drive letters and backslashes.
 */
#include "main/admin/import/import_files.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "main/admin/import/old_records.h"
#include "main/admin/import/older_edition.h"
#include "main/admin/import/provider_import.h"
#include "main/admin/import/text_layout.h"
#include "main/base/file_status.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/data/data_root.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

struct SizedKind {
  std::string_view extension;
  uint64_t size;
  uint8_t importClass;
};
// Extension and exact size must both fit; a file with one of these extensions and another size is
// classed as kOtherFile.
constexpr SizedKind kSizedKinds[] = {
    {".m35", 58520, kUniverse1996File},
    {".t35", 84944, kTeam1996File},
    {".t30", 47743, kTeam30File},
    {".m30", 58512, kUniverse30File},
};
constexpr std::string_view kImportExtensions[] = {".txt", ".m35", ".t35", ".t30", ".m30"};

// The last four characters, dot included. A name of four characters or fewer has none, so a file
// called just ".txt" does not count. The result points into the name given and must not outlive
// it.
std::string_view Extension(std::string_view name) { return name.size() > 4 ? name.substr(name.size() - 4) : ""; }

bool HasImportExtension(std::string_view name) {
  return std::any_of(std::begin(kImportExtensions), std::end(kImportExtensions),
                     [name](std::string_view e) { return EqualIgnoringCase(Extension(name), e); });
}

// A universe file by its title line; a team file by its team line's warning, which the
// import then reads through, naming the line where a damaged or cut file goes wrong.
uint8_t ClassifyText(std::string_view path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return kOtherFile;
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  // Only the first line is searched for the title, or the whole text when it has no line break.
  // This test comes first, so a text with both marks is a universe.
  if (text.substr(0, text.find('\n')).find(kUniverseTitleMark) != std::string_view::npos) return kUniverseTextFile;
  if (text.find(kTeamLineWarning) != std::string_view::npos) return kTeamTextFile;
  return kOtherFile;
}

// Why no import takes the file, as far as its name and size tell.
ImportOutcome NotImportable(std::string_view path) {
  const FileStatus status = InspectFile(path);
  const std::string_view extension = Extension(path);
  // The empty file is named first, as the reasons below would also fit it and say less.
  if (status.kind == FileKind::kRegular && status.size == 0) return Refusal(path, "THE FILE IS EMPTY", "");
  if (status.kind == FileKind::kRegular && EqualIgnoringCase(extension, ".txt"))
    return Refusal(path, "IT HOLDS NO TEAM LINE WARNING", "AND NO UNIVERSE TITLE LINE");
  // A file reaching this with a listed extension has the wrong size, since the right one would
  // have given it an import.
  for (const SizedKind& kind : kSizedKinds)
    if (status.kind == FileKind::kRegular && EqualIgnoringCase(extension, kind.extension))
      return Refusal(path, "IT HAS " + std::to_string(status.size) + " BYTES: A " + ImportNoticeName(kind.extension),
                     "FILE HAS EXACTLY " + std::to_string(kind.size) + ".");
  return Refusal(path, "THIS KIND OF FILE", "CANNOT BE IMPORTED.");
}

std::array<ImportFunction, kImportClasses>& ImportTable() {
  // Built at the first call and then shared, so a replaced function stays in force for later
  // imports. Classes not set here hold null.
  static std::array<ImportFunction, kImportClasses> table = [] {
    std::array<ImportFunction, kImportClasses> t{};
    t[kUniverse1996File] = ImportUniverse35;
    t[kTeam1996File] = ImportTeam35;
    t[kOldTeamRecord] = ImportOldTeamRecord;
    t[kOldUniverse] = ImportOldUniverse;
    t[kProviderFile] = ImportProviderStats;
    t[kTeamTextFile] = ImportTeamText;
    t[kUniverseTextFile] = ImportUniverseText;
    t[kTeam30File] = ImportTeam30;
    t[kUniverse30File] = ImportUniverse30;
    return t;
  }();
  return table;
}

bool IsDirectory(const fs::path& path) {
  std::error_code error;
  // With the error argument a path that cannot be examined counts as no folder instead of
  // throwing.
  return fs::is_directory(path, error);
}

// The folder's entries that the list shows, in name order: folders by their entry
// type, and regular files of the import extensions; hidden names are passed over.
std::vector<ImportEntry> FolderContents(const std::string& folder, std::size_t limit, bool& cut) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened gives an empty list, and an error midway keeps the names read
  // so far.
  for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end; !error && it != end;
       it.increment(error))
    names.push_back(it->path().filename().string());
  // Sorting comes before the limit is applied, so a cut list holds the first names rather than a
  // chance selection.
  std::sort(names.begin(), names.end());
  std::vector<ImportEntry> entries;
  for (const std::string& name : names) {
    if (name.starts_with('.')) continue;
    const std::string path = folder + name;
    if (IsDirectory(path)) {
      // The slash lets the next level append names directly, and kNoFile is the class that folder
      // rows carry.
      entries.push_back({path + "/", kNoFile});
    } else if (HasImportExtension(name)) {
      entries.push_back({path, ClassifyImportFile(path)});
      // A file that is not a regular one comes back as kNoFile and would look like a folder row,
      // so it is taken out again.
      if (entries.back().importClass == kNoFile) entries.pop_back();
    }
    if (entries.size() >= limit) {
      cut = true;
      break;
    }
  }
  return entries;
}

}  // namespace

uint8_t ClassifyImportFile(std::string_view path) {
  if (path.empty()) return kNoFile;
  const FileStatus status = InspectFile(path);
  if (status.kind != FileKind::kRegular) return kNoFile;
  const std::string_view extension = Extension(path);
  // The size is checked first because classifying a text reads it whole into memory.
  if (EqualIgnoringCase(extension, ".txt")) return status.size <= kLargestImportText ? ClassifyText(path) : uint8_t{kOtherFile};
  for (const SizedKind& kind : kSizedKinds)
    if (EqualIgnoringCase(extension, kind.extension)) return status.size == kind.size ? kind.importClass : uint8_t{kOtherFile};
  return kOtherFile;
}

ImportFunction ImportOfClass(uint8_t importClass) {
  return importClass < kImportClasses ? ImportTable()[importClass] : nullptr;
}

ImportFunction SetImportOfClass(uint8_t importClass, ImportFunction import) {
  if (importClass >= kImportClasses) return nullptr;
  // The previous function is returned so that the caller can put it back.
  return std::exchange(ImportTable()[importClass], import);
}

ImportOutcome ImportFile(std::string_view path) {
  const ImportFunction import = ImportOfClass(ClassifyImportFile(path));
  return import != nullptr ? import(path) : NotImportable(path);
}

// Drives 2, 3 and 4 are shown as C, D and E and stand for the home folder, the working folder and
// the data root. Other numbers, or a folder that is not known, give an empty root, which
// ImportDriveAvailable reports as absent.
std::string ImportDriveRoot(int drive) {
  std::string root;
  if (drive == 2) {
    const char* home = std::getenv("HOME");
    root = home != nullptr ? home : "";
  } else if (drive == 3) {
    std::error_code error;
    root = fs::current_path(error).string();
  } else if (drive == 4) {
    root = GetDataRootPath();
  }
  if (!root.empty() && !root.ends_with('/')) root += '/';
  return root;
}

bool ImportDriveAvailable(int drive) {
  const std::string root = ImportDriveRoot(drive);
  return !root.empty() && IsDirectory(root);
}

bool ImportFileList::Start(const std::string& root) {
  root_ = root;
  // The root enters as a folder row and is opened at once. It needs its trailing slash, as
  // ImportDriveRoot gives it.
  entries_.assign(1, ImportEntry{root, kNoFile});
  return Open(0);
}

bool ImportFileList::Open(std::size_t index) {
  // Nothing to open counts as success; false means only that the list was cut.
  if (index >= entries_.size() || !entries_[index].folder()) return true;
  bool cut = false;
  std::vector<ImportEntry> contents = FolderContents(entries_[index].path, limit_, cut);
  // The opened folder's own row goes away, hence the minus one. With a limit of 100 and 98 rows,
  // 97 stay and 3 can be added. The min keeps the unsigned difference from wrapping.
  const std::size_t room = limit_ - std::min(limit_, entries_.size() - 1);
  if (contents.size() > room) {
    contents.resize(room);
    cut = true;
  }
  // The contents were gathered before this, as the path is read from the row erased here. An empty
  // folder simply disappears from the list.
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(index), contents.begin(), contents.end());
  return !cut;
}

std::string ImportDrivePath(std::string_view path, std::string_view root, int drive) {
  std::string shown{static_cast<char>('A' + drive), ':', '\\'};
  // With root "/home/u/" and drive 2, "/home/u/a/b.t35" is shown as "C:\a\b.t35"; a path outside
  // the root is shown whole after the drive.
  shown += path.starts_with(root) ? path.substr(root.size()) : path;
  std::replace(shown.begin() + 3, shown.end(), '/', '\\');
  return shown;
}

std::string ImportRowText(const ImportEntry& entry, std::string_view root, int drive) {
  std::string_view label;
  switch (entry.importClass) {
    case kUniverse1996File:
    case kOldUniverse:
    case kUniverseTextFile:
    case kUniverse30File: label = "  (UNIVERSE)"; break;
    case kTeam1996File:
    case kOldTeamRecord:
    case kTeamTextFile:
    case kTeam30File: label = "  (TEAM)"; break;
    default: break;
  }
  const std::string path = ImportDrivePath(entry.path, root, drive);
  const std::string text = path + std::string(label);
  if (text.size() <= 38) return text;
  // A row that is too long loses its label and the middle of its path. For a path of 60 characters
  // the search starts at 20; with the next backslash at 27, the row is "C:\..." and the 33
  // characters from there, so the cut falls between folder names.
  const std::size_t tailStart = path.size() > 40 ? path.size() - 40 : 0;
  const std::size_t slash = path.find('\\', tailStart);
  return path.substr(0, 3) + "..." + (slash == std::string::npos ? path : path.substr(slash));
}

}  // namespace vexo
