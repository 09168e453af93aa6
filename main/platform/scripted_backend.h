// A backend for tests: input released at given poll counts, a virtual clock,
// presented frames captured as raw 16-bit images, sound recorded instead of played.
//
// A poll is one gathering of window messages (each PumpMessages or
// TakeWindowMessage). A step scheduled at poll n is delivered by poll number n
// (polls count from 0). Once every step is delivered, the program may poll
// IdlePollLimit more times; the next poll throws ScriptExhausted, so a test
// whose program waits for input that never comes fails instead of hanging.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "main/platform/backend.h"

namespace vexo {

class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptedSoundLog;

// A buffer started or stopped on the scripted sound device.
struct SoundSwitch {
  SoundFormat format;
  uint32_t size = 0;
  bool playing = false;
};

struct CapturedFrame {
  std::vector<uint16_t> pixels;  // width x height, the display's layout
  int surface = 0;               // the work surface that was shown
  uint32_t poll = 0;             // polls made before it was shown
};

class ScriptedBackend : public PlatformBackend {
 public:
  explicit ScriptedBackend(PixelMasks masks = kMasks565);

  // Script building: At sets the poll at which the following steps arrive.
  ScriptedBackend& At(uint32_t poll);
  ScriptedBackend& KeyDown(uint8_t virtualKey);
  ScriptedBackend& KeyUp(uint8_t virtualKey);
  ScriptedBackend& Key(uint8_t virtualKey);  // down and up in the same poll
  ScriptedBackend& MoveTo(int x, int y);
  // Button presses carry the button and modifier flags of the message (MK_*).
  ScriptedBackend& LeftDown(uint32_t flags = MK_LBUTTON);
  ScriptedBackend& LeftUp();
  ScriptedBackend& RightDown(uint32_t flags = MK_RBUTTON);
  ScriptedBackend& RightUp();
  ScriptedBackend& Activate(bool active = true);
  ScriptedBackend& LoseSurfaces();  // another program took the display
  ScriptedBackend& CloseWindow();   // the window destroyed from outside
  ScriptedBackend& Message(uint32_t message, uint32_t wParam);

  // Reads a script text: one step per line, "<poll> <action> [arguments]";
  // actions keydown, keyup, key (virtual-key code), move x y, ldown, lup, rdown,
  // rup (ldown/rdown take "shift" or "ctrl"), activate, deactivate, lose,
  // close; "#" starts a comment. Throws std::invalid_argument on a bad line.
  ScriptedBackend& Load(std::string_view script);

  void SetIdlePollLimit(uint32_t polls) { idlePollLimit_ = polls; }
  void SetJoysticks(std::vector<JoystickRange> readable, int count);
  void FailWindowCreation() { failWindow_ = true; }
  void FailDisplay() { failDisplay_ = true; }
  // Every presented frame is also written to this file (WriteFrameFile).
  void SetPresentedFramePath(std::string path) { presentedFramePath_ = std::move(path); }
  // Without it the program finds no sound device and stays silent, as most tests want.
  void GiveSoundDevice() { soundDevice_ = true; }

  // What the program did.
  uint32_t Polls() const { return polls_; }
  bool ScriptDone() const { return next_ == steps_.size(); }
  const std::vector<CapturedFrame>& Frames() const { return frames_; }
  bool WindowCreated() const { return window_; }
  bool WindowFullScreen() const { return fullScreen_; }
  const std::string& WindowTitle() const { return title_; }
  bool DisplayOpen() const { return displayOpen_; }
  bool SoundOpen() const { return soundOpen_; }
  // Each start and stop of a buffer (the music's), in order.
  std::vector<SoundSwitch> SoundSwitches() const;
  // The bytes a video's soundtrack queued.
  std::vector<uint8_t> QueuedSound() const;
  int CursorShape() const { return cursorShape_; }
  uint32_t Now() const { return clock_; }

  bool CreateWindow(const char* title, bool fullScreen) override;
  void* NativeWindow() override;
  bool InitDisplay(int width, int height) override;
  void ReleaseDisplay() override;
  PixelMasks DisplayPixelMasks() override { return masks_; }
  void OpenSound() override { soundOpen_ = true; }
  void CloseSound() override { soundOpen_ = false; }
  bool SoundReady() override { return soundOpen_ && soundDevice_; }
  std::unique_ptr<SoundBuffer> CreateSoundBuffer(const SoundFormat& format, uint32_t size) override;
  bool OpenSoundQueue() override { return soundDevice_; }
  void QueueSound(const uint8_t* bytes, uint32_t count) override;
  void DrainSoundQueue() override {}
  void CloseSoundQueue() override {}
  void Present(const uint16_t* pixels, int surface) override;
  bool RestoreLostSurfaces() override;
  void GatherMessages(MessageQueue& queue) override;
  PointerPosition CursorPosition() override { return pointer_; }
  void MoveCursor(int x, int y) override { pointer_ = {x, y}; }
  void SetCursorShape(int shape) override { cursorShape_ = shape; }
  uint32_t Milliseconds() override { return clock_; }
  void Sleep(uint32_t milliseconds) override { clock_ += milliseconds; }
  int JoystickCount() override { return joystickCount_; }
  bool ReadJoystick(int index, JoystickRange& range) override;

 private:
  enum class StepKind { kMessage, kMove, kLose };
  struct Step {
    uint32_t poll;
    StepKind kind;
    WindowMessage message;
    PointerPosition pointer;
  };
  ScriptedBackend& Add(StepKind kind, WindowMessage message, PointerPosition pointer = {});
  void Deliver(const Step& step, MessageQueue& queue);

  PixelMasks masks_;
  std::vector<Step> steps_;
  size_t next_ = 0;
  uint32_t at_ = 0;
  uint32_t polls_ = 0;
  uint32_t idlePolls_ = 0;  // polls since a step was last delivered
  uint32_t idlePollLimit_ = 10000;
  uint32_t clock_ = 0;
  PointerPosition pointer_;
  int cursorShape_ = 0;
  bool window_ = false, fullScreen_ = false, displayOpen_ = false, soundOpen_ = false, soundDevice_ = false;
  // Shared with the buffers, which may outlive the backend.
  std::shared_ptr<ScriptedSoundLog> soundLog_;
  bool lost_ = false;
  bool failWindow_ = false, failDisplay_ = false;
  std::string title_;
  std::string presentedFramePath_;
  int width_ = 0, height_ = 0;
  std::vector<CapturedFrame> frames_;
  std::vector<JoystickRange> joysticks_;
  int joystickCount_ = 0;
};

// The display of a test: installs a scripted backend and sets up window,
// display, work images, pixel layout and alpha tables as start-up does; undoes
// it all on destruction.
class ScriptedPlatform {
 public:
  explicit ScriptedPlatform(PixelMasks masks = kMasks565);
  ~ScriptedPlatform();
  ScriptedPlatform(const ScriptedPlatform&) = delete;
  ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

  ScriptedBackend backend;

 private:
  ScopedPlatformBackend installed_{backend};
};

}  // namespace vexo
