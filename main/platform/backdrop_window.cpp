/*
 * Keeps one navy-blue SDL window and, through the X connection beneath it, finds and raises
 * windows of other programs. Opening the backdrop starts SDL and closing it shuts SDL down, so a
 * set backdrop pointer also means that SDL is running. Focus is remembered from events rather than
 * queried, so it is only as fresh as the last call of PumpBackdropMessages. The X11 functions
 * borrow SDL's own connection and therefore find nothing until the backdrop is open.
 */
#include "main/platform/backdrop_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>
#include <vector>

namespace vexo {
namespace {

SDL_Window* backdrop = nullptr;
bool backdropActive = false;

void PaintBackdrop() {
  // The surface is fetched anew for each paint, because SDL invalidates the old one when the
  // window changes size.
  SDL_Surface* surface = SDL_GetWindowSurface(backdrop);
  if (!surface) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 128));
  SDL_UpdateWindowSurface(backdrop);
}

void HandleEvent(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: backdropActive = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: backdropActive = false; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: PaintBackdrop(); break;
    default: break;
  }
}

// The X connection and the backdrop's own X window, when the backdrop is shown
// through X11; other window systems do not let a program find another's windows.
struct X11Window {
  Display* display = nullptr;
  Window window = 0;
};

X11Window BackdropX11() {
  SDL_SysWMinfo info;
  // SDL reads the version to learn which layout of the struct the caller was built with, so it
  // must be set before the query.
  SDL_VERSION(&info.version);
  if (!backdrop || !SDL_GetWindowWMInfo(backdrop, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

// Windows may vanish between listing and asking (a child that ends): such
// errors are expected and must not end the launcher.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Xlib reports errors late, when replies are read. The sync on entry lets earlier requests fail
// under the previous handler, and the sync at the end collects this scope's errors before that
// handler comes back. The handler belongs to the whole process, not to one display.
class IgnoredXErrors {
 public:
  explicit IgnoredXErrors(Display* display) : display_(display) {
    XSync(display_, False);
    previous_ = XSetErrorHandler(IgnoreXError);
  }
  ~IgnoredXErrors() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  IgnoredXErrors(const IgnoredXErrors&) = delete;
  IgnoredXErrors& operator=(const IgnoredXErrors&) = delete;

 private:
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*);
};

// The managed windows a window manager lists; without one, the root's children.
std::vector<Window> TopLevelWindows(Display* display) {
  std::vector<Window> windows;
  Window root = DefaultRootWindow(display);
  // True asks only for an atom that already exists; None means that no client has ever used the
  // name, and the root's children are taken instead.
  Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", True);
  Atom type;
  int format;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (clientList != None &&
      XGetWindowProperty(display, root, clientList, 0, 65536, False, XA_WINDOW, &type, &format, &count,
                         &after, &data) == Success &&
      data && format == 32) {
    // Xlib hands out format 32 data as an array of longs, even where a long has 64 bits, so the
    // items can be read as Window values directly.
    auto* list = reinterpret_cast<Window*>(data);
    windows.assign(list, list + count);
  }
  if (data) XFree(data);
  // An empty list counts like a missing one and falls through to the root's children.
  if (!windows.empty()) return windows;
  Window rootReturn, parent, *children = nullptr;
  unsigned int childCount = 0;
  if (XQueryTree(display, root, &rootReturn, &parent, &children, &childCount) && children) {
    windows.assign(children, children + childCount);
    XFree(children);
  }
  return windows;
}

std::string WindowTitle(Display* display, Window window) {
  char* name = nullptr;
  std::string title;
  if (XFetchName(display, window, &name) && name) title = name;
  if (name) XFree(name);
  return title;
}

}  // namespace

bool OpenBackdropWindow(const char* title) {
  // A second call keeps the open window, and its title is not applied.
  if (backdrop) return true;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  SDL_DisplayMode desktop{};
  // This size stays in use when the desktop's mode cannot be read.
  int width = 640, height = 480;
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    width = desktop.w;
    height = desktop.h;
  }
  backdrop = SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_SHOWN | SDL_WINDOW_MAXIMIZED);
  if (!backdrop) {
    SDL_Quit();
    return false;
  }
  PaintBackdrop();
  return true;
}

void CloseBackdropWindow() {
  if (!backdrop) return;
  SDL_DestroyWindow(backdrop);
  backdrop = nullptr;
  // No focus-lost event is handled once the window is gone, so the flag is cleared by hand.
  backdropActive = false;
  SDL_Quit();
}

void PumpBackdropMessages(int waitMilliseconds) {
  if (!backdrop) return;
  SDL_Event event;
  // Only the first event is waited for; the loop below then empties the queue without waiting.
  if (!SDL_WaitEventTimeout(&event, waitMilliseconds)) return;
  do HandleEvent(event);
  while (SDL_PollEvent(&event));
}

void BringBackdropToFront() {
  if (backdrop) SDL_RaiseWindow(backdrop);
}

bool BackdropWindowActive() { return backdrop && backdropActive; }

bool AskOkCancel(const char* text, const char* caption) {
  enum { kCancel = 0, kOk = 1 };
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kOk, "OK"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancel, "Cancel"},
  };
  const SDL_MessageBoxData box = {SDL_MESSAGEBOX_ERROR, backdrop, caption, text, 2, buttons, nullptr};
  // Only an explicit kOk counts as consent, so the answer starts out as Cancel.
  int answer = kCancel;
  if (SDL_ShowMessageBox(&box, &answer) != 0) return false;
  return answer == kOk;
}

ForeignWindow FindWindowTitled(std::initializer_list<const char*> titles) {
  X11Window own = BackdropX11();
  if (!own.display) return 0;
  IgnoredXErrors ignored(own.display);
  std::vector<Window> windows = TopLevelWindows(own.display);
  // The order of the titles outranks the order of the windows: for titles {"A", "B"} and windows
  // titled B, then A, the window titled A is returned.
  for (const char* wanted : titles) {
    for (Window window : windows) {
      if (window != own.window && WindowTitle(own.display, window) == wanted) return window;
    }
  }
  return 0;
}

void BringWindowToFront(ForeignWindow window) {
  X11Window own = BackdropX11();
  if (!own.display || !window) return;
  IgnoredXErrors ignored(own.display);
  Window target = static_cast<Window>(window);
  // A window manager moves the focus on request; without one the window is
  // raised and given the focus directly.
  Atom active = XInternAtom(own.display, "_NET_ACTIVE_WINDOW", True);
  if (active != None) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = target;
    request.xclient.message_type = active;
    request.xclient.format = 32;
    request.xclient.data.l[0] = 2;  // asked for by a pager-like tool, which managers honour
    request.xclient.data.l[1] = CurrentTime;
    // The message names the target but is sent to the root window with these masks, because that
    // is where a window manager listens for such requests.
    XSendEvent(own.display, DefaultRootWindow(own.display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
  }
  XRaiseWindow(own.display, target);
  XSetInputFocus(own.display, target, RevertToParent, CurrentTime);
  XFlush(own.display);
}

}  // namespace vexo
