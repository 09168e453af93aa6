/*
 * Builds small RIFF files byte by byte, writes them to a temporary folder and reads them back
 * through the wave reader. The helpers nest: a body goes into a chunk, and the chunks go into a
 * RIFF form. Reading follows a fixed order of OpenWaveForRead, StartWaveDataRead and ReadWaveData,
 * where 0 means success. The fixture owns the one reader of each test and closes it at the end.
 */
#include "main/platform/wave.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/temp_folder.h"

namespace vexo {
namespace {

using Bytes = std::vector<uint8_t>;

// Lowest byte first, as RIFF wants it: 22050 is 0x5622 and becomes 22 56 00 00 in hex.
void Put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// The size field leaves out the pad byte: a body of 5 bytes records 5 but takes 8 + 5 + 1 = 14
// bytes in the file.
void PutChunk(Bytes& b, const char* id, const Bytes& body) {
  b.insert(b.end(), id, id + 4);
  Put32(b, static_cast<uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() & 1) b.push_back(0);
}
// The size counts the form's four letters and the chunks, not the eight bytes before them; one
// 24-byte chunk gives 28.
Bytes Riff(const char* form, const Bytes& chunks) {
  Bytes b{'R', 'I', 'F', 'F'};
  Put32(b, static_cast<uint32_t>(4 + chunks.size()));
  b.insert(b.end(), form, form + 4);
  b.insert(b.end(), chunks.begin(), chunks.end());
  return b;
}
// PCM, 2 channels, 22,050 Hz, 16 bits; extraBytes zero bytes follow the 16 fields.
Bytes FmtBody(uint16_t tag = 1, size_t extraBytes = 0) {
  // The tag's high byte is written as 0, so this helper serves tags up to 255.
  Bytes b{static_cast<uint8_t>(tag), 0, 2, 0};
  Put32(b, 22050);
  // Bytes per second: 22050 frames of 4 bytes each, which is 2 channels of 2 bytes.
  Put32(b, 88200);
  b.insert(b.end(), {4, 0, 16, 0});
  b.insert(b.end(), extraBytes, 0);
  return b;
}
// Neighbouring bytes differ by 7 modulo 256, so data read from a wrong offset does not compare
// equal.
Bytes Counting(size_t n) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * 7);
  return b;
}

class WaveTest : public ::testing::Test {
 protected:
  // Each call replaces the same t.wav. The temporary stream closes at the end of its statement, so
  // the file is complete before its path is returned.
  std::string Write(const Bytes& bytes) {
    std::string path = (folder_.path() / "t.wav").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  // This also runs after a failed open, so closing must accept a reader that holds no file.
  void TearDown() override { CloseWaveRead(reader_); }

  testing::TempWorkingFolder folder_;
  WaveReader reader_;
};

TEST_F(WaveTest, UnknownChunksAreSkippedAroundFormatAndData) {
  Bytes chunks;
  PutChunk(chunks, "LIST", Bytes(5, 'x'));  // odd size: a pad byte follows
  PutChunk(chunks, "fmt ", FmtBody());
  PutChunk(chunks, "junk", Bytes(12, 0));
  PutChunk(chunks, "data", Counting(40));
  ASSERT_EQ(OpenWaveForRead(Write(Riff("WAVE", chunks)), reader_), 0u);
  EXPECT_EQ(reader_.format->formatTag, 1);
  EXPECT_EQ(reader_.format->channels, 2);
  EXPECT_EQ(reader_.format->samplesPerSecond, 22050u);
  EXPECT_EQ(reader_.format->averageBytesPerSecond, 88200u);
  EXPECT_EQ(reader_.format->blockAlign, 4);
  EXPECT_EQ(reader_.format->bitsPerSample, 16);
  ASSERT_EQ(StartWaveDataRead(reader_), 0u);
  Bytes out(40);
  uint32_t read = 0;
  EXPECT_EQ(ReadWaveData(reader_, 40, out.data(), read), 0u);
  EXPECT_EQ(read, 40u);
  EXPECT_EQ(out, Counting(40));
}

TEST_F(WaveTest, ShortReadAtTheEndOfDataThenNothingUntilRewound) {
  Bytes chunks;
  PutChunk(chunks, "fmt ", FmtBody(1, 2));  // an 18-byte PCM chunk: extra size not used
  PutChunk(chunks, "data", Counting(300));
  ASSERT_EQ(OpenWaveForRead(Write(Riff("WAVE", chunks)), reader_), 0u);
  EXPECT_TRUE(reader_.format->extra.empty());
  ASSERT_EQ(StartWaveDataRead(reader_), 0u);
  Bytes out(1000);
  uint32_t read = 0;
  EXPECT_EQ(ReadWaveData(reader_, 1000, out.data(), read), 0u);
  EXPECT_EQ(read, 300u);
  EXPECT_EQ(ReadWaveData(reader_, 1000, out.data(), read), 0u);
  EXPECT_EQ(read, 0u);
  // Starting again goes back to the first data byte, even after the data has been read to its end.
  ASSERT_EQ(StartWaveDataRead(reader_), 0u);
  EXPECT_EQ(ReadWaveData(reader_, 10, out.data(), read), 0u);
  EXPECT_EQ(read, 10u);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 10), Counting(10));
}

