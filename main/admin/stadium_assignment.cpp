/*
 * Gathers the park files a stadium can be chosen from, averages a park's monthly tables, and
 * writes a chosen stem into a cached team. The current list is built folder by folder, then sorted
 * and cut, while the older list keeps the folder's order. An assignment edits a copy of the team
 * and hands it back to the cache.
 */
#include "main/admin/stadium_assignment.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/data/data_root.h"
#include "main/data/honours.h"
#include "main/data/team_cache.h"

namespace vexo {
namespace {

constexpr int kApril = 3, kSeptember = 8;
constexpr int kClimateAMaximum = 100, kClimateBMaximum = 110;

// The callers name Entry because a lambda does not match a function pointer during deduction; with
// Entry given, it converts.
template <typename Entry>
uint8_t SeasonMean(const Entry (&months)[12], int maximum, int (*value)(const Entry&)) {
  int sum = 0;
  for (int m = kApril; m <= kSeptember; ++m) sum += value(months[m]);
  // Integer division drops the fraction: a sum of 437 over the six months gives 72. Clamping
  // before the cast keeps a larger mean from wrapping in the byte.
  return static_cast<uint8_t>(std::clamp(sum / (kSeptember - kApril + 1), 0, maximum));
}

void AddFolder(const std::string& folder, StadiumList& list) {
  auto park = std::make_unique<StadiumRecord>();
  for (const std::string& file : FindFileNames(folder + "sdms40\\*.cfg")) {
    const std::string stem = file.substr(0, file.size() - 4);
    // A stem already listed wins, so the working folder goes before the data root. A file that
    // failed to read was not listed, and its namesake in the later folder can still get in.
    if (!IsValidFileName(stem) || FindStadiumInList(list, stem) >= 0) continue;
    if (!ReadRecordFile(folder + "sdms40\\" + file, *park)) continue;
    list.push_back({FieldString(park->parkName), stem});
  }
}

}  // namespace

StadiumList ListStadiumFiles() {
  StadiumList list;
  AddFolder("", list);
  AddFolder(GetDataRootPath(), list);
  std::ranges::stable_sort(list, [](const StadiumListEntry& a, const StadiumListEntry& b) {
    std::string x = a.stem, y = b.stem;
    for (char& c : x) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : y) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return x < y;
  });
  // Cutting after the sort drops the last stems of the alphabet, whichever folder they came from.
  if (list.size() > kStadiumListSize) list.resize(kStadiumListSize);
  return list;
}

StadiumList ListOlderStadiumFiles() {
  StadiumList list;
  const std::string folder = GetDataRootPath() + "sdms35\\";
  for (const std::string& file : FindFileNames(folder + "*.cfg")) {
    if (list.size() == kOlderStadiumListSize) break;
    const std::string stem = file.substr(0, file.size() - 4);
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(folder + file);
    // The size check keeps the copy below inside the bytes read; a longer file passes and its tail
    // is ignored.
    if (!IsValidFileName(stem) || !bytes || bytes->size() < sizeof(StadiumRecord)) continue;
    StadiumRecord park{};
    std::memcpy(&park, bytes->data(), sizeof park);
    list.push_back({FieldString(park.parkName), stem});
  }
  return list;
}

uint8_t AverageStadiumClimateA(const StadiumRecord& park) {
  return SeasonMean<le16>(park.monthlyClimateA, kClimateAMaximum, [](const le16& v) { return int{v.get()}; });
}

uint8_t AverageStadiumClimateB(const StadiumRecord& park) {
  return SeasonMean<uint8_t>(park.monthlyClimateB, kClimateBMaximum, [](const uint8_t& v) { return int{v}; });
}

int FindStadiumInList(const StadiumList& list, std::string_view stem) {
  for (int k = static_cast<int>(list.size()) - 1; k >= 0; --k)
    if (EqualIgnoringCase(list[k].stem, stem)) return k;
  return -1;
}

std::vector<CachedTeamEntry> ListCachedTeams() {
  std::vector<CachedTeamEntry> list;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot)
    if (const TeamRecord* team = CachedTeam(slot))
      list.push_back({static_cast<uint8_t>(slot), FieldString(team->header.teamName)});
  return list;
}

bool AssignStadiumToTeam(int slot, std::string_view stem) {
  auto team = std::make_unique<TeamRecord>();
  if (!IsValidFileName(stem) || CopyTeamFromCache(slot, *team) == 0) return false;
  SetTextField(team->header.stadiumStem, stem);
  if (!StoreTeamInCache(*team)) return false;
  // Set after the store succeeded, so a refused team does not mark the cache.
  TeamCache.changed = true;
  return true;
}

}  // namespace vexo
