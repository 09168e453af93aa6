// The launcher's window-system side: where there is no display to show anything on,
// and under a virtual X server without a window manager.
#include "main/platform/backdrop_window.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/child_process.h"
#include "support/sanitizer.h"
#include "support/scoped_environment.h"

#if defined(VEXO_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>
#endif

// Last: its macros would clash with the headers above.
#include <X11/Xlib.h>

namespace vexo {
namespace {

// The disc request must not wait for an answer nobody can give: without a display
// it is answered Cancel, with or without the backdrop window.
TEST(BackdropWindow, OkCancelBoxWithoutDisplayAnswersCancel) {
  testing::ScopedEnvironmentVariable noDisplay("DISPLAY", std::nullopt);
  EXPECT_FALSE(AskOkCancel("text", "caption"));
  ASSERT_TRUE(OpenBackdropWindow("backdrop"));  // SDL's dummy driver shows nothing
  EXPECT_FALSE(AskOkCancel("text", "caption"));
  EXPECT_EQ(FindWindowTitled({"backdrop"}), 0u);
  BringWindowToFront(0);
  CloseBackdropWindow();
}

// A virtual X server for the life of the object; the display name is empty when
// none could be started.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (!testing::IsOnPath("Xvfb")) return;
    const std::string number = (folder_.path() / "display").string();
    server_ = testing::StartChild({"sh", "-c", "exec Xvfb -displayfd 3 -nolisten tcp -screen 0 640x480x24 3>" + number});
    if (server_ <= 0 || !testing::WaitForFile(number, 10000)) return;
    for (int waited = 0; waited < 10000 && name_.empty(); waited += 50) {
      std::string digits;
      std::ifstream(number) >> digits;
      if (!digits.empty()) name_ = ":" + digits;
      else usleep(50000);
    }
  }
  ~VirtualDisplay() {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      testing::WaitForChild(server_, 10000);
    }
  }
  const std::string& name() const { return name_; }

 private:
  testing::TemporaryFolder folder_;
  pid_t server_ = -1;
  std::string name_;
};

// The X11 video driver keeps a few allocations past SDL_Quit; they are the
// library's, not ours, so the leak checker does not count what it allocates here.
// Without a leak checker there is nothing to pause.
struct LibraryAllocationsIgnored {
  LibraryAllocationsIgnored() {
#if defined(VEXO_ADDRESS_SANITIZER)
    __lsan_disable();
#endif
  }
  ~LibraryAllocationsIgnored() {
#if defined(VEXO_ADDRESS_SANITIZER)
    __lsan_enable();
#endif
  }
};

// The child's window, an ordinary top-level window of another client.
Window OpenTitledWindow(Display* display, const char* title) {
  Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 640, 480, 0, 0, 0);
  XStoreName(display, window, title);
  XMapWindow(display, window);
  XSync(display, False);
  return window;
}

bool IsTopmost(Display* display, Window window) {
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) || !children) return false;
  const bool top = count > 0 && children[count - 1] == window;
  XFree(children);
  return top;
}

// The child's window is found by its title and, once the backdrop has covered it,
// raised above it again with the focus.
TEST(BackdropWindow, ChildWindowIsFoundAndBroughtInFront) {
  VirtualDisplay server;
  if (server.name().empty()) GTEST_SKIP() << "no virtual X server";
  testing::ScopedEnvironmentVariable displayName("DISPLAY", server.name());
  testing::ScopedEnvironmentVariable videoDriver("SDL_VIDEODRIVER", "x11");
  LibraryAllocationsIgnored x11;
  Display* display = XOpenDisplay(server.name().c_str());
  ASSERT_NE(display, nullptr);
  const Window child = OpenTitledWindow(display, "Vexo 4: Screens");
  ASSERT_TRUE(OpenBackdropWindow("backdrop"));
  PumpBackdropMessages(100);
  BringBackdropToFront();
  PumpBackdropMessages(100);
  XSync(display, False);
  EXPECT_FALSE(IsTopmost(display, child));

  EXPECT_EQ(FindWindowTitled({"no such window"}), 0u);
  const ForeignWindow found = FindWindowTitled({"no such window", "Vexo 4: Screens"});
  EXPECT_EQ(found, child);
  BringWindowToFront(found);
  XSync(display, False);
  EXPECT_TRUE(IsTopmost(display, child));
  Window focus;
  int revert;
  XGetInputFocus(display, &focus, &revert);
  EXPECT_EQ(focus, child);

  CloseBackdropWindow();
  XCloseDisplay(display);
}

}  // namespace
}  // namespace vexo
