// The fixture of every screen area's tests: the stock universe loaded with the art,
// fonts, menus and the program installed as main installs it, on the scripted platform,
// with the notices still recorded; every table the program fills is put back after each
// test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "frontend/frontend_fixture.h"
#include "main/platform/scripted_backend.h"
#include "screens/click_control.h"
#include "screens/installed_program.h"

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
  // A drag from one point or control to another: pressed at the poll, moved two polls
  // later and released two polls after that.
  void Drag(uint32_t poll, ScreenPoint from, ScreenPoint to);
  void DragControl(uint32_t poll, ScreenControl from, ScreenControl to) {
    Drag(poll, ControlPoint(from), ControlPoint(to));
  }

  // A cell of a control as the registered screen's own cell routine writes it.
  static std::string CellText(ScreenControl control, uint32_t cell = 0);

  ScriptedPlatform platform_;
  std::optional<InstalledProgram> program_;
};

}  // namespace vexo::testing
