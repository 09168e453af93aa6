#include "main/data/working_folder.h"

#include <filesystem>
#include <iterator>
#include <vector>

#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/data_root.h"
#include "main/data/system.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

std::string StockFolder() { return GetDataRootPath() + "v4\\teams40\\"; }

// A folder the open save makes unless it is there: a stopped save leaves no new folder.
bool FolderInSave(const std::string& path) { return FolderExists(path) || CreateFolderInSave(path); }

}  // namespace

std::optional<std::string> FirstStockUniverse() {
  for (const std::string& name : FindFileNames(StockFolder() + "*")) {
    if (!IsValidFileName(name) || name.size() >= sizeof SystemRecord{}.currentUniverse) continue;
    if (FileExists(StockFolder() + name + "\\" + name + ".m40")) return name;
  }
  return std::nullopt;
}

bool CopyStockUniverse(const std::string& name) {
  if (!IsValidFileName(name)) return false;
  // One save: a stopped copy leaves the folder as it was, a new one not at all (and the
  // next start copies it again).
  SaveTransaction copy;
  const bool folder = UniverseFolderExists(name) || (FolderInSave("teams40") && CreateFolderInSave("teams40\\" + name));
  return folder && CopyUniverseFromDisc(name, name) && copy.Commit();
}

bool InstallStockUniverse(const std::string& name) {
  if (!IsValidFileName(name)) return false;
  return UniverseFolderExists(name) || CopyStockUniverse(name);
}

bool CopyWorkingSeed() {
  namespace fs = std::filesystem;
  const fs::path seed = HostPath(GetDataRootPath() + "working-seed");
  std::error_code error;
  if (!fs::is_directory(seed, error)) return true;
  // One save with its new folders (the open one when there is one): a stopped copy
  // leaves none of them behind.
  SaveTransaction copy;
  bool ok = true;
  for (const auto& entry : fs::recursive_directory_iterator(seed, error)) {
    if (!entry.is_regular_file(error)) continue;
    fs::path relative = fs::relative(entry.path(), seed, error);
    if (error) return false;
    // The working folder's own entries are found without regard to case.
    std::string windowsPath;
    for (const fs::path& part : relative) {
      if (!windowsPath.empty()) windowsPath += '\\';
      windowsPath += part.string();
    }
    if (FileExists(windowsPath)) continue;
    std::string parents;
    for (auto part = relative.begin(); std::next(part) != relative.end(); ++part) {
      parents += (parents.empty() ? "" : "\\") + part->string();
      ok &= FolderInSave(parents);
    }
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(entry.path().string());
    ok &= bytes.has_value() && WriteRecordFile(windowsPath, bytes->data(), bytes->size());
  }
  return copy.Commit() && ok && !error;
}

}  // namespace vexo
