// The demo program writes its scene as an indexed 640x480 PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace vexo::test {
namespace {

// Runs the softdemo program, loads the PNG it writes and checks the header fields at their fixed
// offsets. PNG stores its integers most significant byte first, so they are put together byte by
// byte, whatever the host's byte order. The caller must make sure that four bytes exist from the
// given offset.
uint32_t BigEndian32(const std::vector<unsigned char>& bytes, size_t at) {
  return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

TEST(SoftDemoTest, WritesAnIndexedPngOfTheFrame) {
  const char* build = std::getenv("VEXO_BUILD_DIR");
  std::filesystem::path program = std::filesystem::path(build ? build : ".") / "tools/softdemo/softdemo";
  if (!std::filesystem::exists(program)) GTEST_SKIP() << "softdemo is not built";
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("softdemo-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::path output = folder / "scene.png";
  std::string command = program.string() + " " + output.string() + " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  std::ifstream file(output, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::filesystem::remove_all(folder);
  // The signature (8) and the IHDR chunk (25) make 33 bytes, a chunk's length, type and checksum
  // make 12, and 256 palette entries of 3 bytes make 768. This check also keeps the reads below in
  // bounds.
  ASSERT_GT(bytes.size(), 33u + 12u + 768u);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
  EXPECT_EQ(BigEndian32(bytes, 16), 640u);
  EXPECT_EQ(BigEndian32(bytes, 20), 480u);
  EXPECT_EQ(bytes[24], 8);  // bits per index
  EXPECT_EQ(bytes[25], 3);  // palette colour type
  EXPECT_EQ(std::string(bytes.begin() + 37, bytes.begin() + 41), "PLTE");
  // The palette chunk starts at 33 with its length, followed by its type at 37.
  EXPECT_EQ(BigEndian32(bytes, 33), 768u);
}

}  // namespace
}  // namespace vexo::test
