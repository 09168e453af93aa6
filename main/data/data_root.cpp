#include "main/data/data_root.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "main/base/paths.h"
#include "main/data/text.h"

#ifndef VEXO_STANDIN_DATA_ROOT
#error "VEXO_STANDIN_DATA_ROOT must name the data root the build generates"
#endif

namespace vexo {
namespace {

std::string configuredRoot;

std::string WithSlash(std::string folder) {
  if (!folder.ends_with('/')) folder += '/';
  return folder;
}

// The sub-folders of a folder, as host paths ending in "/".
std::vector<std::string> SubFolders(const std::string& folder) {
  std::vector<std::string> found;
  for (const std::string& name : FindFileNames(WithSlash(folder) + "*"))
    if (FolderExists(WithSlash(folder) + name)) found.push_back(WithSlash(folder) + name + "/");
  return found;
}

// The mount folders of removable media, in the order they are tried.
std::vector<std::string> RemovableMediaFolders() {
  std::vector<std::string> found;
  for (const char* base : {"/media", "/run/media"})
    for (const std::string& user : SubFolders(base))
      for (std::string& mount : SubFolders(user)) found.push_back(std::move(mount));
  for (std::string& mount : SubFolders("/mnt")) found.push_back(std::move(mount));
  return found;
}

}  // namespace

bool IsDataRoot(std::string_view folder) {
  if (folder.empty()) return false;
  std::string marker = HostPath(WithSlash(std::string(folder)) + "port40\\portrait.40");
  int fd = ::open(marker.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

namespace {

std::string FindDataRoot(const char* env) {
  if (env && IsDataRoot(env)) return WithSlash(env);
  if (IsDataRoot(configuredRoot)) return WithSlash(configuredRoot);
  for (const std::string& mount : RemovableMediaFolders())
    if (IsDataRoot(mount)) return mount;
  return WithSlash(VEXO_STANDIN_DATA_ROOT);
}

// The data root found, and the environment variable it was found under. Looking costs
// a folder listing for every component of every candidate's marker path and a scan of
// the mount folders, and the games ask for it many times a season.
struct FoundDataRoot {
  std::optional<std::string> env;
  std::string root;
};
std::optional<FoundDataRoot> found;

bool StillFound(const char* env) {
  const std::optional<std::string> current = env ? std::optional<std::string>(env) : std::nullopt;
  if (!found || found->env != current) return false;
  // A folder the variable names that was passed over may have become a data root since.
  return !env || found->root == WithSlash(env) || !IsDataRoot(env);
}

}  // namespace

std::string GetDataRootPath() {
  const char* env = std::getenv("VEXO4_DATA_ROOT");
  if (!StillFound(env))
    found = FoundDataRoot{env ? std::optional<std::string>(env) : std::nullopt, FindDataRoot(env)};
  return found->root;
}

void SetConfiguredDataRoot(std::string_view path) {
  configuredRoot = path;
  found.reset();
}

bool HasGmPrefix(std::string_view name) {
  std::string prefix(name.substr(0, 3));
  ToUpperCase(prefix.data());
  return prefix == "GM_";
}

}  // namespace vexo
