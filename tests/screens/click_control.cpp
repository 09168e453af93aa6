/*
 * Finds screen coordinates for a control or a menu place and scripts a left click there. FindPoint
 * searches outward from the middle of a hit area and takes the first point where ControlAt answers
 * with the wanted control. ControlPoint checks both numbers before that search and turns a miss
 * into a test failure; the two click writers get their point from it, so both forms of a click
 * land on the same spot.
 */
#include "screens/click_control.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "main/ui/menu_bar.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_table.h"

namespace vexo::testing {
namespace {

// Offsets 0, -1, 1, -2, 2, ... up to the given distance either way.
int Outward(int step) { return step % 2 == 0 ? step / 2 : -(step + 1) / 2; }

std::optional<ScreenPoint> FindPoint(const ScreenDescriptor& screen, uint32_t control) {
  const std::optional<ControlHitArea> area = HitAreaOf(ReadControlGeometry(screen, control));
  if (!area) return std::nullopt;
  const int midX = (area->left + area->right) / 2, midY = (area->top + area->bottom) / 2;
  const int rows = area->bottom - area->top + 1, columns = area->right - area->left + 1;
  // Twice the count is needed because the offsets alternate sides: rows 10 to 13 have their middle
  // at 11, and row 13 (offset 2) comes only at step 4.
  for (int r = 0; r < 2 * rows; ++r) {
    const int y = midY + Outward(r);
    if (y < area->top || y > area->bottom) continue;
    for (int c = 0; c < 2 * columns; ++c) {
      const int x = midX + Outward(c);
      if (x >= area->left && x <= area->right && ControlAt(screen, x, y) == control) return ScreenPoint{x, y};
    }
  }
  return std::nullopt;
}

}  // namespace

ScreenPoint ControlPoint(ScreenControl c) {
  const ScreenDescriptor* screen = FindScreen(c.screen);
  if (screen == nullptr) {
    // ADD_FAILURE does not stop the test, so a point must still be returned.
    ADD_FAILURE() << "screen " << c.screen << " is not registered";
    return {-1, -1};
  }
  if (c.control >= CountControls(screen->controls)) {
    ADD_FAILURE() << "screen " << c.screen << " has no control " << c.control;
    return {-1, -1};
  }
  const std::optional<ScreenPoint> point = FindPoint(*screen, c.control);
  if (!point) ADD_FAILURE() << "control " << c.control << " of screen " << c.screen << " cannot be clicked";
  return point.value_or(ScreenPoint{-1, -1});
}

ScreenPoint MenuTitlePoint(uint32_t menu) {
  const MenuRecord& record = Menus[menu];
  return {static_cast<int>(record.titleX + record.titleWidth / 2), kMenuBarHeight / 2};
}

ScreenPoint MenuEntryPoint(uint32_t menu, uint32_t entry) {
  constexpr int kInsideTheBox = 20;
  return {static_cast<int>(Menus[menu].pullDownX) + kInsideTheBox,
          kMenuBarHeight + kPullDownRowHeight * static_cast<int>(entry) + kPullDownRowHeight / 2};
}

void ClickControl(ScriptedBackend& script, uint32_t poll, ScreenControl control) {
  const ScreenPoint p = ControlPoint(control);
  // The two polls between press and release must match ClickControlLines, or the same test click
  // would differ between the two script forms.
  script.At(poll).MoveTo(p.x, p.y).LeftDown().At(poll + 2).LeftUp();
}

std::string ClickControlLines(uint32_t poll, ScreenControl control) {
  const ScreenPoint p = ControlPoint(control);
  const std::string at = std::to_string(poll), up = std::to_string(poll + 2);
  return at + " move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n" + at + " ldown\n" + up + " lup\n";
}

}  // namespace vexo::testing
