#include "main/platform/music.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/temp_folder.h"
#include "support/files.h"
#include "main/platform/backend.h"
#include "main/platform/sdl_backend.h"

namespace vexo {
namespace {

using testing::ReadBytes;
using testing::WriteFile;
using Bytes = std::vector<uint8_t>;

// A ring whose play cursor the test sets.
class FakeSoundBuffer : public SoundBuffer {
 public:
  explicit FakeSoundBuffer(uint32_t size) : ring(size, 0xEE) {}
  uint32_t Size() const override { return static_cast<uint32_t>(ring.size()); }
  uint32_t PlayCursor() const override { return cursor; }
  void SetCurrentPosition(uint32_t offset) override { cursor = offset; }
  void PlayLooping() override { playing = true; }
  void Stop() override { playing = false; }
  uint8_t* Lock(uint32_t offset, uint32_t bytes) override {
    if (failLocks) return nullptr;
    ++locks;
    lockOffset = offset;
    lockBytes = bytes;
    return ring.data() + offset;
  }
  bool Unlock() override { return true; }

  Bytes ring;
  uint32_t cursor = 0;
  bool playing = false;
  bool failLocks = false;
  int locks = 0;
  uint32_t lockOffset = 0, lockBytes = 0;
};

FakeSoundBuffer* fake = nullptr;
std::unique_ptr<SoundBuffer> MakeFake(const SoundFormat&, uint32_t size) {
  auto buffer = std::make_unique<FakeSoundBuffer>(size);
  fake = buffer.get();
  return buffer;
}

// Sample byte i of the fixture tracks: never the 8-bit silence value 0x80.
uint8_t Sample(size_t i) { return static_cast<uint8_t>(i % 100 + 1); }
Bytes Samples(size_t n) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = Sample(i);
  return b;
}

// Mono 8-bit tracks at 1,000 Hz: a 1,200-byte ring of six 200-byte parts.
constexpr uint32_t kRing = 1200, kPart = 200;

class MusicRefillTest : public ::testing::Test {
 protected:
  void Open(size_t dataBytes, uint32_t loop) {
    std::string path = (folder_.path() / "track.wav").string();
    WriteFile(path, EncodePcmWaveFile(1, 1000, 8, Samples(dataBytes)));
    ASSERT_EQ(OpenMusicFile(stream_, path, loop, MakeFake), 1);
    ASSERT_EQ(stream_.bufferSize, kRing);
    ASSERT_EQ(stream_.partSize, kPart);
  }
  void Tick(uint32_t cursor) {
    fake->cursor = cursor;
    RefillMusicStream(stream_);
  }
  Bytes Part(uint32_t offset) const {
    return Bytes(fake->ring.begin() + offset, fake->ring.begin() + offset + kPart);
  }
  void TearDown() override { CloseMusicFile(stream_); }

