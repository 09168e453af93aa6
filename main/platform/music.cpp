/*
 * Keeps one WAVE track sounding by writing file data into a looping sound buffer behind the play
 * cursor. Opening a stream reads the format, sizes the ring and fills it whole; playing it starts
 * a thread whose ticks run MusicTimerCallback and through it RefillMusicStream, which writes at
 * most one part per tick. The stream record has no lock of its own: the thread is started after
 * the record is set up and joined before it is closed. The order of calls is therefore open, play,
 * stop, and only then close or open again.
 */
#include "main/platform/music.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace vexo {

namespace {

std::atomic<uint32_t> endMessages{0};
std::atomic<uint32_t> refillRunning{0};  // re-entry guard of the refill step

// The refill thread does not read this flag; it tests the buffer pointer instead.
bool streamOpen = false;

// The periodic refill thread and its stop request.
struct MusicTimer {
  std::thread thread;
  std::mutex mutex;
  std::condition_variable wake;
  bool stopRequested = false;
  bool running = false;

  void Stop() {
    {
      // Setting the flag under the mutex keeps the thread from missing it between its test and its
      // sleep. The lock must be gone before join, because the thread needs the mutex to leave its
      // wait.
      std::lock_guard lock(mutex);
      stopRequested = true;
    }
    wake.notify_all();
    thread.join();
  }
  // A program that ends without stopping the music still ends its thread.
  ~MusicTimer() {
    // Destroying a std::thread that is still joinable would terminate the program.
    if (thread.joinable()) Stop();
  }
};
extern MusicTimer timer;

uint8_t SilenceByte(const MusicStream& stream) {
  return stream.wave.format != nullptr && stream.wave.format->bitsPerSample == 8 ? 0x80 : 0;
}

// Fills count bytes from the file; a looping track rewinds at the end of its data. The
// rest after the data is silence. Returns the bytes that came from the file.
uint32_t ReadTrackData(MusicStream& stream, uint8_t* destination, uint32_t count) {
  // Each pass asks only for what is still missing, so a looping track shorter than the request is
  // repeated until the request is full.
  uint32_t filled = 0;
  bool justRewound = false;
  while (filled < count) {
    uint32_t got = 0;
    ReadWaveData(stream.wave, count - filled, destination + filled, got);
    filled += got;
    // A rewind that brings no data (an empty or unreadable data chunk) would
    // rewind for ever: the rest stays silent instead.
    if (filled == count || !stream.loop || (justRewound && got == 0)) break;
    justRewound = StartWaveDataRead(stream.wave) == 0;
    if (!justRewound) break;
  }
  std::memset(destination + filled, SilenceByte(stream), count - filled);
  return filled;
}

void AdvanceWritePosition(MusicStream& stream) {
  // The ring is a whole number of parts, so the position meets bufferSize exactly and a part never
  // straddles the end.
  stream.writePosition += stream.partSize;
  if (stream.writePosition >= stream.bufferSize) stream.writePosition = 0;
}

bool PrefillBuffer(MusicStream& stream) {
  stream.endOfData = false;
  stream.countdown = 0;
  uint8_t* bytes = stream.buffer->Lock(0, stream.bufferSize);
  if (bytes == nullptr) return false;
  uint32_t read = ReadTrackData(stream, bytes, stream.bufferSize);
  if (read < stream.bufferSize && !stream.loop) {
    stream.endOfData = true;
    // Whole parts of real data, rounded down: with parts of 100 bytes, a track of 250 bytes gives
    // 2.
    stream.countdown = read / stream.partSize;
  }
  return stream.buffer->Unlock();
}

void PostMusicEndMessage() { endMessages.fetch_add(1, std::memory_order_relaxed); }

void TimerLoop() {
  auto next = std::chrono::steady_clock::now();
  std::unique_lock lock(timer.mutex);
  for (;;) {
    // The deadline moves on from the previous deadline, not from the present time, so the length
    // of a refill does not add up to a drift.
    next += std::chrono::milliseconds(kMusicPeriodMs);
    if (timer.wake.wait_until(lock, next, [] { return timer.stopRequested; })) return;
    // The mutex is free during the refill, so Stop can set its request meanwhile; the next wait
    // sees it at once.
    lock.unlock();
    MusicTimerCallback();
    lock.lock();
  }
}

void WaitWhileMusicBusy() {
  while (MusicBusy.load(std::memory_order_acquire) != 0) std::this_thread::yield();
}

}  // namespace

MusicStream CurrentMusicStream;
std::atomic<uint32_t> MusicBusy{0};

namespace {
// Defined after the stream so that it is destroyed (and its thread ended) first.
MusicTimer timer;
}  // namespace

bool MusicRingSize(uint32_t averageBytesPerSecond, uint32_t blockAlign, uint32_t& bufferSize,
                   uint32_t& partSize) {
  if (blockAlign == 0) return false;
  // Worked in 64 bits so that the product cannot overflow. For 22050 bytes a second and blocks of
  // 4: whole is 26460, a sixth is 4410, rounded down to 4408, and the ring is 26448 bytes.
  uint64_t whole = uint64_t(averageBytesPerSecond) * 120 / 100;
  uint64_t part = whole / 6 / blockAlign * blockAlign;
  if (part == 0 || part * 6 > UINT32_MAX) return false;
  partSize = static_cast<uint32_t>(part);
  bufferSize = partSize * 6;
  return true;
}

