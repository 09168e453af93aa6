/*
 * Maps team records to files and moves them whole between memory and disk. Apart from the all-star
 * pair, which has fixed paths outside the universe folders, each path comes from one builder that
 * yields nothing when a name is unfit; the caller then returns false before any file is read or
 * written. Writers differ in timing: some write at once, others hand the record over to the next
 * save.
 */
#include "main/data/team_files.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

// "teams40\" + universe folder + "\" + stem + "." + extension, when both names are fit.
std::optional<std::string> TeamPath(std::string_view stem, std::string_view extension) {
  // The null test has to come first, because the folder is read through CurrentUniverse next.
  if (!CurrentUniverse || !IsValidFileName(stem)) return std::nullopt;
  std::optional<std::string> folder = NameFromField(CurrentUniverse->universeFolder);
  if (!folder) return std::nullopt;
  return "teams40\\" + *folder + "\\" + std::string(stem) + "." + std::string(extension);
}

bool ReadTeam(std::string_view stem, std::string_view extension, TeamRecord& destination) {
  std::optional<std::string> path = TeamPath(stem, extension);
  return path && ReadRecordFile(*path, destination);
}

// The stem comes from the team's own header, so a header with an unfit stem gives no path and the
// write is refused.
std::optional<std::string> PathOfTeam(const TeamRecord& team, std::string_view extension) {
  std::optional<std::string> stem = NameFromField(team.header.fileStem);
  return stem ? TeamPath(*stem, extension) : std::nullopt;
}

}  // namespace

bool ReadTeamFile(std::string_view stem, TeamRecord& destination) { return ReadTeam(stem, "t40", destination); }

bool WriteTeamFile(const TeamRecord& team) {
  std::optional<std::string> path = PathOfTeam(team, "t40");
  return path && WriteRecordFile(*path, team);
}

bool WriteTeamFileAtNextSave(const TeamRecord& team) {
  std::optional<std::string> path = PathOfTeam(team, "t40");
  return path && WriteRecordFileAtNextSave(*path, team);
}

std::optional<std::string> TeamFilePath(std::string_view stem) { return TeamPath(stem, "t40"); }

bool WriteTeamFileAs(const TeamRecord& team, std::string_view stem) {
  std::optional<std::string> path = TeamPath(stem, "t40");
  return path && WriteRecordFile(*path, team);
}

bool ReadTeamSnapshot(std::string_view stem, TeamRecord& destination, int n) {
  // The number takes the extension's place: stem "12" with n = 3 is read from "12.3".
  return ReadTeam(stem, std::to_string(n), destination);
}

// The postseason copies change with the teams they were taken from: at the next save.
bool WriteTeamSnapshot(const TeamRecord& team, int n) {
  std::optional<std::string> path = PathOfTeam(team, std::to_string(n));
  return path && WriteRecordFileAtNextSave(*path, team);
}

bool IsFreeTeamFileStem(const UniverseRecord& universe, std::string_view stem) {
  const std::optional<std::string> folder = NameFromField(universe.universeFolder);
  // A stem can be listed without having a file, or have a file without being listed, and either
  // makes it taken. When the folder name is unfit, only the list decides.
  const bool named = std::any_of(std::begin(universe.teamStems), std::end(universe.teamStems),
                                 [&](const char(&entry)[9]) { return EqualIgnoringCase(FieldString(entry), stem); });
  return !named && !(folder && FileExists("teams40\\" + *folder + "\\" + std::string(stem) + ".t40"));
}

std::string FindFreeTeamFileStem(const UniverseRecord& universe) {
  // With "0" and "1" taken this returns "2". Nothing is reserved, so a second call returns the
  // same stem until it is listed or its file exists.
  for (int n = 0;; ++n) {
    const std::string stem = std::to_string(n);
    if (IsFreeTeamFileStem(universe, stem)) return stem;
  }
}

bool WriteAllStarTeam(const TeamRecord& team, int which) {
  return WriteRecordFileAtNextSave(which == 1 ? "teams40\\allstar1.t40" : "teams40\\allstar2.t40", team);
}

}  // namespace vexo
