/*
 * Keeps finished games as fixed-size records in two files and finds, deletes and describes them.
 * Reading goes through ArchiveReader, which counts only whole records up to the limit, while
 * appending and deleting go through files tied to the next save. Both searches expect the records
 * in order of game date. A game can be named in the current universe's terms only after its
 * universe and team stems have been matched.
 */
#include "main/season/box_archive.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "main/base/append_file.h"
#include "main/base/save_transaction.h"
#include "main/base/record_file.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/season/note_categories.h"
#include "main/season/season_files.h"

namespace vexo {

namespace {

constexpr long kRecordSize = static_cast<long>(kGameRecordSize);

// The archive opened for reading, with the number of records that count. It is opened
// as every read opens: a FIFO or a folder in its place counts as no archive.
class ArchiveReader {
 public:
  explicit ArchiveReader(uint8_t flag) {
    if (std::optional<std::string> path = ArchivePath(flag)) file_.emplace(*path);
    // The division drops a partial record at the end. The count is taken once, so games appended
    // later are not seen by this reader.
    if (file_ && file_->ok())
      count_ = static_cast<int>(std::min<uint64_t>(file_->size() / kGameRecordSize, kArchiveRecordLimit));
  }
  int count() const { return count_; }
  bool Read(int index, GameRecord& buffer) {
    // Also guards file_, which may be empty: the count is then 0 and every index is refused.
    if (index < 0 || index >= count_) return false;
    // Read into a scratch record first, so a failed read leaves the caller's buffer unchanged.
    auto scratch = std::make_unique<GameRecord>();
    if (!file_->ReadAt(static_cast<uint64_t>(index) * kGameRecordSize, scratch.get(), kGameRecordSize)) return false;
    buffer = *scratch;
    return true;
  }