int OpenMusicFile(MusicStream& stream, const std::string& path, uint32_t loop,
                  SoundBufferFactory factory) {
  stream.loop = loop;
  if (OpenWaveForRead(path, stream.wave) != 0) return 0;
  const WaveFormat& format = *stream.wave.format;
  SoundFormat bufferFormat{format.channels, format.samplesPerSecond, format.bitsPerSample};
  // The order matters: the read is placed at the start of the data before PrefillBuffer reads, and
  // the ring size must be known before the factory is called.
  bool usable = format.formatTag == kWaveFormatPcm && StartWaveDataRead(stream.wave) == 0 &&
                format.blockAlign == bufferFormat.BlockAlign() &&
                MusicRingSize(format.averageBytesPerSecond, format.blockAlign, stream.bufferSize,
                              stream.partSize);
  if (usable) stream.buffer = factory(bufferFormat, stream.bufferSize);
  if (!usable || stream.buffer == nullptr || !PrefillBuffer(stream)) {
    CloseMusicFile(stream);
    return 0;
  }
  stream.writePosition = 0;
  stream.lastPlayCursor = 0;
  stream.endMessageSent = false;
  return 1;
}

void RefillMusicStream(MusicStream& stream) {
  uint32_t p = stream.buffer->PlayCursor();
  uint32_t w = stream.writePosition;
  // With parts of 100 bytes and w at 200, a cursor from 201 to 299 waits; at 350 the part from 200
  // is free to be written.
  if (w < p && p < w + stream.partSize) return;  // the next part is still playing
  if (stream.endOfData && stream.countdown == 0) {
    if (!stream.endMessageSent) {
      stream.endMessageSent = true;
      PostMusicEndMessage();
    }
    return;
  }
  stream.lastPlayCursor = p;
  if (stream.endOfData) {
    --stream.countdown;
    // Silence replaces old sound that the looping buffer would otherwise play again.
    if (stream.countdown > 1) {
      uint8_t* bytes = stream.buffer->Lock(w, stream.partSize);
      if (bytes == nullptr) return;
      std::memset(bytes, SilenceByte(stream), stream.partSize);
      stream.buffer->Unlock();
      AdvanceWritePosition(stream);
    }
    return;
  }
  uint8_t* bytes = stream.buffer->Lock(w, stream.partSize);
  if (bytes == nullptr) return;
  uint32_t read = ReadTrackData(stream, bytes, stream.partSize);
  if (read < stream.partSize && !stream.loop) {
    stream.endOfData = true;
    // Distance from the play cursor forward to the write position, across the end of the ring if
    // need be. With parts of 100 in a ring of 600, w = 0 and p = 110 give 490, so the countdown is
    // 4.
    uint32_t ahead = w >= p ? w - p : w + stream.bufferSize - p;
    stream.countdown = ahead / stream.partSize;
  }
  stream.buffer->Unlock();
  AdvanceWritePosition(stream);
}

void CloseMusicFile(MusicStream& stream) {
  CloseWaveRead(stream.wave);
  // A fresh record releases the buffer and sets the track id back to -1, which StartMusicTimer
  // refuses.
  stream = MusicStream{};
}

int OpenMusicStream(const std::string& path, int32_t trackId, uint32_t loop, uint32_t capabilities) {
  // Closing here does not end the refill thread; StopMusicStream has to come first while it runs.
  if (streamOpen) CloseMusicStream();
  MusicStream& stream = CurrentMusicStream;
  if (!OpenMusicFile(stream, path, loop, CreateSoundBuffer)) return 0;
  stream.trackId = trackId;
  stream.capabilities = capabilities;
  streamOpen = true;
  return 1;
}

int PlayMusicStream() {
  // The thread is started first, so if it cannot be made the buffer is never set playing.
  if (!StartMusicTimer()) return 0;
  CurrentMusicStream.buffer->PlayLooping();
  CurrentMusicStream.started = true;
  return 1;
}

int StartMusicTimer() {
  if (!streamOpen || CurrentMusicStream.trackId < 0 || CurrentMusicStream.started) return 0;
  CurrentMusicStream.buffer->SetCurrentPosition(0);
  // No thread is waiting on the flag yet, so it is cleared without the mutex.
  timer.stopRequested = false;
  try {
    timer.thread = std::thread(TimerLoop);
  } catch (const std::system_error&) {
    CurrentMusicStream.buffer->Stop();
    return 0;
  }
  timer.running = true;
  return 1;
}

int StopMusicStream(int closeFlag) {
  if (timer.running) {
    WaitWhileMusicBusy();
    timer.Stop();
    WaitWhileMusicBusy();
    timer.running = false;
  }
  // With closeFlag 0 the stream stays open and still marked as started, so it must be opened again
  // before it can play again.
  if (closeFlag != 0 && streamOpen) CloseMusicStream();
  return 1;
}

void CloseMusicStream() {
  if (CurrentMusicStream.buffer != nullptr) CurrentMusicStream.buffer->Stop();
  CloseMusicFile(CurrentMusicStream);
  streamOpen = false;
}

void MusicTimerCallback() {
  if (!SoundDeviceReady()) return;
  // The exchange tests and claims the guard in one step; a call that finds another inside gives up
  // its tick.
  if (refillRunning.exchange(1, std::memory_order_acquire) != 0) return;
  MusicBusy.store(1, std::memory_order_release);
  if (CurrentMusicStream.buffer != nullptr) RefillMusicStream(CurrentMusicStream);
  MusicBusy.store(0, std::memory_order_release);
  refillRunning.store(0, std::memory_order_release);
}

bool MusicTimerRunning() { return timer.running; }

uint32_t MusicEndMessagesPosted() { return endMessages.load(std::memory_order_relaxed); }

}  // namespace vexo
