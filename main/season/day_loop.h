// The season day loop: plays the season forward day by day up to the target day,
// both leagues' games of each day in schedule order (rain-outs moved, featured games
// handed over, all others simulated), polls the season view between games, and
// drives the end of the regular season, the series and the champion.
#pragma once

#include <cstdint>

#include "main/data/league.h"

namespace vexo {

// Chance per thousand of a rain-out by month (0 = January).
extern const uint16_t RainOutChanceByMonth[12];

// The loop stops without a command: a notice said that the season cannot go on as it
// stands (a team that cannot be loaded, a damaged schedule, a season already over).
inline constexpr int kSeasonStopped = 257;

// Returns the command that stopped the loop: a view's command, 39 when the all-star
// game is due, a hand-over's code, the championship screen's code once the champion
// is known, or kSeasonStopped. Never 0x4000.
int PlaySeasonDays();
// The current day's unplayed games of one league; 0x4000 when all were handled.
int PlayLeagueDay(LeagueRecord& league, uint8_t* leagueIndex, uint8_t* choice, uint8_t* view);
int TryRainOut(LeagueRecord& league, int index);
// Moves a rained-out game (league is FirstLeague or SecondLeague) into a doubleheader
// with the pair's next single meeting, else onto the first later day on which neither
// team plays; a day on which either team plays in the other league's schedule is never
// taken. 0 when no place is left before the last regular-season day.
int RescheduleRainedOutGame(LeagueRecord& league, int index);
// Shows the season view once and polls once: 0x4000 or the command picked. Flags
// bit 0 asks for a redraw, bit 1 (added when view, league or choice changed) a full
// build.
int ShowSeasonProgressView(uint8_t* leagueIndex, uint8_t* choice, uint8_t* view, int flags);
// Forgets the view shown last, so the next one is built in full.
void ForgetShownSeasonView();

// The kind of the current day's league games: a postseason game once the last
// regular-season day is past, else a regular-season game.
uint8_t LeagueGameKindToday();

void StoreGameResult(LeagueRecord& league, int index);
uint16_t ComputeTimeOfGame();
void CountPostseasonGame(LeagueRecord& league);
void FreeCurrentGame();

}  // namespace vexo
