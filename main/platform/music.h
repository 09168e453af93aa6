// Background music: a WAVE file streamed through a small looping sound buffer. Which
// track plays, and the game's music flag, belong to the screens (main/ui/music_tracks.h).
//
// The buffer is six equal parts (1.2 s of sound). A refill thread wakes every 50 ms and
// refills the part that has just been played from the file. The main thread changes the
// stream only while no refill runs: StopMusicStream waits for a running refill (the
// MusicBusy flag), ends the thread and waits again before it touches the stream.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "main/platform/sound.h"
#include "main/platform/wave.h"

namespace vexo {

inline constexpr uint32_t kMusicPeriodMs = 50;
inline constexpr uint32_t kMusicEndMessage = 0x500;

using SoundBufferFactory = std::unique_ptr<SoundBuffer> (*)(const SoundFormat&, uint32_t);

// The one stream record, shared by the main thread and the refill thread.
struct MusicStream {
  int32_t trackId = -1;
  uint32_t capabilities = 0;
  uint32_t loop = 0;
  bool started = false;
  std::unique_ptr<SoundBuffer> buffer;
  WaveReader wave;
  uint32_t bufferSize = 0;
  uint32_t partSize = 0;
  uint32_t writePosition = 0;  // next part to fill, a multiple of partSize
  uint32_t lastPlayCursor = 0;
  bool endOfData = false;      // a track that does not loop has ended
  uint32_t countdown = 0;      // parts still to play after the end of the data
  bool endMessageSent = false;
};

// Ring geometry of a track: 1.2 s of its sound in six parts, each a whole number of
// sample blocks. False (the track refused) when a part would be smaller than a block.
bool MusicRingSize(uint32_t averageBytesPerSecond, uint32_t blockAlign, uint32_t& bufferSize,
                   uint32_t& partSize);

// Opens a PCM WAVE file (host path) into the stream: a buffer from the factory,
// filled from the file. 1, or 0 with nothing left open.
int OpenMusicFile(MusicStream& stream, const std::string& path, uint32_t loop,
                  SoundBufferFactory factory);
// One refill step on the stream (the refill thread's work).
void RefillMusicStream(MusicStream& stream);
// Closes the file and releases the buffer; the record is cleared.
void CloseMusicFile(MusicStream& stream);

extern MusicStream CurrentMusicStream;
extern std::atomic<uint32_t> MusicBusy;

// Opens a file (host path) as the one stream, closing the stream that was open; the
// track id and capabilities are kept with it. 1, or 0 with no stream open.
int OpenMusicStream(const std::string& path, int32_t trackId, uint32_t loop, uint32_t capabilities);
// Starts the open stream playing and its refill thread. 1, or 0 when nothing could start.
int PlayMusicStream();
int StartMusicTimer();
int StopMusicStream(int closeFlag);
void CloseMusicStream();
// One tick of the refill thread.
void MusicTimerCallback();
bool MusicTimerRunning();

// Message 0x500 to the main window: posted once when a track that does not loop has
// played to its end. Nothing reacts to it; the count lets tests see it.
uint32_t MusicEndMessagesPosted();

}  // namespace vexo
