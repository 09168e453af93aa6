// The fixture of the general-manager screens' tests: the stock universe in the
// general-manager challenge (one user-managed team, a season played to its champion with
// its awards and records, the next off-season run with its minor leagues) as the build
// made it, loaded with the art, menus and every screen; the service and hook tables put
// back after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "main/data/team_cache.h"
#include "main/ui/screen_table.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {

inline std::string ToUpper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

class GmScreenTest : public ScreenAreaTest {
 protected:
  void SetUp() override;

  // The cache slot of the user-managed team, and another slot (a computer team).
  int UserSlot() const { return userSlot_; }
  TeamRecord& UserTeam() { return *CachedTeam(userSlot_); }

  void ClickOn(int screen, uint32_t control);
  // Leaves through the menu bar's Main > "Load Saved Game" (kLeaveCode).
  void LeaveByMenu();
  static constexpr uint32_t kLeaveCode = 0x01;
  uint32_t NextPoll() {
    const uint32_t poll = next_;
    next_ += 40;
    return poll;
  }

  int userSlot_ = -1;
  uint32_t next_ = 20;
};

}  // namespace vexo::testing
