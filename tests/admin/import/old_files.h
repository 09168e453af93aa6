// Files in the older families' formats, made here byte by byte for the tests: a
// third-edition team and universe, 1996-edition ones from the project's own records.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <algorithm>
#include <memory>

#include "main/admin/import/old_records.h"
#include "main/data/league.h"
#include "main/data/team.h"
#include "support/files.h"

namespace vexo::testing {

using Bytes = std::vector<uint8_t>;

inline void PutText(Bytes& b, std::size_t at, const std::string& text) { std::memcpy(&b[at], text.data(), text.size()); }
inline void PutWord(Bytes& b, std::size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
template <typename Record>
Bytes RecordAsBytes(const Record& r) {
  const auto* p = reinterpret_cast<const uint8_t*>(&r);
  return Bytes(p, p + sizeof r);
}

// A third-edition player at `at`: names, a batter's or a pitcher's counts.
inline void PutPlayer30(Bytes& b, std::size_t at, const std::string& last, bool pitcher) {
  PutText(b, at + 0, last);
  PutText(b, at + 13, "Al");
  PutWord(b, at + 22, 1965);
  PutWord(b, at + 24, 1993);
  b[at + 28] = 28;
  b[at + 30] = 6;
  PutWord(b, at + 31, 77);       // creation digit
  b[at + 56] = 0x93;             // speed 9; bats 1 (right), throws right
  b[at + 58] = pitcher ? 0 : 6;  // positions
  b[at + 59] = pitcher ? 0 : 7;
  PutWord(b, at + 34, 120);      // games
  PutWord(b, at + 64, 7);        // sacrifices
  PutWord(b, at + 70, 100);      // at-bats against left, right
  PutWord(b, at + 72, 300);
  PutWord(b, at + 74, 30);       // hits
  PutWord(b, at + 76, 80);
  PutWord(b, at + 118, 0x35);    // power: the low 4 bits count
  PutWord(b, at + 170, 1802);    // innings x 10
  b[at + 227] = 0x47;            // fourth pitch: low half 7
  b[at + 228] = 8;               // endurance
}

// A third-edition team of `players` players (the first five pitchers) whose role
// lists name them.
inline Bytes Team30(const std::string& name, const std::string& stem, uint8_t code, int players = 25) {
  Bytes b(47743, 0);
  PutText(b, 0, name);
  PutText(b, 30, name.substr(0, 3));
  PutText(b, 34, stem);
  PutText(b, 43, "OL");
  b[47] = code;
  b[59] = code & 0x20 ? 1 : 0;  // league
  std::memset(&b[112], 255, 249 - 112);
  for (int k = 0; k < 5; ++k) b[112 + k] = static_cast<uint8_t>(k);
  for (int k = 0; k < 9; ++k) {
    for (int form = 0; form < 4; ++form) {
      b[134 + 9 * form + k] = static_cast<uint8_t>(5 + k);
      b[170 + 9 * form + k] = static_cast<uint8_t>(k + 1);
    }
  }
  for (int block = 0; block < 5; ++block)
    for (int slot = 0; slot < players; ++slot)
      PutPlayer30(b, 343 + 9480 * block + 237 * slot, "Player" + std::to_string(slot), slot < 5);
  return b;
}

// A third-edition universe whose first league names the given stems in slots 0...
inline Bytes Universe30(const std::string& name, const std::vector<std::string>& stems) {
  Bytes b(58512, 0);
  PutText(b, 0, name);
  PutText(b, 24, "OL");
  for (std::size_t i = 0; i < stems.size(); ++i) PutText(b, 31 + 9 * i, stems[i]);
  PutWord(b, 611, 1993);
  b[617] = 1;
  b[618] = static_cast<uint8_t>(stems.size());
  LeagueRecord league{};
  std::memcpy(league.leagueName, "OLD LEAGUE", 10);
  league.divisionTeamCounts[0] = static_cast<uint8_t>(stems.size());
  for (std::size_t i = 0; i < stems.size(); ++i) {
    std::memcpy(league.teamFileStems[i], stems[i].data(), stems[i].size());
    std::memcpy(league.teamNames[i], stems[i].data(), stems[i].size());
  }
  for (ScheduleEntry& e : league.schedule) e.day.set(kEmptyScheduleDay);
  std::memcpy(&b[644], &league, sizeof league);
  LeagueRecord empty{};
  for (ScheduleEntry& e : empty.schedule) e.day.set(kEmptyScheduleDay);
  std::memcpy(&b[29578], &empty, sizeof empty);
  return b;
}

// An old team record of `players` players, the first five pitchers, lists naming them.
inline std::unique_ptr<OldTeam> MakeOldTeam(const std::string& name, int players = 25) {
  auto team = std::make_unique<OldTeam>();
  std::memcpy(team->name, name.data(), std::min<std::size_t>(name.size(), 16));
  std::memcpy(team->abbreviation, name.data(), 3);
  std::memset(team->rotation, 255, sizeof team->rotation);
  std::memset(team->battingOrders, 255, sizeof team->battingOrders);
  std::memset(team->fieldPositions, 255, sizeof team->fieldPositions);
  std::memset(team->benches, 255, sizeof team->benches);
  std::memset(team->reserves, 255, sizeof team->reserves);
  for (int k = 0; k < 5; ++k) team->rotation[k] = static_cast<uint8_t>(k);
  for (int form = 0; form < kLineupKinds; ++form)
    for (int k = 0; k < 9; ++k) {
      team->battingOrders[form][k] = static_cast<uint8_t>(5 + k);
      team->fieldPositions[form][k] = static_cast<uint8_t>(k + 1);
    }
  for (int k = 0; k < 15; ++k) team->managerBlock[8 + k] = 30;
  for (int i = 0; i < players; ++i) {
    OldPlayer& p = team->players[i];
    const std::string last = "Old" + std::to_string(i);
    std::memcpy(p.lastName, last.data(), last.size());
    std::memcpy(p.firstName, "Bo", 2);
    p.age = 30;
    p.seasonYear = 123;  // 1993
    p.games = 100;
    const bool pitcher = i < 5;
    p.positions = pitcher ? 0 : static_cast<uint8_t>(i % 8 + 1);
    p.handedSpeed = 0x52;
    p.atBats[0].set(150);
    p.atBats[1].set(350);
    p.hits[1].set(120);
    p.homeRuns[0] = 4;
    p.homeRuns[1] = 9;
    p.runsBattedIn = 7;
    p.sacrifices = 7;
    p.strikeouts[1].set(60);
    p.battedBallShares[0].set(500);
    p.battedBallShares[1].set(400);
    p.battedBallShares[3].set(250);
    if (pitcher) {
      p.innings.set(1500);
      p.battersFaced[1].set(600);
      p.hitsAllowed[1].set(140);
      p.strikeoutsPitched[1].set(100);
      p.pitchEndurance = 0x87;
    }
  }
  return team;
}

}  // namespace vexo::testing
