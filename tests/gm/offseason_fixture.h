// Fixture of the off-season and season-end tests: the general-manager fixture in a
// universe folder of a fresh working folder, with a league-records file to fill.
#pragma once

#include <filesystem>
#include <vector>

#include "data/temp_folder.h"
#include "data/universe_fixture.h"
#include "gm/gm_fixture.h"
#include "main/base/save_transaction.h"
#include "main/data/honours.h"

namespace vexo::testing {

class OffSeasonTest : public GmTest {
 protected:
  void SetUp() override {
    GmTest::SetUp();
    SetField(universe_->universeFolder, "gmu");
    universe_->year.set(2000);
    FirstLeague = &universe_->firstLeague;
    SecondLeague = &universe_->secondLeague;
    std::filesystem::create_directories("teams40/gmu");
    // A start: nothing an earlier case held for its next save is left.
    RecoverWorkingFolder();
  }
  void TearDown() override {
    GmTest::TearDown();
    FirstLeague = SecondLeague = nullptr;
  }

  // "records.use" with every entry at the value.
  void WriteRecords(int32_t value) {
    std::vector<LeagueRecordEntry> entries(kLeagueRecordEntries);
    for (LeagueRecordEntry& e : entries) {
      SetTextField(e.holderName, "OLD HOLDER");
      SetTextField(e.teamName, "OLD TEAM");
      e.year.set(1950);
      e.value.set(value);
    }
    PutBytes("teams40/gmu/records.use", entries.data(), entries.size() * sizeof(LeagueRecordEntry));
    // Read as a start finds it, not as an earlier case's write held for the save has it.
    RecoverWorkingFolder();
  }
  static LeagueRecordEntry Record(int index) {
    LeagueRecordEntry e{};
    ReadLeagueRecordEntry(e, index);
    return e;
  }

  TempWorkingFolder folder_;
};

}  // namespace vexo::testing
