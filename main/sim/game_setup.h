// Game set-up: fills a fresh game record from the two teams (staff, starters,
// line-ups, benches, box-score registration) and applies the season-long
// workload rules to the teams themselves.
#pragma once

#include <cstdint>

#include "main/data/player.h"
#include "main/data/team.h"
#include "main/sim/game_record.h"

namespace vexo {

enum GameKind : uint8_t { kRegularSeasonGame = 0, kPostseasonGame = 1, kExhibitionGame = 2, kAllStarGame = 3 };

// A game for the simulation or the action program: its two teams by code, its kind
// and whether it is played at night.
struct ComputerGame {
  uint8_t homeCode = 0;
  uint8_t visitorCode = 0;
  uint8_t kind = kExhibitionGame;
  uint8_t nightGame = 0;
};

// Allocates CurrentGame for the game, points the league pointers at the leagues of the
// two codes and the team pointers at the cached teams of the two codes. A code without a
// loaded team (the all-star codes) leaves its team pointer as the caller set it.
void StartComputerGame(const ComputerGame& game);

// Where a game is built: both teams must be able to take the field, with players enough
// for a line-up and a pitcher that name nobody outside the roster (a team read from a
// damaged file, or an all-star team built from no teams, may have none). Otherwise the
// user is told which team cannot play, and false.
bool CheckGameCanBeBuilt(const TeamRecord& home, const TeamRecord& visitors);

// A game record read back from a file: its line-ups and pitchers name roster slots (or,
// for the pitchers of record, nobody), so that folding it in reads inside the teams.
bool GameRecordSlotsFit(const GameRecord& game);

// Points GameHomeLeague and GameVisitingLeague at the leagues of the two codes.
void SetGameLeaguePointers();

// Points GameHomeTeam and GameVisitingTeam at the cached teams of CurrentGame's codes;
// a code without a loaded team leaves its pointer as it is.
void SetGameTeamPointers();

// The home park's stem in capitals (changed in the team record itself), or
// "FENWAY" for a team without one, as the game's stadium name.
void SetGameStadiumName();

// For a game handed to the action program: date, stadium and the option bytes
// from CurrentSystemRecord. The sound options are cleared unless music is
// enabled (the platform's flag, passed in by the caller).
void SetGameStadiumAndOptions(bool musicEnabled);

// Fills names, lists, starters and line-ups of CurrentGame. Needs both team and
// league pointers, gameKind and designatedHitter.
void FillGameRecord();

// For a game handed over after the user may have changed the line-ups: the
// starters and the current pitchers are entered afresh.
void MarkStartersUsed();

// Enters a player into the box score once, at his first entry: place 255 finds
// the last place of his position, position 255 takes the place's position.
void RegisterPlayerEntry(int side, int player, int place, int position, bool pinch);

// The best fit, rested, unused bench player for a field position 1..9, or 255.
uint8_t FindBenchSubstitute(int position, const TeamRecord& team, int side);

// Availability of a player (historical block unless the caller passes another).
bool IsFitToPlay(const PlayerRecord& player);
bool IsFitForStaff(const PlayerRecord& player);
bool IsFullyRested(const PlayerRecord& player);
bool IsAvailableThisMonth(const PlayerRecord& player);

// The workload rules of season and postseason games.
void ApplyOveruseWear(TeamRecord& team);
void RestOverusedPlayers(TeamRecord& team);
void ClearTeamDaysOut(TeamRecord& team);

void BuildGameStaff(const TeamRecord& team, int side);
void ChooseGameStarter(TeamRecord& team, int side);
// The day's starter; moves the team's rotation pointer.
uint8_t PickRotationStarter(TeamRecord& team, int side);
void BuildGameLineup(const TeamRecord& team, int side);

}  // namespace vexo
