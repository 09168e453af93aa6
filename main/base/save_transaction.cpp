#include "main/base/save_transaction.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "main/base/file_staging.h"
#include "main/base/le.h"
#include "main/base/paths.h"

namespace vexo {
namespace {

// In the working folder, where a start always looks; hidden from the game's folder lists.
constexpr const char* kCommitRecord = ".vexo-commit";
constexpr const char* kRecordEnd = "end";
// A file deleted at the next save waits under this prefix for the commit.
constexpr const char* kKeptPrefix = ".vexo-kept-";
// A new folder is made under this prefix and takes its name once its mark is inside.
constexpr const char* kFolderPrefix = ".vexo-folder-";
// The mark of a new folder that no commit has kept yet.
constexpr const char* kNewFolderMark = ".vexo-new-folder";

struct Transaction {
  int depth = 0;
  std::map<std::string, std::string> staged;  // target -> its new file
  std::set<std::string> deleted;
  std::vector<std::string> newFolders;  // host paths, each with its mark
  std::optional<FileFailure> failure;
};

Transaction open;
// Writes and deletions bound to the next save, whenever it comes: the writes held in
// memory (a postseason rewrites its snapshots after every game; only the last contents
// matter) and written with the next commit, deleted files moved aside now.
struct SaveBound {
  std::map<std::string, std::vector<uint8_t>> staged;  // target -> its new contents
  std::map<std::string, std::string> keptAside;  // target -> the deleted file, kept aside
};
SaveBound bound;
FileFailure lastFailure;
// Journals of archives appended to since the last commit; the commit removes them.
std::set<std::string> journals;
// The step of a commit record that could not be carried out, until a start finishes the
// record: no save may write its own record over that one.
std::optional<FileFailure> unfinishedRecord;

// Notes a failed write: the last failure, and the first one of an open transaction.
void Note(const FileFailure& failure) {
  lastFailure = failure;
  if (open.depth > 0 && !open.failure) open.failure = lastFailure;
}

// The failure of the commit record that a start or a commit could not carry out.
void KeepUnfinishedRecord() {
  unfinishedRecord = lastFailure;
  unfinishedRecord->lastSaveUnfinished = true;
}

// While a commit record waits, nothing may change a file for the next save: its steps
// (the deletions of journals and of files kept aside among them) would commit the change
// with the record's save. False then, with the record's failure noted.
bool MayChangeForNextSave() {
  if (!unfinishedRecord) return true;
  Note(*unfinishedRecord);
  return false;
}

int writesBeforeStop = 0;
void (*stopHandler)() = nullptr;
bool stopped = false;

// One write of a save done; false once the test switch stopped the save there.
bool WriteDone() {
  if (stopped) return false;
  if (writesBeforeStop == 0 || --writesBeforeStop > 0) return true;
  stopped = true;
  if (stopHandler) stopHandler();
  return false;
}

std::string BaseName(const std::string& path) { return path.substr(staging::FolderOf(path).size()); }

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// A path a commit record may name: relative, inside the working folder, one line.
bool IsFolderPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find_first_of("\t\n") != std::string::npos) return false;
  std::istringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/'))
    if (part == "..") return false;
  return true;
}

bool IsOwnFile(const std::string& path, const char* prefix) { return BaseName(path).starts_with(prefix); }

std::string TargetOfOwnFile(const std::string& own, const char* prefix) {
  return staging::FolderOf(own) + BaseName(own).substr(std::strlen(prefix));
}

std::string OwnFileBeside(const std::string& target, const char* prefix) {
  return staging::FolderOf(target) + prefix + BaseName(target);
}

struct CommitStep {
  std::string staged;  // empty for a deletion
  std::string target;
};

std::string RecordText(const std::vector<CommitStep>& steps) {
  std::string text;
  for (const CommitStep& step : steps)
    text += step.staged.empty() ? "delete\t" + step.target + "\n" : "rename\t" + step.staged + "\t" + step.target + "\n";
  return text + kRecordEnd + "\n";
}

