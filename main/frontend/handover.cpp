/*
 * Turns a pair of teams into a game record on disk that the action program can play. The
 * hand-overs that have teams load the stadium configurations, start a computer game and share
 * RunPreGameScreens, which runs the option pages and the line-up exchange and then writes
 * CurrentGame. They differ in where the teams come from and in how they turn its outcome into a
 * return code. CurrentGame, GameHomeTeam and GameVisitingTeam are shared state, released or stored
 * again at the end of each hand-over. A joined remote game skips the screens and writes a record
 * holding little but its option bytes.
 */
#include "main/frontend/handover.h"

#include <array>
#include <cstring>

#include "main/data/stadium_files.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/frontend/session.h"
#include "main/frontend/team_choosers.h"
#include "main/platform/sound.h"
#include "main/season/all_star.h"
#include "main/season/day_loop.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/ui/screen_runner.h"

namespace vexo {
namespace {

constexpr uint32_t kShowMainMenu = 0x4000;
constexpr uint32_t kFirstTabCode = 300;
constexpr uint32_t kLastTabCode = 306;
constexpr uint32_t kTabToPage = 170;

enum class PreGameEnd { kHandedOver, kNotWritten, kLeft };

// Options, line-ups and PLAY BALL on a prepared CurrentGame. When the set-up was left,
// result is the code that ended it.
PreGameEnd RunPreGameScreens(bool withPlayBallOptions, uint32_t& result) {
  // Tested before any screen opens. The callers get kNotWritten, the same as for a failed file
  // write, and choose their own return code for it.
  if (!GameHomeTeam || !GameVisitingTeam || !CheckGameCanBeBuilt(*GameHomeTeam, *GameVisitingTeam)) {
    result = kShowMainMenu;
    return PreGameEnd::kNotWritten;
  }
  // Read before SetGameStadiumAndOptions, so that the value set when the game was started can be
  // put back after that call.
  const uint8_t night = CurrentGame->state.nightGame;
  SetGameStadiumAndOptions(SoundEnabled != 0);
  // A scheduled game keeps its schedule's night flag, the all-star game is played at night.
  if (CurrentGame->state.gameKind != kExhibitionGame) CurrentGame->state.nightGame = night;
  // The option pages must end with kAccept for the line-up screen to open. The record is filled in
  // between, whatever code the pages gave.
  result = RunGameOptionPages();
  FillGameRecord();
  if (result == kAccept) result = RunScreen(kLineupExchangeScreen);
  // PLAY BALL on the line-up screen returns kCancel, so here kCancel means go on, and any other
  // code means that the user left.
  if (result != kCancel) return PreGameEnd::kLeft;
  MarkStartersUsed();
  if (withPlayBallOptions) CopyPlayBallOptions(*CurrentGame);
  return WriteGameHandoverFile() ? PreGameEnd::kHandedOver : PreGameEnd::kNotWritten;
}

// The set-up may have moved the teams' rotations, so the cache is written at exit.
void StoreGameTeams() {
  if (GameHomeTeam != nullptr) StoreTeamInCache(*GameHomeTeam);
  if (GameVisitingTeam != nullptr) StoreTeamInCache(*GameVisitingTeam);
  TeamCache.changed = true;
}

// The teams are stored before the user's team is reloaded, so their moved rotations are already in
// the cache by then.
void FinishLeagueHandOver() {
  FreeGameRecord();
  StoreGameTeams();
  ReloadUserTeam();
  FreeStadiumConfigs();
}

void CopyHomeTeamToWorkingTeam() {
  if (WorkingTeam != nullptr && GameHomeTeam != nullptr) *WorkingTeam = *GameHomeTeam;
}

}  // namespace

uint32_t RunGameOptionPages() {
  uint32_t page = kFirstOptionPage;
  uint32_t result;
  do {
    result = RunScreen(static_cast<int>(page));
    // Tab code 303 gives page 133; the codes 300 to 306 cover pages 130 to 136. For any other code
    // this value is meaningless, but the loop ends before it is used.
    page = result - kTabToPage;
  } while (result >= kFirstTabCode && result <= kLastTabCode);
  return result;
}

void CopyPlayBallOptions(GameRecord& game) {
  game.state.playBallOptions[0] = PlayBallOptions.remoteGameFlag;
  game.state.playBallOptions[1] = PlayBallOptions.remoteChoice;
  game.state.playBallOptions[2] = PlayBallOptions.remoteSetsUpGame;
  game.state.playBallOptions[3] = PlayBallOptions.remoteSubChoice;
}

bool WriteGameHandoverFile() {
  if (!WriteGameRecordFile(*CurrentGame, kGameHandoverFile)) {
    Ui().ShowNoticeBox("THE GAME FILE COULD NOT BE WRITTEN.", "THE GAME WAS NOT HANDED OVER.", "", 1);
    return false;
  }
  // Set only after the file is written, so a failed write does not send the program off to a game.
  CurrentSystemRecord->handOverCode = kHandOverPlayAction;
  return true;
}

uint32_t HandOverExhibitionGame() {
  StoreUserTeam();
  std::array<uint8_t, 60> list;
  list.fill(255);
  uint32_t chosen = ChooseTeams(2, list, "CHOOSE VISITING TEAM, THEN HOME TEAM.");
  if (chosen != kAccept) return chosen;
  LoadStadiumConfigs();
  // The prompt asks for the visitors first, so list[0] is the visiting team and list[1] the home
  // team, while StartComputerGame takes the home team first.
  StartComputerGame({list[1], list[0], kExhibitionGame});
  CopyHomeTeamToWorkingTeam();
  uint32_t result;
  // The main menu follows both a written and an unwritten game; only the hand-over code tells them
  // apart.
  if (RunPreGameScreens(true, result) != PreGameEnd::kLeft) result = kShowMainMenu;
  FinishLeagueHandOver();
  return result;
}

uint32_t HandOverScheduledGame(const ScheduleEntry& entry, int kind) {
  // An entry naming a team the universe does not hold cannot be set up; the day loop
  // stops as after a game that was not started.
  if (CachedTeam(TeamSlotFromCodeByte(entry.home)) == nullptr ||
      CachedTeam(TeamSlotFromCodeByte(entry.visitor)) == nullptr) {
    return kCancel;
  }
  LoadStadiumConfigs();
  StoreUserTeam();
  // Bit 0 of the entry's flags is the night flag: flags of 5 give 1, a night game.
  StartComputerGame({entry.home, entry.visitor, static_cast<uint8_t>(kind), static_cast<uint8_t>(entry.flags & 1)});
  CopyHomeTeamToWorkingTeam();
  const uint8_t homeOffset = GameHomeTeam->header.nextStarter;
  const uint8_t visitorOffset = GameVisitingTeam->header.nextStarter;
  uint32_t result;
  // The offsets must be back before FinishLeagueHandOver stores both teams, or the cache would
  // keep a rotation moved by a game that was never played.
  if (RunPreGameScreens(true, result) != PreGameEnd::kHandedOver) {
    GameHomeTeam->header.nextStarter = homeOffset;
    GameVisitingTeam->header.nextStarter = visitorOffset;
  }
  // The day loop goes on after 0x4000, so a game that was not started ends it with 257.
  if (result & kShowMainMenu) result = kCancel;
  FinishLeagueHandOver();
  return result;
}

uint32_t HandOverAllStarGame() {
  LoadStadiumConfigs();
  // The home side changes every year: 1995 is odd and makes kAllStarTeamCode1 the home team, 1996
  // makes it kAllStarTeamCode2.
  const bool oddYear = CurrentUniverse->year.get() % 2 == 1;
  StartComputerGame({oddYear ? kAllStarTeamCode1 : kAllStarTeamCode2, oddYear ? kAllStarTeamCode2 : kAllStarTeamCode1,
                     kAllStarGame, 1});
  // The two records may stand in either order, so the pointers are exchanged when the home one
  // does not carry the game's home code. The records themselves stay where they are.
  if (GameHomeTeam != nullptr && GameHomeTeam->header.teamCode != CurrentGame->state.homeCode) {
    std::swap(GameHomeTeam, GameVisitingTeam);
  }
  CopyHomeTeamToWorkingTeam();
  uint32_t result;
  if (RunPreGameScreens(false, result) != PreGameEnd::kLeft) result = kCancel;
  // No StoreGameTeams here: the all-star teams are freed and not written to the team cache.
  FreeGameRecord();
  FreeAllStarTeams();
  ReloadUserTeam();
  FreeStadiumConfigs();
  return result;
}

uint32_t HandOverRemoteGame() {
  AllocateGameRecord();
  CopyPlayBallOptions(*CurrentGame);
  WriteGameHandoverFile();
  FreeGameRecord();
  return kCancel;
}

}  // namespace vexo
