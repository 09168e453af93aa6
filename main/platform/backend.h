// The seam between the platform layer and what actually shows windows and reads devices.
//
// The platform layer (window, display, input, images) is written against the
// Windows-style model the rest of the program relies on: window messages with
// virtual-key codes, a display with a 16-bit pixel layout, a millisecond clock.
// A backend supplies those: SDL2 for the real program, a scripted one for tests.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "main/base/scoped_seam.h"
#include "main/platform/sound.h"

namespace vexo {

// Window messages the backends deliver (Windows numbering, so code written
// against the message numbers reads the same here).
inline constexpr uint32_t WM_DESTROY = 0x0002;
inline constexpr uint32_t WM_ACTIVATEAPP = 0x001C;
inline constexpr uint32_t WM_KEYDOWN = 0x0100;
inline constexpr uint32_t WM_KEYUP = 0x0101;
inline constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr uint32_t WM_RBUTTONUP = 0x0205;

// Button-message wParam flags: which buttons and modifiers were down.
inline constexpr uint32_t MK_LBUTTON = 0x01;
inline constexpr uint32_t MK_RBUTTON = 0x02;
inline constexpr uint32_t MK_SHIFT = 0x04;
inline constexpr uint32_t MK_CONTROL = 0x08;
inline constexpr uint32_t MK_MBUTTON = 0x10;

// Windows virtual-key codes of the keys the program tells apart.
enum VirtualKey : uint8_t {
  VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
  VK_PAUSE = 19, VK_CAPITAL = 20, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
  VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
  VK_INSERT = 45, VK_DELETE = 46,  // '0'..'9' are 48..57, 'A'..'Z' are 65..90
  VK_NUMPAD0 = 96, VK_MULTIPLY = 106, VK_ADD = 107, VK_SUBTRACT = 109, VK_DECIMAL = 110,
  VK_DIVIDE = 111, VK_F1 = 112, VK_F10 = 121, VK_F12 = 123, VK_NUMLOCK = 144, VK_SCROLL = 145,
  VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD,
  VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC,
  VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE,
};

struct WindowMessage {
  uint32_t message = 0;
  uint32_t wParam = 0;
};
using MessageQueue = std::deque<WindowMessage>;

// Channel masks of the display's 16-bit pixels.
struct PixelMasks {
  uint32_t red = 0, green = 0, blue = 0;
};
inline constexpr PixelMasks kMasks565{0xF800, 0x07E0, 0x001F};
inline constexpr PixelMasks kMasks555{0x7C00, 0x03E0, 0x001F};

struct PointerPosition {
  int x = 0, y = 0;  // in screen-image pixels
};

// Axis ranges of a joystick, as the joystick capabilities report them.
struct JoystickRange {
  uint32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;

  // Creates the one top-level window; full screen or a framed window.
  virtual bool CreateWindow(const char* title, bool fullScreen) = 0;
  // Opaque handle of the window (null before creation).
  virtual void* NativeWindow() = 0;
  // Makes the window a width x height display of 16-bit pixels.
  virtual bool InitDisplay(int width, int height) = 0;
  virtual void ReleaseDisplay() = 0;
  virtual PixelMasks DisplayPixelMasks() = 0;
  // Shows a whole width x height image in the display's pixel layout;
  // surface says which work surface the image is (0..2).
  virtual void Present(const uint16_t* pixels, int surface) = 0;
  // The sound device: opened after the display, closed before it. A program
  // without a sound device runs silent, so opening never fails the start-up.
  virtual void OpenSound() = 0;
  virtual void CloseSound() = 0;
  virtual bool SoundReady() = 0;
  // A buffer on the open device, in a format and of a size CreateSoundBuffer (sound.h)
  // has checked.
  virtual std::unique_ptr<SoundBuffer> CreateSoundBuffer(const SoundFormat& format, uint32_t size) = 0;
  // A video's soundtrack, played as it is queued (sound.h).
  virtual bool OpenSoundQueue() = 0;
  virtual void QueueSound(const uint8_t* bytes, uint32_t count) = 0;
  virtual void DrainSoundQueue() = 0;
  virtual void CloseSoundQueue() = 0;
  // Brings back display resources lost while the program was inactive;
  // true when anything had to be restored.
  virtual bool RestoreLostSurfaces() = 0;

  // One poll: appends the window messages that arrived since the last poll.
  virtual void GatherMessages(MessageQueue& queue) = 0;
  virtual PointerPosition CursorPosition() = 0;
  // Puts the pointer at a place of the screen image.
  virtual void MoveCursor(int x, int y) = 0;
  // 0 arrow, 1 busy clock, 2 closed hand.
  virtual void SetCursorShape(int shape) = 0;

  virtual uint32_t Milliseconds() = 0;
  virtual void Sleep(uint32_t milliseconds) = 0;

  virtual int JoystickCount() = 0;
  // False when the joystick's position cannot be read; else its axis ranges.
  virtual bool ReadJoystick(int index, JoystickRange& range) = 0;
};

// The backend every platform call goes to; the program installs one before
// anything else runs. Passing null uninstalls it. Returns the one in place before.
PlatformBackend* SetPlatformBackend(PlatformBackend* backend);
// Installs a backend for one scope and the previous one back at its end.
using ScopedPlatformBackend = ScopedSeam<SetPlatformBackend>;
PlatformBackend& Backend();
bool HasPlatformBackend();

}  // namespace vexo
