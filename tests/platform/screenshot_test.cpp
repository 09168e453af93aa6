// The real window under a virtual X server: a screenshot taken from the X
// server equals the image the program presented.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>
#include <vector>

#include "child_process.h"
#include "main/platform/images.h"
#include "support/files.h"
#include "support/frames.h"

namespace vexo {
namespace {

using testing::BuiltProgram;
using testing::IsOnPath;
using testing::ReadBytes;
using testing::RunChild;
using testing::StartChild;
using testing::TemporaryFolder;
using testing::WaitForChild;

// A virtual X server on a free display number, stopped with the object.
// Display numbers start from one picked by the process id, so that test
// programs running side by side do not race for the same one.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& screen) {
    for (int attempt = 0; attempt < 20 && name_.empty(); ++attempt) {
      int number = 100 + (getpid() * 7 + attempt * 13) % 800;
      if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
      Start(number, screen);
    }
  }
  ~VirtualDisplay() { Stop(); }
  const std::string& name() const { return name_; }

 private:
  void Start(int number, const std::string& screen) {
    int fds[2];
    if (pipe(fds) != 0) return;
    server_ = StartChild({"Xvfb", ":" + std::to_string(number), "-displayfd", std::to_string(fds[1]),
                          "-nolisten", "tcp", "-screen", "0", screen});
    close(fds[1]);
    // Xvfb writes its display number once it accepts clients; a server that
    // could not take the number ends without writing.
    if (ReadLine(fds[0]) == std::to_string(number)) {
      name_ = ":" + std::to_string(number);
    } else {
      Stop();
    }
    close(fds[0]);
  }

  void Stop() {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      WaitForChild(server_, 10000);
    }
    server_ = -1;
  }

  static std::string ReadLine(int fd) {
    std::string line;
    pollfd p{fd, POLLIN, 0};
    char c;
    while (poll(&p, 1, 10000) > 0 && read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  pid_t server_ = -1;
  std::string name_;
};

using testing::ExpandColours;

// Channels may differ by one through the renderer's own rounding; distinct
// 5-bit levels differ by eight, so every level still has to match.
size_t CountDifferentPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  if (a.size() != b.size()) return std::max(a.size(), b.size()) / 3;
  size_t different = 0;
  for (size_t i = 0; i < a.size(); i += 3) {
    for (size_t c = 0; c < 3; ++c) {
      if (std::abs(a[i + c] - b[i + c]) > 1) {
        ++different;
        break;
      }
    }
  }
  return different;
}

struct WindowCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string screen;  // the virtual screen: a full-screen window of 640 x 480 shows the image 1:1
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class ScreenshotTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ScreenshotTest, WindowShowsThePresentedImage) {
  for (const char* tool : {"Xvfb", "xwd", "convert"}) {
    if (!IsOnPath(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  TemporaryFolder folder;
  VirtualDisplay display(GetParam().screen);
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";

  // A record whose hand-over code is 1 starts on the main menu without the intro.
  std::vector<char> system(142, 0);
  system[98] = 1;
  std::ofstream(folder.path() / "system.40", std::ios::binary).write(system.data(), system.size());

  std::filesystem::path frame = folder.path() / "frame.raw";
  std::vector<std::string> command = {BuiltProgram("main/main").string()};
  command.insert(command.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  pid_t program = StartChild(command,
                             {{"DISPLAY", display.name()},
                              {"SDL_VIDEODRIVER", "x11"},
                              // Xvfb has no GPU: SDL's own renderer starts far
                              // faster than GL emulated in software.
                              {"SDL_RENDER_DRIVER", "software"},
                              {"VEXO_PRESENTED_FRAME", frame.string()},
                              // The X11 driver's libraries (session bus, GL) keep
                              // allocations to the end; the leak check of the
                              // program's own code runs on the dummy driver.
                              {"ASAN_OPTIONS", "detect_leaks=0"}},
                             folder.path());
  ASSERT_GT(program, 0);
  ASSERT_TRUE(testing::WaitForFile(frame, 30000)) << "nothing presented";

  // The frame file is written right after each present; the X server may show
  // it a moment later.
  std::filesystem::path shot = folder.path() / "shot.xwd", rgb = folder.path() / "shot.rgb";
  size_t different = size_t{kImagePixels};
  for (int attempt = 0; attempt < 50 && different != 0; ++attempt) {
    if (attempt) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<uint8_t> expected = ExpandColours(ReadBytes(frame));
    if (expected.size() != size_t{kImagePixels} * 3) continue;
    int captured = RunChild({"xwd", "-display", display.name(), "-name", "Vexo 4: Screens",
                             "-silent", "-out", shot.string()});
    if (captured != 0 || RunChild({"convert", "xwd:" + shot.string(), "rgb:" + rgb.string()}) != 0) {
      continue;
    }
    different = CountDifferentPixels(ReadBytes(rgb), expected);
  }
  std::filesystem::path png =
      std::filesystem::current_path() / ("main_window_" + std::string(GetParam().name) + ".png");
  RunChild({"convert", "xwd:" + shot.string(), png.string()});
  std::cout << "screenshot: " << png.string() << "\n";
  EXPECT_EQ(different, 0u) << "pixels that differ from the presented image";

  kill(program, SIGTERM);
  EXPECT_EQ(WaitForChild(program, 10000), 8) << "a closed window leaves as Exit to System";
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenshotTest,
                         ::testing::Values(WindowCase{"framed", {"DEBUG", "-v4"}, "1024x768x24"},
                                           WindowCase{"full_screen", {"-v4"}, "640x480x24"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexo
