// Team and universe text export: the tab-separated files a spreadsheet opens and the
// import reads back. Each file is built whole in memory and written once through the
// file layer, so an export never leaves half a file behind.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "main/data/league.h"
#include "main/data/team.h"

namespace vexo {

// Which block a team's player rows come from.
enum StatisticsChoice : int { kHistoricalStatistics = 0, kSeasonStatistics = 1 };

// One team block: the team line, the role lines and the batting, pitching and fielding
// tables, with the rows of the chosen block (which slots have rows, and which are
// pitchers, is read from the historical block).
std::string FormatTeamText(const TeamRecord& team, int statisticsChoice);

// The title line, the universe line and the two league lines, then one team block for
// each team given (60 cache slots, null where a slot holds no team).
std::string FormatUniverseText(const UniverseRecord& universe, std::span<const TeamRecord* const> slots,
                               int statisticsChoice);

// A name word of the universe line: the non-blank characters among the first six of the
// name, then "X".
std::string UniverseNameWord(const char* name, std::size_t width);

// The names the file-name prompt starts with: the non-blank characters among the first
// five of the name, then "XXX".
std::string DefaultTeamExportName(const TeamHeader& team);
std::string DefaultUniverseExportName(const UniverseRecord& universe);

// The file stem an export writes under: the letters, digits, "_" and "-" of the typed
// name, at most eight, lower case; the fallback when none is left.
std::string ExportFileStem(std::string_view typed, std::string_view fallback);
inline constexpr std::string_view kTeamExportFallback = "teamxxx";
inline constexpr std::string_view kUniverseExportFallback = "univxxx";

// Writes the team as stem + ".txt" in the working folder; false when not written (the
// file layer's LastFileFailure says why).
bool WriteTeamTextFile(const TeamRecord& team, std::string_view stem, int statisticsChoice);

// Writes the loaded universe with every team of the cache as stem + ".txt".
bool WriteUniverseTextFile(std::string_view stem, int statisticsChoice);

}  // namespace vexo
