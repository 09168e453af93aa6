/*
 * Starts a private X server for a test, prepares programs to show real windows on it, and sends
 * them input as a user would. VirtualScreen takes its display name from the number the server
 * writes to a file; that name goes to RealWindowEnvironment for the programs and to RealInput for
 * a connection of the test's own. Ready() must hold before RealInput's focus, pointer or key
 * methods are called, since they hand the connection to Xlib unchecked. EndedWithTheTest owns a
 * process id until it is waited for, and uses ChildrenOf to find what that process started.
 */
#include "launcher/x_session.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <signal.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "platform/child_process.h"

namespace vexo::testing {

namespace fs = std::filesystem;

fs::path DataRoot() { return fs::path(VEXO_BUILD_DIR) / "dataroot"; }

void WriteSystemRecordPastTheIntro(const fs::path& folder) {
  std::vector<char> record(142, 0);
  record[98] = 1;
  std::ofstream(folder / "system.40", std::ios::binary).write(record.data(), record.size());
}

std::vector<pid_t> ChildrenOf(pid_t parent) {
  std::vector<pid_t> children;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    // Only all-digit names are process ids; skipping others, such as "self", also keeps std::stoi
    // below from throwing.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in parentheses may itself hold spaces and parentheses, so the fields are read from
    // after the last one: "42 (a) b) S 7" leaves "S 7", state S and parent 7. A process that ended
    // since the listing yields no text and is skipped.
    size_t close = text.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(text.substr(close + 2));
    char state;
    pid_t ppid = 0;
    if (fields >> state >> ppid && ppid == parent) children.push_back(std::stoi(name));
  }
  return children;
}

EndedWithTheTest::~EndedWithTheTest() {
  // kill() takes 0 as the whole process group and -1 as every process it may signal, so neither a
  // released id nor a failed start may get past here.
  if (process_ <= 0) return;
  // The children go first: once their parent has ended they get another parent, and ChildrenOf can
  // no longer find them.
  for (pid_t child : ChildrenOf(process_)) kill(child, SIGKILL);
  kill(process_, SIGTERM);
  WaitForChild(process_, kGuardMilliseconds);
}

// The id is given up before the wait, so the destructor cannot signal a number the system may have
// reused. A second call returns -1.
int EndedWithTheTest::WaitForExit() { return WaitForChild(std::exchange(process_, 0), kGuardMilliseconds); }

// Xvfb writes the display number it took once it accepts clients.
VirtualScreen::VirtualScreen(const fs::path& folder, const std::string& screen)
    : server_(StartChild({"sh", "-c", "exec Xvfb -displayfd 3 -screen 0 " + screen + " -nolisten tcp 3>display.txt"},
                         {}, folder)) {
  // Reading fails while the file is missing or still empty, which makes Eventually try again.
  std::string number;
  if (Eventually(kGuardMilliseconds, [&] { return static_cast<bool>(std::ifstream(folder / "display.txt") >> number); },
                 10)) {
    display_ = ":" + number;
  }
}

std::map<std::string, std::string> RealWindowEnvironment(const std::string& display,
                                                         std::map<std::string, std::string> more) {
  // These settings replace entries of the same name in more.
  more["DISPLAY"] = display;
  more["SDL_VIDEODRIVER"] = "x11";
  // Xvfb has no GPU: SDL's own renderer starts far faster than GL emulated in software.
  more["SDL_RENDER_DRIVER"] = "software";
  // The X11 driver's libraries keep allocations to the end; the leak check of the
  // programs' own code runs on the dummy driver.
  more["ASAN_OPTIONS"] = "detect_leaks=0";
  return more;
}

RealInput::RealInput(const std::string& display) {
  display_ = XOpenDisplay(display.c_str());
  int event, error, major, minor;
  if (display_ && !XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    // Without the extension the connection is dropped too, so a non-null display_ stands for both.
    XCloseDisplay(display_);
    display_ = nullptr;
  }
}

RealInput::~RealInput() {
  if (display_) XCloseDisplay(display_);
}

namespace {

// The shown top-level window with this title; 0 when there is none.
Window ShownWindowTitled(Display* display, const std::string& title) {
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  // Only direct children of the root are searched, which finds a client's window as long as no
  // window manager has put it inside a frame.
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  Window shown = 0;
  for (unsigned int i = 0; i < count && !shown; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes;
    if (XFetchName(display, children[i], &name) && name && title == name &&
        XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
      shown = children[i];
    }
    if (name) XFree(name);
  }
  if (children) XFree(children);
  return shown;
}

}  // namespace

bool RealInput::WaitForWindow(const std::string& title, int milliseconds) {
  return display_ && Eventually(milliseconds, [&] { return ShownWindowTitled(display_, title) != 0; }, 10);
}

void RealInput::RefocusWindow(const std::string& title) {
  // Dropping the focus first makes the window lose and regain it even if it already had it. When
  // no shown window has the title, the second call passes 0, which is None, and the focus stays
  // nowhere.
  XSetInputFocus(display_, None, RevertToNone, CurrentTime);
  XSync(display_, False);
  XSetInputFocus(display_, ShownWindowTitled(display_, title), RevertToNone, CurrentTime);
  XSync(display_, False);
}

void RealInput::MoveTo(int x, int y) {
  // The coordinates are those of the whole screen, not of a window. XSync returns once the server
  // has handled the request.
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  XSync(display_, False);
}

void RealInput::Press() {
  XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
  XSync(display_, False);
}

void RealInput::Release() {
  XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
  XSync(display_, False);
}

void RealInput::Click() {
  Press();
  Release();
}

void RealInput::TypeAtOnce(const std::string& text) {
  for (char c : text) {
    // Letters and digits are their own keysym names, but a space is not. No Shift is sent, so 'a'
    // and 'A' press the same key.
    const KeySym symbol = c == ' ' ? XK_space : XStringToKeysym(std::string(1, c).c_str());
    const KeyCode key = XKeysymToKeycode(display_, symbol);
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
  }
  XSync(display_, False);
}

}  // namespace vexo::testing
