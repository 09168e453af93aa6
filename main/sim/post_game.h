// After the game: decisions, the teams' and leagues' standings counters, the
// players' season statistics and their rest and injury state.
#pragma once

#include <cstdint>

#include "main/data/player.h"
#include "main/data/team.h"
#include "main/sim/game_record.h"

namespace vexo {

// Regular-season games only: streaks, last results and home/road records.
void RecordTeamResults(TeamRecord& home, TeamRecord& visitors);
// Regular-season games only: the leagues' standings counters and copies of the
// teams' streaks and last results. Runs after RecordTeamResults.
void RecordLeagueResults(const GameRecord& game);

// Adds one side's game into the team's simulated-season block.
void AddGameToSeasonStats(TeamRecord& team, int side);
void AddPlayerGameToSeason(PlayerRecord& season, int side, int slot);

// Copies the live days-out and career-ended bytes of both teams' playing copies
// into their other four blocks.
void CopyPlayerStatusBytes();
// The side's days-out bytes of the game record into all five blocks of the team.
void ApplyGameDaysOut(TeamRecord& team, int side);

// General-manager win-loss counters, regular season or postseason by the date.
void CountTeamResult(TeamRecord& team, int side);

// A postseason game into both teams' postseason copies on disk ("series" once
// both pennants are decided, else "playoffs" while a series is on).
void AddGameToPostseasonTeams(const GameRecord& game);

// The error-free replay of an inning can score a runner who was in fact put
// out (on the bases, or before the pitch); an earned run is still a run, so no
// pitcher keeps more earned runs than runs.
void LimitEarnedRunsToRuns(GameRecord& game);

// The bookkeeping of a computer-played game once the pitchers of record are
// settled, in the order the game driver runs it.
void RecordFinishedGame();

}  // namespace vexo
