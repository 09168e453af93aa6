#include "main/base/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>

#include "main/base/file_staging.h"

namespace vexo {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Every entry of a host folder but "." and "..", sorted; empty when it cannot be read.
std::vector<std::string> ListFolder(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// Name lookups read the listing kept from the last lookup in the same folder while the
// folder is as it was then (same inode, modification and change times): a season looks
// names up thousands of times in the same few folders. Every entry made, removed or
// renamed changes the folder's modification time, but only in the steps of the file
// system's clock (two seconds on some): a change another program makes within the step
// of a change that a listing has seen does not show. A listing that was read before the
// folder had been left alone for longer than that, or that took changes of this
// program's own since it was read, is therefore read again once it is that old.
constexpr int64_t kSettledNanoseconds = 2'000'000'000;

int64_t Nanoseconds(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

int64_t Now() {
  timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

struct KeptListing {
  dev_t device;
  ino_t inode;
  int64_t modified;
  int64_t changed;
  int64_t read;
  // Read after the folder had been left alone for long, and as read: nothing can hide
  // from it.
  bool settled;
  std::vector<std::string> names;
};
std::map<std::string, KeptListing> keptListings;

bool StatFolder(const std::string& folder, struct stat& st) {
  return ::stat(folder.empty() ? "." : folder.c_str(), &st) == 0;
}

bool MayBeUsed(const KeptListing& kept, const struct stat& st) {
  return kept.device == st.st_dev && kept.inode == st.st_ino && kept.modified == Nanoseconds(st.st_mtim) &&
         kept.changed == Nanoseconds(st.st_ctim) && (kept.settled || Now() - kept.read <= kSettledNanoseconds);
}

const std::vector<std::string>& FolderListing(const std::string& folder) {
  struct stat st;
  if (!StatFolder(folder, st)) {
    keptListings.erase(folder);
    static const std::vector<std::string> none;
    return none;
  }
  auto kept = keptListings.find(folder);
  if (kept != keptListings.end() && MayBeUsed(kept->second, st)) return kept->second.names;
  const int64_t modified = Nanoseconds(st.st_mtim), now = Now();
  KeptListing listing{st.st_dev, st.st_ino, modified, Nanoseconds(st.st_ctim), now,
                      now - modified > kSettledNanoseconds, ListFolder(folder)};
  return (keptListings[folder] = std::move(listing)).names;
}

// An entry's host path as its folder's (with its slash) and its name.
struct Entry {
  std::string folder;
  std::string name;
};
Entry EntryOf(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  std::string folder = staging::FolderOf(std::string(path));
  return {folder, std::string(path.substr(folder.size()))};
}

// Changes of the file layer's own to the entries of one folder: the kept listing of the
// folder takes the entries made or removed, when it could be used just before the
// changes, and the folder's new times; else it is dropped. Leaves errno as the changes
// set it.
class OwnChanges {
 public:
  explicit OwnChanges(std::string folder) : folder_(std::move(folder)) {
    auto kept = keptListings.find(folder_);
    struct stat st;
    usable_ = kept != keptListings.end() && StatFolder(folder_, st) && MayBeUsed(kept->second, st);
  }
  ~OwnChanges() {
    const int error = errno;
    auto kept = keptListings.find(folder_);
    struct stat st;
    if (kept != keptListings.end()) {
      if (usable_ && StatFolder(folder_, st) && (!edits_.empty() || MayBeUsed(kept->second, st)))
        Apply(kept->second, st);
      else
        keptListings.erase(kept);
    }
    errno = error;
  }
  OwnChanges(const OwnChanges&) = delete;
  OwnChanges& operator=(const OwnChanges&) = delete;

  // The entry of the folder is there now (made) or gone.
  void Took(std::string name, bool made) { edits_.push_back({std::move(name), made}); }

 private:
  void Apply(KeptListing& kept, const struct stat& st) const {
    if (edits_.empty()) return;
    for (const auto& [name, made] : edits_) {
      auto at = std::lower_bound(kept.names.begin(), kept.names.end(), name);
      const bool listed = at != kept.names.end() && *at == name;
      if (made && !listed) kept.names.insert(at, name);
      if (!made && listed) kept.names.erase(at);
    }
    kept.device = st.st_dev;
    kept.inode = st.st_ino;
    kept.modified = Nanoseconds(st.st_mtim);
    kept.changed = Nanoseconds(st.st_ctim);
    kept.settled = false;
  }

  std::string folder_;
  bool usable_;
  std::vector<std::pair<std::string, bool>> edits_;
};

// Runs a system call that makes (made) or removes the entry, telling the kept listing
// when it succeeded.
int Change(const std::string& path, bool made, auto call) {
  Entry entry = EntryOf(path);
  OwnChanges changes(entry.folder);
  const int result = call();
  if (result == 0) changes.Took(std::move(entry.name), made);
  return result;
}

// Runs a system call that renames from to to, telling the kept listings.
int Moved(const std::string& from, const std::string& to, auto call) {
  if (from == to) return call();
  Entry source = EntryOf(from), target = EntryOf(to);
  OwnChanges sourceChanges(source.folder);
  std::optional<OwnChanges> targetChanges;
  if (target.folder != source.folder) targetChanges.emplace(target.folder);
  const int result = call();
  if (result == 0) {
    sourceChanges.Took(std::move(source.name), false);
    (targetChanges ? *targetChanges : sourceChanges).Took(std::move(target.name), true);
  }
  return result;
}

AmbiguousNameReport ambiguousNameReport = nullptr;

// The existing entry of the folder that matches the component without regard to case,
// else the lower-case component; nothing when two entries match (neither is taken, not
// even an exact one: which of the twins is the user's file cannot be told).
std::optional<std::string> ResolveComponent(const std::string& folder, std::string_view component) {
  std::optional<std::string> found;
  for (const std::string& name : FolderListing(folder)) {
    if (!EqualIgnoringCase(name, component)) continue;
    if (found) {
      if (ambiguousNameReport) ambiguousNameReport(folder + std::string(component));
      return std::nullopt;
    }
    found = name;
  }
  if (!found && Exists(folder + std::string(component))) return std::string(component);
  return found ? found : Lowered(component);
}

bool MatchFrom(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

struct FileSearch {
  std::vector<std::string> names;
  std::size_t next = 0;
  bool open = false;
};
FileSearch search;

int TakeNextName(std::string& name) {
  if (!search.open || search.next >= search.names.size()) return 1;
  name = search.names[search.next++];
  return 0;
}

}  // namespace

namespace staging {

int MakeTemporaryFile(std::string& pathTemplate) {
  OwnChanges changes(EntryOf(pathTemplate).folder);
  const int fd = ::mkostemp(pathTemplate.data(), O_CLOEXEC);
  if (fd >= 0) changes.Took(EntryOf(pathTemplate).name, true);
  return fd;
}

int RenameEntry(const std::string& from, const std::string& to) {
  return Moved(from, to, [&] { return ::rename(from.c_str(), to.c_str()); });
}

int RenameEntryUnlessTaken(const std::string& from, const std::string& to) {
  return Moved(from, to, [&] { return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE); });
}

int RemoveEntry(const std::string& path) {
  return Change(path, false, [&] { return ::unlink(path.c_str()); });
}

int MakeFolderEntry(const std::string& path) {
  return Change(path, true, [&] { return ::mkdir(path.c_str(), 0755); });
}

int RemoveFolderEntry(const std::string& path) {
  return Change(path, false, [&] { return ::rmdir(path.c_str()); });
}

}  // namespace staging

AmbiguousNameReport SetAmbiguousNameReport(AmbiguousNameReport report) {
  AmbiguousNameReport previous = ambiguousNameReport;
  ambiguousNameReport = report;
  return previous;
}

std::string HostPath(std::string_view path) {
  std::string unixPath(path);
  std::replace(unixPath.begin(), unixPath.end(), '\\', '/');
  std::string result = unixPath.starts_with('/') ? "/" : "";
  std::string_view rest = unixPath;
  while (!rest.empty()) {
    std::size_t slash = rest.find('/');
    std::string_view component = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (component.empty()) continue;
    if (component == "." || component == "..") {
      result += component;
    } else if (std::optional<std::string> name = ResolveComponent(result, component)) {
      result += *name;
    } else {
      return std::string();
    }
    if (slash != std::string_view::npos) result += '/';
  }
  return result;
}

bool IsValidFileName(std::string_view name) {
  if (name.empty() || name.size() > 8) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

std::optional<std::string> NameFromField(const char* field, std::size_t width) {
  const void* nul = std::memchr(field, 0, width);
  std::string name(field, nul ? static_cast<const char*>(nul) - field : width);
  if (!IsValidFileName(name)) return std::nullopt;
  return name;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// Names as a user reads a listing: without regard to case, twins that differ only in
// case in byte order.
bool NameOrder(const std::string& a, const std::string& b) {
  const auto lower = [](unsigned char c) { return LowerAscii(static_cast<char>(c)); };
  const bool less = std::ranges::lexicographical_compare(a, b, {}, lower, lower);
  const bool greater = std::ranges::lexicographical_compare(b, a, {}, lower, lower);
  return less || (!greater && a < b);
}

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") return true;
  return MatchFrom(pattern, name);
}

std::vector<std::string> FindFileNames(std::string_view pattern) {
  std::size_t split = pattern.find_last_of("\\/");
  std::string_view folder = split == std::string_view::npos ? std::string_view() : pattern.substr(0, split + 1);
  std::string_view wildcard = split == std::string_view::npos ? pattern : pattern.substr(split + 1);
  std::vector<std::string> names;
  const std::string hostFolder = HostPath(folder);
  if (hostFolder.empty() && !folder.empty()) return names;
  for (const std::string& name : FolderListing(hostFolder))
    if (!name.starts_with('.') && MatchesWildcard(wildcard, name)) names.push_back(name);
  std::ranges::sort(names, NameOrder);
  return names;
}

int FindFirstFileName(std::string_view pattern, std::string& name) {
  search.names = FindFileNames(pattern);
  search.next = 0;
  search.open = true;
  return TakeNextName(name);
}

int FindNextFileName(std::string& name) { return TakeNextName(name); }

void EndFileSearch() { search = FileSearch(); }

bool FolderExists(std::string_view path) {
  struct stat st;
  return ::stat(HostPath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A folder that cannot be made counts as a failed write, so that the refusal can say
// which folder and why.
bool CreateFolder(std::string_view path) {
  std::string host = HostPath(path);
  const int error = staging::MakeFolderEntry(host) == 0 ? 0 : errno;
  struct stat st;
  if (::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  staging::NoteFailure(host, error != 0 && error != EEXIST ? error : ENOTDIR);
  return false;
}

bool RemoveFolder(std::string_view path) {
  std::string host = HostPath(path);
  struct stat st;
  if (::lstat(host.c_str(), &st) != 0) return true;
  if (!S_ISDIR(st.st_mode)) return false;
  for (const std::string& name : ListFolder(host)) {
    std::string entry = host + "/" + name;
    if (::lstat(entry.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) staging::RemoveEntry(entry);
  }
  staging::RemoveFolderEntry(host);
  return !Exists(host);
}

}  // namespace vexo
