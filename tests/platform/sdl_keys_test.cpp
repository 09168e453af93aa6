/*
 * Checks the translation of SDL key codes to Windows virtual keys against a table of pairs, with
 * one call for each pair.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "main/platform/sdl_backend.h"

namespace vexo {
namespace {

// SDL key codes: characters are their own code; other keys are their
// scan code with bit 30 set.
constexpr int32_t Scan(int32_t scancode) { return scancode | 1 << 30; }

// Several keys may share one result: both shift keys give VK_SHIFT, and Scan(88) gives VK_RETURN
// just as '\r' does. A key without a counterpart gives 0.
TEST(SdlKeys, TranslateToWindowsVirtualKeys) {
  const struct {
    int32_t sdl;
    int vk;
  } cases[] = {
      {'a', 'A'},        {'z', 'Z'},        {'0', '0'},          {'9', '9'},
      {27, VK_ESCAPE},   {'\r', VK_RETURN}, {'\t', VK_TAB},      {'\b', VK_BACK},
      {' ', VK_SPACE},   {127, VK_DELETE},  {';', VK_OEM_1},     {'/', VK_OEM_2},
      {'-', VK_OEM_MINUS}, {'\'', VK_OEM_7},
      {Scan(58), VK_F1}, {Scan(67), VK_F10}, {Scan(69), VK_F12},
      {Scan(87), VK_ADD}, {Scan(86), VK_SUBTRACT}, {Scan(88), VK_RETURN},
      {Scan(89), VK_NUMPAD0 + 1}, {Scan(98), VK_NUMPAD0},
      {Scan(80), VK_LEFT}, {Scan(82), VK_UP}, {Scan(79), VK_RIGHT}, {Scan(81), VK_DOWN},
      {Scan(75), VK_PRIOR}, {Scan(78), VK_NEXT}, {Scan(74), VK_HOME}, {Scan(77), VK_END},
      {Scan(225), VK_SHIFT}, {Scan(229), VK_SHIFT}, {Scan(224), VK_CONTROL},
      {167, 0}, {Scan(300), 0},
  };
  // The failing code is printed in decimal, so Scan(58) shows as 1073741882.
  for (const auto& c : cases) EXPECT_EQ(VirtualKeyFromSdlKeycode(c.sdl), c.vk) << c.sdl;
}

}  // namespace
}  // namespace vexo
