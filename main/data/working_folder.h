// Seeding a working folder from the data root: the stock universes and the files that
// the program reads from the working folder rather than from the data root. The first
// run of main and `vexosim setup` both seed their folder through here.
#pragma once

#include <optional>
#include <string>

namespace vexo {

// The data root's stock universes ("v4\teams40\" folders holding their own ".m40"),
// the first in name order; nothing when there is none.
std::optional<std::string> FirstStockUniverse();

// Copies the stock universe into "teams40\" + name, over what the folder holds, as the
// universe loader copies one from the data disc. False when it could not be copied.
bool CopyStockUniverse(const std::string& name);
// The same, only when that folder does not exist yet: a played universe is kept.
bool InstallStockUniverse(const std::string& name);

// Copies the data root's "working-seed" files (stored schedules, help text, league
// records template, announcer files) into the working folder where they are missing, as
// one save (the open one when there is one). False when a missing file could not be
// copied; a file that cannot be read is passed over, a write that fails fails the save.
bool CopyWorkingSeed();

}  // namespace vexo
