// The SDL2 backend's sound: one device at 22,050 Hz, 16-bit stereo, that mixes the
// buffers played on it, and a device of its own for a video's soundtrack queue. The
// first open that fails turns sound off for the rest of the run, said once on standard
// error; no device is asked for after it.
#pragma once

#include <cstdint>
#include <memory>

#include "main/platform/sound.h"

namespace vexo {

void OpenSdlSound();
// The buffers must be gone (the music stopped) before.
void CloseSdlSound();
bool SdlSoundReady();
// The format is one the device converts (checked by CreateSoundBuffer) and the size a
// whole number of its blocks.
std::unique_ptr<SoundBuffer> CreateSdlSoundBuffer(const SoundFormat& format, uint32_t size);

bool OpenSdlSoundQueue();
void QueueSdlSound(const uint8_t* bytes, uint32_t count);
void DrainSdlSoundQueue();
void CloseSdlSoundQueue();

}  // namespace vexo
