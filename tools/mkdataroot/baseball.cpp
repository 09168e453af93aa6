#include "tools/mkdataroot/baseball.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "main/data/data_root.h"
#include "tools/mkdataroot/hhstats.h"
#include "tools/mkdataroot/names.h"
#include "tools/mkdataroot/portraits.h"
#include "tools/mkdataroot/records_set.h"
#include "tools/mkdataroot/schedules.h"
#include "tools/mkdataroot/stadiums.h"
#include "tools/mkdataroot/universe.h"

namespace vexo::mkdataroot {
namespace {

// The player generator opens its name lists under the data root: the folder being
// written becomes it, whatever the environment named before. The portrait file that
// marks a data root must be in place first.
bool MakeDataRoot(const std::string& folder) {
  std::error_code error;
  const std::string absolute = std::filesystem::absolute(folder, error).string();
  if (error || ::setenv("VEXO4_DATA_ROOT", absolute.c_str(), 1) != 0 || !IsDataRoot(absolute)) {
    std::fprintf(stderr, "mkdataroot: %s does not serve as the data root\n", folder.c_str());
    return false;
  }
  return true;
}

std::vector<std::string> TeamNames(const StockUniverse& stock) {
  std::vector<std::string> names;
  for (const auto& team : stock.teams) names.emplace_back(team->header.teamName);
  return names;
}

}  // namespace

bool WriteBaseballData(const std::string& folder) {
  if (!WritePortraits(folder) || !MakeDataRoot(folder) || !WriteNameLists(folder)) return false;
  const std::vector<StadiumRecord> parks = MakeStadiums();
  if (!WriteStadiums(folder, parks)) return false;
  StockUniverse stock = BuildStockUniverse(parks);
  return AssignPlayerIndexes(stock) && WriteStockUniverse(folder, stock) && WriteHeadToHead(folder, stock) &&
         WriteStoredSchedules(folder) && WriteLeagueRecordsTemplate(folder, TeamNames(stock));
}

}  // namespace vexo::mkdataroot
