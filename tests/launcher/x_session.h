// The built programs in real windows under a virtual X server, for the tests that look
// at or click on what a player sees: the server, the programs started on it, what they
// presented, and real pointer events through the X server's test extension.
//
// Nothing waits on the wall clock to be in time: each step waits for what it needs (a
// window shown, a frame presented); the time limits only keep a broken run from hanging.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/files.h"
#include "support/frames.h"

// Xlib's connection, kept out of this header.
struct _XDisplay;

namespace vexo::testing {

using Bytes = std::vector<uint8_t>;

// How long a step may take before the test gives up on a broken run.
inline constexpr int kGuardMilliseconds = 120000;

// Repeats the attempt every stepMilliseconds until it succeeds or the time is up.
template <typename Attempt>
bool Eventually(int milliseconds, Attempt attempt, int stepMilliseconds = 100) {
  for (int waited = 0; waited <= milliseconds; waited += stepMilliseconds) {
    if (attempt()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(stepMilliseconds));
  }
  return false;
}

// The generated data root of the build.
std::filesystem::path DataRoot();

// A working folder whose system record (hand-over code 1) starts main on its main
// menu, without the intro.
void WriteSystemRecordPastTheIntro(const std::filesystem::path& folder);

// The processes whose parent is the given one.
std::vector<pid_t> ChildrenOf(pid_t parent);

// Ends a started process and its children when the test ends, however it ends, so that
// nothing outlives it.
class EndedWithTheTest {
 public:
  explicit EndedWithTheTest(pid_t process) : process_(process) {}
  ~EndedWithTheTest();
  // Its exit code once it ended by itself (-1 when it had to be ended).
  int WaitForExit();
  EndedWithTheTest(const EndedWithTheTest&) = delete;
  EndedWithTheTest& operator=(const EndedWithTheTest&) = delete;

 private:
  pid_t process_;
};

// A virtual X server of one screen ("640x480x24"), on a display number that is free
// (many may run at once), stopped with the object. The folder receives its number.
class VirtualScreen {
 public:
  VirtualScreen(const std::filesystem::path& folder, const std::string& screen);
  // ":n", or empty when the server did not start.
  const std::string& display() const { return display_; }

 private:
  EndedWithTheTest server_;
  std::string display_;
};

// The environment of a program shown on the virtual screen with that display name,
// with the given additions.
std::map<std::string, std::string> RealWindowEnvironment(const std::string& display,
                                                         std::map<std::string, std::string> more = {});

// Real input sent through the X server's test extension, as a mouse would send it, and
// focus changes as a window manager makes them.
class RealInput {
 public:
  explicit RealInput(const std::string& display);
  ~RealInput();
  RealInput(const RealInput&) = delete;
  RealInput& operator=(const RealInput&) = delete;

  // False when the server or its test extension cannot be reached.
  bool Ready() const { return display_ != nullptr; }
  // Waits until a top-level window with this exact title is shown; false at the limit.
  bool WaitForWindow(const std::string& title, int milliseconds);
  // Takes the input focus from every window and gives it to the window with this
  // title, as a window manager does when the user clicks on a window it had not given
  // the focus to.
  void RefocusWindow(const std::string& title);
  void MoveTo(int x, int y);
  void Press();
  void Release();
  // Pressed and released at once.
  void Click();
  // Types the letters, digits and spaces with each key pressed and released at once, all
  // sent together, as a paste tool or a typing tool does.
  void TypeAtOnce(const std::string& text);

 private:
  ::_XDisplay* display_ = nullptr;
};

}  // namespace vexo::testing
