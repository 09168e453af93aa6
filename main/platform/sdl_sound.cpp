#include "main/platform/sdl_sound.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

namespace vexo {

namespace {

class SdlSoundBuffer;

// The device and the buffers it mixes. The list and every buffer's cursor change only
// while the device is locked (SDL holds that lock around the mixing callback).
struct SoundDevice {
  SDL_AudioDeviceID id = 0;
  std::vector<SdlSoundBuffer*> buffers;
};
SoundDevice device;
SDL_AudioDeviceID queueDevice = 0;
// Set by the first open that fails: the run goes on silent and no device is asked for
// again, so the sound library's complaints and the notice come once, not at every video.
bool soundOff = false;

class DeviceLock {
 public:
  DeviceLock() { SDL_LockAudioDevice(device.id); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device.id); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;
};

constexpr uint32_t kFractionOne = 1u << 16;

class SdlSoundBuffer : public SoundBuffer {
 public:
  SdlSoundBuffer(const SoundFormat& format, uint32_t size)
      : format_(format),
        ring_(size, format.bitsPerSample == 8 ? 0x80 : 0),
        step_(static_cast<uint32_t>((uint64_t(format.samplesPerSecond) << 16) /
                                    kPrimarySoundFormat.samplesPerSecond)) {
    DeviceLock lock;
    device.buffers.push_back(this);
  }
  ~SdlSoundBuffer() override {
    DeviceLock lock;
    std::erase(device.buffers, this);
  }

  uint32_t Size() const override { return static_cast<uint32_t>(ring_.size()); }
  uint32_t PlayCursor() const override { return cursor_.load(std::memory_order_acquire); }
  void SetCurrentPosition(uint32_t offset) override {
    DeviceLock lock;
    cursor_.store(offset % Size() / format_.BlockAlign() * format_.BlockAlign(),
                  std::memory_order_release);
    fraction_ = 0;
  }
  void PlayLooping() override {
    DeviceLock lock;
    playing_ = true;
  }
  void Stop() override {
    DeviceLock lock;
    playing_ = false;
  }
  uint8_t* Lock(uint32_t offset, uint32_t bytes) override {
    if (locked_ || bytes == 0 || offset > Size() || bytes > Size() - offset) return nullptr;
    staging_.assign(bytes, 0);
    lockOffset_ = offset;
    locked_ = true;
    return staging_.data();
  }
  bool Unlock() override {
    if (!locked_) return false;
    locked_ = false;
    DeviceLock lock;
    std::memcpy(ring_.data() + lockOffset_, staging_.data(), staging_.size());
    return true;
  }

  // On the device's thread: adds frames of stereo output, converted from the ring's
  // format by taking the nearest earlier source frame.
  void MixInto(int32_t* out, int frames) {
    if (!playing_) return;
    uint32_t cursor = cursor_.load(std::memory_order_relaxed);
    const uint32_t block = format_.BlockAlign();
    for (int i = 0; i < frames; ++i) {
      const uint8_t* frame = ring_.data() + cursor;
      int32_t left = Sample(frame, 0);
      int32_t right = format_.channels > 1 ? Sample(frame, 1) : left;
      out[2 * i] += left;
      out[2 * i + 1] += right;
      fraction_ += step_;
      while (fraction_ >= kFractionOne) {
        fraction_ -= kFractionOne;
        cursor += block;
        if (cursor >= Size()) cursor = 0;
      }
    }
    cursor_.store(cursor, std::memory_order_release);
  }

 private:
  int32_t Sample(const uint8_t* frame, int channel) const {
    if (format_.bitsPerSample == 8) return (int32_t(frame[channel]) - 0x80) << 8;
    const uint8_t* p = frame + 2 * channel;
    return static_cast<int16_t>(p[0] | p[1] << 8);
  }

