// The box-score archives of the universe folder: "special.b40" (games of note of the
// season) and "alltime.box" (saved exhibition games), each whole GameRecords one after
// another. Only the first 2,600 whole records count; a partial tail is never read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "main/data/league.h"
#include "main/sim/game_record.h"

namespace vexo {

constexpr int kArchiveRecordLimit = 2600;
constexpr uint8_t kAllTimeArchive = 1;  // any other flag: "special.b40"

// The archive's path in the loaded universe's folder.
std::optional<std::string> ArchivePath(uint8_t flag);

int CountArchivedGames(uint8_t flag);
// Reads record index into the buffer when the archive holds it whole; otherwise the
// buffer stays as it was. True when read.
bool ReadArchivedGame(GameRecord& buffer, int index, uint8_t flag);
// Appends the game to the archive file; false when it could not be written whole (the
// file then keeps its earlier records) or the archive is full.
bool AppendGameToArchive(const GameRecord& game, uint8_t flag);
void AppendGameToAllTimeArchive(const GameRecord& game);
// Removes record index: every other whole record is copied to "temp.box", which
// replaces the archive only when every write succeeded. The old archive is kept aside
// until the next save commits, as appended games are.
void DeleteArchivedGame(int index, uint8_t flag);

// The archived record of the scheduled game (day, teams and the six result bytes
// agree), -1 when none; both rely on the archive's day order.
int FindArchivedBoxScore(const ScheduleEntry& entry, uint8_t flag);
int FindArchivedBoxScoreByDate(const ScheduleEntry& entry);

// The record was played in the loaded universe by the teams its codes name there.
int IsBoxScoreFromCurrentUniverse(const GameRecord& game);

struct ArchivedGameSummary {
  int16_t category;  // 255: a record of another universe
  int16_t unused;
  uint16_t homeRuns;
  uint16_t visitorRuns;
  uint16_t homeCode;
  uint16_t visitorCode;
  uint16_t day;
};
void SummarizeArchivedGame(const GameRecord& game, ArchivedGameSummary& summary);

// The two lines of an archived game in the archive's list: "MAY 3, ABC AT XYZ (4 - 2)"
// and its category ("ALL BOX SCORES" for a postseason game, nothing for 14 and 15), or
// the one line "NOT COMPATIBLE W/ CURRENT SETUP" for a game of another universe.
struct ArchivedGameRow {
  std::string first;
  std::string second;
};
ArchivedGameRow DescribeArchivedGame(const GameRecord& game);

}  // namespace vexo
