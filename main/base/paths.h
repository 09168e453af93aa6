// The path layer: the Windows-style paths the game builds ("teams40\" + name + ".m40")
// become host paths here.
//
// "\" separates components. Each component is looked up without regard to case among
// the entries that exist; a component that does not exist keeps its lower-case form, so
// new files and folders are created lower-case. A component that two entries match
// ("CLASSIC.M40" beside "classic.m40") is refused: the path is empty, so that nothing
// opens or is written under it, and the report (a notice in the programs) names it.
// Relative paths are relative to the working folder, absolute ones (such as the data
// root) stay so.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/base/scoped_seam.h"

namespace vexo {

// The host path of a Windows-style path; empty when a component is refused.
std::string HostPath(std::string_view path);

// Told the host path (up to the refused component) when two entries of a folder match
// a name without regard to case. Returns the report that was in place.
using AmbiguousNameReport = void (*)(const std::string& path);
AmbiguousNameReport SetAmbiguousNameReport(AmbiguousNameReport report);

// Puts a report in for one scope and the previous one back at its end.
using ScopedAmbiguousNameReport = ScopedSeam<SetAmbiguousNameReport>;

// True for a name that may become part of a path: 1 to 8 letters, digits, "_" or "-".
// Every name that comes from a record or from the user is checked before use.
bool IsValidFileName(std::string_view name);

// The text of a fixed-width name field (bounded by its width) when it is a valid name.
std::optional<std::string> NameFromField(const char* field, std::size_t width);
template <std::size_t N>
std::optional<std::string> NameFromField(const char (&field)[N]) {
  return NameFromField(field, N);
}

// True when the two names are equal without regard to the case of ASCII letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// True when the name matches a wildcard pattern ("*" any run, "?" one character),
// without regard to case. "*.*" matches every name, as it does for the game's folders.
bool MatchesWildcard(std::string_view pattern, std::string_view name);

// Every entry (file or folder) of the folder named by the pattern's leading components
// whose name matches its last component, sorted without regard to case (names that
// differ only in case in byte order). "." and ".." and hidden entries
// (among them unfinished temporary files of the record writer) are never listed.
std::vector<std::string> FindFileNames(std::string_view pattern);

// The folder search over one shared search handle: FindFirstFileName starts a search
// ("sdms40\*.cfg") and gives its first name, FindNextFileName the next one; both
// return 0 when a name was found and 1 when there is none (more). EndFileSearch
// closes the search.
int FindFirstFileName(std::string_view pattern, std::string& name);
int FindNextFileName(std::string& name);
void EndFileSearch();

// True when the path names an existing folder.
bool FolderExists(std::string_view path);

// Creates the folder (lower-case when new); true when it exists afterwards.
bool CreateFolder(std::string_view path);

// Deletes every plain file of the folder, then the folder itself. It neither descends
// into subfolders nor follows links: a link is removed as an entry, and a folder that
// is itself a link is refused, so nothing outside the folder is ever deleted. True when
// the folder no longer exists afterwards.
bool RemoveFolder(std::string_view path);

}  // namespace vexo
