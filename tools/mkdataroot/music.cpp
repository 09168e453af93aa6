/*
 * Each track starts with sixteen tune notes drawn at random; every beat then mixes part of a held
 * chord and one tune note into separate left and right buffers, which are interleaved, turned into
 * 16-bit samples and wrapped as a WAVE file. The tracks draw from one shared random sequence, so
 * writing them in another order would give them other tunes.
 */
#include "tools/mkdataroot/music.h"

#include <algorithm>
#include <cmath>

#include "main/data/random.h"
#include "main/platform/wave.h"
#include "tools/mkdataroot/output.h"

namespace vexo::mkdataroot {

namespace {

constexpr int kRate = 22050;
constexpr int kChannels = 2;
constexpr int kBeats = 16;                   // eighth notes in the loop
// Integer division makes this 66150 / 16 = 4134, so the loop holds 66,144 samples, six short of 3
// seconds.
constexpr int kBeatSamples = kRate * 3 / 16;  // the loop lasts 3 seconds
constexpr int kLoopSamples = kBeats * kBeatSamples;
constexpr double kPi = 3.14159265358979;

// Four chords of a major key, as semitones above the key's root.
constexpr int kChords[4][3] = {{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {0, 4, 7}};
constexpr int kScale[5] = {0, 2, 4, 7, 9};

double Frequency(int semitonesAboveA3) { return 220.0 * std::pow(2.0, semitonesAboveA3 / 12.0); }

// A note that swells in and dies away within its span, so the loop joins without a click.
double Note(double frequency, int sample, int length) {
  const double t = double(sample) / kRate;
  const double envelope = std::sin(kPi * sample / length);
  return envelope * envelope * (std::sin(2 * kPi * frequency * t) + 0.3 * std::sin(4 * kPi * frequency * t));
}

}  // namespace

std::vector<uint8_t> MusicTrackFile(int track) {
  const int key = track * 2 - 5;  // a different key for each track
  int tune[kBeats];
  for (int& note : tune) note = kScale[RandomBelow(5)] + 12 * static_cast<int>(RandomBelow(2));
  std::vector<double> left(kLoopSamples), right(kLoopSamples);
  for (int beat = 0; beat < kBeats; ++beat) {
    const int* chord = kChords[beat / 4];
    double padFrequency[3];
    // The chord lies an octave below the key and the tune above it: track 0 has key -5, so its
    // first root is -17, about 82 Hz.
    for (int k = 0; k < 3; ++k) padFrequency[k] = Frequency(key + chord[k] - 12);
    const double tuneFrequency = Frequency(key + tune[beat] + 12);
    for (int s = 0; s < kBeatSamples; ++s) {
      const int i = beat * kBeatSamples + s;
      // A chord swells once over its four beats, so its position runs on across them: beat 5 with
      // s = 10 gives 4144.
      const int inBar = (beat % 4) * kBeatSamples + s;
      double pad = 0;
      for (double f : padFrequency) pad += Note(f, inBar, 4 * kBeatSamples);
      const double tune1 = Note(tuneFrequency, s, kBeatSamples);
      left[i] = 0.16 * pad + 0.30 * tune1;
      right[i] = 0.20 * pad + 0.22 * tune1;
    }
  }
  std::vector<uint8_t> samples;
  samples.reserve(static_cast<size_t>(kLoopSamples) * kChannels * 2);
  for (int i = 0; i < kLoopSamples; ++i)
    for (double v : {left[i], right[i]}) {
      // The clamp bounds samples to -12000..12000; the unsigned cast keeps the two's-complement
      // bits for the byte split.
      const auto sample = static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 12000)));
      samples.push_back(static_cast<uint8_t>(sample));
      samples.push_back(static_cast<uint8_t>(sample >> 8));
    }
  return EncodePcmWaveFile(kChannels, kRate, 16, samples);
}

bool WriteMusic(const std::string& folder) {
  if (!MakeFolders(folder, "Music40")) return false;
  for (int track = 0; track < 7; ++track)
    if (!WriteOutputFile(folder + "\\Music40\\" + kMusicTracks[track], MusicTrackFile(track))) return false;
  return true;
}

}  // namespace vexo::mkdataroot
