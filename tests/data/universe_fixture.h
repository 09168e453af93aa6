// Small universes on disk for the file-layer tests: records filled with seeded bytes,
// written raw (not through the code under test) in the letter case of a disc copy.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "main/data/league.h"
#include "main/data/system.h"
#include "main/data/team.h"
#include "support/files.h"

namespace vexo::testing {

template <typename Record>
std::unique_ptr<Record> SeededRecord(uint32_t seed) {
  auto record = std::make_unique<Record>();
  std::mt19937 random(seed);
  auto* bytes = reinterpret_cast<uint8_t*>(record.get());
  for (std::size_t i = 0; i < sizeof(Record); ++i) bytes[i] = static_cast<uint8_t>(random());
  return record;
}

template <std::size_t N>
void SetField(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

inline void PutBytes(const std::filesystem::path& path, const void* bytes, std::size_t size) {
  std::ofstream(path, std::ios::binary).write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

template <typename Record>
void PutRecord(const std::filesystem::path& path, const Record& record) {
  PutBytes(path, &record, sizeof(Record));
}

template <typename Record>
std::vector<uint8_t> BytesOf(const Record& record) {
  auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  return std::vector<uint8_t>(bytes, bytes + sizeof(Record));
}

struct TeamOnDisk {
  int slot;
  const char* stem;
};

// A two-league universe "Tiny" in "TEAMS40/TINY/" of the working folder: three teams
// in the first league, two in the second, and a system record naming it in lower case.
struct TinyUniverse {
  static constexpr TeamOnDisk kTeams[] = {{0, "ALES"}, {1, "BEARS"}, {2, "CUBS"}, {30, "DODGERS"}, {31, "EXPOS"}};
  static constexpr const char* kFolder = "TEAMS40/TINY/";

  std::unique_ptr<UniverseRecord> universe = SeededRecord<UniverseRecord>(1);
  std::vector<std::unique_ptr<TeamRecord>> teams;
  std::unique_ptr<SystemRecord> system = SeededRecord<SystemRecord>(2);

  TinyUniverse() {
    SetField(universe->universeFolder, "TINY");
    for (LeagueRecord* league : {&universe->firstLeague, &universe->secondLeague})
      for (auto& stem : league->teamFileStems) stem[0] = 0;
    for (const TeamOnDisk& team : kTeams) {
      LeagueRecord& league = team.slot < 30 ? universe->firstLeague : universe->secondLeague;
      SetField(league.teamFileStems[team.slot % 30], team.stem);
      teams.push_back(SeededRecord<TeamRecord>(100 + team.slot));
      SetField(teams.back()->header.fileStem, team.stem);
      teams.back()->header.teamCode = static_cast<uint8_t>(team.slot < 30 ? team.slot : 0x20 | (team.slot - 30));
    }
    SetField(system->currentUniverse, "tiny");
    system->handOverCode = kHandOverMainLoop;
  }

  void Write() const {
    std::filesystem::create_directories(kFolder);
    PutRecord("system.40", *system);
    PutRecord(std::string(kFolder) + "TINY.M40", *universe);
    for (std::size_t i = 0; i < teams.size(); ++i)
      PutRecord(std::string(kFolder) + kTeams[i].stem + ".T40", *teams[i]);
  }
};

}  // namespace vexo::testing
