// krell: a stand-in for the action program, for tests and for playing without
// it. Started as the launcher starts the action program ("krell -v4"), it
// takes the game main handed over in "game.40", plays it with the game's own
// simulation, writes it back as a completed game and ends with 1, so that the
// launcher starts main again to fold it in.
//
// Environment:
//   KRELL_UNFINISHED=1   leave "game.40" as it was handed over (not completed)
//   KRELL_EXIT_CODE=N    end with N instead of 1
//   KRELL_SEED=N         seed the simulation (else the clock)
//
// The all-star game is played between the two all-star team files main left in
// "teams40\" (allstar1 at home); a game whose teams cannot be found is left
// unfinished.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "main/data/random.h"
#include "main/base/record_file.h"
#include "main/data/stadium_files.h"
#include "main/data/team.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/sim/game_driver.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/head_to_head.h"

namespace vexo {
namespace {

constexpr const char* kGameFile = "game.40";
constexpr int kBackToMain = 1;

std::optional<unsigned long> NumberFromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  if (!text || !*text) return std::nullopt;
  char* end = nullptr;
  unsigned long value = std::strtoul(text, &end, 10);
  if (*end) return std::nullopt;
  return value;
}

int ExitCode() { return static_cast<int>(NumberFromEnvironment("KRELL_EXIT_CODE").value_or(kBackToMain)); }

// The two all-star teams, read from their files; they belong to no cache.
struct AllStarTeams {
  TeamRecord home, visitors;
};

// Points GameHomeTeam and GameVisitingTeam at the game's two teams; false when
// they are not there. A league game's teams are the cached teams of its codes, which
// the game's start points at.
bool PointAtTeams(const GameState& handed, AllStarTeams& allStars) {
  if (handed.gameKind == kAllStarGame) {
    if (!ReadRecordFile("teams40\\allstar1.t40", allStars.home) ||
        !ReadRecordFile("teams40\\allstar2.t40", allStars.visitors))
      return false;
    GameHomeTeam = &allStars.home;
    GameVisitingTeam = &allStars.visitors;
    return true;
  }
  const int home = TeamSlotFromCodeByte(handed.homeCode);
  const int visitors = TeamSlotFromCodeByte(handed.visitorCode);
  return home != visitors && CachedTeam(home) && CachedTeam(visitors);
}

std::string TeamNameOf(const TeamRecord* team) {
  if (team == nullptr) return "?";
  const char* name = team->header.teamName;
  return std::string(name, strnlen(name, sizeof team->header.teamName));
}

// The one thing a player of an exhibition sees of the game played here: its final
// line, visitors first, with runs, hits and errors.
void PrintFinalLine(const GameState& s) {
  std::printf("FINAL  %s %d %d %d  at  %s %d %d %d  (%d innings)\n", TeamNameOf(GameVisitingTeam).c_str(),
              s.runs[0], s.hits[0], s.errors[0], TeamNameOf(GameHomeTeam).c_str(), s.runs[1], s.hits[1], s.errors[1],
              s.inning);
  std::fflush(stdout);
}

// Plays the handed-over game afresh between its two teams, keeping what tells
// main where the game belongs (kind, league, night and designated-hitter
// options, the Play Ball bytes). True when CurrentGame holds the finished game.
bool PlayHandedOverGame(const GameRecord& handed) {
  auto allStars = std::make_unique<AllStarTeams>();
  if (!PointAtTeams(handed.state, *allStars)) return false;
  StartComputerGame({handed.state.homeCode, handed.state.visitorCode, handed.state.gameKind, handed.state.nightGame});
  GameState& state = CurrentGame->state;
  state.designatedHitter = handed.state.designatedHitter;
  std::memcpy(state.playBallOptions, handed.state.playBallOptions, sizeof state.playBallOptions);
  CurrentGame->scheduleLeague = handed.scheduleLeague;
  SimulateGame();
  state.gameOver = 1;
  PrintFinalLine(state);
  if (GameHomeTeam == &allStars->home) GameHomeTeam = GameVisitingTeam = nullptr;  // freed with allStars
  return true;
}

int Run() {
  auto handed = std::make_unique<GameRecord>();
  if (std::getenv("KRELL_UNFINISHED") || !ReadRecordFile(kGameFile, *handed)) return ExitCode();
  if (!ReadSystemRecord() || !LoadUniverse()) {
    std::fputs("krell: no universe in the working folder\n", stderr);
    return ExitCode();
  }
  LoadTeamCache();
  LoadStadiumConfigs();
  OpenHeadToHeadFile();
  if (std::optional<unsigned long> seed = NumberFromEnvironment("KRELL_SEED")) SeedRandom(static_cast<uint32_t>(*seed));
  else SeedRandomFromTime();
  if (PlayHandedOverGame(*handed)) {
    if (!WriteGameRecordFile(*CurrentGame, kGameFile)) std::fputs("krell: cannot write game.40\n", stderr);
    FreeGameRecord();
  } else {
    std::fputs("krell: the game's teams are not there; left unfinished\n", stderr);
  }
  CloseHeadToHeadFile();
  FreeStadiumConfigs();
  FreeTeamCache();
  FreeUniverse();
  delete CurrentSystemRecord;  // read only: the system record is main's to write
  CurrentSystemRecord = nullptr;
  return ExitCode();
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv) {
  if (argc != 2 || std::strcmp(argv[1], "-v4") != 0) {
    std::fputs("krell: to be started by the launcher as \"krell -v4\"\n", stderr);
    return 0;
  }
  return vexo::Run();
}
