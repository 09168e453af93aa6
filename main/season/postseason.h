// The postseason: seeding, the division, championship and final series with their
// home blocks, settling a series once a club reaches its winning number, the
// postseason team files and, in a general-manager universe, pennants and titles.
//
// Playoff slots (LeagueRecord::postseasonSlots, 255 empty): 0..3 division-series
// seeds (1 v 4, 2 v 3), 4 and 5 the championship pair, 6 the pennant winner; first
// league only: 7 the second league's pennant winner in the final, 8 the champion.
#pragma once

#include <cstdint>
#include <vector>

#include "main/data/league.h"
#include "main/data/team.h"

namespace vexo {

// Home blocks of a championship or final series. Lengths other than 1, 3, 5, 7 and 9
// play as the next longer of these (0 as 1, above 9 as 9).
std::vector<int> SeriesBlockLayout(int length);
// The games a club must win: half the (played) length, rounded down, plus one.
int SeriesWinsNeeded(int length, bool blockSeries);

void StartLeaguePostseason(LeagueRecord& league);
void SeedDivisionSeries(LeagueRecord& league);
void ScheduleDivisionSeries(LeagueRecord& league);
void ScheduleChampionshipSeries(LeagueRecord& league);
// Schedules the league's championship series when slots 4 and 5 are set and slot 6 is
// empty.
void StartChampionshipSeriesWhenReady(LeagueRecord& league);
void ScheduleFinalSeries();

void SettleDivisionSeries();
int SettleLeagueDivisionSeries(LeagueRecord& league);
int SettleChampionshipSeries(LeagueRecord& league);
// 1 when the season's champion is known.
int SettleFinalSeries();
// Settles both championship series and schedules the final once both pennants are won.
void AdvanceToFinalSeries();

void WritePlayoffsSnapshot(uint8_t code);
void WriteSeriesSnapshot(uint8_t code);
uint8_t FindCacheSlotByLeagueStem(uint8_t code);
void PrepareSnapshotSeason(TeamRecord& team);

}  // namespace vexo