TEST_F(WaveTest, ExtraFormatBytesOfOtherFormatsAreKept) {
  Bytes body = FmtBody(2);
  // The first two bytes are the count of extra bytes, 3 with the low byte first; only the bytes
  // after the count are kept in `extra`.
  body.insert(body.end(), {3, 0, 'a', 'b', 'c'});
  Bytes chunks;
  PutChunk(chunks, "fmt ", body);
  PutChunk(chunks, "data", Counting(4));
  ASSERT_EQ(OpenWaveForRead(Write(Riff("WAVE", chunks)), reader_), 0u);
  EXPECT_EQ(reader_.format->extra, (Bytes{'a', 'b', 'c'}));
}

TEST_F(WaveTest, DataChunkPromisingMoreThanTheFileHolds) {
  Bytes chunks;
  PutChunk(chunks, "fmt ", FmtBody());
  Bytes file = Riff("WAVE", chunks);
  file.insert(file.end(), {'d', 'a', 't', 'a'});
  Put32(file, 1000);
  file.insert(file.end(), 100, 1);
  // 4 + 24 + 8 + 1000 = 1036, written over the 28 that Riff stored, so the outer size agrees with
  // the data chunk and only the file itself is too short.
  uint32_t riffSize = static_cast<uint32_t>(4 + chunks.size() + 8 + 1000);  // as promised
  for (int i = 0; i < 4; ++i) file[4 + i] = static_cast<uint8_t>(riffSize >> (8 * i));
  ASSERT_EQ(OpenWaveForRead(Write(file), reader_), 0u);
  ASSERT_EQ(StartWaveDataRead(reader_), 0u);
  Bytes out(500);
  // Starts at 7 so that the 0 expected below must come from the call. The 100 bytes that do exist
  // are not reported as a partial read.
  uint32_t read = 7;
  EXPECT_EQ(ReadWaveData(reader_, 500, out.data(), read), kWaveDataEnded);
  EXPECT_EQ(read, 0u);
}

struct BadFile {
  const char* what;
  Bytes bytes;
  uint32_t result;
};

TEST_F(WaveTest, FilesThatAreNotUsableWaveFiles) {
  Bytes goodFmt;
  PutChunk(goodFmt, "fmt ", FmtBody());
  Bytes shortFmt;
  PutChunk(shortFmt, "fmt ", Bytes(14, 0));
  Bytes longExtra;  // extra size 9 but only 2 bytes follow inside the chunk
  Bytes body = FmtBody(2);
  body.insert(body.end(), {9, 0, 1, 2});
  PutChunk(longExtra, "fmt ", body);
  Bytes noFmt;
  PutChunk(noFmt, "data", Counting(8));
  const BadFile cases[] = {
      {"AVI form", Riff("AVI ", goodFmt), kWaveNotWave},
      {"not RIFF", Bytes{'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, kWaveNotWave},
      {"fmt shorter than 16", Riff("WAVE", shortFmt), kWaveNotWave},
      {"extra bytes cut short", Riff("WAVE", longExtra), kWaveNotWave},
      {"no fmt chunk", Riff("WAVE", noFmt), kWaveChunkNotFound},
      {"empty file", Bytes{}, kWaveChunkNotFound},
  };
  // One reader serves all cases, so a failed open has to leave both pointers null before the next
  // one.
  for (const BadFile& c : cases) {
    EXPECT_EQ(OpenWaveForRead(Write(c.bytes), reader_), c.result) << c.what;
    EXPECT_EQ(reader_.file, nullptr) << c.what;
    EXPECT_EQ(reader_.format, nullptr) << c.what;
  }
  EXPECT_EQ(OpenWaveForRead((folder_.path() / "missing.wav").string(), reader_), kWaveCannotOpen);
}

TEST_F(WaveTest, EncodedFileReadsBack) {
  // 33 one-byte samples make an odd data size; a pad byte taken for data would show up as a 34th
  // byte.
  Bytes samples = Counting(33);
  ASSERT_EQ(OpenWaveForRead(Write(EncodePcmWaveFile(1, 8000, 8, samples)), reader_), 0u);
  EXPECT_EQ(reader_.format->blockAlign, 1);
  EXPECT_EQ(reader_.format->averageBytesPerSecond, 8000u);
  ASSERT_EQ(StartWaveDataRead(reader_), 0u);
  Bytes out(64);
  uint32_t read = 0;
  ReadWaveData(reader_, 64, out.data(), read);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + read), samples);
}

}  // namespace
}  // namespace vexo
