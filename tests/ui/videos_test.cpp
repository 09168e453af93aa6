/*
 * Plays videos by number and window mode on a scripted platform and checks the frames shown, the
 * time taken, the sound queued and the state left behind. VideoTest makes real AVI files with
 * ffmpeg and looks at captured pixels. RecordedVideoTest puts a recorder in the player's place, so
 * what PlayVideo asks for can be checked without decoding anything. PlayVideo reports through the
 * global system record, which the fixture points at its own copy, and the tests expect its
 * hand-over code to end at 1.
 */
#include "main/ui/videos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "main/data/random.h"
#include "main/data/system.h"
#include "main/data/universe_files.h"
#include "main/platform/images.h"
#include "main/platform/scripted_backend.h"
#include "main/platform/sound.h"
#include "main/ui/music_tracks.h"
#include "platform/child_process.h"
#include "support/scoped_environment.h"

namespace vexo {
namespace {


constexpr uint16_t kBlue565 = 0x001F;
constexpr uint16_t kRed565 = 0xF800;

class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = folder_.path() / "root";
    std::filesystem::create_directories(root_ / "port40");
    std::ofstream(root_ / "port40" / "portrait.40") << 'x';
    dataRoot_.emplace(root_);
    CurrentSystemRecord = &system_;
  }
  // Music stops before the sound device it plays on is released. The global pointer is cleared
  // because system_ goes away with the fixture.
  void TearDown() override {
    StopMusic();
    ReleaseDirectSound();
    SoundEnabled = 0;
    CurrentSystemRecord = nullptr;
  }
  // Optional because the root path is not known until SetUp has built it.
  std::optional<testing::ScopedDataRoot> dataRoot_;
  // A solid red AVI of 100 x 72 pixels at 10 frames a second, made by ffmpeg.
  // With sound: a 440 Hz tone beside the picture.
  void MakeVideo(const std::string& name, int seconds, bool withSound = false) {
    std::filesystem::create_directories(root_ / "video40");
    std::vector<std::string> command{"ffmpeg", "-v", "error", "-f", "lavfi", "-i",
                                     "color=c=red:size=100x72:rate=10"};
    if (withSound) {
      // ffmpeg applies options to the next file named, so the second input has to come before the
      // codec options, which belong to the output.
      command.insert(command.end(), {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=11025",
                                     "-c:a", "pcm_s16le"});
    }
    // The generated sources have no end of their own; -t on the output sets the length.
    command.insert(command.end(), {"-t", std::to_string(seconds), "-c:v", "rawvideo", "-pix_fmt",
                                   "bgr24", (root_ / "video40" / name).string()});
    ASSERT_EQ(testing::RunChild(command), 0);
  }

  testing::TempWorkingFolder folder_;
  std::filesystem::path root_;
  SystemRecord system_{};
};

uint16_t At(const CapturedFrame& frame, int x, int y) { return frame.pixels[y * 640 + x]; }

TEST_F(VideoTest, PlaysInTheSmallWindowAndAKeyAfterTheFirstSecondEndsIt) {
  MakeVideo("first.avi", 4);
  ScriptedPlatform platform;
  // A blue background makes any pixel the red video touches outside its window visible.
  std::fill(ScreenImage, ScreenImage + kImagePixels, kBlue565);
  platform.backend.At(300).Key(VK_SPACE);   // swallowed: the first second
  platform.backend.At(1500).Key(VK_SPACE);  // ends the video
  PlayVideo(1, 1);
  // Read straight after playback, so it tells when the video stopped: after the second key at
  // 1500, and well short of the full 4 seconds.
  uint32_t stoppedAt = platform.backend.Now();
  EXPECT_GT(stoppedAt, 1000u);
  EXPECT_LT(stoppedAt, 2000u);
  ASSERT_FALSE(platform.backend.Frames().empty());
  const CapturedFrame& frame = platform.backend.Frames().back();
  // The 100 x 72 picture is doubled to 200 x 144 and centred: (640 - 200) / 2 = 220 and (480 -
  // 144) / 2 = 168. The last pixel inside is therefore 419, 311, and the four checks after it lie
  // one step outside each edge.
  EXPECT_EQ(At(frame, 220, 168), kRed565);
  EXPECT_EQ(At(frame, 419, 311), kRed565);
  EXPECT_EQ(At(frame, 219, 168), kBlue565);
  EXPECT_EQ(At(frame, 420, 311), kBlue565);
  EXPECT_EQ(At(frame, 220, 167), kBlue565);
  EXPECT_EQ(At(frame, 220, 312), kBlue565);
  EXPECT_EQ(system_.handOverCode, 1);  // started at 0
}