 private:
  std::optional<OpenReadFile> file_;
  int count_ = 0;
};

bool SameGame(const GameRecord& game, const ScheduleEntry& entry) {
  // Six bytes starting at the entry's visitorRuns are compared with the game's runs, so the
  // entry's fields from there on must keep the same order and packing.
  return game.state.gameDate.get() == entry.day.get() && game.state.homeCode == entry.home &&
         game.state.visitorCode == entry.visitor && std::memcmp(game.state.runs, &entry.visitorRuns, 6) == 0;
}

bool SameName(const char* a, std::size_t aWidth, const char* b, std::size_t bWidth) {
  // Lengths are bounded by the field widths, so a name that fills its field needs no terminating
  // zero.
  const std::size_t aLength = strnlen(a, aWidth);
  if (aLength != strnlen(b, bWidth)) return false;
  for (std::size_t i = 0; i < aLength; ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool StemMatchesCode(const char (&stem)[9], uint8_t code) {
  const LeagueRecord& league = (code & kSecondLeagueBit) ? *SecondLeague : *FirstLeague;
  const int t = code & kTeamNumberMask;
  // The masked number can exceed the league's teams, so it is checked before it indexes the stems.
  if (t >= kTeamsPerLeague) return false;
  return SameName(stem, sizeof stem, league.teamFileStems[t], sizeof league.teamFileStems[t]);
}

std::string Abbreviation(uint16_t code) {
  const LeagueRecord& league = (code & kSecondLeagueBit) ? *SecondLeague : *FirstLeague;
  const int t = code & kTeamNumberMask;
  // An unknown team number gives an empty abbreviation instead of reading past the array.
  if (t >= kTeamsPerLeague) return "";
  return FieldString(league.teamAbbreviations[t]);
}

}  // namespace

std::optional<std::string> ArchivePath(uint8_t flag) {
  return SeasonFilePath(flag == kAllTimeArchive ? "alltime.box" : "special.b40");
}

int CountArchivedGames(uint8_t flag) { return ArchiveReader(flag).count(); }

bool ReadArchivedGame(GameRecord& buffer, int index, uint8_t flag) { return ArchiveReader(flag).Read(index, buffer); }

bool AppendGameToArchive(const GameRecord& game, uint8_t flag) {
  std::optional<std::string> path = ArchivePath(flag);
  if (!path) return false;
  // The archive belongs to the saves: a game appended here counts once the next save
  // commits, and a start after a kill cuts it back.
  AppendFile file(*path, true);
  // Rounded down: a file of three records and a fragment gives 3, and the fragment is cut off
  // before the append.
  const long whole = file.size() / kRecordSize;
  if (!file.ok() || whole >= kArchiveRecordLimit) return false;
  // Appending behind a partial record would shift every later record.
  if (file.size() != whole * kRecordSize && !file.CutTo(whole * kRecordSize)) return false;
  return file.Append(&game, kGameRecordSize);
}

void AppendGameToAllTimeArchive(const GameRecord& game) { AppendGameToArchive(game, kAllTimeArchive); }

// Deletes by copying every other record to a temporary file, which then takes the archive's place.
// A failed step drops the copy and leaves the archive as it was.
void DeleteArchivedGame(int index, uint8_t flag) {
  std::optional<std::string> path = ArchivePath(flag);
  std::optional<std::string> temp = SeasonFilePath("temp.box");
  if (!path || !temp || index < 0) return;
  // The copy is opened as appends are: never through a link or onto a FIFO.
  bool complete = false;
  {
    // Both files are local to this block, so they are finished with before the replacement below.
    ArchiveReader source(flag);
    // Checked before the temporary file is opened, so a wrong index changes nothing.
    if (index >= source.count()) return;
    AppendFile copy(*temp, false);
    // Empties what an earlier, interrupted deletion may have left in the file.
    complete = copy.ok() && copy.CutTo(0);
    auto record = std::make_unique<GameRecord>();
    for (int i = 0; complete && i < source.count(); ++i) {
      // The first failed read or write clears `complete` and ends the loop, so a short copy can
      // never replace the archive.
      complete = source.Read(i, *record);
      if (complete && i != index) complete = copy.Append(record.get(), kGameRecordSize);
    }
  }
  // The archive belongs to the saves: the old one is kept aside until the next save
  // commits, and a start after a kill before it brings the old one back.
  if (!complete || !ReplaceFileAtNextSave(*path, *temp)) DeleteFile(*temp);
}

int FindArchivedBoxScore(const ScheduleEntry& entry, uint8_t flag) {
  ArchiveReader archive(flag);
  auto game = std::make_unique<GameRecord>();
  for (int i = 0; i < archive.count() && archive.Read(i, *game); ++i) {
    // With the records in date order, a later day means the game is not there.
    if (game->state.gameDate.get() > entry.day.get()) return -1;
    if (SameGame(*game, entry)) return i;
  }
  return -1;
}

// Narrows the range by date, steps back to before the day's first game, then scans forward. For
// days 3, 5, 5, 8 and day 5 the first probe is record 2; mid falls to 0 and the scan runs from
// there until a game matches or day 8 ends it.
int FindArchivedBoxScoreByDate(const ScheduleEntry& entry) {
  ArchiveReader archive(0);
  const int n = archive.count();
  if (n == 0) return -1;
  const uint16_t day = entry.day.get();
  auto game = std::make_unique<GameRecord>();
  int lo = 0, hi = n, mid = (lo + hi) / 2;
  while (lo < hi) {
    if (!archive.Read(mid, *game)) return -1;
    const uint16_t probe = game->state.gameDate.get();
    if (probe == day) {
      // Ends the search at once and moves mid down to lo; every record before lo is known to be
      // earlier than the day.
      hi = lo;
    } else if (probe > day) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
    mid = (lo + hi) / 2;
  }
  // At first `game` still holds the last record probed, not necessarily the one at mid. The step
  // back therefore reads before it tests again.
  while (game->state.gameDate.get() >= day && mid > 0) {
    --mid;
    if (!archive.Read(mid, *game)) return -1;
  }
  for (; mid < n; ++mid) {
    if (!archive.Read(mid, *game)) return -1;
    if (SameGame(*game, entry)) return mid;
    if (game->state.gameDate.get() > day) return -1;
  }
  return -1;
}

int IsBoxScoreFromCurrentUniverse(const GameRecord& game) {
  if (!CurrentUniverse) return 0;
  const GameState& s = game.state;
  // The universe name saved in the game is compared with the current universe's folder, without
  // regard to case.
  const bool sameUniverse = SameName(s.universeName, sizeof s.universeName, CurrentUniverse->universeFolder,
                                     sizeof CurrentUniverse->universeFolder);
  return sameUniverse && StemMatchesCode(s.homeTeamStem, s.homeCode) && StemMatchesCode(s.visitorTeamStem, s.visitorCode)
             ? 1
             : 0;
}

void SummarizeArchivedGame(const GameRecord& game, ArchivedGameSummary& summary) {
  if (!IsBoxScoreFromCurrentUniverse(game)) {
    // Only these two fields are set for a foreign game, so callers must test the category for 255
    // before using the rest.
    summary.category = 255;
    summary.unused = 255;
    return;
  }
  const GameState& s = game.state;
  // runs[0] belongs to the visitors and runs[1] to the home team, hence the reversed order here.
  summary = ArchivedGameSummary{static_cast<int16_t>(game.noteCategory.get()), 0, s.runs[1], s.runs[0], s.homeCode,
                                s.visitorCode, s.gameDate.get()};
}

ArchivedGameRow DescribeArchivedGame(const GameRecord& game) {
  ArchivedGameSummary summary{};
  SummarizeArchivedGame(game, summary);
  if (summary.category == 255) return {"NOT COMPATIBLE W/ CURRENT SETUP", ""};
  char date[24];
  FormatSeasonDate(summary.day, date);
  ArchivedGameRow row;
  row.first = std::string(date) + ", " + Abbreviation(summary.visitorCode) + " AT " + Abbreviation(summary.homeCode) +
              " (" + std::to_string(summary.visitorRuns) + " - " + std::to_string(summary.homeRuns) + ")";
  // Postseason games borrow label 14, while a game whose own category is 14 keeps an empty second
  // line.
  if (summary.category == kPostseasonNoteCategory) {
    row.second = GameOfNoteLabel(14);
  } else if (summary.category != 14) {
    row.second = GameOfNoteLabel(summary.category);
  }
  // Converted in place; an empty second line is just its terminating zero.
  for (std::string* line : {&row.first, &row.second}) ToUpperCase(line->data());
  return row;
}

}  // namespace vexo
