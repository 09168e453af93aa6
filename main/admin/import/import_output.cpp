#include "main/admin/import/import_output.h"

#include <algorithm>
#include <cstring>

#include "main/admin/import/old_bytes.h"
#include "main/admin/import/text_layout.h"
#include "main/base/file_status.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/data/lineups.h"
#include "main/data/team_files.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

bool IsRosterList(const RoleLine& role) { return role.values != RoleValues::kWeights; }

uint8_t RoleLimit(const RoleLine& role) { return role.values == RoleValues::kPositions ? 9 : kPlayersPerBlock - 1; }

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
      const int64_t value = ReadFieldValue(&header, field, role.first + k).value_or(255);
      if (value > RoleLimit(role) && value != 255) return false;
    }
  }
  return header.nextStarter < 5;
}

void MendRoleLists(TeamRecord& team) {
  if (RoleListsAreSound(team.header)) return;
  for (const RoleLine& role : kRoleLines)
    if (IsRosterList(role))
      for (int k = 0; k < role.count; ++k) WriteFieldValue(&team.header, TeamHeaderField(role.field), 255, role.first + k);
  team.header.nextStarter = 0;
  RefreshTeamLineups(team);
}

void MatchLeagueShortNames(UniverseRecord& universe, const ImportedTeams& teams) {
  for (LeagueRecord* league : {&universe.firstLeague, &universe.secondLeague}) {
    for (int t = 0; t < kTeamsPerLeague; ++t) {
      std::memset(league->teamLeagueShortNames[t], 0, sizeof league->teamLeagueShortNames[t]);
      const std::string stem = FieldString(league->teamFileStems[t]);
      if (stem.empty()) continue;
      for (const auto& team : teams)
        if (EqualIgnoringCase(FieldString(team->header.fileStem), stem))
          PutOldText(league->teamLeagueShortNames[t], FieldString(team->header.leagueShortName));
    }
  }
}

ImportOutcome WriteImportedTeam(std::string_view path, TeamRecord& team) {
  if (CurrentUniverse == nullptr) return Refusal(path, "", "NO UNIVERSE IS LOADED");
  const std::string stem = FindFreeTeamFileStem(*CurrentUniverse);
  SetTeamCodeEverywhere(team, kNoTeamCode);
  PutOldText(team.header.fileStem, stem);
  if (!WriteTeamFileAs(team, stem)) return WriteFailure(path, LastFileFailure());
  ImportOutcome outcome;
  outcome.imported = true;
  outcome.written.push_back(TeamFilePath(stem).value_or(stem));
  return outcome;
}

ImportOutcome WriteImportedUniverse(std::string_view path, UniverseRecord& universe, ImportedTeams& teams,
                                    std::string_view wantedFolder) {
  const std::vector<std::string> stems = ChooseTeamFileStems(teams);
  for (std::size_t i = 0; i < teams.size(); ++i) PutOldText(teams[i]->header.fileStem, stems[i]);
  MatchLeagueShortNames(universe, teams);
  return WriteUniverseIntoNewFolder(path, universe, teams, wantedFolder);
}

}  // namespace vexo
