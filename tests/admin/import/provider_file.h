// A statistics provider's season file, written here column by column for the tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vexo::testing {

// A line of the name field, the team number in columns 18-19 and numbers ending at
// the given 1-based columns.
inline std::string ProviderLine(const std::string& name, int team, const std::vector<std::pair<int, int>>& numbers) {
  std::string line(80, ' ');
  line.replace(0, name.size(), name);
  const std::string t = std::to_string(team);
  line.replace(19 - t.size(), t.size(), t);
  for (const auto& [lastColumn, value] : numbers) {
    const std::string v = std::to_string(value);
    line.replace(static_cast<std::size_t>(lastColumn) - v.size(), v.size(), v);
  }
  return line + "\r\n";
}

inline const std::string kBattingHeader = "PLAYER         IDTM   G  AB   R   H2B3BHR  RBI\r\n";
inline const std::string kPitchingHeader = "PLAYER         IDTM W L S GGSCGGFQSSOBSHD  IP\r\n";
inline const std::string kFieldingHeader = "PLAYER         IDTM  P  C 1B 2B 3B SS LF CF RF DH\r\n";
inline const std::string kEndLine = "End of File\r\n";

// A batter: games, at-bats, runs, hits, home runs, walks, strikeouts.
inline std::string BatterLine(const std::string& name, int team, int atBats) {
  return ProviderLine(name, team, {{23, 140}, {27, atBats}, {31, 60}, {35, atBats / 4}, {37, 20}, {41, 12}, {48, 55}, {58, 40}, {63, 70}});
}
// A pitcher: wins, losses, games, starts, innings, batters faced, hits, runs, earned runs, walks, strikeouts.
inline std::string PitcherLine(const std::string& name, int team, int starts) {
  return ProviderLine(name, team, {{21, 10}, {23, 8}, {27, 30}, {29, starts}, {44, 180}, {46, 1}, {50, 760}, {53, 170},
                                   {56, 80}, {59, 72}, {61, 15}, {70, 60}, {75, 130}});
}
// Game counts by position 0..9.
inline std::string FieldingLine(const std::string& name, int team, const std::vector<std::pair<int, int>>& games) {
  std::vector<std::pair<int, int>> numbers;
  for (const auto& [position, count] : games) numbers.emplace_back(22 + 3 * position, count);
  return ProviderLine(name, team, numbers);
}

// A whole season: every one of the 28 teams with 14 batters and 9 pitchers, with
// the batter "Ortvale, J" of 500 at-bats on provider team 2 first.
inline std::string ProviderSeason() {
  static const int kProviderNumbers[] = {1, 2, 6, 10, 14, 4, 5, 7, 8, 9, 3, 11, 12, 13,
                                         15, 28, 20, 21, 22, 16, 17, 18, 23, 24, 27, 19, 25, 26};
  std::string batting = kBattingHeader, pitching = kPitchingHeader, fielding = kFieldingHeader;
  batting += BatterLine("Ortvale, J", 2, 500);
  for (int team : kProviderNumbers) {
    for (int k = 0; k < 14; ++k) {
      const std::string name = "Bat" + std::string(1, static_cast<char>('a' + k)) + ", " + static_cast<char>('A' + team % 26);
      batting += BatterLine(name, team, 300 + 10 * k);
      fielding += FieldingLine(name, team, {{1 + k % 9, 100 + k}, {k % 8 + 2, 20}});
    }
    for (int k = 0; k < 9; ++k) {
      const std::string name = "Arm" + std::string(1, static_cast<char>('a' + k)) + ", " + static_cast<char>('A' + k);
      pitching += PitcherLine(name, team, k < 5 ? 30 : 0);
      fielding += FieldingLine(name, team, {{0, 30}});
    }
  }
  return batting + kEndLine + pitching + kEndLine + fielding + kEndLine;
}

}  // namespace vexo::testing
