/*
 * Turns hall-of-fame, record and retirement entries into text lines for display.
 * ListHallOfFameMembers yields file indexes with years, which SortHallOfFameList orders and whose
 * entries FormatHallOfFameLine then words; the other lists return finished lines. Years are
 * compared with CurrentUniverse, so a universe must be loaded before listing members or records. A
 * hall-of-fame or retirement list that cannot be read counts as empty.
 */
#include "main/gm/honours_lines.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "main/base/le.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"

namespace vexo {

namespace {

constexpr std::size_t kMostRetiredLines = 255;
constexpr int kAverageCategory = 2;
constexpr int kEarnedRunAverageCategory = 8;

// Indexed by category, so places 2 and 8 must stay the average and the ERA that RecordValue
// formats with decimals. Each text brings its own spaces on both sides.
constexpr std::array<const char*, kRecordCategories> kReviewTexts{
    " HOMERS ", " STOLEN BASES ", " BATTING AVERAGE ", " RBIs ", " HITS ", " WALKS (BATTER) ", " STRIKEOUTS (BATTER) ",
    " WINS ", " ERA ", " STRIKEOUTS (PITCHER) ", " SAVES ", " WALKS (PITCHER) ", " LOSSES "};

int CurrentYear() { return CurrentUniverse->year.get(); }

std::string Fixed(uint32_t value, unsigned decimals) {
  char text[24];
  FormatFixedPoint(value, decimals, text);
  return text;
}

// Averages are held in thousandths and earned run averages in hundredths: 312 means .312 in
// category 2, but 3.12 in category 8.
std::string RecordValue(int category, int32_t value) {
  const uint32_t figure = static_cast<uint32_t>(value);
  if (category == kAverageCategory) return Fixed(figure, 3);
  if (category == kEarnedRunAverageCategory) return Fixed(figure, 2);
  return std::to_string(figure);
}

// The name and the comma after it in a case of its own, the rest as given.
template <void (*Recase)(char*)>
std::string Recased(const std::string& nameAndComma) {
  // The case function rewrites this copy in its own buffer, so it must not make the text longer.
  std::string text = nameAndComma;
  Recase(text.data());
  return text;
}

// Copied rather than cut in place: GCC 12 takes the cut of a line short enough for the
// string's own small buffer for a write past that buffer.
std::string Bounded(std::string_view line) { return std::string(line.substr(0, kReviewLineLength)); }

std::string RecordLine(const LeagueRecordEntry& e, int category) {
  return Bounded(Recased<CapitalizeAfterSpaceOrPeriod>(FieldString(e.holderName) + ", ") +
                 std::to_string(e.year.get()) + " " + RecordValue(category, e.value.get()) + kReviewTexts[category] +
                 "passing " + FieldString(e.previousHolderName) + ", " +
                 RecordValue(category, e.previousValue.get()) + " set in " + std::to_string(e.previousYear.get()));
}

// Season records start at entry 0 and career records at kRecordCategories, so i - first is the
// category in both runs. In 2005 a record of 2004 is listed either way, one of 2005 only when
// lastYearOnly is false. Entries that cannot be read are skipped.
std::vector<std::string> ListRecords(int first, bool lastYearOnly) {
  std::vector<std::string> lines;
  for (int i = first; i < first + kRecordCategories; ++i) {
    LeagueRecordEntry e;
    if (!ReadLeagueRecordEntry(e, i)) continue;
    const int year = e.year.get();
    if (year == CurrentYear() - 1 || (!lastYearOnly && year == CurrentYear()))
      lines.push_back(RecordLine(e, i - first));
  }
  return lines;
}

std::string PositionAbbreviation(uint8_t code) {
  char text[8];
  CopyPositionAbbreviation(code, text);
  return text;
}

}  // namespace

// A member inducted in the current year is held back until the year moves on. The index is the
// entry's place in the file, not in the result, so it still leads to the right entry after
// sorting; the limit of 1000 keeps it within int16_t.
std::vector<HallOfFameMember> ListHallOfFameMembers() {
  std::vector<HallOfFameMember> members;
  const std::vector<HallOfFameEntry> entries = ReadHallOfFameEntries().value_or(std::vector<HallOfFameEntry>{});
  const std::size_t n = std::min(entries.size(), kMostHallOfFameMembers);
  for (std::size_t i = 0; i < n; ++i)
    if (entries[i].inductionYear.get() < CurrentYear())
      members.push_back({static_cast<int16_t>(i), entries[i].inductionYear.get()});
  return members;
}

// The sort must be stable to keep file order within a year: years 2001, 2003, 2001 at indexes 0,
// 1, 2 come out as indexes 1, 0, 2.
void SortHallOfFameList(std::vector<HallOfFameMember>& members) {
  std::stable_sort(members.begin(), members.end(), [](const HallOfFameMember& a, const HallOfFameMember& b) {
    return a.inductionYear > b.inductionYear;
  });
}

// Only the player's name changes case; the team name stays as stored. Unlike the record and
// retirement lines, this one is not cut to kReviewLineLength.
std::string FormatHallOfFameLine(const HallOfFameEntry& entry) {
  return Recased<ToNameCase>(FieldString(entry.playerName) + ", ") + PositionAbbreviation(entry.position) + " " +
         FieldString(entry.teamName) + " " + std::to_string(entry.years) + " years played, inducted in " +
         std::to_string(entry.inductionYear.get());
}

std::vector<std::string> ListNewSeasonRecords() { return ListRecords(0, false); }
std::vector<std::string> ListNewCareerRecords() { return ListRecords(kRecordCategories, true); }

std::vector<std::string> ListRetiredPlayers() {
  std::vector<std::string> lines;
  const std::vector<RetiredPlayerEntry> entries = ReadRetiredEntries().value_or(std::vector<RetiredPlayerEntry>{});
  for (std::size_t i = 0; i < entries.size() && i < kMostRetiredLines; ++i) {
    const RetiredPlayerEntry& e = entries[i];
    // The position decides how careerFigure is read: 287 is an ERA of 2.87 for a pitcher and an
    // average of .287 for others.
    const bool pitcher = e.position == kPitcher;
    lines.push_back(Bounded(Recased<ToNameCase>(FieldString(e.playerName) + ", ") + PositionAbbreviation(e.position) +
                            " " + FieldString(e.teamName) + " " + std::to_string(e.years) +
                            (e.years < 2 ? " year played, " : " years played, ") +
                            Fixed(e.careerFigure.get(), pitcher ? 2 : 3) + (pitcher ? " ERA" : " average")));
  }
  return lines;
}

}  // namespace vexo
