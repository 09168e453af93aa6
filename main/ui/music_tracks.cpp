/*
 * Switches background music on and off and opens single tracks by id. StartMusic draws a random id
 * and passes it through PlayMusicTrack and OpenMusicTrack to the platform's stream; StopMusic ends
 * that stream. Both set MusicPlaying and the system record's music byte together, and the byte can
 * be reached only while a record is set.
 */
#include "main/ui/music_tracks.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "main/base/paths.h"
#include "main/data/data_root.h"
#include "main/data/random.h"
#include "main/data/system.h"
#include "main/data/universe_files.h"
#include "main/platform/music.h"
#include "main/platform/sound.h"

namespace vexo {

namespace {

constexpr uint32_t kControlCapabilities = 0xE0;

const char* const trackNames[kMusicTrackCount] = {"B6_822m.wav",  "Plyball3.wav", "B2_822m.wav",
                                                  "Plyball8.wav", "Plyball6.wav", "B5_822m.wav",
                                                  "Maintitl.wav"};

uint8_t* MusicByte() {
  return CurrentSystemRecord != nullptr ? &CurrentSystemRecord->musicOn : nullptr;
}

}  // namespace

const MusicTrackEntry MusicTrackTable[kMusicTrackCount] = {
    {0, 0, kControlCapabilities, 1, 0}, {5, 0, kControlCapabilities, 1, 0},
    {1, 0, kControlCapabilities, 1, 0}, {2, 0, kControlCapabilities, 1, 0},
    {4, 0, kControlCapabilities, 1, 0}, {3, 0, kControlCapabilities, 1, 0},
    {6, 0, kControlCapabilities, 1, 0},
};

uint8_t MusicPlaying = 0;

const char* MusicTrackFileName(int id) {
  if (id < 0 || id >= kMusicTrackCount) return "";
  return trackNames[id];
}

void StartMusic() {
  uint8_t* musicByte = MusicByte();
  if (musicByte == nullptr || *musicByte != 0 || SoundEnabled != 1 || MusicPlaying != 0) return;
  PlayMusicTrack(RandomBelow(kRandomMusicTracks));
  MusicPlaying = 1;
  *musicByte = 1;
}

void StopMusic() {
  if (MusicPlaying == 0) return;
  MusicPlaying = 0;
  StopMusicStream(1);
  // With no system record the stream has still been stopped; just the byte is left out.
  if (uint8_t* musicByte = MusicByte()) *musicByte = 0;
}

int OpenMusicTrack(int id) {
  // Rows are not in id order (the second row holds id 5), so the id is searched for, not used as
  // an index.
  const MusicTrackEntry* entry =
      std::find_if(std::begin(MusicTrackTable), std::end(MusicTrackTable),
                   [id](const MusicTrackEntry& e) { return e.id == id; });
  if (entry == std::end(MusicTrackTable)) return 0;
  const std::string path = HostPath(GetDataRootPath() + "Music40\\" + MusicTrackFileName(id));
  return OpenMusicStream(path, entry->id, entry->loop, entry->capabilities);
}

// The && keeps a stream that failed to open from being started.
int PlayMusicTrack(int id) { return OpenMusicTrack(id) && PlayMusicStream() ? 1 : 0; }

}  // namespace vexo