  testing::TempWorkingFolder folder_;
  MusicStream stream_;
};

TEST_F(MusicRefillTest, LoopingTrackShorterThanTheRingRepeatsAndContinues) {
  Open(500, 1);
  for (uint32_t i = 0; i < kRing; ++i) ASSERT_EQ(fake->ring[i], Sample(i % 500)) << i;
  EXPECT_FALSE(stream_.endOfData);
  Tick(250);  // part 0 has been played: it gets the data after the first 1,200 bytes
  EXPECT_EQ(stream_.writePosition, kPart);
  for (uint32_t j = 0; j < kPart; ++j) ASSERT_EQ(fake->ring[j], Sample((kRing + j) % 500)) << j;
}

TEST_F(MusicRefillTest, RefillsOnlyThePartJustPlayed) {
  Open(5000, 1);
  struct Step {
    uint32_t cursor;
    bool fills;
    uint32_t writePositionAfter;
  };
  const Step steps[] = {
      {100, false, 0},      // part 0 still playing
      {199, false, 0},
      {200, true, 200},     // part 0 done
      {300, false, 200},
      {1100, true, 400},    // a late tick catches up one part per tick
      {1100, true, 600},
      {1100, true, 800},
      {1100, true, 1000},
      {1100, false, 1000},  // the cursor is inside the next part
      {50, true, 0},        // wrap to the start of the ring
  };
  for (const Step& s : steps) {
    int locksBefore = fake->locks;
    Tick(s.cursor);
    EXPECT_EQ(fake->locks - locksBefore, s.fills ? 1 : 0) << s.cursor;
    EXPECT_EQ(stream_.writePosition, s.writePositionAfter) << s.cursor;
    if (s.fills) {
      EXPECT_EQ(fake->lockBytes, kPart);
    }
  }
}

TEST_F(MusicRefillTest, TrackThatDoesNotLoopEndsWithSilenceAndOneMessage) {
  Open(1300, 0);
  EXPECT_FALSE(stream_.endOfData);
  uint32_t messages = MusicEndMessagesPosted();
  Tick(250);  // 100 bytes of data, then silence; 950 bytes between cursor and part
  EXPECT_TRUE(stream_.endOfData);
  EXPECT_EQ(stream_.countdown, 4u);
  Bytes expected = Samples(1300);
  expected = Bytes(expected.begin() + 1200, expected.end());
  expected.resize(kPart, 0x80);
  EXPECT_EQ(Part(0), expected);
  struct Step {
    uint32_t cursor;
    uint32_t countdown;
    uint32_t writePosition;
    uint32_t messages;
  };
  const Step steps[] = {
      {450, 3, 400, 0},  // a silent part at 200
      {650, 2, 600, 0},  // and at 400
      {850, 1, 600, 0},  // no more parts filled
      {1050, 0, 600, 0},
      {1150, 0, 600, 1},  // message once
      {100, 0, 600, 1},
  };
  for (const Step& s : steps) {
    Tick(s.cursor);
    EXPECT_EQ(stream_.countdown, s.countdown) << s.cursor;
    EXPECT_EQ(stream_.writePosition, s.writePosition) << s.cursor;
    EXPECT_EQ(MusicEndMessagesPosted() - messages, s.messages) << s.cursor;
  }
  EXPECT_EQ(Part(200), Bytes(kPart, 0x80));
  EXPECT_EQ(Part(400), Bytes(kPart, 0x80));
}

TEST_F(MusicRefillTest, TrackEndingInThePrefillCountsItsWholeParts) {
  Open(500, 0);
  EXPECT_TRUE(stream_.endOfData);
  EXPECT_EQ(stream_.countdown, 2u);
  for (uint32_t i = 500; i < kRing; ++i) ASSERT_EQ(fake->ring[i], 0x80) << i;
  uint32_t messages = MusicEndMessagesPosted();
  Tick(300);
  Tick(500);
  EXPECT_EQ(MusicEndMessagesPosted(), messages);
  Tick(700);
  Tick(900);
  EXPECT_EQ(MusicEndMessagesPosted(), messages + 1);
}

TEST_F(MusicRefillTest, LoopingTrackWithoutDataStaysSilentInsteadOfRewindingForEver) {
  Open(0, 1);
  EXPECT_EQ(fake->ring, Bytes(kRing, 0x80));
  Tick(250);
  EXPECT_EQ(Part(0), Bytes(kPart, 0x80));
}

TEST_F(MusicRefillTest, FailedLockSkipsTheTick) {
  Open(5000, 1);
  fake->failLocks = true;
  Tick(250);
  EXPECT_EQ(stream_.writePosition, 0u);
  fake->failLocks = false;
  Tick(250);
  EXPECT_EQ(stream_.writePosition, kPart);
}

TEST(MusicRingSizeTest, PartsAreWholeBlocks) {
  struct Case {
    uint32_t averageBytes, blockAlign;
    bool usable;
    uint32_t buffer, part;
  };
  const Case cases[] = {
      {88200, 4, true, 105840, 17640},  // 22,050 Hz 16-bit stereo: 200 ms parts
      {10010, 4, true, 12000, 2000},    // 2,002 rounded down to whole blocks
      {28800, 6, true, 34560, 5760},
      {1000, 1, true, 1200, 200},
      {11, 4, false, 0, 0},             // a part smaller than a block
      {88200, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    uint32_t buffer = 0, part = 0;
    EXPECT_EQ(MusicRingSize(c.averageBytes, c.blockAlign, buffer, part), c.usable) << c.averageBytes;
    if (!c.usable) continue;
    EXPECT_EQ(buffer, c.buffer) << c.averageBytes;
    EXPECT_EQ(part, c.part) << c.averageBytes;
  }
}

TEST_F(MusicRefillTest, TrackWithTooSmallPartsOrNotPcmIsRefused) {
  std::string tiny = (folder_.path() / "tiny.wav").string();
  WriteFile(tiny, EncodePcmWaveFile(2, 2, 16, Samples(64)));  // 8 bytes a second
  EXPECT_EQ(OpenMusicFile(stream_, tiny, 1, MakeFake), 0);
  Bytes file = EncodePcmWaveFile(2, 22050, 16, Samples(64));
  file[20] = 3;  // format tag: not PCM
  std::string other = (folder_.path() / "float.wav").string();
  WriteFile(other, file);
  EXPECT_EQ(OpenMusicFile(stream_, other, 1, MakeFake), 0);
  EXPECT_EQ(stream_.wave.file, nullptr);
}

// The real device, through the SDL backend and SDL's disk audio driver, which writes what
// it plays to a file.
class MusicDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    output_ = folder_.path() / "out.raw";
    previousDriver_ = std::getenv("SDL_AUDIODRIVER");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    SoundEnabled = 0;
    InitDirectSound();
    EnableMusicIfSoundReady();
  }
  void TearDown() override {
    StopMusicStream(1);
    ReleaseDirectSound();
    SoundEnabled = 0;
    setenv("SDL_AUDIODRIVER", previousDriver_.c_str(), 1);
    unsetenv("SDL_DISKAUDIOFILE");
  }
  // One second of a loud square wave at 22,050 Hz, 16-bit stereo.
  std::string WriteTrack() {
    Bytes samples;
    for (int i = 0; i < 22050; ++i) {
      int16_t v = (i / 50) % 2 ? 12000 : -12000;
      for (int channel = 0; channel < 2; ++channel) {
        samples.push_back(static_cast<uint8_t>(v));
        samples.push_back(static_cast<uint8_t>(v >> 8));
      }
    }
    const std::string path = (folder_.path() / "track.wav").string();
    WriteFile(path, EncodePcmWaveFile(2, 22050, 16, samples));
    return path;
  }
  bool OutputHasSound() {
    for (uint8_t b : ReadBytes(output_))
      if (b != 0) return true;
    return false;
  }

