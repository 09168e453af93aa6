// The scout's three lines about a minor leaguer: two about skills chosen at random and
// worded by the attribute's band, and a verdict from his value against the universe.
#pragma once

#include <string>

#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

// Line 0 or 1 (each draws which skill it speaks of) or 2 (the verdict, no draw).
std::string ComposeScoutingLine(const TeamHeader& team, const PlayerRecord& player, int line);

}  // namespace vexo
