/*
 * Turns player records into fixed-size honours entries and moves these between memory and the
 * universe's files; without a path from SeasonFilePath nothing is read or written. Players who
 * leave in a batch are first gathered in LeavingPlayerLists, whose used entries are then appended
 * to the retired and hall-of-fame files. Those two files grow entry by entry, while the awards and
 * the league records are fixed tables that are read and rewritten whole to change one entry.
 * Rewritten tables and a replaced hall of fame take effect with the next save.
 */
#include "main/data/honours.h"

#include <cstring>

#include "main/base/append_file.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/random.h"
#include "main/data/stats.h"
#include "main/data/team_names.h"
#include "main/data/universe_files.h"
#include "main/data/universe_folder.h"
#include "main/data/valuation.h"

namespace vexo {

namespace {

constexpr int kHallOfFameSeasons = 10;
constexpr int kHallOfFamePoints = 1000;
// The two files are read and written whole, as these arrays.
static_assert(sizeof(std::array<AwardEntry, kAwardEntries>) == 780);
static_assert(sizeof(std::array<LeagueRecordEntry, kLeagueRecordEntries>) == 2444);

// Appends whole records after the last whole one already there: a partial record left
// by an earlier failure would shift every later one. The file belongs to the saves.
bool AppendEntries(std::string_view name, const void* entries, std::size_t size, std::size_t count) {
  std::optional<std::string> path = SeasonFilePath(name);
  // An empty batch also returns false, before the file is opened, so it never creates one.
  if (!path || count == 0) return false;
  AppendFile file(*path, true);
  if (!file.ok()) return false;
  // The integer division drops a partial record: with 43-byte entries, a file of 100 bytes is cut
  // to 86 and the new entry starts there.
  const off_t whole = file.size() / static_cast<off_t>(size) * static_cast<off_t>(size);
  if (file.size() != whole && !file.CutTo(whole)) return false;
  return file.Append(entries, size * count);
}

// An unreadable file gives nullopt and an empty file an empty vector. Bytes after the last whole
// entry are left out: 100 bytes give two entries of 43.
template <typename Entry>
std::optional<std::vector<Entry>> ReadEntries(std::string_view name) {
  std::optional<std::string> path = SeasonFilePath(name);
  std::optional<std::vector<uint8_t>> bytes = path ? ReadWholeFile(*path) : std::nullopt;
  if (!bytes) return std::nullopt;
  std::vector<Entry> entries(bytes->size() / sizeof(Entry));
  if (!entries.empty()) std::memcpy(entries.data(), bytes->data(), entries.size() * sizeof(Entry));
  return entries;
}

template <typename Entry, std::size_t N>
void AppendUsed(std::string_view name, const std::array<Entry, N>& list) {
  std::vector<Entry> used;
  for (const Entry& entry : list)
    if (entry.playerName[0] != 0) used.push_back(entry);
  AppendEntries(name, used.data(), sizeof(Entry), used.size());
}

template <typename Entry, std::size_t N>
Entry* FirstFree(std::array<Entry, N>& list) {
  for (Entry& entry : list)
    if (entry.playerName[0] == 0) return &entry;
  return nullptr;
}

// Each call draws a new induction year, so a second entry for the same player can carry another
// year.
HallOfFameEntry MakeHallOfFameEntry(const PlayerRecord& career) {
  HallOfFameEntry entry{};
  entry.years = career.experience;
  entry.inductionYear.set(DrawInductionYear());
  entry.position = career.position1;
  SetTextField(entry.teamName, TeamNameOfCode(career.teamCode));
  SetTextField(entry.playerName, PlayerFullName(career));
  return entry;
}

}  // namespace

// The blank is there even when both names are empty, so an entry made from any record has a
// non-empty name and counts as used in the lists.
std::string PlayerFullName(const PlayerRecord& player) {
  return FieldString(player.firstName) + " " + FieldString(player.lastName);
}

uint16_t CareerFigure(const PlayerRecord& career) {
  return static_cast<uint16_t>(IsPitcher(career) ? ComputeEarnedRunAverage(career)
                                                  : ComputeBattingAverage(career, kBothSplits));
}

RetiredPlayerEntry MakeRetiredEntry(const PlayerRecord& career, std::string_view teamName) {
  RetiredPlayerEntry entry{};
  entry.careerFigure.set(CareerFigure(career));
  entry.years = career.experience;
  entry.position = career.position1;
  SetTextField(entry.teamName, teamName);
  SetTextField(entry.playerName, PlayerFullName(career));
  return entry;
}

bool QualifiesForHallOfFame(const PlayerRecord& career) {
  return career.experience >= kHallOfFameSeasons && ComputeSeasonProductionPoints(career) >= kHallOfFamePoints;
}

// Without a universe the year counts as 0. In 1990 a draw of 3 gives 1990 + 5 + 3 = 1998.
int16_t DrawInductionYear() {
  const int year = CurrentUniverse ? CurrentUniverse->year.get() : 0;
  return static_cast<int16_t>(year + 5 + RandomBelow(5));
}

void InductIntoHallOfFame(const PlayerRecord& career) {
  const HallOfFameEntry entry = MakeHallOfFameEntry(career);
  AppendHallOfFameEntries(&entry, 1);
}

void ListRetiringPlayer(LeavingPlayerLists& lists, const PlayerRecord& career) {
  if (RetiredPlayerEntry* entry = FirstFree(lists.retiring))
    *entry = MakeRetiredEntry(career, TeamNameOfCode(career.teamCode));
}

// The entry is made only once a free place is found, so a full list uses up no random number.
void ListHallOfFameInductee(LeavingPlayerLists& lists, const PlayerRecord& career) {
  if (HallOfFameEntry* entry = FirstFree(lists.inductees)) *entry = MakeHallOfFameEntry(career);
}

// The lists stay as they are, so they must be cleared before the next batch or the same players
// would be appended again.
void AppendRetiredList(const LeavingPlayerLists& lists) { AppendUsed(kRetiredPlayersFile, lists.retiring); }
void AppendHallOfFameList(const LeavingPlayerLists& lists) { AppendUsed(kHallOfFameFile, lists.inductees); }

bool AppendRetiredEntries(const RetiredPlayerEntry* entries, std::size_t count) {
  return AppendEntries(kRetiredPlayersFile, entries, sizeof(RetiredPlayerEntry), count);
}

bool AppendHallOfFameEntries(const HallOfFameEntry* entries, std::size_t count) {
  return AppendEntries(kHallOfFameFile, entries, sizeof(HallOfFameEntry), count);
}

bool ReplaceHallOfFameEntries(const std::vector<HallOfFameEntry>& entries) {
  std::optional<std::string> path = SeasonFilePath(kHallOfFameFile);
  std::optional<std::string> temp = SeasonFilePath(kHallOfFameCopyFile);
  if (!path || !temp) return false;
  // The new file is written whole beside the old one before it takes the old one's place
  // with the next save (a start before it brings the old one back): a new file that
  // cannot be written leaves the old one as it was.
  bool whole;
  {
    AppendFile file(*temp, false);
    // CutTo(0) drops what an earlier attempt may have left in the copy. An empty list is valid and
    // leaves an empty file.
    whole = file.ok() && file.CutTo(0) &&
            (entries.empty() || file.Append(entries.data(), entries.size() * sizeof(HallOfFameEntry)));
  }
  if (whole && ReplaceFileAtNextSave(*path, *temp)) return true;
  DeleteFile(*temp);
  return false;
}

std::optional<std::vector<RetiredPlayerEntry>> ReadRetiredEntries() {
  return ReadEntries<RetiredPlayerEntry>(kRetiredPlayersFile);
}

std::optional<std::vector<HallOfFameEntry>> ReadHallOfFameEntries() {
  return ReadEntries<HallOfFameEntry>(kHallOfFameFile);
}

HallOfFameEntry ReadHallOfFameEntry(int index) {
  std::optional<std::string> path = SeasonFilePath(kHallOfFameFile);
  HallOfFameEntry entry{};
  if (!path || index < 0) return entry;
  OpenReadFile file(*path);
  // A failed read may have filled part of the entry, so it is zeroed again. Index 2 is read at
  // byte 2 x 43 = 86.
  if (!file.ok() || !file.ReadAt(static_cast<uint64_t>(index) * sizeof entry, &entry, sizeof entry)) entry = {};
  return entry;
}

AwardEntry ReadAwardEntry(int index) {
  std::array<AwardEntry, kAwardEntries> entries{};
  std::optional<std::string> path = SeasonFilePath(kAwardsFile);
  if (index < 0 || index >= kAwardEntries || !path || !ReadRecordFile(*path, entries)) return AwardEntry{};
  return entries[index];
}

bool WriteAwardEntry(const AwardEntry& entry, int index) {
  std::optional<std::string> path = SeasonFilePath(kAwardsFile);
  if (!path || index < 0 || index >= kAwardEntries) return false;
  std::array<AwardEntry, kAwardEntries> entries{};
  // Only a missing file may start from zero entries; one that exists but cannot be read is
  // refused, or the other 25 awards would be overwritten with zeros.
  if (FileExists(*path) && !ReadRecordFile(*path, entries)) return false;
  entries[index] = entry;
  return WriteRecordFileAtNextSave(*path, entries);
}

bool ReadLeagueRecordEntry(LeagueRecordEntry& out, int index) {
  std::optional<std::string> path = SeasonFilePath(kLeagueRecordsFile);
  std::array<LeagueRecordEntry, kLeagueRecordEntries> entries;
  if (!path || index < 0 || index >= kLeagueRecordEntries || !ReadRecordFile(*path, entries)) return false;
  out = entries[index];
  return true;
}

bool WriteLeagueRecordEntry(const LeagueRecordEntry& entry, int index) {
  std::optional<std::string> path = SeasonFilePath(kLeagueRecordsFile);
  std::array<LeagueRecordEntry, kLeagueRecordEntries> entries;
  // The read fills the array, which starts uninitialized, and fails when the file is missing, so
  // no file is created.
  if (!path || index < 0 || index >= kLeagueRecordEntries || !ReadRecordFile(*path, entries)) return false;
  entries[index] = entry;
  return WriteRecordFileAtNextSave(*path, entries);
}

}  // namespace vexo