  testing::TempWorkingFolder folder_;
  std::filesystem::path output_;
  std::string previousDriver_;
  const std::unique_ptr<PlatformBackend> sdl_ = MakeSdlBackend();
  ScopedPlatformBackend installed_{*sdl_};
};

TEST_F(MusicDeviceTest, PlayedStreamIsHeardAndStopsCleanly) {
  ASSERT_TRUE(SoundDeviceReady());
  ASSERT_EQ(OpenMusicStream(WriteTrack(), 4, 1, 0xE0), 1);
  ASSERT_EQ(PlayMusicStream(), 1);
  EXPECT_TRUE(MusicTimerRunning());
  EXPECT_EQ(CurrentMusicStream.trackId, 4);
  EXPECT_EQ(PlayMusicStream(), 0) << "started once";
  // The disk driver plays in real time; wait (bounded) for the first sound to arrive.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (!OutputHasSound() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(OutputHasSound());
  StopMusicStream(1);
  EXPECT_FALSE(MusicTimerRunning());
  EXPECT_EQ(CurrentMusicStream.trackId, -1);
  EXPECT_EQ(MusicBusy.load(), 0u);
}

TEST_F(MusicDeviceTest, MissingFileOpensNoStream) {
  EXPECT_EQ(OpenMusicStream((folder_.path() / "none.wav").string(), 0, 1, 0xE0), 0);
  EXPECT_EQ(PlayMusicStream(), 0);
  EXPECT_FALSE(MusicTimerRunning());
}