// The steps of a whole commit record whose every line is sound; nothing otherwise.
std::optional<std::vector<CommitStep>> ParseRecord(const std::string& text) {
  std::vector<CommitStep> steps;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line == kRecordEnd) return steps;
    std::istringstream fields(line);
    std::string kind, first, second;
    std::getline(fields, kind, '\t');
    std::getline(fields, first, '\t');
    std::getline(fields, second, '\t');
    if (kind == "rename" && IsFolderPath(first) && IsFolderPath(second) && IsOwnFile(first, staging::kWritePrefix) &&
        staging::FolderOf(first) == staging::FolderOf(second) && !BaseName(second).starts_with('.')) {
      steps.push_back({first, second});
    } else if (kind == "delete" && IsFolderPath(first) && second.empty() &&
               (!BaseName(first).starts_with('.') || IsOwnFile(first, staging::kAppendPrefix) ||
                IsOwnFile(first, kKeptPrefix) || BaseName(first) == kNewFolderMark)) {
      steps.push_back({"", first});
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Renames and deletions in order; a step already done (its new file gone) is passed
// over, so that a record can be carried out again after a stop. False when a step
// failed or the test switch stopped the save.
bool CarryOut(const std::vector<CommitStep>& steps) {
  bool all = true;
  for (const CommitStep& step : steps) {
    const bool failed = step.staged.empty()
                            ? staging::RemoveEntry(step.target) != 0 && errno != ENOENT
                            : Exists(step.staged) && staging::RenameEntry(step.staged, step.target) != 0;
    if (failed) {
      staging::NoteFailure(step.target, errno);
      all = false;
    }
    if (!WriteDone()) return false;
  }
  return all;
}

// Why a step could not be carried out, found before the commit record is written: a
// rename cannot put a file in a folder's place, nor a deletion remove a folder, and
// neither can change a folder that refuses changes or is gone.
std::optional<FileFailure> FindBlockedStep(const std::vector<CommitStep>& steps) {
  for (const CommitStep& step : steps) {
    struct stat st;
    if (::lstat(step.target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return FileFailure{step.target, EISDIR};
    const std::string folder = staging::FolderOf(step.target);
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) return FileFailure{step.target, errno};
  }
  return std::nullopt;
}

std::string MarkOf(const std::string& folder) { return folder + "/" + kNewFolderMark; }

// A folder that a save made and no commit kept: under its hidden name, or marked.
bool IsUnkeptFolder(const std::string& folder) {
  return IsOwnFile(folder, kFolderPrefix) || Exists(MarkOf(folder));
}

// Removes the folder's files (links as entries), the unkept folders that the same save
// made inside it, and the folder.
void RemoveWholeFolder(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      const std::string path = folder + "/" + name;
      struct stat st;
      if (name == "." || name == ".." || ::lstat(path.c_str(), &st) != 0) continue;
      if (!S_ISDIR(st.st_mode)) staging::RemoveEntry(path);
      else if (IsUnkeptFolder(path)) RemoveWholeFolder(path);
    }
    ::closedir(dir);
  }
  staging::RemoveFolderEntry(folder);
}

// The new files and folders of a save that does not commit.
void RemoveStagedFiles() {
  for (const auto& [target, staged] : open.staged) staging::RemoveEntry(staged);
  for (const std::string& folder : open.newFolders) RemoveWholeFolder(folder);
}

