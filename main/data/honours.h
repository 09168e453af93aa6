// The files of a general-manager universe's honours: the players retired in the last
// off-season ("retired.pla"), the hall of fame ("hallof.fam"), the season awards
// ("awards.sea") and the league records ("records.use"), with the lists of players who
// leave a roster in one batch and go to the first two files together.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/base/le.h"
#include "main/data/player.h"

namespace vexo {

inline constexpr char kRetiredPlayersFile[] = "retired.pla";
inline constexpr char kHallOfFameFile[] = "hallof.fam";
// The pruned hall of fame, while it is written.
inline constexpr char kHallOfFameCopyFile[] = "hall.tmp";
inline constexpr char kAwardsFile[] = "awards.sea";
inline constexpr char kLeagueRecordsFile[] = "records.use";

struct RetiredPlayerEntry {
  le16 careerFigure;   // batting average x 1000, or a pitcher's earned run average x 100
  uint8_t years;
  uint8_t position;    // 0 pitcher
  char teamName[15];
  char playerName[24]; // first name, one blank, last name
};
static_assert(sizeof(RetiredPlayerEntry) == 43);
static_assert(offsetof(RetiredPlayerEntry, years) == 2);
static_assert(offsetof(RetiredPlayerEntry, position) == 3);
static_assert(offsetof(RetiredPlayerEntry, teamName) == 4);
static_assert(offsetof(RetiredPlayerEntry, playerName) == 19);

struct HallOfFameEntry {
  uint8_t years;
  les16 inductionYear;
  uint8_t position;
  char teamName[15];
  char playerName[24];
};
static_assert(sizeof(HallOfFameEntry) == 43);
static_assert(offsetof(HallOfFameEntry, inductionYear) == 1);
static_assert(offsetof(HallOfFameEntry, position) == 3);
static_assert(offsetof(HallOfFameEntry, teamName) == 4);
static_assert(offsetof(HallOfFameEntry, playerName) == 19);

inline constexpr int kAwardEntries = 26;
inline constexpr int kAwardsPerLeague = 8;
struct AwardEntry {
  le16 figure;
  char teamAbbreviation[4];
  char winnerName[24];
};
static_assert(sizeof(AwardEntry) == 30);
static_assert(offsetof(AwardEntry, teamAbbreviation) == 2);
static_assert(offsetof(AwardEntry, winnerName) == 6);

// Entries 0..12 the single-season records of categories 0..12, 13..25 the career ones.
inline constexpr int kRecordCategories = 13;
inline constexpr int kLeagueRecordEntries = 26;
struct LeagueRecordEntry {
  char holderName[24];
  char teamName[15];
  les32 year;
  les32 value;
  char previousHolderName[24];
  char previousTeamName[15];
  les32 previousYear;
  les32 previousValue;
};
static_assert(sizeof(LeagueRecordEntry) == 94);
static_assert(offsetof(LeagueRecordEntry, teamName) == 24);
static_assert(offsetof(LeagueRecordEntry, year) == 39);
static_assert(offsetof(LeagueRecordEntry, value) == 43);
static_assert(offsetof(LeagueRecordEntry, previousHolderName) == 47);
static_assert(offsetof(LeagueRecordEntry, previousTeamName) == 71);
static_assert(offsetof(LeagueRecordEntry, previousYear) == 86);
static_assert(offsetof(LeagueRecordEntry, previousValue) == 90);

// "First Last" of a record, bounded by both fields.
std::string PlayerFullName(const PlayerRecord& player);
// Copies text into a fixed field, cut to leave its terminating NUL, the rest zero.
template <std::size_t N>
void SetTextField(char (&field)[N], std::string_view text) {
  std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
  for (std::size_t i = 0; i < N; ++i) field[i] = i < n ? text[i] : 0;
}

// A position player's batting average x 1000 over both splits, a pitcher's earned run
// average x 100.
uint16_t CareerFigure(const PlayerRecord& career);
RetiredPlayerEntry MakeRetiredEntry(const PlayerRecord& career, std::string_view teamName);

// Ten seasons and 1,000 production points.
bool QualifiesForHallOfFame(const PlayerRecord& career);
// The universe year + 5 + RandomBelow(5).
int16_t DrawInductionYear();
// One hall-of-fame entry for the player, under the team of his teamCode, appended.
void InductIntoHallOfFame(const PlayerRecord& career);

// The players a batch of call-ups or a turnover sends away; an entry is used when its
// name is not empty. A full list drops further players.
inline constexpr int kLeavingListEntries = 40;
struct LeavingPlayerLists {
  std::array<RetiredPlayerEntry, kLeavingListEntries> retiring{};
  std::array<HallOfFameEntry, kLeavingListEntries> inductees{};
  void Clear() { *this = LeavingPlayerLists{}; }
};
void ListRetiringPlayer(LeavingPlayerLists& lists, const PlayerRecord& career);
void ListHallOfFameInductee(LeavingPlayerLists& lists, const PlayerRecord& career);
void AppendRetiredList(const LeavingPlayerLists& lists);
void AppendHallOfFameList(const LeavingPlayerLists& lists);

// Appends entries to the universe's file (created when missing); false when nothing
// could be written.
bool AppendRetiredEntries(const RetiredPlayerEntry* entries, std::size_t count);
bool AppendHallOfFameEntries(const HallOfFameEntry* entries, std::size_t count);
// Replaces the hall of fame with these entries, with the next save; false (the old file
// left as it was) when the new one could not be written whole or take its place.
bool ReplaceHallOfFameEntries(const std::vector<HallOfFameEntry>& entries);

// Every whole entry of the file in order; nothing when it cannot be read.
std::optional<std::vector<RetiredPlayerEntry>> ReadRetiredEntries();
std::optional<std::vector<HallOfFameEntry>> ReadHallOfFameEntries();
// Entry index of "hallof.fam"; zero-filled when there is none.
HallOfFameEntry ReadHallOfFameEntry(int index);

// Award index 0..25; zero-filled when the file cannot be read.
AwardEntry ReadAwardEntry(int index);
// Creates the file with 26 zero entries when it is missing; a file of any other size
// than 780 bytes is left alone (false). Written with the next save.
bool WriteAwardEntry(const AwardEntry& entry, int index);

// False when "records.use" cannot be read (out untouched) or written; a write never
// creates the file and is written with the next save.
bool ReadLeagueRecordEntry(LeagueRecordEntry& out, int index);
bool WriteLeagueRecordEntry(const LeagueRecordEntry& entry, int index);

}  // namespace vexo
