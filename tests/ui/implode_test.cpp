/*
 * Checks the packer and unpacker against each other and against an independent implementation of
 * the same format. Sample data is packed on one side and unpacked on the other in both literal
 * modes and three dictionary sizes, so an error made alike in both of our directions still shows.
 * Further tests cover packed size, malformed streams and the output limit. The reference works
 * through callbacks, which StormStreams connects to byte vectors.
 */
#include "main/ui/implode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

// The open PKWARE implementation in Debian's libstorm, used as an independent reference.
extern "C" {
using StormRead = unsigned int (*)(char* buf, unsigned int* size, void* param);
using StormWrite = void (*)(char* buf, unsigned int* size, void* param);
unsigned int implode(StormRead, StormWrite, char* work, void* param, unsigned int* type,
                     unsigned int* dictionarySize);
unsigned int explode(StormRead, StormWrite, char* work, void* param);
}

namespace vexo {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Passed to both callbacks as their parameter. The input is only pointed to and must outlive the
// call; the read position carries over from one request to the next.
struct StormStreams {
  const Bytes* input;
  std::size_t readPos = 0;
  Bytes output;
};

unsigned int StormReadRoutine(char* buf, unsigned int* size, void* param) {
  auto* s = static_cast<StormStreams*>(param);
  // Gives at most what is left. Once the input is used up this is 0, which tells the reference
  // that the data has ended.
  std::size_t n = std::min<std::size_t>(*size, s->input->size() - s->readPos);
  // An empty vector may have a null data pointer, which memcpy must not get even for zero bytes.
  if (n > 0) std::memcpy(buf, s->input->data() + s->readPos, n);
  s->readPos += n;
  return static_cast<unsigned int>(n);
}

void StormWriteRoutine(char* buf, unsigned int* size, void* param) {
  auto* s = static_cast<StormStreams*>(param);
  s->output.insert(s->output.end(), buf, buf + *size);
}

// The mode and the dictionary size are taken by value because the reference wants their addresses.
Bytes StormImplode(const Bytes& data, unsigned literalMode, unsigned dictionarySize) {
  StormStreams s{&data, 0, {}};
  std::vector<char> work(1 << 17);
  implode(StormReadRoutine, StormWriteRoutine, work.data(), &s, &literalMode, &dictionarySize);
  return s.output;
}

Bytes StormExplode(const Bytes& packed) {
  StormStreams s{&packed, 0, {}};
  std::vector<char> work(1 << 17);
  EXPECT_EQ(explode(StormReadRoutine, StormWriteRoutine, work.data(), &s), 0u);
  return s.output;
}

// The default limit of 16 MB is far above the samples, so kOutputFull can only mean a decoding
// error.
Bytes MustExplode(const Bytes& packed, std::size_t limit = 1 << 24) {
  Bytes out;
  EXPECT_EQ(Explode(packed, out, limit), ExplodeStatus::kDone);
  return out;
}

// Sample inputs of the kinds the packer meets: empty, text, runs, pixels, noise.
std::vector<Bytes> SampleInputs() {
  std::vector<Bytes> samples = {{}, {'A'}, ToBytes("AIAIAIAIAIAIA"),
                                ToBytes("the quick brown fox jumps over the lazy dog, "
                                        "the quick brown fox jumps over the lazy dog")};
  // A fixed seed gives the same noise and dither on each run, so a failure can be repeated.
  std::mt19937 random(7);
  Bytes noise(5000);
  for (auto& b : noise) b = static_cast<uint8_t>(random());
  samples.push_back(noise);
  Bytes panel;  // 16-bit rows of a flat panel with a gradient band and some dither
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 640; ++x) {
      uint16_t p = (x > 100 && x < 300) ? static_cast<uint16_t>(0x1234 + y) : 0x4210;
      // Flips the lowest bit in about one pixel of fifty, which breaks up the long runs and gives
      // copies of many lengths.
      if (random() % 50 == 0) p ^= 1;
      panel.push_back(static_cast<uint8_t>(p));
      panel.push_back(static_cast<uint8_t>(p >> 8));
    }
  samples.push_back(panel);
  samples.push_back(Bytes(3000, 0));  // one long run: copies of the longest length
  Bytes all;
  // All byte values once: nothing repeats, so each value has to go through its literal code.
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
  samples.push_back(all);
  return samples;
}