// The steps of a new folder, each a write of the save: the folder under a hidden name,
// its mark, its own name (never taking the place of an entry that stands there). Its
// host path; nothing when it could not be made (the failure noted, nothing left).
std::optional<std::string> MakeMarkedFolder(std::string_view path) {
  const std::string folder = HostPath(path);
  if (folder.empty() || folder.ends_with('/') || folder.find_first_of("\t\n") != std::string::npos) {
    staging::NoteFailure(folder, EINVAL);
    return std::nullopt;
  }
  if (Exists(folder)) {
    staging::NoteFailure(folder, EEXIST);
    return std::nullopt;
  }
  const std::string hidden = OwnFileBeside(folder, kFolderPrefix);
  if (staging::MakeFolderEntry(hidden) != 0) {
    staging::NoteFailure(folder, errno);
    return std::nullopt;
  }
  if (!WriteDone()) return std::nullopt;
  const int mark = ::open(MarkOf(hidden).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (mark < 0 || ::close(mark) != 0) {
    staging::NoteFailure(folder, errno);
    RemoveWholeFolder(hidden);
    return std::nullopt;
  }
  if (!WriteDone()) return std::nullopt;
  if (staging::RenameEntryUnlessTaken(hidden, folder) != 0) {
    staging::NoteFailure(folder, errno);
    RemoveWholeFolder(hidden);
    return std::nullopt;
  }
  if (!WriteDone()) return std::nullopt;
  return folder;
}

void ForgetBoundWrite(const std::string& target) { bound.staged.erase(target); }

// A write or deletion bound to the next save comes after whatever the open save did to
// the same file: the open save's new file of it goes, and so does its deletion.
void ForgetOpenSaveChange(const std::string& target) {
  if (auto it = open.staged.find(target); it != open.staged.end()) {
    staging::RemoveEntry(it->second);
    open.staged.erase(it);
  }
  open.deleted.erase(target);
}

// Writes the held contents of the writes bound to this save beside their targets, as
// writes of the save, and adds their renames to the steps; a file that the open save
// wrote or deleted itself after them is left to it. False when one could not be written
// (the save's failure, as a write of its own would be) or the test switch stopped the
// save; the writes stay held.
bool WriteBoundFiles(std::vector<CommitStep>& steps) {
  for (const auto& [target, bytes] : bound.staged) {
    if (open.staged.contains(target) || open.deleted.contains(target)) continue;
    std::optional<std::string> staged = staging::WriteNewFileBeside(target, bytes.data(), bytes.size());
    if (!staged) return false;
    steps.push_back({*staged, target});
    if (!WriteDone()) return false;
  }
  return true;
}

// The new files of the transaction and of the writes bound to it, and its new folders,
// of a save that does not commit.
void RemoveNewFiles(const std::vector<CommitStep>& steps) {
  for (const CommitStep& step : steps)
    if (!step.staged.empty()) staging::RemoveEntry(step.staged);
  for (const std::string& folder : open.newFolders) RemoveWholeFolder(folder);
}

bool CommitOpenTransaction() {
  if (stopped) return false;
  if (open.failure) {
    RemoveStagedFiles();
    return false;
  }
  std::vector<CommitStep> steps;
  for (const auto& [target, staged] : open.staged) steps.push_back({staged, target});
  if (!WriteBoundFiles(steps)) {
    if (!stopped) RemoveNewFiles(steps);
    return false;
  }
  for (const std::string& target : open.deleted) steps.push_back({"", target});
  for (const auto& [target, kept] : bound.keptAside) steps.push_back({"", kept});
  for (const std::string& journal : journals) steps.push_back({"", journal});
  for (const std::string& folder : open.newFolders) steps.push_back({"", MarkOf(folder)});
  if (steps.empty()) return true;
  // A save that could not be carried out to its end is refused before it begins.
  if (const std::optional<FileFailure> blocked = FindBlockedStep(steps)) {
    staging::NoteFailure(blocked->path, blocked->error);
    RemoveNewFiles(steps);
    return false;
  }
  const std::string record = RecordText(steps);
  if (!staging::ReplaceFile(kCommitRecord, record.data(), record.size())) {
    open.failure = lastFailure;
    RemoveNewFiles(steps);
    return false;
  }
  // Past this point the save has happened: a step that fails leaves the record for the
  // next start to carry out.
  if (!WriteDone()) return false;
  if (!CarryOut(steps)) {
    if (!stopped) KeepUnfinishedRecord();
    return false;
  }
  journals.clear();
  bound = SaveBound{};
  staging::RemoveEntry(kCommitRecord);
  WriteDone();
  return true;
}

// The host paths of the working folder and of its folders down to two levels, links
// not followed.
std::vector<std::string> FoldersToRecover() {
  std::vector<std::string> folders = {""};
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (std::count(folders[i].begin(), folders[i].end(), '/') >= 2) continue;
    DIR* dir = ::opendir(folders[i].empty() ? "." : folders[i].c_str());
    if (!dir) continue;
    while (const dirent* entry = ::readdir(dir)) {
      std::string name = entry->d_name;
      struct stat st;
      if (name == "." || name == ".." || ::lstat((folders[i] + name).c_str(), &st) != 0) continue;
      if (S_ISDIR(st.st_mode)) folders.push_back(folders[i] + name + "/");
    }
    ::closedir(dir);
  }
  return folders;
}

std::vector<std::string> OwnFilesIn(const std::string& folder, const char* prefix) {
  std::vector<std::string> files;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return files;
  while (const dirent* entry = ::readdir(dir))
    if (std::string_view(entry->d_name).starts_with(prefix)) files.push_back(folder + entry->d_name);
  ::closedir(dir);
  return files;
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st;
  std::optional<std::string> text;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) <= limit) {
    text.emplace(static_cast<std::size_t>(st.st_size), '\0');
    if (::read(fd, text->data(), text->size()) != static_cast<ssize_t>(text->size())) text.reset();
  }
  ::close(fd);
  return text;
}

