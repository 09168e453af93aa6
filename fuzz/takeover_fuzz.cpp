// Takes over arbitrary bytes as "game.40" played in a small universe. The first byte
// picks what the record claims: nothing (the bytes as they are), or a finished
// regular-season, postseason or all-star game of the loaded universe and teams, so
// that the fold itself reads the rest.
#include <cstring>

#include "fuzz/fuzz_files.h"
#include "fuzz/play_on.h"
#include "fuzz/small_universe.h"
#include "main/season/takeover.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  if (size == 0) return 0;
  std::filesystem::remove_all("teams40");
  const int claim = data[0] % 4;
  fuzz::SetUpSmallUniverse(claim == 3 ? kAllStarTeamCode1 : 0);
  std::vector<uint8_t> bytes = fuzz::Fitted(data + 1, size - 1, kGameRecordSize);
  if (claim != 0) {
    auto& state = reinterpret_cast<GameRecord*>(bytes.data())->state;
    const GameKind kinds[] = {kRegularSeasonGame, kPostseasonGame, kAllStarGame};
    state.gameKind = kinds[claim - 1];
    state.gameOver = 1;
    state.visitorCode = 0;
    state.homeCode = 1;
    std::memset(state.universeName, 0, sizeof state.universeName);
    std::memcpy(state.universeName, "fz", 2);
    std::memset(state.visitorTeamStem, 0, sizeof state.visitorTeamStem);
    std::memcpy(state.visitorTeamStem, "t0", 2);
    std::memset(state.homeTeamStem, 0, sizeof state.homeTeamStem);
    std::memcpy(state.homeTeamStem, "t1", 2);
    reinterpret_cast<GameRecord*>(bytes.data())->scheduleLeague = 0;
  } else {
    bytes.assign(data + 1, data + size);
  }
  fuzz::WriteFile("game.40", bytes);
  ImportPlayedGameResult();
  fuzz::PlayOn();
  return 0;
}
