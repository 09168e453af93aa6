// Team files of the loaded universe: "teams40\" + universeFolder + "\" + stem + ".t40",
// the postseason copies (stem + "." + n) and the two all-star team files. The folder is
// the loaded universe's own universeFolder; stems are checked by the path layer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "main/data/league.h"
#include "main/data/team.h"

namespace vexo {

// Reads the team file of that stem; false (destination unchanged) when it cannot be read.
bool ReadTeamFile(std::string_view stem, TeamRecord& destination);

// Writes the team to the file of its own fileStem; false when not written.
bool WriteTeamFile(const TeamRecord& team);
// The same write bound to the next save (save_transaction.h), as a general-manager
// move's writes are: the file changes with the rest of the day's save.
bool WriteTeamFileAtNextSave(const TeamRecord& team);

// The team file of a stem, when the stem and the universe folder are fit names.
std::optional<std::string> TeamFilePath(std::string_view stem);
// Writes the team to the team file of the stem, whatever its header names.
bool WriteTeamFileAs(const TeamRecord& team, std::string_view stem);

// The postseason copy stem + "." + n (n in decimal): read it (false, destination
// unchanged, when it cannot be read) or write the team under its own fileStem.
bool ReadTeamSnapshot(std::string_view stem, TeamRecord& destination, int n);
bool WriteTeamSnapshot(const TeamRecord& team, int n);

// True when none of the universe's stem entries names the stem (in any letter case) and
// its team file does not exist in the universe's own folder.
bool IsFreeTeamFileStem(const UniverseRecord& universe, std::string_view stem);
// The smallest decimal stem ("0", "1", ...) that is free.
std::string FindFreeTeamFileStem(const UniverseRecord& universe);

// Writes an all-star team for the action program: "teams40\allstar1.t40" when which
// is 1, else "teams40\allstar2.t40"; on disk with the save before the hand-over.
bool WriteAllStarTeam(const TeamRecord& team, int which);

}  // namespace vexo
