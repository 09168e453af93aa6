// The drafted league's name form (screen 138), opened while a fantasy-draft league is
// saved as a new universe: it starts from the loaded universe's names and hands the
// six names the user gives to the draft's save step; the loaded universe is unchanged.
#pragma once

#include <cstdint>

#include "main/admin/universe_names.h"

namespace vexo {

// Runs the form; on DONE (code 5) names holds the typed names, otherwise it is left as
// it was. Returns the screen's leaving code.
uint32_t AskDraftedLeagueNames(UniverseNameBuffers& names);

void RegisterLeagueNamesScreen();

}  // namespace vexo
