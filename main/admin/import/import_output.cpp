/*
 * Finishes a converted import: it settles the team file names, makes leagues and teams agree, and
 * saves the result. A single team goes into an entry found by FindSingleTeamEntry;
 * WriteImportedTeam then changes CurrentUniverse in memory and puts the entry back if the save
 * fails. For a universe, the teams get their stems first, the leagues' short names are matched by
 * those stems, and then a league stem without a team stops the import. The stem is what links a
 * league's slot to its team here, compared without regard to letter case.
 */
#include "main/admin/import/import_output.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "main/admin/import/old_bytes.h"
#include "main/admin/team_admin.h"
#include "main/admin/import/text_layout.h"
#include "main/base/file_status.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/lineups.h"
#include "main/data/team_files.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

// Position lists pass as well as slot lists; weights are left out, so neither the check nor the
// mending touches them.
bool IsRosterList(const RoleLine& role) { return role.values != RoleValues::kWeights; }

uint8_t RoleLimit(const RoleLine& role) { return role.values == RoleValues::kPositions ? 9 : kPlayersPerBlock - 1; }

using StemField = char[9];

// Every stem field of the universe's tables: its stem entries and both leagues' stems.
std::vector<StemField*> StemFields(UniverseRecord& u) {
  // The pointers lead into the universe passed in, so they hold only while that record stays in
  // place.
  std::vector<StemField*> fields;
  for (StemField& entry : u.teamStems) fields.push_back(&entry);
  for (LeagueRecord* league : {&u.firstLeague, &u.secondLeague})
    for (StemField& stem : league->teamFileStems) fields.push_back(&stem);
  return fields;
}

// Each team takes its chosen stem; a stem replaced because it was no fit file name is
// replaced wherever the universe names it, so that the leagues find their team. (A stem
// replaced because an earlier team has it stays with that earlier team.)
void GiveTeamsTheirStems(UniverseRecord& u, ImportedTeams& teams) {
  // The names are gathered before any field changes, so the choice of stems sees the universe as
  // it was read.
  std::vector<std::string> named;
  for (StemField* field : StemFields(u)) named.push_back(FieldString(*field));
  const std::vector<std::string> stems = ChooseTeamFileStems(teams, named);
  for (std::size_t i = 0; i < teams.size(); ++i) {
    // This must be a copy: the loop overwrites the fields it is compared with, and the team's own
    // field changes last.
    const std::string old = FieldString(teams[i]->header.fileStem);
    if (!IsValidFileName(old))
      for (StemField* field : StemFields(u))
        if (FieldString(*field) == old) PutOldText(*field, stems[i]);
    PutOldText(teams[i]->header.fileStem, stems[i]);
  }
}

// The first stem a league names that no team of the import has: at the next load the
// team reader would refuse it as missing (or, when unfit, as no file name at all).
std::optional<std::string> StemWithoutTeam(const UniverseRecord& u, const ImportedTeams& teams) {
  for (const LeagueRecord* league : {&u.firstLeague, &u.secondLeague}) {
    for (const auto& field : league->teamFileStems) {
      const std::string stem = FieldString(field);
      if (stem.empty()) continue;
      const bool found = std::any_of(teams.begin(), teams.end(), [&](const auto& team) {
        return EqualIgnoringCase(FieldString(team->header.fileStem), stem);
      });
      if (!found || !IsValidFileName(stem)) return stem;
    }
  }
  return std::nullopt;
}

