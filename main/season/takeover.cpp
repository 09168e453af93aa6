#include "main/season/takeover.h"

#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/file_reports.h"
#include "main/data/stadium_files.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/season/day_loop.h"
#include "main/season/games_of_note.h"
#include "main/season/schedule.h"
#include "main/season/season_files.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/pitching.h"
#include "main/sim/post_game.h"
#include "main/sim/scorebook.h"

namespace vexo {

namespace {

constexpr const char* kHandOverFile = "game.40";

uint16_t Today() { return CurrentUniverse->currentDay.get(); }

bool SameText(const char* a, std::size_t aWidth, const char* b, std::size_t bWidth) {
  const std::size_t length = strnlen(a, aWidth);
  if (length != strnlen(b, bWidth)) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Today's first unplayed entry of the league (the one the day loop handed over).
int HandedOverEntry(const LeagueRecord& league) {
  int i = FindScheduleIndexForDay(league, Today());
  while (i < kScheduleEntries - 1 && IsPlayed(league.schedule[i])) ++i;
  return i;
}

bool OnToday(const ScheduleEntry& entry) { return entry.day.get() == Today(); }

bool IsAllStarEntry(const ScheduleEntry& entry) {
  return entry.home == kAllStarTeamCode1 || entry.visitor == kAllStarTeamCode1;
}

// The loaded team of the code, when its stem is the one the record names.
TeamRecord* RecordedTeam(uint8_t code, const char (&stem)[9]) {
  TeamRecord* team = CachedTeam(TeamSlotFromCodeByte(code));
  if (!team || !SameText(team->header.fileStem, sizeof team->header.fileStem, stem, sizeof stem)) return nullptr;
  return team;
}

}  // namespace

bool FoldAllStarGame() {
  bool folded = false;
  for (LeagueRecord* league : {FirstLeague, SecondLeague}) {
    const int i = HandedOverEntry(*league);
    ScheduleEntry& entry = league->schedule[i];
    if (!IsAllStarEntry(entry) || !OnToday(entry)) continue;
    entry.flags = static_cast<uint8_t>((entry.flags | kPlayed) & ~kFeaturedGame);
    StoreGameResult(*league, i);
    folded = true;
  }
  return folded;
}

namespace {

void HandBackDaysOut(TeamRecord& team, int side) {
  for (int k = 0; k < kPlayersPerBlock; ++k) team.playingBlock().players[k].daysOut = CurrentGame->sides[side].daysOut[k];
  const uint8_t pitcher = CurrentGame->state.currentPitcher[side];
  if (pitcher < kPlayersPerBlock) team.playingBlock().players[pitcher].daysOut = ComputePitcherRestCode(side);
}

bool FoldLeagueGame() {
  GameRecord& game = *CurrentGame;
  GameState& s = game.state;
  LeagueRecord& league = game.scheduleLeague != 0 ? *SecondLeague : *FirstLeague;
  const int i = HandedOverEntry(league);
  ScheduleEntry& entry = league.schedule[i];
  TeamRecord* home = RecordedTeam(s.homeCode, s.homeTeamStem);
  TeamRecord* visitors = RecordedTeam(s.visitorCode, s.visitorTeamStem);
  // The kind decides where the game is counted, so it must be the one the day loop
  // gives the entry's games.
  if (!home || !visitors || !OnToday(entry) || entry.home != s.homeCode || entry.visitor != s.visitorCode ||
      s.gameKind != LeagueGameKindToday())
    return false;
  if (!GameRecordSlotsFit(game)) return false;

  SelectGameTeams(TeamSlotFromCodeByte(s.homeCode), TeamSlotFromCodeByte(s.visitorCode));
  entry.flags = static_cast<uint8_t>((entry.flags | kPlayed) & ~kFeaturedGame);
  StoreGameResult(league, i);
  LoadStadiumConfigs();
  s.attendance.set(ComputeAttendance(game));
  FreeStadiumConfigs();
  HandBackDaysOut(*home, 1);
  HandBackDaysOut(*visitors, 0);
  SettlePitchersOfRecord();
  RecordTeamResults(*home, *visitors);
  RecordLeagueResults(game);
  if (s.gameKind == kRegularSeasonGame) {
    AddGameToSeasonStats(*home, 1);
    AddGameToSeasonStats(*visitors, 0);
  }
  CopyPlayerStatusBytes();
  TeamCache.changed = true;
  home->header.lastGameDay.set(Today());
  visitors->header.lastGameDay.set(Today());
  if (s.gameKind == kPostseasonGame) {
    CountPostseasonGame(league);
    AddGameToPostseasonTeams(game);
  }
  if (CurrentUniverse->generalManagerMode == 1) {
    CountTeamResult(*home, 1);
    CountTeamResult(*visitors, 0);
  }
  if (ArchiveGameOfNote() == 1) entry.flags |= kNoteArchived;
  DeleteSeasonFile("game.0");
  return true;
}

// Why a game cannot be folded in, or empty once it was (or when there was nothing to
// fold: an unfinished game of this universe, or an exhibition game).
std::string FoldHandedOverGame() {
  const GameState& s = CurrentGame->state;
  const bool ours = SameText(s.universeName, sizeof s.universeName, CurrentUniverse->universeFolder,
                             sizeof CurrentUniverse->universeFolder);
  if (!ours) return "IT WAS PLAYED IN ANOTHER UNIVERSE";
  if (s.gameOver != 1) return "";
  if (s.gameKind == kAllStarGame && !FoldAllStarGame()) return "NO ALL-STAR GAME IS DUE TODAY";
  const bool league = s.gameKind == kRegularSeasonGame || s.gameKind == kPostseasonGame;
  if (league && !FoldLeagueGame()) return "IT DOES NOT MATCH TODAY'S GAME";
  return "";
}

void SetAside(const std::string& reason) {
  RenameFile(kHandOverFile, kRefusedHandOverFile);
  ReportFileOpenFailure(kHandOverFile, reason, std::string("IT IS KEPT AS ") + kRefusedHandOverFile);
}

}  // namespace

void ImportPlayedGameResult() {
  // A universe refused at load is all zero: the game waits for it to be repaired.
  if (!FileExists(kHandOverFile) || !CurrentUniverse || CurrentUniverse->universeFolder[0] == 0) return;
  std::optional<std::vector<uint8_t>> bytes = ReadFileOfSize(kHandOverFile, {kGameRecordSize});
  if (!bytes) return SetAside(RefusalReason(kHandOverFile, {kGameRecordSize}));
  AllocateGameRecord();
  std::memcpy(CurrentGame, bytes->data(), kGameRecordSize);
  const std::string refusal = FoldHandedOverGame();
  FreeCurrentGame();
  if (refusal.empty()) {
    // Gone with the save that keeps the folded game: a start after a kill before it
    // finds the file again and folds the game into the teams as they were.
    DeleteFileAtNextSave(kHandOverFile);
  } else {
    SetAside(refusal);
  }
}

}  // namespace vexo
