/*
 * Runs the drag tracker over four boxes with different roles and checks where a drag may start and
 * end. Drag scripts a press, the moves and the release, brings the input state up to the press,
 * and then lets the tracker consume the rest. The outcome is spread over the return value, the
 * selected source, the current control and the number of frames presented, so the tests read them
 * together.
 */
#include "main/ui/drag_tracking.h"

#include <gtest/gtest.h>

#include "main/data/screen_numbers.h"
#include "main/platform/input.h"
#include "main/platform/window.h"
#include "main/ui/screen_runner.h"
#include "ui/test_screen.h"

namespace vexo::testing {
namespace {

constexpr int kDragScreen = kTwoTeamSelectionScreen;

// Four boxes in a column, 40 pixels apart: a source, a target, both, neither.
const uint16_t kPool[] = {0xFFFF, 100, 100, 200, 30, 0xFFFF, 0xFFFF, 140, 100, 200, 30, 0xFFFF,
                          0xFFFF, 180, 100, 200, 30, 0xFFFF, 0xFFFF, 220, 100, 200, 30, 0xFFFF};
// The second number is the box's offset in the pool, six words apart.
const ControlEntry kControls[] = {{kControlBox, 0},  {kControlBox, 6}, {kControlBox, 12},
                                  {kControlBox, 18}, {kControlEnd, 0}};
// The third role has an extra high bit set and must still act as source and target, so the tracker
// may not compare the whole byte.
const uint8_t kRoles[] = {kDragSource, kDragTarget, kDragBoth | 0x80, kDragNone};
void CellText(uint32_t, uint32_t, CellAttributes&, char* text) { text[0] = '\0'; }
const ScreenDescriptor kDescriptor{nullptr, kControls, kPool, kRoles, nullptr, CellText, nullptr};

// The middle of a box 30 pixels high: box 0 gives 115 and box 3 gives 235.
constexpr int BoxY(int box) { return 100 + 40 * box + 15; }
constexpr int kOutside = 500;

class DragTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    RegisterScreen(kDragScreen, &kDescriptor);
    SetCurrentScreen(kDragScreen);
  }
  void TearDown() override {
    RegisterScreen(kDragScreen, nullptr);
    ScreenTest::TearDown();
  }
  // Presses at the first y, moves through the others and releases at the last.
  uint32_t Drag(std::initializer_list<int> ys, bool right = false) {
    // Positions come three polls apart. For three of them the moves fall on polls 0, 3 and 6, and
    // the release on poll 9 at the last position.
    uint32_t poll = 0;
    for (int y : ys) {
      Script().At(poll).MoveTo(150, y);
      if (poll == 0) right ? Script().RightDown() : Script().LeftDown();
      poll += 3;
    }
    Script().At(poll).LeftUp();
    // The tracker expects the button to be down already, so the press and cursor position of poll
    // 0 are taken in first.
    PumpMessages();
    PollCursorPosition();
    return TrackDragBetweenControls(selected_, kRoles);
  }
  // 255 is outside the box numbers and shows that no source was picked.
  uint8_t selected_ = 255;
};

TEST_F(DragTest, DropOnATargetIsAccepted) {
  struct Case {
    std::initializer_list<int> path;
    uint32_t dropped;
  };
  // Crossing the box without a role does not spoil a later drop on a target, and a box with both
  // roles accepts a drop on itself.
  const Case cases[] = {{{BoxY(0), BoxY(3), BoxY(1)}, 1}, {{BoxY(2), BoxY(2)}, 2}, {{BoxY(0), BoxY(2)}, 2}};
  for (const Case& c : cases) {
    FreshScript();
    SetCurrentScreen(kDragScreen);
    selected_ = 255;
    EXPECT_EQ(Drag(c.path), 1u);
    EXPECT_EQ(CurrentControlIndex, c.dropped);
    EXPECT_EQ(selected_, (BoxY(0) == *c.path.begin()) ? 0 : 2);
    EXPECT_EQ(Script().Frames().size(), 1u) << "only the start of the drag is presented";
    EXPECT_EQ(PreviousMouseButtons, 0u);
  }
}

TEST_F(DragTest, DropOnASourceOnlyControlOrNothingIsRefused) {
  // The result is 1 for a refused drop too: it says that a drag took place. The refusal shows in
  // the second frame, and the current control is simply where the button was released.
  EXPECT_EQ(Drag({BoxY(0), BoxY(1), BoxY(3)}), 1u);
  EXPECT_EQ(CurrentControlIndex, 3u);
  EXPECT_EQ(selected_, 0);
  EXPECT_EQ(Script().Frames().size(), 2u) << "source and last target drawn again";

  FreshScript();
  SetCurrentScreen(kDragScreen);
  EXPECT_EQ(Drag({BoxY(0), kOutside}), 1u);
  EXPECT_EQ(CurrentControlIndex, kNoControl);
}

TEST_F(DragTest, NothingStartsOnATargetOnlyControlOrWithTheRightButton) {
  // 1537 is the result when no drag starts, and the selected source is then left alone.
  EXPECT_EQ(Drag({BoxY(1), BoxY(0)}), 1537u);
  FreshScript();
  SetCurrentScreen(kDragScreen);
  EXPECT_EQ(Drag({BoxY(0), BoxY(1)}, true), 1537u);
  EXPECT_EQ(selected_, 255);
}

}  // namespace
}  // namespace vexo::testing
