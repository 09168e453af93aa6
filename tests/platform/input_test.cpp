/*
 * Feeds scripted window messages to the input code and checks what it reports poll by poll. A test
 * first schedules events by poll number on the scripted backend; PumpMessages then delivers those
 * of the next poll, and only after that are the key code, button flags or pointer position read.
 * Key and button rules are tables run by parameterised tests, while the single tests cover state
 * that lasts across polls or is cleared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "main/platform/input.h"
#include "main/platform/scripted_backend.h"
#include "main/platform/window.h"

namespace vexo {
namespace {

// Polls the way the screen poller does: pump, then one key code.
std::vector<int> PollKeyCodes(int polls, KeyOrder order = KeyOrder::kByCode) {
  std::vector<int> codes;
  for (int i = 0; i < polls; ++i) {
    PumpMessages();
    // One code is taken per pump, so a key that has to wait behind another appears in a later
    // entry.
    codes.push_back(PollKeyCode(order));
  }
  return codes;
}

struct KeyStep {
  // Counts PumpMessages calls from 0; the message arrives in that call.
  uint32_t poll;
  uint32_t message;  // WM_KEYDOWN or WM_KEYUP
  uint8_t key;
};

struct KeyCase {
  const char* name;
  std::vector<KeyStep> steps;
  // The length also sets how many polls are made, so a closing 0 checks that nothing more is
  // reported.
  std::vector<int> codes;  // one per poll
  KeyOrder order = KeyOrder::kByCode;
};

// Failure output shows this name for the row, since the test names hold only an index.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

constexpr uint32_t D = WM_KEYDOWN, U = WM_KEYUP;

// Codes are mostly virtual key codes, but Enter gives 1 and F2, F3, F5 and F10 give 256 plus their
// number, while F11 keeps its 122. By code, a letter that loses a poll survives only while held: B
// and A both tapped before poll 0 give 65 and then 0, but A still held behind Escape gives 27 and
// then 65. F1 together with F3 is lost even though it is held. In typed order the tapped letters
// wait their turn instead, after Enter, Escape and the function keys.
const KeyCase kKeyCases[] = {
    {"short press is reported by the next poll", {{0, D, 'A'}, {0, U, 'A'}}, {65, 0}},
    {"two short presses: lowest wins, other dropped",
     {{0, D, 'B'}, {0, U, 'B'}, {0, D, 'A'}, {0, U, 'A'}}, {65, 0, 0}},
    {"Escape and Enter held together", {{0, D, VK_RETURN}, {0, D, VK_ESCAPE}}, {27, 1, 0}},
    {"Tab before plus before minus",
     {{0, D, VK_SUBTRACT}, {0, D, VK_ADD}, {0, D, VK_TAB}}, {9, 107, 109, 0}},
    {"F1 and F3 together: F3 reported, F1 lost", {{0, D, VK_F1}, {0, D, VK_F1 + 2}}, {259, 0}},
    {"F2, F10 and F11", {{0, D, VK_F1 + 1}, {1, D, VK_F10}, {2, D, VK_F1 + 10}},
     {258, 266, 122, 0}},
    {"function keys lose to Enter", {{0, D, VK_F1 + 4}, {0, D, VK_RETURN}}, {1, 261, 0}},
    {"held key reported once per key-down",
     {{0, D, 'Q'}, {3, D, 'Q'}, {5, U, 'Q'}}, {81, 0, 0, 81, 0, 0, 0}},
    {"held key not reported again after release", {{0, D, 'Q'}, {2, U, 'Q'}}, {81, 0, 0}},
    {"key held across another's report, released before the next poll: lost",
     {{0, D, 'B'}, {0, D, 'A'}, {1, U, 'B'}}, {65, 0}},
    {"release without a press does nothing", {{0, U, 'Z'}}, {0, 0}},
    {"priority key over letters", {{0, D, 'A'}, {0, D, VK_ESCAPE}}, {27, 65, 0}},
    // Typed order (text fields): typing keys in the order pressed, each press once.
    {"typed: short presses in the order pressed",
     {{0, D, 'T'}, {0, U, 'T'}, {0, D, 'E'}, {0, U, 'E'}, {0, D, 'S'}, {0, U, 'S'}, {0, D, 'T'}, {0, U, 'T'},
      {0, D, VK_BACK}, {0, U, VK_BACK}, {0, D, VK_SPACE}, {0, U, VK_SPACE}, {0, D, '7'}, {0, U, '7'}},
     {'T', 'E', 'S', 'T', VK_BACK, VK_SPACE, '7', 0}, KeyOrder::kTyped},
    {"typed: Enter and Esc still first, the letters after",
     {{0, D, 'B'}, {0, U, 'B'}, {0, D, VK_RETURN}, {0, D, 'A'}, {0, U, 'A'}, {0, D, VK_ESCAPE}},
     {27, 1, 'B', 'A', 0}, KeyOrder::kTyped},
    {"typed: function keys still first, F1 and F3 together lose F1",
     {{0, D, 'A'}, {0, U, 'A'}, {0, D, VK_F1}, {0, D, VK_F1 + 2}}, {259, 'A', 0}, KeyOrder::kTyped},
    {"typed: held key reported once per key-down",
     {{0, D, 'Q'}, {3, D, 'Q'}, {5, U, 'Q'}}, {81, 0, 0, 81, 0, 0, 0}, KeyOrder::kTyped},
    {"typed: a key pressed twice between polls comes twice",
     {{0, D, 'L'}, {0, U, 'L'}, {0, D, 'L'}, {0, U, 'L'}}, {'L', 'L', 0}, KeyOrder::kTyped},
    {"typed: other keys after the typing keys, by code",
     {{0, D, VK_SHIFT}, {0, D, 'T'}, {0, U, 'T'}, {0, D, VK_OEM_MINUS}}, {'T', VK_SHIFT, VK_OEM_MINUS, 0},
     KeyOrder::kTyped},
};

class KeyPollingTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyPollingTest, ReportsCodesPollByPoll) {
  ScriptedPlatform platform;
  // Steps that share a poll must arrive in table order, which the typed cases depend on.
  for (const KeyStep& s : GetParam().steps) platform.backend.At(s.poll).Message(s.message, s.key);
  EXPECT_EQ(PollKeyCodes(static_cast<int>(GetParam().codes.size()), GetParam().order), GetParam().codes);
}

// Test names may not hold spaces, so the index stands in for the row's name.
INSTANTIATE_TEST_SUITE_P(Cases, KeyPollingTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// B is held while A's auto-repeat wins 256 polls in a row; B's release must
// not look like a short press that no poll saw.
TEST(KeyPolling, KeyHeldForManyPollsIsNotReportedOnRelease) {
  ScriptedPlatform platform;
  platform.backend.At(0).KeyDown('B');
  // 256 is also where an 8-bit count of polls would wrap to 0.
  for (uint32_t poll = 0; poll < 256; ++poll) platform.backend.At(poll).KeyDown('A');
  // At poll 255 A goes down and up before the poll, so it is still reported there, which makes 256
  // reports. B's release at poll 256 must then give 0.
  platform.backend.At(255).KeyUp('A').At(256).KeyUp('B');
  std::vector<int> expected(256, 'A');
  expected.insert(expected.end(), {0, 0});
  EXPECT_EQ(PollKeyCodes(258), expected);
}

// A poll by code drops the presses it did not report; a field that takes keys in typed
// order afterwards does not get them.
TEST(KeyPolling, PressesDroppedByAPollByCodeDoNotComeInTypedOrderLater) {
  ScriptedPlatform platform;
  platform.backend.At(0).Key('B').Key('A');
  // Both polls below work on this one delivery: A wins the first as 65 against 66, and B is
  // dropped with it.
  PumpMessages();
  EXPECT_EQ(PollKeyCode(KeyOrder::kByCode), 'A');
  EXPECT_EQ(PollKeyCode(KeyOrder::kTyped), 0);
}

TEST(KeyPolling, ClearKeyStatesForgetsPresses) {
  ScriptedPlatform platform;
  platform.backend.At(0).KeyDown('A');
  // The press has to be delivered before the clearing; otherwise there would be nothing to forget.
  PumpMessages();
  ClearKeyStates();
  EXPECT_EQ(PollKeyCode(), 0);
  EXPECT_EQ(PollKeyCode(KeyOrder::kTyped), 0);
}

struct ButtonCase {
  const char* name;
  uint32_t message;
  // The MK_ bits sent with the message: the buttons and modifier keys held at that moment,
  // including a button just pressed.
  uint32_t wParam;
  // The value of MouseButtonFlags before the message, followed by the one expected after it.
  uint16_t before;
  uint16_t after;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

// A press counts only when wParam is exactly that button's own bit: MK_LBUTTON sets kLeftButton,
// but MK_LBUTTON | MK_SHIFT leaves the flags as they were. A release clears its own button
// whatever wParam holds and keeps the other, so left and right held become right alone.
const ButtonCase kButtonCases[] = {
    {"left press", WM_LBUTTONDOWN, MK_LBUTTON, 0, kLeftButton},
    {"left press with shift", WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 0, 0},
    {"left press while right held", WM_LBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, kRightButton,
     kRightButton},
    {"left release clears", WM_LBUTTONUP, 0, kLeftButton | kRightButton, kRightButton},
    {"right press", WM_RBUTTONDOWN, MK_RBUTTON, 0, kRightButton},
    {"right press with ctrl", WM_RBUTTONDOWN, MK_RBUTTON | MK_CONTROL, 0, 0},
    {"right release after a shifted press clears", WM_RBUTTONUP, MK_SHIFT, kRightButton, 0},
    {"right press with left held", WM_RBUTTONDOWN, MK_RBUTTON | MK_LBUTTON, kLeftButton,
     kLeftButton},
};

class MouseButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(MouseButtonTest, FollowsTheExactButtonRule) {
  ScriptedPlatform platform;
  // The starting flags are set directly, so a row does not depend on earlier messages.
  MouseButtonFlags = GetParam().before;
  platform.backend.At(0).Message(GetParam().message, GetParam().wParam);
  PumpMessages();
  EXPECT_EQ(MouseButtonFlags, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, MouseButtonTest, ::testing::ValuesIn(kButtonCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(MouseButtons, ClearMouseButtonsForgetsTheLastPollToo) {
  ScriptedPlatform platform;
  // Both variables are set, since a leftover previous value could make the next comparison see a
  // change that never happened.
  MouseButtonFlags = kLeftButton;
  PreviousMouseButtons = kLeftButton;
  ClearMouseButtons();
  EXPECT_EQ(MouseButtonFlags, 0);
  EXPECT_EQ(PreviousMouseButtons, 0u);
}

TEST(Pointer, PositionFollowsTheScriptAtEachPoll) {
  ScriptedPlatform platform;
  // Poll 1 has no move and must repeat 10, 20. The last move lies outside a 640x480 picture and
  // must come through unclamped.
  platform.backend.At(0).MoveTo(10, 20).At(2).MoveTo(639, 479).At(3).MoveTo(-5, 500);
  std::vector<std::pair<int, int>> seen;
  for (int i = 0; i < 4; ++i) {
    PumpMessages();
    PollCursorPosition();
    seen.emplace_back(PointerX, PointerY);
  }
  std::vector<std::pair<int, int>> expected = {{10, 20}, {10, 20}, {639, 479}, {-5, 500}};
  EXPECT_EQ(seen, expected);
}

TEST(Cursor, LargerShapeNumbersLeaveTheShape) {
  ScriptedPlatform platform;
  // A valid shape is set first so that a change made by 6 would show; the arrow afterwards proves
  // that valid numbers still work.
  SetCursorShape(kCursorBusy);
  SetCursorShape(6);
  EXPECT_EQ(platform.backend.CursorShape(), kCursorBusy);
  SetCursorShape(kCursorArrow);
  EXPECT_EQ(platform.backend.CursorShape(), kCursorArrow);
}

}  // namespace
}  // namespace vexo
