#include "tools/mkdataroot/records_set.h"

#include "main/data/random.h"
#include "tools/mkdataroot/names.h"
#include "tools/mkdataroot/output.h"
#include "tools/mkdataroot/universe.h"

namespace vexo::mkdataroot {
namespace {

// A record's figure: the base, up to `spread` more (less for a category that a lower
// figure breaks), and how far the holder he replaced fell short.
struct RecordFigure {
  int32_t base, spread, previousGap;
};

// Categories 0..12: home runs, stolen bases, batting average x 1000, runs batted in,
// hits, walks, strikeouts, wins, earned run average x 100 (a lower figure breaks it),
// pitchers' strikeouts, saves, walks allowed, losses.
constexpr int kEarnedRunAverage = 8;
constexpr RecordFigure kSeasonFigures[kRecordCategories] = {
    {58, 8, 4},   {104, 20, 9}, {402, 24, 11}, {176, 16, 7}, {244, 14, 6}, {165, 16, 8}, {186, 14, 7},
    {30, 6, 2},   {126, 18, 9}, {360, 40, 17}, {52, 10, 5},  {198, 24, 9}, {26, 4, 2},
};
constexpr RecordFigure kCareerFigures[kRecordCategories] = {
    {700, 60, 26},   {1080, 120, 64}, {352, 16, 5},    {2160, 200, 90}, {3980, 280, 120},
    {2030, 170, 80}, {2390, 200, 96}, {490, 40, 18},   {188, 14, 6},    {5000, 600, 240},
    {430, 60, 24},   {2620, 220, 110}, {300, 30, 12},
};

constexpr int32_t kEarliestYear = 1921;

std::string HolderName() {
  std::string name = DrawFirstName();
  return name + " " + DrawSurname();
}

LeagueRecordEntry MakeEntry(int category, const RecordFigure& figure, const std::vector<std::string>& teams) {
  const bool lowerBreaks = category == kEarnedRunAverage;
  const int32_t value = figure.base + (lowerBreaks ? -1 : 1) * RandomBelow(figure.spread + 1);
  const int32_t previous = value + (lowerBreaks ? 1 : -1) * (1 + RandomBelow(figure.previousGap));
  const int32_t previousYear = kEarliestYear + RandomBelow(40);
  const int32_t year = previousYear + 1 + RandomBelow(kStockYear - 2 - previousYear);
  LeagueRecordEntry entry{};
  PutText(entry.holder, HolderName());
  PutText(entry.holderTeam, teams[RandomBelow(static_cast<int32_t>(teams.size()))]);
  entry.year.set(year);
  entry.value.set(value);
  PutText(entry.previousHolder, HolderName());
  PutText(entry.previousTeam, teams[RandomBelow(static_cast<int32_t>(teams.size()))]);
  entry.previousYear.set(previousYear);
  entry.previousValue.set(previous);
  return entry;
}

}  // namespace

bool WriteLeagueRecordsTemplate(const std::string& folder, const std::vector<std::string>& teamNames) {
  std::vector<LeagueRecordEntry> entries;
  for (const RecordFigure* figures : {kSeasonFigures, kCareerFigures})
    for (int category = 0; category < kRecordCategories; ++category)
      entries.push_back(MakeEntry(category, figures[category], teamNames));
  return MakeFolders(folder, "working-seed") &&
         WriteOutputFile(folder + "\\working-seed\\records.set", entries.data(), entries.size() * sizeof entries[0]);
}

}  // namespace vexo::mkdataroot