// A buffer whose play cursor is read only when the test lets it: a refill caught in the
// middle of its work.
class HeldSoundBuffer : public FakeSoundBuffer {
 public:
  using FakeSoundBuffer::FakeSoundBuffer;
  uint32_t PlayCursor() const override {
    std::unique_lock lock(mutex);
    entered = true;
    changed.notify_all();
    changed.wait(lock, [this] { return released; });
    return cursor;
  }
  void WaitUntilEntered() const {
    std::unique_lock lock(mutex);
    changed.wait_for(lock, std::chrono::seconds(10), [this] { return entered; });
  }
  void Release() const {
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  mutable bool entered = false, released = false;
};

TEST_F(MusicDeviceTest, StopWaitsForARefillInProgress) {
  ASSERT_TRUE(SoundDeviceReady());
  ASSERT_EQ(OpenMusicStream(WriteTrack(), 0, 1, 0xE0), 1);
  auto held = std::make_unique<HeldSoundBuffer>(CurrentMusicStream.bufferSize);
  const HeldSoundBuffer& refill = *held;
  CurrentMusicStream.buffer = std::move(held);
  ASSERT_EQ(StartMusicTimer(), 1);
  refill.WaitUntilEntered();
  ASSERT_TRUE(refill.entered);
  EXPECT_EQ(MusicBusy.load(), 1u);
  std::atomic<bool> stopped{false};
  std::thread stopper([&] {
    StopMusicStream(1);
    stopped = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(stopped.load()) << "the stop returned while the refill was still working";
  refill.Release();
  stopper.join();
  EXPECT_TRUE(stopped.load());
  EXPECT_FALSE(MusicTimerRunning());
  EXPECT_EQ(MusicBusy.load(), 0u);
  EXPECT_EQ(CurrentMusicStream.trackId, -1);
}

TEST_F(MusicDeviceTest, BufferOfAnotherFormatIsPlayedConverted) {
  ASSERT_TRUE(SoundDeviceReady());
  auto buffer = CreateSoundBuffer(SoundFormat{1, 11025, 8}, 2048);  // mono, 8-bit
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(CreateSoundBuffer(SoundFormat{2, 11025, 16}, 2046), nullptr) << "not whole blocks";
  EXPECT_EQ(CreateSoundBuffer(SoundFormat{3, 11025, 16}, 2040), nullptr) << "three channels";
  uint8_t* bytes = buffer->Lock(0, 2048);
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(buffer->Lock(0, 16), nullptr) << "one lock at a time";
  std::fill(bytes, bytes + 2048, 0xC0);  // a quarter of full scale above the middle
  ASSERT_TRUE(buffer->Unlock());
  buffer->PlayLooping();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (!OutputHasSound() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  buffer->Stop();
  const Bytes out = ReadBytes(output_);
  size_t loud = 0;
  for (size_t i = 0; i + 1 < out.size(); i += 2) {
    int16_t sample = static_cast<int16_t>(out[i] | out[i + 1] << 8);
    if (sample == 0) continue;
    ASSERT_EQ(sample, 0x4000) << i;
    ++loud;
  }
  EXPECT_GT(loud, 0u);
  EXPECT_EQ(loud % 2, 0u) << "both channels";
}

// What a run without a sound device got wrong, as bits of the exit code of the process
// it ran in (the off state lasts for the run, so it gets a process of its own).
enum SilentRunFault {
  kInitFailed = 1, kDeviceReady = 2, kMusicEnabled = 4, kBufferMade = 8, kQueueOpened = 16, kDeviceOpenedAgain = 32,
};

// The start-up open finds no device; then a video's queue and the open after the video
// find a working driver, which must not be asked.
[[noreturn]] void RunWithoutDeviceThenPlayAVideo() {
  const std::unique_ptr<PlatformBackend> sdl = MakeSdlBackend();
  ScopedPlatformBackend installed(*sdl);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SoundEnabled = 0;
  int faults = InitDirectSound() == 1 ? 0 : kInitFailed;
  if (SoundDeviceReady()) faults |= kDeviceReady;
  EnableMusicIfSoundReady();
  if (SoundEnabled != 0) faults |= kMusicEnabled;
  if (CreateSoundBuffer(kPrimarySoundFormat, 4096) != nullptr) faults |= kBufferMade;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ReleaseDirectSound();
  if (OpenSoundQueue()) faults |= kQueueOpened;
  CloseSoundQueue();
  InitDirectSound();
  if (SoundDeviceReady()) faults |= kDeviceOpenedAgain;
  ReleaseDirectSound();
  std::exit(faults);
}

TEST(SoundDeviceDeathTest, WithoutADeviceTheProgramRunsSilentAndSaysSoOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Standard error holds the one line and nothing after it.
  EXPECT_EXIT(RunWithoutDeviceThenPlayAVideo(), ::testing::ExitedWithCode(0),
              "^sound is off for this run: [^\n]*\n$");
}

}  // namespace
}  // namespace vexo
