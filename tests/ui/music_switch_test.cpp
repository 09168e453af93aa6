// F7 on any screen switches the music through the switches the dialog services install.
#include <gtest/gtest.h>

#include "main/data/random.h"
#include "main/data/ui_services.h"
#include "main/platform/sound.h"
#include "main/ui/dialog_services.h"
#include "main/ui/music_tracks.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_runner.h"
#include "ui/test_screen.h"

namespace vexo::testing {
namespace {

class MusicSwitchTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    InstallDialogServices();
    Script().GiveSoundDevice();
    InitDirectSound();
    EnableMusicIfSoundReady();
    system_.musicOn = 0;
  }
  void TearDown() override {
    StopMusic();
    ReleaseDirectSound();
    SoundEnabled = 0;
    ScreenTest::TearDown();
  }
  // What InstallDialogServices fills, put back after the test.
  ScopedUiServices ui_{Ui()};
  ScopedMusicSwitches music_{{}};
};

TEST_F(MusicSwitchTest, F7TogglesAndEachStartDrawsANewTrack) {
  if (SoundEnabled == 0) GTEST_SKIP() << "no sound device";
  SeedRandom(1);
  NextRandomValue();
  NextRandomValue();
  const uint32_t afterTwoDraws = RandomState();
  SeedRandom(1);
  Script().At(10).Key(VK_F1 + 6).At(20).Key(VK_F1 + 6).At(30).Key(VK_F1 + 6);  // on, off, on
  Click(40, kDoneLeft + 20, kDoneTop + 5);
  EXPECT_EQ(RunScreen(kTestScreen), kAccept);
  EXPECT_EQ(MusicPlaying, 1);
  EXPECT_EQ(system_.musicOn, 1);
  EXPECT_EQ(RandomState(), afterTwoDraws);
}

}  // namespace
}  // namespace vexo::testing
