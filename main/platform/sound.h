// Sound output: one device at 22,050 Hz, 16-bit stereo, and looping sound buffers
// played on it.
//
// A buffer is a ring of bytes in its own PCM format with a play cursor that the device
// moves as it plays. The writer locks a range, fills it and unlocks it; the bytes reach
// the ring at the unlock, so the device never plays a half-written range.
#pragma once

#include <cstdint>
#include <memory>

namespace vexo {

// Set at start-up when the sound device exists; music needs it.
extern uint32_t SoundEnabled;

struct SoundFormat {
  uint16_t channels = 2;
  uint32_t samplesPerSecond = 22050;
  uint16_t bitsPerSample = 16;  // 8 (unsigned) or 16 (signed)

  uint32_t BlockAlign() const { return uint32_t(channels) * bitsPerSample / 8; }
};
inline constexpr SoundFormat kPrimarySoundFormat{};

class SoundBuffer {
 public:
  virtual ~SoundBuffer() = default;
  virtual uint32_t Size() const = 0;
  // Byte offset the device plays next.
  virtual uint32_t PlayCursor() const = 0;
  virtual void SetCurrentPosition(uint32_t offset) = 0;
  // Plays the ring round and round until Stop.
  virtual void PlayLooping() = 0;
  virtual void Stop() = 0;
  // Writable space for bytes at offset (inside the ring); null on failure. The bytes
  // reach the ring at Unlock, which is false when it failed.
  virtual uint8_t* Lock(uint32_t offset, uint32_t bytes) = 0;
  virtual bool Unlock() = 0;
};

// Sound goes through the platform backend (backend.h), which plays it on a device (SDL's)
// or records it (the scripted backend); without a backend there is no device.
//
// Opens the sound device (the sound subsystem's default). Always 1: without a device
// the program runs without sound. The first open that fails (this one or the video's
// queue) turns sound off for the rest of the run, said once on standard error; no
// device is asked for after it.
int InitDirectSound();
// Closes the device. Buffers must be gone (the music stopped) before.
void ReleaseDirectSound();
// True while the device is open.
bool SoundDeviceReady();
// SoundEnabled := 1 when the device exists.
void EnableMusicIfSoundReady();

// A soundtrack played as it is queued, in the primary format (16-bit stereo at 22,050
// Hz), on a device of its own: videos use it while the sound device is released.
bool OpenSoundQueue();
void QueueSound(const uint8_t* bytes, uint32_t count);
// Waits (real time, bounded by what is queued) until everything queued has been played.
void DrainSoundQueue();
void CloseSoundQueue();

// A buffer of size bytes on the device (a whole number of the format's blocks); null
// without a device, for an unsupported format or a size that is not whole blocks.
std::unique_ptr<SoundBuffer> CreateSoundBuffer(const SoundFormat& format, uint32_t size);

}  // namespace vexo
