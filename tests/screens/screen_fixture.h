// The fixture of every screen area's tests: the stock universe loaded with the art,
// fonts, menus and every screen of the program in place, as main has them, on the
// scripted platform; the service and hook tables that the screens install are put back
// after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "frontend/frontend_fixture.h"
#include "main/platform/scripted_backend.h"
#include "main/screens/screens.h"
#include "screens/click_control.h"

namespace vexo::testing {

class ScreenAreaTest : public LoadedUniverseTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  ScriptedBackend& Script() { return platform_.backend; }
  // A left click at the point or on the control: pressed at the poll, released two
  // polls later.
  void Click(uint32_t poll, ScreenPoint p) { Script().At(poll).MoveTo(p.x, p.y).LeftDown().At(poll + 2).LeftUp(); }
  void ClickControl(uint32_t poll, ScreenControl control) { testing::ClickControl(Script(), poll, control); }

  ScriptedPlatform platform_;
};

}  // namespace vexo::testing
