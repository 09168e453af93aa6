// Seeds for the text import targets: the export of a generated team (or of a universe of
// two of them) and copies of it cut at every section, written into a seed folder of the
// run's own that is added to libFuzzer's corpus folders.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "main/admin/import/text_export.h"
#include "main/data/random.h"

namespace vexo::fuzz {

inline char textSeedFolder[256];

inline std::unique_ptr<TeamRecord> SeedTeam(uint8_t code, const char* name) {
  auto team = std::make_unique<TeamRecord>();
  std::snprintf(team->header.teamName, sizeof team->header.teamName, "%s", name);
  std::snprintf(team->header.fileStem, sizeof team->header.fileStem, "t%u", code);
  std::memcpy(team->header.abbreviation, "ABC", 3);
  team->header.teamCode = code;
  std::memset(team->header.rotation, 255, 250 - 113);
  for (int slot = 0; slot < 12; ++slot) {
    PlayerRecord& p = team->historicalBlock().players[slot];
    auto* bytes = reinterpret_cast<uint8_t*>(&p);
    for (std::size_t at = offsetof(PlayerRecord, atBats); at < offsetof(PlayerRecord, playerIndex); ++at)
      bytes[at] = static_cast<uint8_t>(RandomBelow(256));
    p.position1 = slot < 5 ? kPitcher : static_cast<uint8_t>(1 + slot % 8);
    p.handedness = static_cast<uint8_t>(RandomBelow(16));
    p.playerIndex.set(slot);
    std::snprintf(p.lastName, sizeof p.lastName, "PLAYER%d", slot);
    std::snprintf(p.firstName, sizeof p.firstName, "N%d", slot);
    if (slot < 5) team->header.rotation[slot] = static_cast<uint8_t>(slot);
  }
  team->seasonBlock() = team->historicalBlock();
  return team;
}

inline std::string SeedText(bool universe) {
  SeedRandom(1);
  const auto first = SeedTeam(0, "FIRST CLUB");
  if (!universe) return FormatTeamText(*first, kHistoricalStatistics);
  const auto second = SeedTeam(1, "SECOND CLUB");
  auto record = std::make_unique<UniverseRecord>();
  std::snprintf(record->universeTitle, sizeof record->universeTitle, "SEED LEAGUE");
  std::memcpy(record->universeShortName, "SDL", 3);
  record->leagueCount = 1;
  record->divisionSizes1[0] = record->firstLeague.divisionTeamCounts[0] = 2;
  std::memcpy(record->firstLeague.teamFileStems[0], "t0", 2);
  std::memcpy(record->firstLeague.teamFileStems[1], "t1", 2);
  std::vector<const TeamRecord*> slots(kTeamCacheSlots, nullptr);
  slots[0] = first.get();
  slots[1] = second.get();
  return FormatUniverseText(*record, slots, kSeasonStatistics);
}

// Writes the seeds and adds their folder to the arguments (libFuzzer reads them after
// its initialize hook); the folder goes when the run ends.
inline void AddTextSeeds(int* argc, char*** argv, bool universe) {
  const std::string name = (std::filesystem::temp_directory_path() / "vexo-seeds-XXXXXX").string();
  std::snprintf(textSeedFolder, sizeof textSeedFolder, "%s", name.c_str());
  if (mkdtemp(textSeedFolder) == nullptr) return;
  std::atexit([] { std::filesystem::remove_all(textSeedFolder); });
  const std::string text = SeedText(universe);
  int n = 0;
  for (const char* section : {"\r\n", "Rotation", "Closer", "Name\tTeam\tYear", "Name\tTeam\tThrows", "\t\t\t\t\t\tFor", ""}) {
    for (std::size_t at = text.find(section); at != std::string::npos && *section; at = text.find(section, at + 1)) {
      std::ofstream(std::string(textSeedFolder) + "/cut" + std::to_string(n++), std::ios::binary) << text.substr(0, at);
      if (n > 400) break;
    }
  }
  std::ofstream(std::string(textSeedFolder) + "/whole", std::ios::binary) << text;
  char** arguments = new char*[*argc + 2];
  std::memcpy(arguments, *argv, sizeof(char*) * *argc);
  arguments[(*argc)++] = textSeedFolder;
  arguments[*argc] = nullptr;
  *argv = arguments;
}

}  // namespace vexo::fuzz
