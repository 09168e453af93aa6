// A statistics provider's plain-text season file becomes a new universe of 28 teams in
// two leagues. The file is read whole and every team built in memory first; a file that
// cannot be read, holds no batting section or breaks off inside its last section writes
// nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "main/admin/import/import_output.h"
#include "main/data/league.h"
#include "main/data/team.h"

namespace vexo {

constexpr int kProviderTeams = 28;

// The digits within columns first .. first + width - 1 (1-based) of the line, left to
// right; every other character, and every column past the line's end, is skipped.
uint32_t ParseColumnNumber(std::string_view line, int first, int width);

// The team index 0..27 of a provider's team number, or -1.
int ProviderTeamIndex(uint32_t providerNumber);

// The name of a data line: the last name before the first comma (at most 12
// characters), the first name the capital two characters behind it with a point when
// that lies within the line's first 13 characters.
struct ProviderName {
  std::string last;
  std::string first;
};
ProviderName ParseProviderName(std::string_view line);

// The 28 teams being built and the universe they join.
struct ProviderLeagues {
  std::unique_ptr<UniverseRecord> universe;
  ImportedTeams teams;
  std::array<std::array<bool, kPlayersPerBlock>, kProviderTeams> finished{};
};

// The universe and its teams with names, stems, codes and colours and no players.
ProviderLeagues SetUpProviderLeagues();

// What the reading found of the file's sections.
struct ProviderReading {
  bool battingFound = false;
  bool cutShort = false;  // the last section ran to the file's end without its end line
};

// Reads the three sections of the text into the teams (random draws from RandomBelow)
// and finishes every player taken, also one that no fielding line names.
ProviderReading ReadProviderStatsFile(std::string_view text, ProviderLeagues& leagues);

// The import: the next numbered universe folder with its universe and 28 team files.
ImportOutcome ImportProviderStats(std::string_view path);

}  // namespace vexo
