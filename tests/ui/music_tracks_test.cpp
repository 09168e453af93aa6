#include "main/ui/music_tracks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "data/temp_folder.h"
#include "main/data/random.h"
#include "main/data/system.h"
#include "main/data/universe_files.h"
#include "main/platform/music.h"
#include "main/platform/sound.h"
#include "main/platform/wave.h"
#include "support/files.h"

namespace vexo {
namespace {

using testing::WriteFile;
using Bytes = std::vector<uint8_t>;

// The music tracks of a data root of the test's own, played through SDL's disk driver.
class MusicTracksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = folder_.path() / "root";
    WriteFile(root_ / "port40" / "portrait.40", Bytes(1, 0));
    setenv("VEXO4_DATA_ROOT", root_.c_str(), 1);
    previousDriver_ = std::getenv("SDL_AUDIODRIVER");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder_.path() / "out.raw").c_str(), 1);
    CurrentSystemRecord = &system_;
    SoundEnabled = 0;
    InitDirectSound();
    EnableMusicIfSoundReady();
  }
  void TearDown() override {
    StopMusic();
    ReleaseDirectSound();
    SoundEnabled = 0;
    CurrentSystemRecord = nullptr;
    setenv("SDL_AUDIODRIVER", previousDriver_.c_str(), 1);
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("VEXO4_DATA_ROOT");
  }
  // A tenth of a second of a square wave for each random track but `skip`.
  void WriteTracks(int skip = -1) {
    Bytes samples;
    for (int i = 0; i < 8820; ++i) samples.push_back(static_cast<uint8_t>((i / 200) % 2 ? 0x30 : 0xD0));
    for (int id = 0; id < kRandomMusicTracks; ++id) {
      if (id == skip) continue;
      WriteFile(root_ / "music40" / MusicTrackFileName(id), EncodePcmWaveFile(2, 22050, 16, samples));
    }
  }

  testing::TempWorkingFolder folder_;
  std::filesystem::path root_;
  std::string previousDriver_;
  SystemRecord system_{};
};

TEST_F(MusicTracksTest, MusicOnPlaysARandomTrackAndSetsTheFlag) {
  ASSERT_TRUE(SoundDeviceReady());
  ASSERT_EQ(SoundEnabled, 1u);
  WriteTracks();
  SeedRandom(1);  // the first draw picks track 0
  StartMusic();
  EXPECT_EQ(MusicPlaying, 1);
  EXPECT_EQ(system_.musicOn, 1);
  EXPECT_TRUE(MusicTimerRunning());
  EXPECT_EQ(CurrentMusicStream.trackId, 0);
  StopMusic();
  EXPECT_FALSE(MusicTimerRunning());
  EXPECT_EQ(MusicPlaying, 0);
  EXPECT_EQ(system_.musicOn, 0);
  EXPECT_EQ(CurrentMusicStream.trackId, -1);
}

TEST_F(MusicTracksTest, MissingTrackLeavesMusicMarkedOnUntilTheNextToggle) {
  WriteTracks(0);
  SeedRandom(1);  // the first draw picks track 0
  StartMusic();
  EXPECT_EQ(MusicPlaying, 1);
  EXPECT_EQ(system_.musicOn, 1);
  EXPECT_FALSE(MusicTimerRunning());
  StopMusic();
  EXPECT_EQ(MusicPlaying, 0);
  EXPECT_EQ(system_.musicOn, 0);
}

TEST_F(MusicTracksTest, NothingStartsWhenTheSystemRecordSaysOnOrSoundIsMissing) {
  WriteTracks();
  system_.musicOn = 1;
  StartMusic();
  EXPECT_EQ(MusicPlaying, 0);
  system_.musicOn = 0;
  SoundEnabled = 0;
  StartMusic();
  EXPECT_EQ(MusicPlaying, 0);
  EXPECT_EQ(system_.musicOn, 0);
}

}  // namespace
}  // namespace vexo
