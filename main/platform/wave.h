// Reading RIFF WAVE files: the format block and the sample data, streamed.
//
// The reader walks the RIFF chunks itself: the outer chunk must be "RIFF" of form
// "WAVE"; "fmt " and "data" are found among its chunks wherever they stand, and any
// other chunk is skipped. While data is read, the data chunk's size counts the bytes
// still unread, so a short read means the data is used up.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

namespace vexo {

// Result codes (0 is success).
inline constexpr uint32_t kWaveNoMemory = 0xE000;
inline constexpr uint32_t kWaveCannotOpen = 0xE100;
inline constexpr uint32_t kWaveNotWave = 0xE101;   // also a short "fmt " chunk or its extra bytes
inline constexpr uint32_t kWaveBadFormat = 0xE102;
inline constexpr uint32_t kWaveDataEnded = 0xE103;  // the file ended inside the data chunk
inline constexpr uint32_t kWaveChunkNotFound = 0x0101;  // a chunk searched for is not there

inline constexpr uint16_t kWaveFormatPcm = 1;

// The file's WAVEFORMATEX and its extra bytes.
struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSecond = 0;
  uint32_t averageBytesPerSecond = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  std::vector<uint8_t> extra;
};

// A chunk's id, the size of its data, its form type (RIFF chunks) and where its
// data starts in the file. For the data chunk, size counts the bytes still unread.
struct ChunkInfo {
  uint32_t id = 0;
  uint32_t size = 0;
  uint32_t formType = 0;
  long dataOffset = 0;
};

// What the caller keeps between the calls.
struct WaveReader {
  std::FILE* file = nullptr;
  WaveFormat* format = nullptr;  // owned; freed by CloseWaveRead
  ChunkInfo riff;
  ChunkInfo data;
};

// Opens the file (a host path; a FIFO or a folder is refused without waiting) and reads
// its format. On failure nothing stays open.
uint32_t OpenWaveForRead(std::string_view path, WaveReader& reader);
// Positions the reader at the start of the data chunk; again rewinds the data.
uint32_t StartWaveDataRead(WaveReader& reader);
// Copies up to count bytes of sample data; countRead is what was copied.
uint32_t ReadWaveData(WaveReader& reader, uint32_t count, uint8_t* destination,
                      uint32_t& countRead);
// Frees the format and closes the file; either may already be gone. Returns 0.
uint32_t CloseWaveRead(WaveReader& reader);

// The bytes of a PCM WAVE file with the given samples; tests and the data-root
// generator write their fixtures with it.
std::vector<uint8_t> EncodePcmWaveFile(uint16_t channels, uint32_t samplesPerSecond,
                                       uint16_t bitsPerSample, const std::vector<uint8_t>& samples);

}  // namespace vexo
