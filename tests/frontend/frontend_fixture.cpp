/*
 * Brings up a loaded universe in dependency order, with notices captured first, then the system
 * record, universe, team cache and an empty working team, and releases them in reverse.
 */
#include <gtest/gtest.h>

#include "frontend/frontend_fixture.h"
#include "main/frontend/first_run.h"

namespace vexo::testing {

void LoadedUniverseTest::SetUp() {
  installed_ = std::make_unique<ScopedUiServices>(ui_);
  ResetFrontendSession();
  ReadSystemRecordOrStartFresh();
  ASSERT_TRUE(LoadUniverse());
  LoadTeamCache();
  WorkingTeam = new TeamRecord{};
}

void LoadedUniverseTest::TearDown() {
  delete WorkingTeam;
  WorkingTeam = nullptr;
  FreeTeamCache();
  FreeUniverse();
  delete CurrentSystemRecord;
  CurrentSystemRecord = nullptr;
  installed_.reset();
}

}  // namespace vexo::testing