  SoundFormat format_;
  std::vector<uint8_t> ring_;
  uint32_t step_;  // source frames per output frame, 16.16
  uint32_t fraction_ = 0;
  std::atomic<uint32_t> cursor_{0};
  bool playing_ = false;
  bool locked_ = false;
  uint32_t lockOffset_ = 0;
  std::vector<uint8_t> staging_;
};

void MixCallback(void*, Uint8* stream, int length) {
  int frames = length / 4;
  thread_local std::vector<int32_t> mix;
  mix.assign(static_cast<size_t>(frames) * 2, 0);
  for (SdlSoundBuffer* buffer : device.buffers) buffer->MixInto(mix.data(), frames);
  for (int i = 0; i < frames * 2; ++i) {
    int32_t v = std::clamp<int32_t>(mix[i], INT16_MIN, INT16_MAX);
    stream[2 * i] = static_cast<uint8_t>(v & 0xFF);
    stream[2 * i + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
  }
}

void TurnSoundOff() {
  soundOff = true;
  std::fprintf(stderr, "sound is off for this run: %s\n", SDL_GetError());
}

// The ALSA library tells of a missing sound card in eight lines on standard error, through
// its error handler. While a device is opened the handler says nothing, so that the run's
// one line about sound is ours; the library's own handler is back afterwards. It is the
// library SDL opens its ALSA devices with (one copy per process); without it there is
// nothing to quiet. Only the library's handler changes: standard error stays open to
// every other message.
class QuietAlsaLibrary {
 public:
  QuietAlsaLibrary() : library_(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
    if (library_ != nullptr) setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
    if (setHandler_ != nullptr) setHandler_(SayNothing);
  }
  ~QuietAlsaLibrary() {
    if (setHandler_ != nullptr) setHandler_(nullptr);  // null puts the library's own handler back
    if (library_ != nullptr) dlclose(library_);
  }
  QuietAlsaLibrary(const QuietAlsaLibrary&) = delete;
  QuietAlsaLibrary& operator=(const QuietAlsaLibrary&) = delete;

 private:
  using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
  using SetHandler = int (*)(ErrorHandler);
  static void SayNothing(const char*, int, const char*, int, const char*, ...) {}

  void* library_;
  SetHandler setHandler_ = nullptr;
};

// A device in the primary format (SDL converts for the hardware); a callback mixes,
// without one the device plays what is queued. 0 when there is none.
SDL_AudioDeviceID OpenPrimaryFormatDevice(SDL_AudioCallback callback) {
  if (soundOff) return 0;
  const QuietAlsaLibrary quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    TurnSoundOff();
    return 0;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = static_cast<int>(kPrimarySoundFormat.samplesPerSecond);
  wanted.format = AUDIO_S16LSB;
  wanted.channels = static_cast<Uint8>(kPrimarySoundFormat.channels);
  wanted.samples = 1024;
  wanted.callback = callback;
  SDL_AudioSpec obtained{};
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (id == 0) {
    TurnSoundOff();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  SDL_PauseAudioDevice(id, 0);
  return id;
}

void CloseDevice(SDL_AudioDeviceID& id) {
  if (id == 0) return;
  SDL_CloseAudioDevice(id);
  id = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

void OpenSdlSound() {
  if (device.id == 0) device.id = OpenPrimaryFormatDevice(MixCallback);
}

void CloseSdlSound() {
  CloseDevice(device.id);
  device.buffers.clear();
}

bool OpenSdlSoundQueue() {
  if (queueDevice == 0) queueDevice = OpenPrimaryFormatDevice(nullptr);
  return queueDevice != 0;
}

void QueueSdlSound(const uint8_t* bytes, uint32_t count) {
  if (queueDevice != 0) SDL_QueueAudio(queueDevice, bytes, count);
}

void DrainSdlSoundQueue() {
  if (queueDevice == 0) return;
  const uint32_t bytesPerMs =
      kPrimarySoundFormat.samplesPerSecond * kPrimarySoundFormat.BlockAlign() / 1000;
  uint32_t deadline = SDL_GetTicks() + SDL_GetQueuedAudioSize(queueDevice) / bytesPerMs + 500;
  while (SDL_GetQueuedAudioSize(queueDevice) > 0 && !SDL_TICKS_PASSED(SDL_GetTicks(), deadline)) {
    SDL_Delay(10);
  }
}

void CloseSdlSoundQueue() { CloseDevice(queueDevice); }

bool SdlSoundReady() { return device.id != 0; }

std::unique_ptr<SoundBuffer> CreateSdlSoundBuffer(const SoundFormat& format, uint32_t size) {
  return std::make_unique<SdlSoundBuffer>(format, size);
}

}  // namespace vexo