// Cuts an archive appended to after its last commit back to the length its journal keeps,
// or removes it when it was made since (an empty journal).
void CutBackToJournal(const std::string& journal) {
  std::optional<std::string> bytes = ReadSmallFile(journal, sizeof(le32) * 2);
  const std::string archive = TargetOfOwnFile(journal, staging::kAppendPrefix);
  struct stat st;
  if (bytes && bytes->empty() && ::lstat(archive.c_str(), &st) == 0 && S_ISREG(st.st_mode)) staging::RemoveEntry(archive);
  if (bytes && bytes->size() == sizeof(le32)) {
    le32 length;
    std::memcpy(&length, bytes->data(), sizeof length);
    int fd = ::open(archive.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > static_cast<off_t>(length.get()))
      (void)::ftruncate(fd, length.get());
    if (fd >= 0) ::close(fd);
  }
  staging::RemoveEntry(journal);
}

}  // namespace

namespace staging {

void NoteFailure(const std::string& hostPath, int error) { Note({hostPath, error}); }

bool Staging() { return open.depth > 0; }

bool AddStagedFile(const std::string& target, const std::string& staged) {
  if (target.find_first_of("\t\n") != std::string::npos) {
    staging::RemoveEntry(staged);
    NoteFailure(target, EINVAL);
    return false;
  }
  if (!WriteDone()) return false;
  auto [it, added] = open.staged.emplace(target, staged);
  if (!added) {
    staging::RemoveEntry(it->second);
    it->second = staged;
  }
  open.deleted.erase(target);
  return true;
}

void AddDeletion(const std::string& target) {
  auto it = open.staged.find(target);
  if (it != open.staged.end()) {
    staging::RemoveEntry(it->second);
    open.staged.erase(it);
  }
  open.deleted.insert(target);
}

std::optional<ReadSource> ReadFrom(const std::string& target) {
  if (open.deleted.contains(target)) return std::nullopt;
  if (auto it = open.staged.find(target); it != open.staged.end()) return ReadSource{it->second, nullptr};
  if (auto it = bound.staged.find(target); it != bound.staged.end()) return ReadSource{target, &it->second};
  return ReadSource{target, nullptr};
}

bool JournalAppend(const std::string& target, std::optional<uint64_t> committedLength) {
  if (!MayChangeForNextSave()) return false;
  const std::string journal = OwnFileBeside(target, kAppendPrefix);
  if (journals.contains(journal)) return true;
  if (committedLength && *committedLength > UINT32_MAX) {
    NoteFailure(target, EFBIG);
    return false;
  }
  // An empty journal: the archive was not there at the last commit.
  le32 length;
  length.set(static_cast<uint32_t>(committedLength.value_or(0)));
  if (!ReplaceFile(journal, &length, committedLength ? sizeof length : 0)) return false;
  journals.insert(journal);
  return true;
}

}  // namespace staging

std::string DescribeFileFailure(const FileFailure& failure) {
  return failure.path + ": " + std::strerror(failure.error);
}

std::string DescribeSaveFailure(const FileFailure& failure) {
  return (failure.lastSaveUnfinished ? "the last save is not finished: " : "") + DescribeFileFailure(failure);
}

const FileFailure& LastFileFailure() { return lastFailure; }

SaveTransaction::SaveTransaction() : outermost_(open.depth == 0) {
  // A save opened while a commit record waits has failed from its start, whatever else
  // fails in it: none may go on before the record is carried out.
  if (outermost_) {
    open = Transaction{};
    open.failure = unfinishedRecord;
  }
  ++open.depth;
}

SaveTransaction::~SaveTransaction() {
  if (!done_ && outermost_ && !stopped) RemoveStagedFiles();
  if (--open.depth == 0) open = Transaction{};
}

bool SaveTransaction::Commit() {
  if (done_ || !outermost_) return !open.failure;
  done_ = true;
  const bool committed = CommitOpenTransaction();
  if (open.failure) lastFailure = *open.failure;
  // Reads from here on, while the transaction is still in scope, see the files as the
  // commit left them (new, or old after a failure); a stop leaves them as a kill would.
  if (!stopped) {
    open.staged.clear();
    open.deleted.clear();
    open.newFolders.clear();
  }
  return committed;
}

const FileFailure& SaveTransaction::failure() const { return open.failure ? *open.failure : lastFailure; }

bool CreateFolderInSave(std::string_view path) {
  if (open.depth == 0) {
    staging::NoteFailure(HostPath(path), EINVAL);
    return false;
  }
  if (open.failure) return false;
  std::optional<std::string> folder = MakeMarkedFolder(path);
  if (folder) open.newFolders.push_back(*folder);
  return folder.has_value();
}

