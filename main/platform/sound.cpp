/*
 * Passes each sound call on to the platform backend, and without one does nothing or answers false
 * or null, so callers need no backend check of their own.
 */
#include "main/platform/sound.h"

#include "main/platform/backend.h"

namespace vexo {

uint32_t SoundEnabled = 0;

namespace {

bool SupportedFormat(const SoundFormat& format) {
  return (format.channels == 1 || format.channels == 2) &&
         (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
         format.samplesPerSecond >= 1000 && format.samplesPerSecond <= 192000;
}

}  // namespace

int InitDirectSound() {
  if (HasPlatformBackend()) Backend().OpenSound();
  return 1;
}

void ReleaseDirectSound() {
  if (HasPlatformBackend()) Backend().CloseSound();
}

bool SoundDeviceReady() { return HasPlatformBackend() && Backend().SoundReady(); }

void EnableMusicIfSoundReady() {
  if (SoundDeviceReady()) SoundEnabled = 1;
}

bool OpenSoundQueue() { return HasPlatformBackend() && Backend().OpenSoundQueue(); }

void QueueSound(const uint8_t* bytes, uint32_t count) {
  if (HasPlatformBackend()) Backend().QueueSound(bytes, count);
}

void DrainSoundQueue() {
  if (HasPlatformBackend()) Backend().DrainSoundQueue();
}

void CloseSoundQueue() {
  if (HasPlatformBackend()) Backend().CloseSoundQueue();
}

std::unique_ptr<SoundBuffer> CreateSoundBuffer(const SoundFormat& format, uint32_t size) {
  // The readiness check also proves that a backend exists, which the last line relies on.
  if (!SoundDeviceReady() || !SupportedFormat(format)) return nullptr;
  // Half a block would split a sample frame. 16-bit stereo has blocks of 4 bytes: 4096 passes,
  // 4098 does not.
  if (size == 0 || size % format.BlockAlign() != 0) return nullptr;
  return Backend().CreateSoundBuffer(format, size);
}

}  // namespace vexo
