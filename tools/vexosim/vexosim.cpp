// vexosim: plays games headless on the working folder, as main would.
//
//   vexosim setup UNIVERSE                  name the universe in "system.40", copy it
//                                           from the data root's stock universes and
//                                           the data root's working-seed files
//   vexosim select FOLDER                   name an existing universe folder of the
//                                           working folder in "system.40", copying nothing
//   vexosim game VISITORS HOME [--seed N]   play an exhibition game between two team
//                                           codes (decimal), write "game.40" and print it
//   vexosim games N [--seed S]              play N regular-season games between all teams,
//                                           keep them in the season statistics and print
//                                           the league totals; no team passes a season's
//                                           162 games
//   vexosim new-season, season              see season_commands.cpp
//   vexosim gm-start, gm-report             see gm_commands.cpp
//   vexosim draft                           see draft_command.cpp
//   vexosim export-team, export-universe,
//           import                          see text_commands.cpp
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "main/data/data_root.h"
#include "main/base/paths.h"
#include "main/base/save_transaction.h"
#include "main/data/random.h"
#include "main/data/stadium_files.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/data/working_folder.h"
#include "main/gm/draft/fantasy_draft.h"
#include "main/sim/game_driver.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/head_to_head.h"
#include "main/gm/install.h"
#include "tools/vexosim/arguments.h"
#include "tools/vexosim/draft_command.h"
#include "tools/vexosim/game_report.h"
#include "tools/vexosim/gm_commands.h"
#include "tools/vexosim/gm_season_commands.h"
#include "tools/vexosim/games_command.h"
#include "tools/vexosim/saving.h"
#include "tools/vexosim/season_commands.h"
#include "tools/vexosim/select_command.h"
#include "tools/vexosim/stand_ins.h"
#include "tools/vexosim/text_commands.h"

