#include "launcher/launcher.h"

#include <cstdio>
#include <optional>
#include <string>

#include "launcher/hand_over_reset.h"
#include "main/data/data_root.h"
#include "main/platform/backdrop_window.h"
#include "main/platform/window.h"

namespace vexo {
namespace {

// How long one pass of the wait for a child sleeps in the window system's
// queue when nothing happens: the child's end is seen within this time.
constexpr int kWaitPassMilliseconds = 50;

bool backdropShown = false;

// The child's window is looked for while another window is active (the child
// has shown its own) and brought back to the front when the user activates the
// backdrop.
void KeepChildInFront(ForeignWindow& childWindow) {
  if (BackdropWindowActive()) {
    if (childWindow) BringWindowToFront(childWindow);
  } else if (!childWindow) {
    childWindow = FindWindowTitled({kActionWindowTitle, kMainWindowTitle});
  }
}

int WaitForChildEnd(pid_t child) {
  if (!backdropShown) return *ChildExitCode(child, true);
  ForeignWindow childWindow = 0;
  for (;;) {
    if (std::optional<int> code = ChildExitCode(child, false)) return *code;
    PumpBackdropMessages(kWaitPassMilliseconds);
    KeepChildInFront(childWindow);
  }
}

// A game that vanishes without a word looks like a crash: the player is told which
// program is missing and where it was looked for.
void ReportChildNotStarted(const std::string& text) {
  std::fprintf(stderr, "launcher: %s\n", text.c_str());
  if (backdropShown) AskOkCancel(text.c_str(), kChildNotStartedCaption);
}

}  // namespace

bool WaitForDataDisc() {
  while (!IsDataRoot(GetDataRootPath())) {
    if (!AskOkCancel(kDiscRequestText, kDiscRequestCaption)) return false;
  }
  return true;
}

bool RunChildLoop(const ChildRunner& runChild) {
  std::optional<ChildProgram> next = ChildProgram::kMain;
  while (next) {
    std::optional<int> code = runChild(*next);
    if (!code) return false;
    next = NextChildAfter(*code);
  }
  return true;
}

std::optional<int> RunChildProgram(ChildProgram program) {
  const char* name = ProgramName(program);
  const std::string launcherFolder = LauncherFolder();
  std::optional<std::string> path = FindChildProgram(name, launcherFolder);
  if (!path) {
    ReportChildNotStarted("The program \"" + std::string(name) + "\" was not found " +
                          DescribeChildSearch(launcherFolder) + ".");
    return std::nullopt;
  }
  std::optional<pid_t> child = StartChildProgram(*path, name);
  if (!child) {
    ReportChildNotStarted("The program " + *path + " could not be started.");
    return std::nullopt;
  }
  int code = WaitForChildEnd(*child);
  BringBackdropToFront();
  PumpBackdropMessages(0);
  return code;
}

int LauncherWinMain() {
  // main tells it again when it starts, on its screen.
  if (const std::optional<FileFailure> unfinished = ResetHandOverCode())
    std::fprintf(stderr, "launcher: cannot finish the last save: %s\n", DescribeFileFailure(*unfinished).c_str());
  backdropShown = OpenBackdropWindow(kLauncherWindowTitle);
  const bool childrenRan = !WaitForDataDisc() || RunChildLoop(RunChildProgram);
  CloseBackdropWindow();
  backdropShown = false;
  return childrenRan ? 0 : 1;
}

}  // namespace vexo