TEST_F(VideoTest, PlaysToItsEndWithoutInput) {
  MakeVideo("credits.avi", 1);
  ScriptedPlatform platform;
  PlayVideo(19, 2);
  EXPECT_GE(platform.backend.Now(), 800u);
  EXPECT_LT(platform.backend.Now(), 1500u);
  // One second at 10 frames a second makes about ten; eight leaves some slack for timing.
  ASSERT_GE(platform.backend.Frames().size(), 8u);
  const CapturedFrame& frame = platform.backend.Frames().back();
  // Mode 2 fills 480 x 360 from 80, 60, so the last pixel is 559, 419. Red in both corners shows
  // that the picture is stretched to the window, though its proportions differ.
  EXPECT_EQ(At(frame, 80, 60), kRed565);
  EXPECT_EQ(At(frame, 559, 419), kRed565);
  EXPECT_EQ(At(frame, 79, 60), 0);
}

TEST_F(VideoTest, SoundOfTheVideoIsHeard) {
  MakeVideo("il.avi", 1, true);
  ScriptedPlatform platform;
  platform.backend.GiveSoundDevice();
  EXPECT_TRUE(PlayVideoFile((root_ / "video40" / "il.avi").string(), kVideoWindows[1]));
  const std::vector<uint8_t> bytes = platform.backend.QueuedSound();
  // A second of 16-bit sound at 11025 samples is 22050 bytes at the source. Silence would be
  // zeros, so the high count of other bytes shows that the tone itself arrived.
  EXPECT_GT(std::count_if(bytes.begin(), bytes.end(), [](uint8_t b) { return b != 0; }), 10000);
  EXPECT_FALSE(platform.backend.Frames().empty());
}

TEST_F(VideoTest, MissingFileShowsNothing) {
  ScriptedPlatform platform;
  PlayVideo(5, 1);
  EXPECT_TRUE(platform.backend.Frames().empty());
  // The hand-over code is set even when there was nothing to play.
  EXPECT_EQ(system_.handOverCode, 1);
}

class RecordedVideoTest : public VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    player_.emplace(&recorder_);
  }
  void TearDown() override {
    // The replacement player goes first, while the recorder it was given still exists.
    player_.reset();
    VideoTest::TearDown();
  }
  RecordingVideoPlayer recorder_;
  // Declared after recorder_ so that it is destroyed before it.
  std::optional<ScopedVideoPlayer> player_;
};

TEST_F(RecordedVideoTest, RecordsFileAndWindowWithSoundGivenUp) {
  InitDirectSound();
  // The machine may have no sound device, so the state before playback is kept and compared, not
  // assumed.
  bool hadSound = SoundDeviceReady();
  // Neither the value during playback nor the one after it, so both checks below prove a write.
  system_.handOverCode = 3;
  PlayVideo(18, 0);
  ASSERT_EQ(recorder_.requests.size(), 1u);
  const auto& request = recorder_.requests[0];
  EXPECT_EQ(std::filesystem::path(request.path).filename(), "party.avi");
  EXPECT_EQ(std::filesystem::path(request.path).parent_path().filename(), "video40");
  EXPECT_EQ(request.window, (VideoWindow{0, 0, 640, 480}));
  // The recorder copies the state at the moment of the call: the code is 10 during playback and
  // the sound device has been given up to the player.
  EXPECT_EQ(request.handOverCode, 10);
  EXPECT_FALSE(request.soundReady);
  EXPECT_EQ(system_.handOverCode, 1);
  EXPECT_EQ(SoundDeviceReady(), hadSound);  // set up again
}

TEST_F(RecordedVideoTest, UnknownNumbersAndModesPlayNothing) {
  // Numbers just outside 1 to 19 with a valid mode, then modes just outside 0 to 2 with a valid
  // number.
  const int cases[][2] = {{0, 1}, {20, 1}, {-1, 0}, {1, 3}, {1, -1}};
  for (const auto& c : cases) {
    PlayVideo(c[0], c[1]);
    EXPECT_EQ(system_.handOverCode, 1) << c[0] << " " << c[1];
  }
  EXPECT_TRUE(recorder_.requests.empty());
  // A valid call afterwards proves that the recorder was listening and the empty list above meant
  // something.
  PlayVideo(16, 2);
  ASSERT_EQ(recorder_.requests.size(), 1u);
  EXPECT_EQ(recorder_.requests[0].window, (VideoWindow{80, 60, 480, 360}));
}

TEST_F(RecordedVideoTest, MusicThatWasOnStartsAgainWithANewDraw) {
  ScriptedPlatform platform;
  platform.backend.GiveSoundDevice();
  InitDirectSound();
  EnableMusicIfSoundReady();
  if (SoundEnabled == 0) GTEST_SKIP() << "no sound device";
  SeedRandom(1);
  StartMusic();  // no track files: marked on all the same
  ASSERT_EQ(system_.musicOn, 1);
  // Taken after StartMusic, so a draw made there does not count as the one expected from
  // PlayVideo.
  uint32_t state = RandomState();
  PlayVideo(2, 1);
  EXPECT_EQ(MusicPlaying, 1);
  EXPECT_EQ(system_.musicOn, 1);
  EXPECT_NE(RandomState(), state);  // a new track was drawn
  StopMusic();
  // With the music off, the random state must not move, or playing a video would alter later
  // random results.
  state = RandomState();
  PlayVideo(2, 1);
  EXPECT_EQ(MusicPlaying, 0);
  EXPECT_EQ(RandomState(), state);
}

}  // namespace
}  // namespace vexo
