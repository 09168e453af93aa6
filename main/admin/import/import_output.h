// What the binary imports share once a file has been read and converted: the checks
// that make a converted team sound, and the writing of a single team into the loaded
// universe or of a universe with its teams into a new folder. Nothing is written
// before the whole file was read and converted, and a universe is written as one save.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "main/admin/import/text_import.h"
#include "main/data/league.h"
#include "main/data/team.h"

namespace vexo {

using ImportedTeams = std::vector<std::unique_ptr<TeamRecord>>;

// The whole file when it has exactly that size; nothing otherwise.
std::optional<std::vector<uint8_t>> ReadImportFile(std::string_view path, std::size_t size);

// The team code in the header and in every player record of the five blocks.
void SetTeamCodeEverywhere(TeamRecord& team, uint8_t code);

// Roster lists hold slots 0..39 or 255 and position lists codes 0..9 or 255; a team
// whose lists hold anything else gets lists built afresh from its players.
bool RoleListsAreSound(const TeamHeader& header);
void MendRoleLists(TeamRecord& team);

// Entry t of each league's table of short names becomes the short name of the team
// whose stem the league names in slot t (empty when no team has that stem).
void MatchLeagueShortNames(UniverseRecord& universe, const ImportedTeams& teams);

// The stem entry of the loaded universe that a single binary team takes: the first that
// holds no team (FindFreeStemEntry), which is an empty entry or one naming no team file:
// the stock universes have no empty entry but many that name files they do not have.
// Looked for before the file is read; when there is none, `refusal` holds the notice
// that the team pool is full.
struct SingleTeamEntry {
  int index = -1;
  ImportOutcome refusal;
};
SingleTeamEntry FindSingleTeamEntry(std::string_view path);

// A single team into that entry: code 255 everywhere, the stem the decimal number of the
// entry (the smallest free number when a file or another entry has that name already),
// in the team and in the entry. The team file and the universe with its new entry are
// written as one save; the team is in no league until it is added to one.
ImportOutcome WriteImportedTeam(std::string_view path, TeamRecord& team, int entry);

// A universe: into the folder of the wanted name when it is a fit file name and no folder
// has it, else into the next numbered folder; each team under its own stem unless that is
// unfit or taken by an earlier team. An unfit stem is replaced in every table that names
// it. Refused, writing nothing, when a league names a stem that no team has (the team
// would be missing at the next load) or no folder is free.
ImportOutcome WriteImportedUniverse(std::string_view path, UniverseRecord& universe, ImportedTeams& teams,
                                    std::string_view wantedFolder);

}  // namespace vexo
