/*
 * Reads RIFF wave files chunk by chunk and builds PCM ones in memory. OpenWaveForRead checks the
 * outer header and reads the format, StartWaveDataRead finds the samples, ReadWaveData hands them
 * out in pieces, and CloseWaveRead frees what the reader holds. They share the WaveReader, whose
 * file position and remaining data size move with each read, so they must be called in that order.
 * Zero means success, other results are error codes.
 */
#include "main/platform/wave.h"

#include <algorithm>
#include <new>

#include "main/base/le.h"
#include "main/base/record_file.h"

namespace vexo {

namespace {

// The first character goes into the lowest byte, as ReadLe32 reads it from the file: "RIFF" is
// 0x46464952.
constexpr uint32_t FourCc(const char (&text)[5]) {
  return uint32_t(uint8_t(text[0])) | uint32_t(uint8_t(text[1])) << 8 |
         uint32_t(uint8_t(text[2])) << 16 | uint32_t(uint8_t(text[3])) << 24;
}
constexpr uint32_t kRiff = FourCc("RIFF");
constexpr uint32_t kWave = FourCc("WAVE");
constexpr uint32_t kFmt = FourCc("fmt ");
constexpr uint32_t kData = FourCc("data");

constexpr uint32_t kPcmFieldsSize = 16;

bool ReadExactly(std::FILE* file, void* destination, size_t count) {
  return std::fread(destination, 1, count, file) == count;
}

bool ReadLe32(std::FILE* file, uint32_t& value) {
  le32 raw;
  if (!ReadExactly(file, raw.bytes, 4)) return false;
  value = raw.get();
  return true;
}

// Walks the chunks from the file's position up to end (exclusive), skipping every
// other chunk (with its pad byte), and stops inside the data of the chunk id.
bool DescendToChunk(std::FILE* file, uint32_t id, long end, ChunkInfo& chunk) {
  for (;;) {
    long position = std::ftell(file);
    // A chunk header takes 8 bytes and must fit before the end.
    if (position < 0 || position + 8 > end) return false;
    uint32_t chunkId = 0, size = 0;
    if (!ReadLe32(file, chunkId) || !ReadLe32(file, size)) return false;
    if (chunkId == id) {
      chunk = ChunkInfo{chunkId, size, 0, position + 8};
      return true;
    }
    // Chunks start at even offsets, but the size leaves out the pad byte: a chunk of 5 bytes at 12
    // is followed by one at 12 + 8 + 5 + 1 = 26.
    long next = position + 8 + static_cast<long>(size) + static_cast<long>(size & 1);
    if (std::fseek(file, next, SEEK_SET) != 0) return false;
  }
}

long ChunkEnd(const ChunkInfo& chunk) { return chunk.dataOffset + static_cast<long>(chunk.size); }

uint32_t ReadOuterChunk(WaveReader& reader) {
  uint32_t id = 0, size = 0, form = 0;
  if (!ReadLe32(reader.file, id) || !ReadLe32(reader.file, size) || !ReadLe32(reader.file, form)) {
    return kWaveChunkNotFound;
  }
  if (id != kRiff || form != kWave) return kWaveNotWave;
  // The outer size counts from offset 8, the form type included, so ChunkEnd gives the end of the
  // whole file: a size of 36 ends at 44.
  reader.riff = ChunkInfo{id, size, form, 8};
  return 0;
}

// The "fmt " chunk into a new format block.
uint32_t ReadFormatChunk(WaveReader& reader) {
  ChunkInfo fmt;
  if (!DescendToChunk(reader.file, kFmt, ChunkEnd(reader.riff), fmt)) return kWaveChunkNotFound;
  if (fmt.size < kPcmFieldsSize) return kWaveNotWave;
  uint8_t fields[kPcmFieldsSize];
  if (!ReadExactly(reader.file, fields, sizeof fields)) return kWaveBadFormat;
  auto field16 = [&](int at) { return static_cast<uint16_t>(fields[at] | fields[at + 1] << 8); };
  auto field32 = [&](int at) { return uint32_t(field16(at)) | uint32_t(field16(at + 2)) << 16; };
  uint16_t formatTag = field16(0);
  uint16_t extraSize = 0;
  // The extra size is read only where the chunk holds it, never from the next chunk.
  if (formatTag != kWaveFormatPcm && fmt.size >= kPcmFieldsSize + 2) {
    uint8_t raw[2];
    if (!ReadExactly(reader.file, raw, 2)) return kWaveBadFormat;
    extraSize = static_cast<uint16_t>(raw[0] | raw[1] << 8);
  }
  auto* format = new (std::nothrow) WaveFormat;
  if (format == nullptr) return kWaveNoMemory;
  // The reader takes ownership before the steps that can still fail, so the close in
  // OpenWaveForRead frees the block.
  reader.format = format;
  format->formatTag = formatTag;
  format->channels = field16(2);
  format->samplesPerSecond = field32(4);
  format->averageBytesPerSecond = field32(8);
  format->blockAlign = field16(12);
  format->bitsPerSample = field16(14);
  if (extraSize > 0) {
    // The extra bytes must lie inside the chunk: one of 50 bytes has room for 50 - 18 = 32.
    if (kPcmFieldsSize + 2u + extraSize > fmt.size) return kWaveNotWave;
    format->extra.resize(extraSize);
    if (!ReadExactly(reader.file, format->extra.data(), extraSize)) return kWaveNotWave;
  }
  // Seeking from the chunk's end also passes over bytes that were not read, such as an extra size
  // in a PCM file.
  long after = ChunkEnd(fmt) + static_cast<long>(fmt.size & 1);
  return std::fseek(reader.file, after, SEEK_SET) == 0 ? 0 : kWaveBadFormat;
}

}  // namespace

uint32_t OpenWaveForRead(std::string_view path, WaveReader& reader) {
  // The old pointers are overwritten, so a reader still in use must be closed before.
  reader = WaveReader{};
  reader.file = OpenReadStream(path);
  if (reader.file == nullptr) return kWaveCannotOpen;
  uint32_t result = ReadOuterChunk(reader);
  if (result == 0) result = ReadFormatChunk(reader);
  if (result != 0) CloseWaveRead(reader);
  return result;
}

uint32_t StartWaveDataRead(WaveReader& reader) {
  if (reader.file == nullptr) return kWaveCannotOpen;
  reader.data = ChunkInfo{};
  // The search restarts behind the form type, at the first chunk, so a second call plays the
  // samples again from their start.
  if (std::fseek(reader.file, reader.riff.dataOffset + 4, SEEK_SET) != 0) return kWaveChunkNotFound;
  if (!DescendToChunk(reader.file, kData, ChunkEnd(reader.riff), reader.data)) {
    reader.data = ChunkInfo{};
    return kWaveChunkNotFound;
  }
  return 0;
}

uint32_t ReadWaveData(WaveReader& reader, uint32_t count, uint8_t* destination,
                      uint32_t& countRead) {
  countRead = 0;
  if (reader.file == nullptr) return 1;
  // data.size holds what is left. With 1000 bytes, requests for 600 give 600, 400 and then 0,
  // still with result 0; the caller sees the end by the count.
  uint32_t n = std::min(count, reader.data.size);
  reader.data.size -= n;
  if (n > 0 && !ReadExactly(reader.file, destination, n)) return kWaveDataEnded;
  countRead = n;
  return 0;
}

// The pointers are cleared, so a second close does nothing.
uint32_t CloseWaveRead(WaveReader& reader) {
  delete reader.format;
  reader.format = nullptr;
  if (reader.file != nullptr) std::fclose(reader.file);
  reader.file = nullptr;
  return 0;
}

std::vector<uint8_t> EncodePcmWaveFile(uint16_t channels, uint32_t samplesPerSecond,
                                       uint16_t bitsPerSample,
                                       const std::vector<uint8_t>& samples) {
  std::vector<uint8_t> file;
  auto put16 = [&](uint16_t v) {
    le16 raw;
    raw.set(v);
    file.insert(file.end(), raw.bytes, raw.bytes + 2);
  };
  auto put32 = [&](uint32_t v) {
    le32 raw;
    raw.set(v);
    file.insert(file.end(), raw.bytes, raw.bytes + 4);
  };
  auto putId = [&](const char(&id)[5]) { file.insert(file.end(), id, id + 4); };
  uint32_t dataSize = static_cast<uint32_t>(samples.size());
  uint16_t blockAlign = static_cast<uint16_t>(channels * bitsPerSample / 8);
  putId("RIFF");
  // The outer size leaves out its own 8-byte header but counts the pad byte. For 5 sample bytes it
  // is 36 + 5 + 1 = 42 in a file of 50, while the data chunk still says 5.
  put32(4 + 8 + kPcmFieldsSize + 8 + dataSize + (dataSize & 1));
  putId("WAVE");
  putId("fmt ");
  put32(kPcmFieldsSize);
  put16(kWaveFormatPcm);
  put16(channels);
  put32(samplesPerSecond);
  put32(samplesPerSecond * blockAlign);
  put16(blockAlign);
  put16(bitsPerSample);
  putId("data");
  put32(dataSize);
  file.insert(file.end(), samples.begin(), samples.end());
  if (dataSize & 1) file.push_back(0);
  return file;
}

}  // namespace vexo