namespace vexo {
namespace {

int Usage() {
  std::fputs("usage: vexosim setup UNIVERSE\n       vexosim select FOLDER\n       vexosim game VISITORS HOME [--seed N]\n"
             "       vexosim games N [--seed S]\n       vexosim gm-seasons N [--users K] [--seed S]\n"
             "       vexosim draft [--seed S] [--stop-after-round R] [--resume] [--name NAME]\n"
             "       vexosim export-team CODE FILE [--season]\n       vexosim export-universe FILE [--season]\n"
             "       vexosim import [--class 2|3|4] PATH\n", stderr);
  return 2;
}

// "system.40" naming the universe, the universe's copy and the working-seed files, into
// the open save; false (and why told) when one of them cannot be written.
bool WriteSetup(std::string_view universe) {
  // The record main starts a fresh folder from, so that a season played here has
  // main's options (injuries among them).
  ReadSystemRecord();
  FillStartingSystemRecord(*CurrentSystemRecord, std::string(universe));
  if (!WriteSystemRecord()) {
    std::fprintf(stderr, "vexosim: cannot write %s\n", DescribeFileFailure(LastFileFailure()).c_str());
    return false;
  }
  if (!CopyStockUniverse(std::string(universe))) {
    std::fprintf(stderr, "vexosim: cannot copy the universe %s from %s\n", std::string(universe).c_str(),
                 GetDataRootPath().c_str());
    return false;
  }
  if (!CopyWorkingSeed()) {
    std::fputs("vexosim: cannot copy the working-seed files\n", stderr);
    return false;
  }
  return true;
}

// The set-up as one save: one that fails or is stopped leaves the folder as it was.
int Setup(std::string_view universe) {
  if (!IsValidFileName(universe) || universe.size() >= sizeof SystemRecord{}.currentUniverse) {
    std::fprintf(stderr, "vexosim: not a universe name: %.*s\n", static_cast<int>(universe.size()), universe.data());
    return 1;
  }
  SaveTransaction save;
  if (!WriteSetup(universe)) return 1;
  if (!save.Commit()) {
    ReportFailedSave(save.failure());
    return 1;
  }
  return 0;
}

int Game(uint8_t visitorCode, uint8_t homeCode, const uint32_t* seed) {
  if (!ReadSystemRecord() || !LoadUniverse()) {
    std::fputs("vexosim: no universe to play in (run vexosim setup first)\n", stderr);
    return 1;
  }
  LoadTeamCache();
  const uint8_t homeSlot = TeamSlotFromCodeByte(homeCode);
  const uint8_t visitorSlot = TeamSlotFromCodeByte(visitorCode);
  if (!CachedTeam(homeSlot) || !CachedTeam(visitorSlot) || homeSlot == visitorSlot) {
    std::fputs("vexosim: the universe has no such pair of teams\n", stderr);
    return 1;
  }
  LoadStadiumConfigs();
  OpenHeadToHeadFile();
  if (seed) SeedRandom(*seed);
  else SeedRandomFromTime();

  StartComputerGame({homeCode, visitorCode, kExhibitionGame});
  SimulateGame();
  const bool written = WriteGameRecordFile(*CurrentGame, "game.40");

  const TeamRecord& visitors = *GameVisitingTeam;
  const TeamRecord& home = *GameHomeTeam;
  std::fputs(FormatLineScore(*CurrentGame, visitors, home).c_str(), stdout);
  std::fputs("\n", stdout);
  std::fputs(FormatBoxScore(*CurrentGame, 0, visitors).c_str(), stdout);
  std::fputs("\n", stdout);
  std::fputs(FormatBoxScore(*CurrentGame, 1, home).c_str(), stdout);
  std::fputs("\n", stdout);
  std::fputs(FormatPlayLog(*CurrentGame, visitors, home).c_str(), stdout);

  FreeGameRecord();
  CloseHeadToHeadFile();
  FreeStadiumConfigs();
  FreeTeamCache();
  FreeUniverse();
  if (!written) {
    std::fprintf(stderr, "vexosim: cannot write %s\n", DescribeFileFailure(LastFileFailure()).c_str());
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv) {
  using namespace vexo;
  // As in main, every universe load analyses the draft pool, so worth scores agree.
  InstallFantasyDraft();
  StartOnWorkingFolder();
  if (argc == 3 && std::strcmp(argv[1], "setup") == 0) return Setup(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "select") == 0) return RunSelectCommand(argv[2]);
  InstallGeneralManager();
  InstallVexosimStandIns();
  if (argc >= 2 && IsSeasonCommand(argv[1])) return RunSeasonCommand(argc, argv);
  if (argc >= 2 && IsGmCommand(argv[1])) return RunGmCommand(argc, argv);
  if (argc >= 2 && IsDraftCommand(argv[1])) return RunDraftCommand(argc, argv);
  if (argc >= 2 && IsGmSeasonCommand(argv[1])) return RunGmSeasonCommand(argc, argv);
  if (argc >= 2 && IsTextCommand(argv[1])) return RunTextCommand(argc, argv);
  if ((argc == 4 || argc == 6) && std::strcmp(argv[1], "game") == 0) {
    const std::optional<uint64_t> visitors = ParseNumberArgument("VISITORS", argv[2], 0, 255);
    const std::optional<uint64_t> home = visitors ? ParseNumberArgument("HOME", argv[3], 0, 255) : std::nullopt;
    if (!home) return kBadArguments;
    const auto play = [&](const uint32_t* seed) {
      return Game(static_cast<uint8_t>(*visitors), static_cast<uint8_t>(*home), seed);
    };
    if (argc == 4) return play(nullptr);
    if (std::strcmp(argv[4], "--seed") != 0) return Usage();
    const std::optional<uint32_t> seed = ParseSeedArgument(argv[5]);
    return seed ? play(&*seed) : kBadArguments;
  }
  if ((argc == 3 || argc == 5) && std::strcmp(argv[1], "games") == 0) {
    const std::optional<uint64_t> games = ParseNumberArgument("N", argv[2], 1, UINT32_MAX);
    if (!games) return kBadArguments;
    if (argc == 3) return PlayLeagueGames(static_cast<long>(*games), nullptr);
    if (std::strcmp(argv[3], "--seed") != 0) return Usage();
    const std::optional<uint32_t> seed = ParseSeedArgument(argv[4]);
    return seed ? PlayLeagueGames(static_cast<long>(*games), &*seed) : kBadArguments;
  }
  return Usage();
}
