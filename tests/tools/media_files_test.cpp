// The generated help text, announcer files, music and videos as the game reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "main/base/paths.h"
#include "main/data/screen_numbers.h"
#include "main/platform/wave.h"
#include "main/ui/help.h"
#include "tools/data_root_fixture.h"
#include "tools/mkdataroot/help_text.h"
#include "tools/mkdataroot/music.h"
#include "tools/mkdataroot/videos.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

// Reads back the generated help text, announcer files, music and videos, and adds up the size of
// the whole data root. Help lines are matched by number against the viewer's topic starts and the
// generator's titles. Music goes through the game's wave reader in the order open, start, read,
// close, while the remaining files are judged by their bytes or sizes.
std::vector<std::string> HelpLines() {
  std::ifstream in(BuildDataRoot() / "working-seed" / "extras40" / "help.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(HelpTextTest, IndexAndTopicsStandWhereTheViewerLooksForThem) {
  const std::vector<std::string> lines = HelpLines();
  const auto starts = HelpTopicStarts();
  // Topics 1 to 70 use entries 0 to 69; entry 70 is the end of the last topic and so must equal
  // the line count.
  ASSERT_EQ(lines.size(), starts[70]);
  for (int topic = 1; topic <= 70; ++topic) {
    SCOPED_TRACE(topic);
    EXPECT_EQ(lines[topic - 1], mkdataroot::HelpTopicTitle(topic));  // its link in the index
    EXPECT_EQ(lines[starts[topic - 1]], mkdataroot::HelpTopicTitle(topic));
  }
  // The screens' own topics.
  EXPECT_EQ(lines[HelpStartLine(kBattingOrderScreen)], "BATTING ORDER");
  EXPECT_EQ(lines[HelpStartLine(kPlayerRosterScreen)], "PLAYER ROSTER");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 88u) << line;  // one row of the viewer
}

TEST(AnnouncerFilesTest, EveryVoiceIsPresentAndEmpty) {
  for (const char* voice : {"kem", "hobb", "lud"}) {
    const fs::path file = BuildDataRoot() / "working-seed" / "snds40" / voice / (std::string(voice) + "8.all");
    // Asserted first because file_size throws when the file is missing.
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(fs::file_size(file), 0u);
  }
}

TEST(MusicTest, EveryTrackIsAStereoSixteenBitLoopThatIsNotSilent) {
  for (const char* track : mkdataroot::kMusicTracks) {
    SCOPED_TRACE(track);
    WaveReader reader;
    ASSERT_EQ(OpenWaveForRead(HostPath(BuildDataRoot().string() + "\\Music40\\" + track), reader), 0u);
    EXPECT_EQ(reader.format->formatTag, kWaveFormatPcm);
    EXPECT_EQ(reader.format->channels, 2);
    EXPECT_EQ(reader.format->samplesPerSecond, 22050u);
    EXPECT_EQ(reader.format->bitsPerSample, 16);
    ASSERT_EQ(StartWaveDataRead(reader), 0u);
    std::vector<uint8_t> data(reader.data.size);
    uint32_t read = 0;
    ReadWaveData(reader, static_cast<uint32_t>(data.size()), data.data(), read);
    // One second is 22050 frames of two 2-byte samples, or 88200 bytes.
    EXPECT_GT(read, 22050u * 4);  // over a second
    int loudest = 0;
    // Joins each pair of bytes, low byte first, into a signed sample, taking both channels alike.
    // Bytes 0x18 and 0xFC make -1000, which counts as 1000.
    for (size_t i = 0; i + 1 < data.size(); i += 2)
      loudest = std::max(loudest, std::abs(static_cast<int16_t>(data[i] | data[i + 1] << 8)));
    EXPECT_GT(loudest, 3000);
    // The loop starts and ends quietly, so it repeats without a click.
    EXPECT_LT(std::abs(static_cast<int16_t>(data[0] | data[1] << 8)), 200);
    // Indexed by the count actually read, so that it looks at the last sample delivered and not at
    // unfilled buffer.
    EXPECT_LT(std::abs(static_cast<int16_t>(data[read - 2] | data[read - 1] << 8)), 200);
    CloseWaveRead(reader);
  }
}

TEST(VideosTest, EveryNumberedVideoIsAnAviFile) {
  for (const char* name : mkdataroot::kVideoFiles) {
    SCOPED_TRACE(name);
    const std::vector<unsigned char> bytes = ReadBytes(HostPath(BuildDataRoot().string() + "\\video40\\" + name));
    // Also guarantees the twelve header bytes taken below.
    ASSERT_GT(bytes.size(), 1000u);
    // A RIFF file has its tag in bytes 0 to 3, a size in 4 to 7, which is not checked, and its
    // form type in 8 to 11.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "AVI ");
  }
}

// Pictures are packed and media kept short, so the whole data root stays small.
TEST(DataRootSizeTest, StaysUnderFortyMegabytes) {
  std::uintmax_t total = 0;
  for (const auto& entry : fs::recursive_directory_iterator(BuildDataRoot()))
    if (entry.is_regular_file()) total += entry.file_size();
  // The limit is 41943040 bytes, and a total of exactly that fails.
  EXPECT_LT(total, 40u * 1024 * 1024);
}

}  // namespace
}  // namespace vexo::testing
