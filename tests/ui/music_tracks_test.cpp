/*
 * Starts and stops the music on a scripted sound device, with track files written to a temporary
 * data root. A seeded random draw picks the track, StartMusic opens it and StopMusic ends it. The
 * tests then compare the playing flag, the system record's own flag, the timer and the current
 * stream, which need not agree when a file is missing.
 */
#include "main/ui/music_tracks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/temp_folder.h"
#include "main/data/random.h"
#include "main/data/system.h"
#include "main/data/universe_files.h"
#include "main/platform/music.h"
#include "main/platform/scripted_backend.h"
#include "main/platform/sound.h"
#include "main/platform/wave.h"
#include "support/files.h"
#include "support/scoped_environment.h"

namespace vexo {
namespace {

using testing::WriteFile;
using Bytes = std::vector<uint8_t>;

// The music tracks of a data root of the test's own, played on the scripted platform's
// sound device.
class MusicTracksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = folder_.path() / "root";
    WriteFile(root_ / "port40" / "portrait.40", Bytes(1, 0));
    dataRoot_.emplace(root_);
    // The device has to exist before DirectSound is set up, and music is enabled only after that.
    platform_.backend.GiveSoundDevice();
    CurrentSystemRecord = &system_;
    SoundEnabled = 0;
    InitDirectSound();
    EnableMusicIfSoundReady();
  }
  void TearDown() override {
    // StopMusic clears the flag in the current system record and so runs while that pointer and
    // the sound device are still there.
    StopMusic();
    ReleaseDirectSound();
    SoundEnabled = 0;
    CurrentSystemRecord = nullptr;
  }
  // Optional because the root path is not known until SetUp.
  std::optional<testing::ScopedDataRoot> dataRoot_;
  // A tenth of a second of a square wave for each random track but `skip`.
  void WriteTracks(int skip = -1) {
    Bytes samples;
    // Stereo 16-bit sound at 22050 Hz takes 88200 bytes a second, so 8820 bytes last a tenth. The
    // level flips every 200 bytes, or 50 frames, between the samples 0xD0D0 (negative) and 0x3030
    // (positive).
    for (int i = 0; i < 8820; ++i) samples.push_back(static_cast<uint8_t>((i / 200) % 2 ? 0x30 : 0xD0));
    for (int id = 0; id < kRandomMusicTracks; ++id) {
      if (id == skip) continue;
      WriteFile(root_ / "music40" / MusicTrackFileName(id), EncodePcmWaveFile(2, 22050, 16, samples));
    }
  }

  testing::TempWorkingFolder folder_;
  std::filesystem::path root_;
  ScriptedPlatform platform_;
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
  // No stream is open when the track id is -1.
  EXPECT_EQ(CurrentMusicStream.trackId, -1);
}

TEST_F(MusicTracksTest, TheBackendHearsTheTrackStartAndStop) {
  WriteTracks();
  SeedRandom(1);
  StartMusic();
  const SoundFormat trackFormat{2, 22050, 16};
  // A copy, so it still holds the single start after StopMusic adds to the backend's list.
  const std::vector<SoundSwitch> started = platform_.backend.SoundSwitches();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_TRUE(started[0].playing);
  EXPECT_EQ(started[0].format.channels, trackFormat.channels);
  EXPECT_EQ(started[0].format.samplesPerSecond, trackFormat.samplesPerSecond);
  EXPECT_EQ(started[0].format.bitsPerSample, trackFormat.bitsPerSample);
  StopMusic();
  const std::vector<SoundSwitch> stopped = platform_.backend.SoundSwitches();
  // Stopping may record more than one switch, so only the last is examined.
  ASSERT_GE(stopped.size(), 2u);
  EXPECT_FALSE(stopped.back().playing);
  EXPECT_EQ(stopped.back().size, started[0].size);
}

// The file of the track to be drawn is left out. Both flags still go on, and only the idle timer
// shows that nothing plays; StopMusic has to clear the flags all the same.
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
  // Cleared so that the disabled sound is the only thing left to prevent the second start.
  system_.musicOn = 0;
  SoundEnabled = 0;
  StartMusic();
  EXPECT_EQ(MusicPlaying, 0);
  EXPECT_EQ(system_.musicOn, 0);
}

}  // namespace
}  // namespace vexo
