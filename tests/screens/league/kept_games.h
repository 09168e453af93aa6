// Games of the loaded universe as the box-score archives keep them, made to match a
// schedule entry, for the tests that open kept box scores from the calendars and lists.
#pragma once

#include <cstring>
#include <memory>

#include "main/data/league.h"
#include "main/data/team.h"
#include "main/data/universe_files.h"
#include "main/sim/game_record.h"

namespace vexo::testing {

// A finished game of the entry's day, teams and figures, with one batter on each side.
inline std::unique_ptr<GameRecord> KeptGameOf(const ScheduleEntry& entry) {
  auto game = std::make_unique<GameRecord>();
  std::memset(game.get(), 0, sizeof(GameRecord));
  GameState& s = game->state;
  std::memcpy(s.universeName, CurrentUniverse->universeFolder, sizeof s.universeName);
  const auto stemOf = [](uint8_t code) {
    return ((code & kSecondLeagueBit) ? SecondLeague : FirstLeague)->teamFileStems[code & kTeamNumberMask];
  };
  s.visitorCode = entry.visitor;
  s.homeCode = entry.home;
  std::memcpy(s.homeTeamStem, stemOf(entry.home), sizeof s.homeTeamStem);
  std::memcpy(s.visitorTeamStem, stemOf(entry.visitor), sizeof s.visitorTeamStem);
  s.runs[0] = entry.visitorRuns, s.runs[1] = entry.homeRuns;
  s.hits[0] = entry.visitorHits, s.hits[1] = entry.homeHits;
  s.errors[0] = entry.visitorErrors, s.errors[1] = entry.homeErrors;
  s.gameDate.set(entry.day.get());
  s.gameOver = 1;
  s.inning = 9;
  for (int side = 0; side < 2; ++side) {
    s.playedFlags[side][0] = 1;
    s.boxOrder[side][0] = 0x10;
    s.boxPosition[side][0] = 8;
  }
  game->noteCategory.set(14);
  return game;
}

}  // namespace vexo::testing