// A stem as a notice shows it: capitals, anything unprintable as "?".
std::string NoticeStem(std::string stem) {
  for (char& c : stem) {
    // The character functions are undefined for negative values, which a plain char above 127 can
    // be, hence the unsigned byte.
    const auto byte = static_cast<unsigned char>(c);
    c = std::isprint(byte) ? static_cast<char>(std::toupper(byte)) : '?';
  }
  return stem;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadImportFile(std::string_view path, std::size_t size) {
  const FileStatus status = InspectFile(path);
  if (status.kind != FileKind::kRegular || status.size != size) return std::nullopt;
  return ReadFileOfSize(path, {size});
}

void SetTeamCodeEverywhere(TeamRecord& team, uint8_t code) {
  team.header.teamCode = code;
  for (PlayerBlock& block : team.blocks)
    for (PlayerRecord& player : block.players) player.teamCode = code;
}

bool RoleListsAreSound(const TeamHeader& header) {
  for (const RoleLine& role : kRoleLines) {
    if (!IsRosterList(role)) continue;
    const RecordField& field = TeamHeaderField(role.field);
    for (int k = 0; k < role.count; ++k) {
      // A value that cannot be read counts as 255, an empty place. In a slot list 39 passes and 40
      // fails; in a position list 9 passes and 10 fails.
      const int64_t value = ReadFieldValue(&header, field, role.first + k).value_or(255);
      if (value > RoleLimit(role) && value != 255) return false;
    }
  }
  return header.nextStarter < 5;
}

void MendRoleLists(TeamRecord& team) {
  if (RoleListsAreSound(team.header)) return;
  // One bad value empties all the slot and position lists, not just its own. They are cleared
  // before the lineups are refreshed, so that no bad slot number is left for that step to meet.
  for (const RoleLine& role : kRoleLines)
    if (IsRosterList(role))
      for (int k = 0; k < role.count; ++k) WriteFieldValue(&team.header, TeamHeaderField(role.field), 255, role.first + k);
  team.header.nextStarter = 0;
  RefreshTeamLineups(team);
}

void MatchLeagueShortNames(UniverseRecord& universe, const ImportedTeams& teams) {
  for (LeagueRecord* league : {&universe.firstLeague, &universe.secondLeague}) {
    for (int t = 0; t < kTeamsPerLeague; ++t) {
      // Clearing first leaves the name empty when the slot has no stem or no team matches. The
      // stems must be final by now, or a renamed team would not be found.
      std::memset(league->teamLeagueShortNames[t], 0, sizeof league->teamLeagueShortNames[t]);
      const std::string stem = FieldString(league->teamFileStems[t]);
      if (stem.empty()) continue;
      for (const auto& team : teams)
        if (EqualIgnoringCase(FieldString(team->header.fileStem), stem))
          PutOldText(league->teamLeagueShortNames[t], FieldString(team->header.leagueShortName));
    }
  }
}

SingleTeamEntry FindSingleTeamEntry(std::string_view path) {
  SingleTeamEntry entry;
  if (CurrentUniverse == nullptr || !UniverseFileWasRead()) {
    entry.refusal = Refusal(path, "", "NO UNIVERSE IS LOADED");
    return entry;
  }
  // A negative index is the sign of failure in both refusals, so the caller has to test it before
  // using the entry.
  entry.index = FindFreeStemEntry();
  if (entry.index < 0) {
    entry.refusal.notice[0] = "THERE ISN'T ANY SPACE";
    entry.refusal.notice[1] = "AVAILABLE IN THE CURRENT TEAM";
    entry.refusal.notice[2] = "POOL FOR ANOTHER TEAM.";
  }
  return entry;
}

ImportOutcome WriteImportedTeam(std::string_view path, TeamRecord& team, int entry) {
  StemField& field = CurrentUniverse->teamStems[entry];
  StemField kept;
  std::memcpy(kept, field, sizeof kept);
  // The entry is emptied before the search so that its own former name does not count as taken.
  // Entry 12 asks for the stem "12" and gets another only when that one is not free.
  std::memset(field, 0, sizeof field);
  std::string stem = std::to_string(entry);
  if (!IsFreeTeamFileStem(*CurrentUniverse, stem)) stem = FindFreeTeamFileStem(*CurrentUniverse);
  PutOldText(field, stem);
  SetTeamCodeEverywhere(team, kNoTeamCode);
  PutOldText(team.header.fileStem, stem);
  SaveTransaction save;
  WriteTeamFileAs(team, stem);
  WriteUniverseFiles();
  if (!save.Commit()) {
    // Only the universe's entry is put back; the team record passed in keeps its new code and stem
    // after a failed save.
    std::memcpy(field, kept, sizeof kept);
    return WriteFailure(path, save.failure());
  }
  ImportOutcome outcome;
  outcome.imported = true;
  outcome.written.push_back(TeamFilePath(stem).value_or(stem));
  const std::string folder = FieldString(CurrentUniverse->universeFolder);
  outcome.written.push_back("teams40\\" + folder + "\\" + folder + ".m40");
  return outcome;
}

ImportOutcome WriteImportedUniverse(std::string_view path, UniverseRecord& universe, ImportedTeams& teams,
                                    std::string_view wantedFolder) {
  GiveTeamsTheirStems(universe, teams);
  MatchLeagueShortNames(universe, teams);
  // This check runs after the stems were given, so an unfit stem that belonged to a team has
  // already been replaced in the leagues. A refusal leaves the records in memory changed, but no
  // file written.
  if (const std::optional<std::string> stem = StemWithoutTeam(universe, teams))
    return Refusal(path, "ITS LEAGUE NAMES THE TEAM " + NoticeStem(*stem),
                   IsValidFileName(*stem) ? "BUT NO TEAM FILE HAS THAT STEM" : "WHICH IS NOT A FIT FILE NAME");
  return WriteUniverseIntoNewFolder(path, universe, teams, wantedFolder);
}

}  // namespace vexo
