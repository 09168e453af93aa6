// Which background music plays: the tracks of the data root's "Music40\", a random one of
// the first six when music is switched on, and the system record's music flag. The
// platform streams the chosen file (main/platform/music.h).
#pragma once

#include <cstdint>

namespace vexo {

inline constexpr int kMusicTrackCount = 7;
inline constexpr int kRandomMusicTracks = 6;  // StartMusic picks one of ids 0..5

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

extern uint8_t MusicPlaying;

// Music on when the system record says off, sound is there and nothing plays: a random
// track 0..5; the system record's music byte and MusicPlaying become 1 even when the
// track could not be started.
void StartMusic();
// Music off: MusicPlaying 0, the stream stopped and closed, the music byte 0.
void StopMusic();

// Opens track `id` of the data root as the music stream (1), or 0.
int OpenMusicTrack(int id);
// Opens and starts track `id`: 1, or 0 when it could not be played.
int PlayMusicTrack(int id);

}  // namespace vexo