TEST(ExplodeTest, PublishedVector) {
  // The classic example stream of the format: ASCII literals, 1 KB dictionary.
  EXPECT_EQ(MustExplode({0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f}),
            ToBytes("AIAIAIAIAIAIA"));
}

TEST(ExplodeTest, DecodesTheReferencePackerInEveryMode) {
  for (const Bytes& data : SampleInputs())
    for (unsigned mode : {0u, 1u})
      for (unsigned dict : {1024u, 2048u, 4096u})
        EXPECT_EQ(MustExplode(StormImplode(data, mode, dict)), data)
            << "size " << data.size() << " mode " << mode << " dict " << dict;
}

TEST(ImplodeTest, EveryStreamDecodesHereAndInTheReference) {
  for (const Bytes& data : SampleInputs())
    for (auto literals : {ImplodeLiterals::kBinary, ImplodeLiterals::kAscii})
      for (unsigned bits : {4u, 5u, 6u}) {
        // The bits value is written as the second header byte: 4, 5 and 6 stand for dictionaries
        // of 1024, 2048 and 4096 bytes.
        Bytes packed = Implode(data, literals, bits);
        ASSERT_EQ(packed[0], static_cast<uint8_t>(literals));
        ASSERT_EQ(packed[1], bits);
        EXPECT_EQ(MustExplode(packed), data) << data.size();
        if (packed.size() > 4) {  // the reference refuses streams of 4 bytes or fewer
          EXPECT_EQ(StormExplode(packed), data) << data.size();
        }
      }
}

TEST(ImplodeTest, FindsRepeats) {
  // A flat picture costs three bytes per longest copy, the format's best.
  Bytes flat(614418, 0x42);
  // A copy covers at most 518 bytes. 614418 / 518 is 1186, times 3 is 3558, and 16 more bytes
  // allow for the header, the first literal and the end.
  EXPECT_LT(Implode(flat).size(), flat.size() / 518 * 3 + 16);
  Bytes text = ToBytes(std::string(200, 'x') + "abcdefgh" + std::string(200, 'x'));
  // The input has 408 bytes. Both runs of x shrink to a few copies, so mainly the eight letters
  // between them cost space.
  EXPECT_LT(Implode(text).size(), 40u);
}

TEST(ExplodeTest, RejectsBadInputAndStopsCleanly) {
  const Bytes good = Implode(ToBytes("hello hello hello hello"));
  struct Case {
    const char* what;
    Bytes packed;
    ExplodeStatus status;
  };
  Bytes badMode = good;
  // Only modes 0 and 1 and dictionary values 4 to 6 exist, so 2 here and 7 below are just outside
  // the ranges.
  badMode[0] = 2;
  Bytes badDict = good;
  badDict[1] = 7;
  // Without its last two bytes the stream lacks its end mark. Running out of input must be
  // reported as truncated, even if all the text was decoded.
  Bytes cut(good.begin(), good.end() - 2);
  // First token a copy: flag 1, length 3 (code bits 11), distance 1 (code bits 11, four
  // low bits 0) -- it reaches before the start of the output.
  Bytes copyFirst = {0, 4, 0x1F, 0x00};
  for (const auto& c : {Case{"empty", {}, ExplodeStatus::kTruncated},
                        Case{"header only", {0, 6}, ExplodeStatus::kTruncated},
                        Case{"mode", badMode, ExplodeStatus::kBadHeader},
                        Case{"dictionary", badDict, ExplodeStatus::kBadHeader},
                        Case{"cut", cut, ExplodeStatus::kTruncated},
                        Case{"copy before start", copyFirst, ExplodeStatus::kBadDistance}}) {
    // Empty for each case, so a copy at the very start has nothing to reach back to.
    Bytes out;
    EXPECT_EQ(Explode(c.packed, out, 1000), c.status) << c.what;
  }
}

TEST(ExplodeTest, KeepsAtMostTheLimitAndAppends) {
  Bytes data(1000, 7);
  Bytes out = {1, 2};
  EXPECT_EQ(Explode(Implode(data), out, 600), ExplodeStatus::kOutputFull);
  // The limit counts the new bytes only: the 2 already there stay, and 600 are added.
  EXPECT_EQ(out.size(), 602u);
  out.resize(2);
  // Output that exactly meets the limit is complete and not an overflow.
  EXPECT_EQ(Explode(Implode(data), out, 1000), ExplodeStatus::kDone);
  EXPECT_EQ(out.size(), 1002u);
}

}  // namespace
}  // namespace vexo
