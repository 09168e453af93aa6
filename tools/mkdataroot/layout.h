// The league layout of the stock universe and of the stored schedules: two leagues of
// 14 teams in divisions of 5, 4 and 5. Team t of a league belongs to division t / 10,
// so the teams are numbered 0..4, 10..13 and 20..24.
#pragma once

#include <array>
#include <cstdint>

#include "main/data/team.h"

namespace vexo::mkdataroot {

constexpr int kLeagues = 2;
constexpr std::array<uint8_t, 3> kDivisionSizes = {5, 4, 5};
constexpr int kTeamsInLeague = 14;
constexpr std::array<uint8_t, kTeamsInLeague> kTeamNumbers = {0, 1, 2, 3, 4, 10, 11, 12, 13, 20, 21, 22, 23, 24};

// The TeamCode of team number t of league 0 or 1.
constexpr uint8_t TeamCodeOf(int league, uint8_t t) {
  return static_cast<uint8_t>(league == 0 ? t : t | kSecondLeagueBit);
}

}  // namespace vexo::mkdataroot
