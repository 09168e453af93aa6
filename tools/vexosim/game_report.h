// A played game as text: the line score by innings, both box scores and the
// play log of the scoring half-innings.
#pragma once

#include <string>

#include "main/data/team.h"
#include "main/sim/game_record.h"

namespace vexo {

std::string FormatLineScore(const GameRecord& game, const TeamRecord& visitors, const TeamRecord& home);
std::string FormatBoxScore(const GameRecord& game, int side, const TeamRecord& team);
std::string FormatPlayLog(const GameRecord& game, const TeamRecord& visitors, const TeamRecord& home);

}  // namespace vexo
