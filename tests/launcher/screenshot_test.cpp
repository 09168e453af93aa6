// The play command's picture under a virtual X server: the launcher's navy backdrop,
// then main's window showing the main menu. The screenshots are kept in the test's
// working folder (launcher_backdrop.png, launcher_main_menu.png).
//
// Nothing waits on the wall clock to be in time: main starts only once the backdrop was
// seen, and the main menu is looked for only once main has presented it (its presented
// frames go to a file). The time limits only keep a broken run from hanging.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "launcher/x_session.h"
#include "platform/child_process.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::BuiltProgram;
using testing::Bytes;
using testing::ChildrenOf;
using testing::DataRoot;
using testing::EndedWithTheTest;
using testing::Eventually;
using testing::ExpandColours;
using testing::IsOnPath;
using testing::kGuardMilliseconds;
using testing::ReadBytes;
using testing::RunChild;
using testing::StartChild;
using testing::TemporaryFolder;

constexpr int kWidth = 640, kHeight = 480;

// The generated data root without the intro's pictures and logo videos, as links, so
// that main comes to its main menu at once.
void LinkDataRootWithoutIntro(const fs::path& to) {
  for (const fs::directory_entry& entry : fs::directory_iterator(DataRoot())) {
    const std::string name = entry.path().filename().string();
    if (name != "newscrns" && name != "video40") {
      fs::create_directory_symlink(entry.path(), to / name);
      continue;
    }
    fs::create_directory(to / name);
    for (const fs::directory_entry& file : fs::directory_iterator(entry.path())) {
      const std::string fileName = file.path().filename().string();
      if (!fileName.starts_with("title") && name != "video40") fs::create_symlink(file.path(), to / name / fileName);
    }
  }
}

// A screenshot (the whole screen, or one window by its title) of the virtual screen
// with that display name, as 8-bit RGB pixels, also kept as a PNG when png is given.
Bytes Screenshot(const std::string& display, const std::vector<std::string>& what, const fs::path& folder,
                 const fs::path& png = {}) {
  const fs::path shot = folder / "shot.xwd", rgb = folder / "shot.rgb";
  std::vector<std::string> command = {"xwd", "-display", display, "-silent", "-out", shot.string()};
  command.insert(command.end(), what.begin(), what.end());
  if (RunChild(command) != 0 || RunChild({"convert", "xwd:" + shot.string(), "rgb:" + rgb.string()}) != 0) return {};
  if (!png.empty()) RunChild({"convert", "xwd:" + shot.string(), png.string()});
  return ReadBytes(rgb);
}

// Channels may differ by one through the renderer's rounding.
bool SamePicture(const Bytes& a, const Bytes& b) {
  if (a.size() != b.size() || a.empty()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i] - b[i]) > 1) return false;
  return true;
}

size_t CountNavy(const Bytes& rgb) {
  size_t navy = 0;
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) navy += rgb[i] == 0 && rgb[i + 1] == 0 && rgb[i + 2] == 128;
  return navy;
}

// The main menu as main presents it, from a scripted run whose intro is skipped.
Bytes ScriptedMainMenu(const fs::path& work, const fs::path& dataRoot) {
  std::ofstream(work / "menu.script") << "5 key 27\n";
  RunChild({BuiltProgram("main/main").string(), "-v4"},
           {{"VEXO4_DATA_ROOT", dataRoot.string()}, {"VEXO_INPUT_SCRIPT", "menu.script"},
            {"VEXO_PRESENTED_FRAME", "menu.raw"}},
           work, 60000);
  return ExpandColours(ReadBytes(work / "menu.raw"));
}

TEST(LauncherScreenshot, BackdropThenMainMenu) {
  for (const char* tool : {"Xvfb", "xwd", "convert"}) {
    if (!IsOnPath(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  TemporaryFolder work, scratch, root, menuRun;
  LinkDataRootWithoutIntro(root.path());
  const Bytes menu = ScriptedMainMenu(menuRun.path(), root.path());
  ASSERT_EQ(menu.size(), size_t{kWidth} * kHeight * 3);

  // As the play command starts it: krell found on PATH, and main through a stand-in in
  // the working folder (where the launcher looks before PATH) that starts the built main
  // once the test has seen the backdrop.
  std::ofstream(work.path() / "main") << "#!/bin/sh\nwhile [ ! -e backdrop.seen ]; do sleep 0.1; done\nexec "
                                      << BuiltProgram("main/main") << " \"$@\"\n";
  fs::permissions(work.path() / "main", fs::perms::owner_all);
  const std::string path = BuiltProgram("tools/krell").string() + ":" + std::getenv("PATH");

  const testing::VirtualScreen screen(work.path(), "640x480x24");
  const std::string& display = screen.display();
  ASSERT_FALSE(display.empty()) << "the virtual screen did not start";
  const pid_t launcher = StartChild(
      {BuiltProgram("launcher/launcher").string()},
      {{"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}, {"PATH", path}, {"VEXO4_DATA_ROOT", root.path().string()},
       {"VEXO_PRESENTED_FRAME", "presented.raw"}, {"ASAN_OPTIONS", "detect_leaks=0"}},
      work.path());
  EndedWithTheTest launcherGuard(launcher);

  const fs::path backdropPng = fs::current_path() / "launcher_backdrop.png";
  EXPECT_TRUE(Eventually(kGuardMilliseconds, [&] {
    Bytes screen = Screenshot(display, {"-root"}, scratch.path(), backdropPng);
    return !screen.empty() && CountNavy(screen) == screen.size() / 3;
  })) << "no navy backdrop: " << backdropPng;
  std::cout << "screenshot: " << backdropPng.string() << "\n";
  std::ofstream(work.path() / "backdrop.seen");

  EXPECT_TRUE(Eventually(kGuardMilliseconds, [&] {
    return ExpandColours(ReadBytes(work.path() / "presented.raw")) == menu;
  })) << "main did not present the main menu";

  const fs::path menuPng = fs::current_path() / "launcher_main_menu.png";
  EXPECT_TRUE(Eventually(kGuardMilliseconds, [&] {
    return SamePicture(Screenshot(display, {"-name", "Vexo 4: Screens"}, scratch.path(), menuPng), menu);
  })) << "main's window does not show the main menu: " << menuPng;
  std::cout << "screenshot: " << menuPng.string() << "\n";

  // main is asked to quit as by a closed window, which ends the launcher with 0.
  for (pid_t child : ChildrenOf(launcher)) kill(child, SIGTERM);
  EXPECT_EQ(launcherGuard.WaitForExit(), 0);
}

}  // namespace
}  // namespace vexo
