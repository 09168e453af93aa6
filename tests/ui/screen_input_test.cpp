// Hit testing of the pointer against controls, and the pictures a screen's build loads.
#include <gtest/gtest.h>

#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/window.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_runner.h"
#include "ui/picture_files.h"

namespace vexo::testing {
namespace {

// Two overlapping boxes, a list row, bar and framed buttons, toggles of both sizes.
constexpr uint16_t kPool[] = {
    0, 100, 100, 50, 20, 0,       // 0: box at (100, 100) 50 x 20
    0, 110, 120, 50, 20, 0,       // 6: box overlapping it
    0, 200, 10, 100, 18, 0, 1, 46,  // 12: list row, one separator
    0, 300, 10, 80, 15, 0,        // 20: bar button (style 0): 27 rows
    1, 300, 200, 80, 15, 0,       // 26: framed button
    0, 400, 10,                   // 32: toggle 40 wide
    1, 400, 100,                  // 35: toggle 80 wide
    0, 0, 0, 0, 0, 0,             // 38: a control of kind 8
    0, 0, 60,                     // 44: word 46 is the separator at 60
    7,                            // 47: picture number of the background
};
constexpr ControlEntry kControls[] = {
    {kControlBox, 0},    {kControlBox, 6},    {kControlListRow, 12}, {kControlButton, 20},
    {kControlButton, 26}, {kControlToggle, 32}, {kControlToggle, 35}, {8, 38},
    {kControlEnd, 0}};
constexpr ControlEntry kPictures[] = {{3, 0}, {kPictureBackground, 47}, {kControlEnd, 0}};

int initCalls = 0;
void Init() { ++initCalls; }
constexpr ScreenDescriptor kScreen{kPictures, kControls, kPool, nullptr, Init, nullptr, nullptr};

class ScreenInputTest : public DataRootTest {
 protected:
  void SetUp() override {
    DataRootTest::SetUp();
    RegisterScreen(6, &kScreen);
    SetCurrentScreen(6);
    initCalls = 0;
  }
  void TearDown() override {
    RegisterScreen(6, nullptr);
    ResetScreenRunner();
    DataRootTest::TearDown();
  }
  void PointAt(int x, int y) {
    platform_->backend.At(platform_->backend.Polls()).MoveTo(x, y);
    PumpMessages();
  }
};

TEST_F(ScreenInputTest, ControlRectangles) {
  struct Case {
    int x, y;
    uint32_t control;  // 255: no hit
  };
  const Case cases[] = {
      {101, 101, 0}, {100, 101, kNoControl}, {149, 119, 0}, {150, 111, 1},
      {130, 115, 0},  // both boxes: the earlier one wins
      {169, 129, 1}, {170, 129, kNoControl},
      {11, 201, 2}, {109, 217, 2}, {110, 210, kNoControl}, {50, 218, kNoControl},
      {11, 327, 3}, {11, 328, kNoControl},  // a bar button is 27 rows high
      {201, 315, 4}, {201, 316, kNoControl},
      {50, 412, 5}, {51, 405, kNoControl}, {180, 405, 6}, {181, 405, kNoControl},
      {10, 10, kNoControl},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    CurrentControlIndex = 77;
    PointAt(c.x, c.y);
    PreviousMouseButtons = kLeftButton;
    uint32_t result = HitTestScreenItems();
    EXPECT_EQ(result, c.control == kNoControl ? 0u : kEventClick);
    EXPECT_EQ(ControlHitFlag, c.control == kNoControl ? 0 : 1);
    EXPECT_EQ(CurrentControlIndex, c.control == kNoControl ? 77u : c.control);
  }
  PointAt(101, 101);
  PreviousMouseButtons = kRightButton;
  EXPECT_EQ(HitTestScreenItems(), kEventRightClick);
}

TEST_F(ScreenInputTest, BuildLoadsTheBackgroundPicturesThenInit) {
  WriteFile(root_ / "newscrns" / (std::string(BackgroundArtTable[7]) + ".cmp"), PackedScreen(0x7C00));
  SwitchScreen(6, 0);
  EXPECT_EQ(initCalls, 1);
  EXPECT_NE(ScreenImage[1000], Pixel1555ToDisplay(0x7C00)) << "flags 0: Init only";
  SwitchScreen(6, 255);
  EXPECT_EQ(initCalls, 2);
  EXPECT_EQ(ScreenImage[1000], Pixel1555ToDisplay(0x7C00));
  EXPECT_EQ(BackgroundImage[1000], Pixel1555ToDisplay(0x7C00));
  EXPECT_EQ(platform_->backend.Frames().size(), 2u);
}

TEST_F(ScreenInputTest, ControlGeometryReadsOnlyTheWordsOfItsKind) {
  ControlGeometry row = ReadControlGeometry(kScreen, 2);
  EXPECT_EQ(row.separatorCount, 1);
  EXPECT_EQ(row.separators[0], 60);
  ControlGeometry toggle = ReadControlGeometry(kScreen, 6);
  EXPECT_EQ(toggle.left, 100);
  EXPECT_EQ(toggle.width, 0) << "a toggle owns three words";
  EXPECT_EQ(CountControls(kControls), 8u);
  EXPECT_EQ(CountControls(nullptr), 0u);
}

}  // namespace
}  // namespace vexo::testing
