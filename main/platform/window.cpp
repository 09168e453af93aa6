/*
 * Turns the command line into a window, a display and a run of the program's routine, and feeds
 * the backend's messages to the input records. The backend fills one shared queue; PumpMessages
 * empties it through MainWindowProc, while TakeWindowMessage removes a single message that the
 * caller may dispatch or drop. Destroying the window sets two flags: one hides the native window
 * from GetMainWindow, the other is a close request that stands until it is taken or forgotten.
 */
#include "main/platform/window.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "main/platform/display.h"
#include "main/platform/images.h"
#include "main/platform/input.h"

namespace vexo {

bool EscapeSeen = false;

namespace {

bool fullScreen = true;
bool windowDestroyed = false;
bool quitPosted = false;
MessageQueue waitingMessages;

// Only this much of the command line is looked at.
constexpr size_t kCommandLineLimit = 255;

bool StartsWithDebug(std::string_view text) {
  constexpr std::string_view kDebug = "DEBUG";
  if (text.size() < kDebug.size()) return false;
  for (size_t i = 0; i < kDebug.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != kDebug[i]) return false;
  }
  return true;
}

bool HasVersionSwitch(std::string_view text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '-' && (text[i + 1] == 'v' || text[i + 1] == 'V')) return true;
  }
  return false;
}

}  // namespace

// Both tests see only the first 255 characters, so a switch further on is not found. For "debug
// -v4" the result is run true and fullScreen false; an empty line gives run false.
CommandLineRequest ReadCommandLine(std::string_view commandLine) {
  std::string_view text = commandLine.substr(0, std::min(commandLine.size(), kCommandLineLimit));
  return {HasVersionSwitch(text), !StartsWithDebug(text)};
}

int WinMain(std::string_view commandLine, ApplicationRoutine routine) {
  CommandLineRequest request = ReadCommandLine(commandLine);
  // Stored before CreateMainWindow, which reads it to choose the window's mode.
  fullScreen = request.fullScreen;
  if (!request.run) return 0;  // only the launcher starts the program, with "-v4"
  if (!CreateMainWindow()) return 0;
  if (!InitDisplayAndSound(kImageWidth, kImageHeight, 16)) {
    // Shutdown runs after a failed start too, so both paths past window creation end in it.
    ShutdownDisplayAndSound();
    return 0;
  }
  int result = routine();
  ShutdownDisplayAndSound();
  return result;
}

bool CreateMainWindow() {
  windowDestroyed = false;
  return Backend().CreateWindow(kMainWindowTitle, fullScreen);
}

void* GetMainWindow() {
  // The backend is asked for its window only after the check that there is one.
  if (windowDestroyed || !HasPlatformBackend()) return nullptr;
  return Backend().NativeWindow();
}

bool IsFullScreen() { return fullScreen; }

void MainWindowProc(const WindowMessage& message) {
  switch (message.message) {
    case WM_DESTROY:
      windowDestroyed = true;
      quitPosted = true;
      break;
    case WM_ACTIVATEAPP:
      // Surfaces can be lost while another application is active, so the picture is presented
      // again only once they are restored.
      if (message.wParam == 1 && RestoreLostSurfaces()) PresentScreenImage(1);
      break;
    case WM_KEYDOWN:
      RecordKeyDown(message.wParam);
      break;
    case WM_KEYUP:
      RecordKeyUp(message.wParam);
      break;
    case WM_LBUTTONDOWN:
      // A press with another button or a modifier held is not a click.
      if (message.wParam == MK_LBUTTON) SetLeftButtonDown();
      break;
    case WM_LBUTTONUP:
      ClearLeftButtonDown();
      break;
    case WM_RBUTTONDOWN:
      if (message.wParam == MK_RBUTTON) SetRightButtonDown();
      break;
    case WM_RBUTTONUP:
      ClearRightButtonDown();
      break;
    default:
      break;
  }
}

bool PumpMessages() {
  Backend().GatherMessages(waitingMessages);
  bool any = !waitingMessages.empty();
  while (!waitingMessages.empty()) {
    // Copied and popped before dispatch: the reference from front would not outlive pop_front, and
    // a handler that pumps again must not meet the same message twice.
    WindowMessage message = waitingMessages.front();
    waitingMessages.pop_front();
    DispatchWindowMessage(message);
  }
  return any;
}

bool TakeWindowMessage(WindowMessage& message) {
  Backend().GatherMessages(waitingMessages);
  if (waitingMessages.empty()) return false;
  message = waitingMessages.front();
  waitingMessages.pop_front();
  return true;
}

void DispatchWindowMessage(const WindowMessage& message) { MainWindowProc(message); }

int PollSkipInput() {
  WindowMessage message;
  if (!TakeWindowMessage(message)) return 0;
  if (message.wParam == VK_ESCAPE) {
    EscapeSeen = true;
    return 1;
  }
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      return 1;
    default:
      return 0;
  }
}

bool QuitMessagePosted() { return quitPosted; }

void ForgetQuitMessage() { quitPosted = false; }
bool TakeCloseRequest() {
  // Read before clearing, so one close request gives one true and the next call gives false.
  bool posted = quitPosted;
  quitPosted = false;
  return posted;
}

char FindCdDriveOrDefault() { return 'D'; }

uint32_t GetMilliseconds() { return Backend().Milliseconds(); }
void SleepMilliseconds(uint32_t milliseconds) { Backend().Sleep(milliseconds); }
void IdleSleep() { SleepMilliseconds(1); }

void ResetWindowState() {
  fullScreen = true;
  windowDestroyed = false;
  quitPosted = false;
  EscapeSeen = false;
  waitingMessages.clear();
}

}  // namespace vexo
