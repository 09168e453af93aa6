// The music tracks of "Music40\": short synthesized loops (a chord pattern with a tune
// drawn from RandomBelow) as PCM WAVE files of 22,050 Hz, 16 bits, stereo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexo::mkdataroot {

inline constexpr const char* kMusicTracks[7] = {"B6_822m.wav",  "Plyball3.wav", "B2_822m.wav", "Plyball8.wav",
                                                "Plyball6.wav", "B5_822m.wav",  "Maintitl.wav"};

// One track's whole file.
std::vector<uint8_t> MusicTrackFile(int track);

// Writes every track into folder + "\Music40\".
bool WriteMusic(const std::string& folder);

}  // namespace vexo::mkdataroot
