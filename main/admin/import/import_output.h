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

// A single team: code 255 everywhere, the smallest free stem of the loaded universe
// (neither in its table of prepared stems nor a file of its folder), written to its
// folder. The team is in no league until it is added to one.
ImportOutcome WriteImportedTeam(std::string_view path, TeamRecord& team);

// A universe: into the folder of the wanted name when it is 1 to 8 letters or digits
// and no folder has it, else into the next numbered folder; each team under its own
// stem unless that is unfit or taken by an earlier team. Refused, writing nothing,
// when no folder is free.
ImportOutcome WriteImportedUniverse(std::string_view path, UniverseRecord& universe, ImportedTeams& teams,
                                    std::string_view wantedFolder);

}  // namespace vexo