bool CreateScratchFolder(std::string_view path) { return MakeMarkedFolder(path).has_value(); }

void FailOpenSave(std::string_view path, int error) { staging::NoteFailure(HostPath(path), error); }

bool WriteRecordFileAtNextSave(std::string_view path, const void* bytes, std::size_t size) {
  const std::string target = HostPath(path);
  if (target.empty() || target.ends_with('/') || target.find_first_of("\t\n") != std::string::npos) {
    staging::NoteFailure(target, EINVAL);
    return false;
  }
  ForgetOpenSaveChange(target);
  const auto* first = static_cast<const uint8_t*>(bytes);
  bound.staged[target].assign(first, first + size);
  return true;
}

bool DeleteFileAtNextSave(std::string_view path) {
  if (!MayChangeForNextSave()) return false;
  const std::string target = HostPath(path);
  ForgetBoundWrite(target);
  // A file the open save made (a copy made in it) is not on the disk yet: it just goes.
  const bool madeInOpenSave = open.staged.contains(target);
  ForgetOpenSaveChange(target);
  struct stat st;
  if (::lstat(target.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return madeInOpenSave;
  // Only the first deletion since the last commit keeps the committed file; a file made
  // after it was never saved.
  if (bound.keptAside.contains(target)) return staging::RemoveEntry(target) == 0;
  // Appends to a new file under the name must not cut the kept one back when it returns:
  // its journal is written now (unless appends since the commit wrote one already).
  const std::string kept = OwnFileBeside(target, kKeptPrefix);
  if (!staging::JournalAppend(target, static_cast<uint64_t>(st.st_size)) ||
      staging::RenameEntry(target, kept) != 0)
    return false;
  bound.keptAside.emplace(target, kept);
  return true;
}

bool ReplaceFileAtNextSave(std::string_view path, std::string_view replacement) {
  if (!MayChangeForNextSave()) return false;
  const std::string target = HostPath(path);
  // The first change since the last commit keeps the committed file aside; a later one
  // takes the place of a file that no save kept.
  const bool keepsCommitted = !bound.keptAside.contains(target);
  if (keepsCommitted && !DeleteFileAtNextSave(path)) return false;
  if (staging::RenameEntry(HostPath(replacement), target) == 0) return true;
  staging::NoteFailure(target, errno);
  auto kept = bound.keptAside.find(target);
  if (keepsCommitted && kept != bound.keptAside.end() && staging::RenameEntry(kept->second, target) == 0)
    bound.keptAside.erase(kept);
  return false;
}

std::optional<FileFailure> RecoverWorkingFolder() {
  // A start: nothing of this run is held for its next save.
  journals.clear();
  bound = SaveBound{};
  std::optional<std::string> text = ReadSmallFile(kCommitRecord, 1 << 20);
  std::optional<std::vector<CommitStep>> steps = text ? ParseRecord(*text) : std::nullopt;
  // A record that could not be carried out keeps every file it names for the next try.
  if (steps && !CarryOut(*steps)) {
    if (!stopped) KeepUnfinishedRecord();
    return unfinishedRecord;
  }
  unfinishedRecord.reset();
  staging::RemoveEntry(kCommitRecord);
  for (const std::string& folder : FoldersToRecover()) {
    // A new folder that no save kept goes with everything in it.
    if (!folder.empty() && IsUnkeptFolder(folder.substr(0, folder.size() - 1))) {
      RemoveWholeFolder(folder.substr(0, folder.size() - 1));
      continue;
    }
    // The file deleted since the last commit comes back first; its journal, when it was
    // appended to, then cuts it back.
    for (const std::string& kept : OwnFilesIn(folder, kKeptPrefix))
      staging::RenameEntry(kept, TargetOfOwnFile(kept, kKeptPrefix));
    for (const std::string& journal : OwnFilesIn(folder, staging::kAppendPrefix)) CutBackToJournal(journal);
    for (const std::string& leftOver : OwnFilesIn(folder, staging::kWritePrefix)) staging::RemoveEntry(leftOver);
  }
  return std::nullopt;
}

SaveStop StopSaveAfterWrites(SaveStop stop) {
  const SaveStop previous{writesBeforeStop, stopHandler};
  writesBeforeStop = stop.writes;
  stopHandler = stop.onStop;
  stopped = false;
  return previous;
}

}  // namespace vexo
