// Background music: a WAVE track from the data root's "Music40\" streamed through a
// small looping sound buffer.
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

inline constexpr int kMusicTrackCount = 7;
inline constexpr int kRandomMusicTracks = 6;  // StartMusic picks one of ids 0..5
inline constexpr uint32_t kMusicPeriodMs = 50;
inline constexpr uint32_t kMusicEndMessage = 0x500;

struct MusicTrackEntry {
  int32_t id;
  int32_t unused0;
  uint32_t capabilities;  // frequency, pan and volume control
  uint32_t loop;          // 1: the data is read again from its start when it ends
  int32_t unused1;
};
extern const MusicTrackEntry MusicTrackTable[kMusicTrackCount];

// The file name of track 0..6; "" for any other id.
const char* MusicTrackFileName(int id);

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
extern uint8_t MusicPlaying;

// Music on when the system record says off, sound is there and nothing plays: a random
// track 0..5; the system record's music byte and MusicPlaying become 1 even when the
// track could not be started.
void StartMusic();
// Music off: MusicPlaying 0, the stream stopped and closed, the music byte 0.
void StopMusic();

int PlayMusicTrack(int id);
int OpenMusicTrack(int id);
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
