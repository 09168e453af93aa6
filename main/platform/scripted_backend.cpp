/*
 * Plays a script of input steps to the program and records what the program shows and sounds. The
 * builder calls and Load put steps into one list ordered by poll, and each GatherMessages hands
 * over the steps that are due, as queued messages or as changes to the pointer or the display's
 * lost state. Presented frames are copied together with the poll count, while sound goes to a log
 * shared with the buffers and guarded by a mutex. ScriptedPlatform wraps a backend in the
 * program's own start-up and shutdown calls.
 */
#include "main/platform/scripted_backend.h"

#include <algorithm>
#include <mutex>
#include <sstream>
#include <utility>

#include "main/platform/display.h"
#include "main/platform/frame_file.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/pixels.h"
#include "main/platform/window.h"

namespace vexo {

// The music's buffers are refilled on a thread of their own.
struct ScriptedSoundLog {
  std::mutex mutex;
  std::vector<SoundSwitch> switches;
  std::vector<uint8_t> queued;

  void Switch(const SoundSwitch& entry) {
    std::lock_guard lock(mutex);
    switches.push_back(entry);
  }
};

namespace {

// A ring that nothing plays: its play cursor stays where it was put.
class ScriptedSoundBuffer : public SoundBuffer {
 public:
  ScriptedSoundBuffer(std::shared_ptr<ScriptedSoundLog> log, const SoundFormat& format, uint32_t size)
      : log_(std::move(log)), format_(format), ring_(size) {}

  uint32_t Size() const override { return static_cast<uint32_t>(ring_.size()); }
  uint32_t PlayCursor() const override { return cursor_; }
  // An offset past the end wraps: 10 in a ring of 8 bytes becomes 2.
  void SetCurrentPosition(uint32_t offset) override { cursor_ = offset % Size(); }
  void PlayLooping() override { log_->Switch({format_, Size(), true}); }
  void Stop() override { log_->Switch({format_, Size(), false}); }
  uint8_t* Lock(uint32_t offset, uint32_t bytes) override {
    // One lock at a time, and the range must not wrap. Testing offset first keeps the subtraction
    // from going below zero: with 100 bytes and offset 60, at most 40 bytes can be locked.
    if (locked_ || bytes == 0 || offset > Size() || bytes > Size() - offset) return nullptr;
    locked_ = true;
    return ring_.data() + offset;
  }
  // True only if a lock was held; the flag is cleared either way.
  bool Unlock() override { return std::exchange(locked_, false); }

 private:
  std::shared_ptr<ScriptedSoundLog> log_;
  SoundFormat format_;
  std::vector<uint8_t> ring_;
  uint32_t cursor_ = 0;
  bool locked_ = false;
};

}  // namespace

ScriptedBackend::ScriptedBackend(PixelMasks masks) : masks_(masks), soundLog_(std::make_shared<ScriptedSoundLog>()) {}

std::unique_ptr<SoundBuffer> ScriptedBackend::CreateSoundBuffer(const SoundFormat& format, uint32_t size) {
  return std::make_unique<ScriptedSoundBuffer>(soundLog_, format, size);
}

void ScriptedBackend::QueueSound(const uint8_t* bytes, uint32_t count) {
  std::lock_guard lock(soundLog_->mutex);
  soundLog_->queued.insert(soundLog_->queued.end(), bytes, bytes + count);
}

std::vector<SoundSwitch> ScriptedBackend::SoundSwitches() const {
  // The copy is made while the lock is held, so the caller can read it while other threads go on
  // logging.
  std::lock_guard lock(soundLog_->mutex);
  return soundLog_->switches;
}

std::vector<uint8_t> ScriptedBackend::QueuedSound() const {
  std::lock_guard lock(soundLog_->mutex);
  return soundLog_->queued;
}

ScriptedBackend& ScriptedBackend::At(uint32_t poll) {
  at_ = poll;
  return *this;
}

// The search starts at next_, so steps already delivered are never moved. With steps pending at
// polls 3, 5 and 5, a new one for 4 goes after the 3 and a new one for 5 goes last. A step for a
// poll already past lands among the pending ones and arrives at the next gathering.
ScriptedBackend& ScriptedBackend::Add(StepKind kind, WindowMessage message,
                                      PointerPosition pointer) {
  // Kept in poll order; steps of the same poll keep the order they were added in.
  auto later = std::upper_bound(steps_.begin() + next_, steps_.end(), at_,
                                [](uint32_t poll, const Step& s) { return poll < s.poll; });
  steps_.insert(later, Step{at_, kind, message, pointer});
  return *this;
}

ScriptedBackend& ScriptedBackend::Message(uint32_t message, uint32_t wParam) {
  return Add(StepKind::kMessage, {message, wParam});
}

ScriptedBackend& ScriptedBackend::KeyDown(uint8_t virtualKey) {
  return Message(WM_KEYDOWN, virtualKey);
}
ScriptedBackend& ScriptedBackend::KeyUp(uint8_t virtualKey) {
  return Message(WM_KEYUP, virtualKey);
}
ScriptedBackend& ScriptedBackend::Key(uint8_t virtualKey) {
  // Both steps get the same poll, and Add keeps equal polls in order of insertion, so the press
  // arrives before the release.
  return KeyDown(virtualKey).KeyUp(virtualKey);
}
ScriptedBackend& ScriptedBackend::MoveTo(int x, int y) {
  return Add(StepKind::kMove, {}, {x, y});
}
ScriptedBackend& ScriptedBackend::LeftDown(uint32_t flags) {
  return Message(WM_LBUTTONDOWN, flags);
}
ScriptedBackend& ScriptedBackend::LeftUp() { return Message(WM_LBUTTONUP, 0); }
ScriptedBackend& ScriptedBackend::RightDown(uint32_t flags) {
  return Message(WM_RBUTTONDOWN, flags);
}
ScriptedBackend& ScriptedBackend::RightUp() { return Message(WM_RBUTTONUP, 0); }
ScriptedBackend& ScriptedBackend::Activate(bool active) {
  return Message(WM_ACTIVATEAPP, active ? 1 : 0);
}
ScriptedBackend& ScriptedBackend::LoseSurfaces() { return Add(StepKind::kLose, {}); }
ScriptedBackend& ScriptedBackend::CloseWindow() { return Message(WM_DESTROY, 0); }

namespace {

// Reads the rest of the line, so modifiers can be combined in any order. The button's own flag is
// always included, and any other word throws.
uint32_t ButtonFlags(std::istringstream& in, uint32_t button) {
  std::string modifier;
  uint32_t flags = button;
  while (in >> modifier) {
    if (modifier == "shift") {
      flags |= MK_SHIFT;
    } else if (modifier == "ctrl") {
      flags |= MK_CONTROL;
    } else {
      throw std::invalid_argument("unknown button modifier: " + modifier);
    }
  }
  return flags;
}

int ReadNumber(std::istringstream& in, const std::string& line) {
  int value;
  if (!(in >> value)) throw std::invalid_argument("missing number in script line: " + line);
  return value;
}

uint8_t ReadKey(std::istringstream& in, const std::string& line) {
  int key = ReadNumber(in, line);
  // Checked before the narrowing, which would turn 256 into key 0.
  if (key < 0 || key > 255) throw std::invalid_argument("bad key code in script line: " + line);
  return static_cast<uint8_t>(key);
}

}  // namespace

// Steps are added line by line, so those before a bad line remain when it throws. Lines need not
// be in poll order, because Add sorts them in. The last line's poll stays set for builder calls
// that follow.
ScriptedBackend& ScriptedBackend::Load(std::string_view script) {
  std::istringstream lines{std::string(script)};
  std::string line;
  while (std::getline(lines, line)) {
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream in(line);
    std::string action;
    long poll;
    if (!(in >> poll)) {
      // No number could be read: a line that is blank, or was only a comment, is skipped, and
      // anything else is an error.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      throw std::invalid_argument("script line without a poll number: " + line);
    }
    if (poll < 0 || !(in >> action)) throw std::invalid_argument("bad script line: " + line);
    At(static_cast<uint32_t>(poll));
    if (action == "keydown") {
      KeyDown(ReadKey(in, line));
    } else if (action == "keyup") {
      KeyUp(ReadKey(in, line));
    } else if (action == "key") {
      Key(ReadKey(in, line));
    } else if (action == "move") {
      // Read in a statement of its own, because the order in which function arguments are
      // evaluated is not fixed and x and y could be swapped.
      int x = ReadNumber(in, line);
      MoveTo(x, ReadNumber(in, line));
    } else if (action == "ldown") {
      LeftDown(ButtonFlags(in, MK_LBUTTON));
    } else if (action == "lup") {
      LeftUp();
    } else if (action == "rdown") {
      RightDown(ButtonFlags(in, MK_RBUTTON));
    } else if (action == "rup") {
      RightUp();
    } else if (action == "activate" || action == "deactivate") {
      Activate(action == "activate");
    } else if (action == "lose") {
      LoseSurfaces();
    } else if (action == "close") {
      CloseWindow();
    } else {
      throw std::invalid_argument("unknown script action: " + action);
    }
  }
  return *this;
}

// The count is separate from the readable list, so a test can report a joystick that ReadJoystick
// then refuses.
void ScriptedBackend::SetJoysticks(std::vector<JoystickRange> readable, int count) {
  joysticks_ = std::move(readable);
  joystickCount_ = count;
}

bool ScriptedBackend::CreateWindow(const char* title, bool fullScreen) {
  if (failWindow_) return false;
  window_ = true;
  title_ = title;
  fullScreen_ = fullScreen;
  return true;
}

void* ScriptedBackend::NativeWindow() { return window_ ? this : nullptr; }

bool ScriptedBackend::InitDisplay(int width, int height) {
  // A window must have been created first. Success also clears a pending loss.
  if (failDisplay_ || !window_) return false;
  width_ = width;
  height_ = height;
  displayOpen_ = true;
  lost_ = false;
  return true;
}

void ScriptedBackend::ReleaseDisplay() { displayOpen_ = false; }

void ScriptedBackend::Present(const uint16_t* pixels, int surface) {
  if (!displayOpen_ || lost_) return;  // a lost display shows nothing
  size_t count = static_cast<size_t>(width_) * height_;
  // The pixels are copied, so the caller may reuse its surface for the next frame.
  frames_.push_back({std::vector<uint16_t>(pixels, pixels + count), surface, polls_});
  if (!presentedFramePath_.empty()) WriteFrameFile(presentedFramePath_, pixels, count);
}

bool ScriptedBackend::RestoreLostSurfaces() {
  // True only if a kLose step came since the last restore or display set-up; a second call in a
  // row gives false.
  bool restored = lost_;
  lost_ = false;
  return restored;
}

void ScriptedBackend::Deliver(const Step& step, MessageQueue& queue) {
  switch (step.kind) {
    case StepKind::kMessage:
      queue.push_back(step.message);
      break;
    case StepKind::kMove:
      // A move queues no message; the program sees it when it next asks for CursorPosition.
      pointer_ = step.pointer;
      break;
    case StepKind::kLose:
      lost_ = true;
      break;
  }
}

// The limit counts only after the last step is delivered. With a limit of 2 and the last step
// delivered at poll 5, polls 6 and 7 pass and poll 8 throws. An empty script counts as done from
// the start.
void ScriptedBackend::GatherMessages(MessageQueue& queue) {
  if (ScriptDone() && idlePolls_ >= idlePollLimit_) {
    throw ScriptExhausted("input script ran dry: " + std::to_string(idlePollLimit_) +
                          " polls after its last step (poll " + std::to_string(polls_) + ")");
  }
  bool delivered = false;
  // Steps whose poll has already passed are taken too, so one added late is not stuck at the head
  // of the list.
  while (next_ < steps_.size() && steps_[next_].poll <= polls_) {
    Deliver(steps_[next_++], queue);
    delivered = true;
  }
  idlePolls_ = delivered ? 0 : idlePolls_ + 1;
  // Raised after delivery, so the first gathering serves poll 0, and a frame shown after it is
  // recorded with poll 1.
  ++polls_;
}

bool ScriptedBackend::ReadJoystick(int index, JoystickRange& range) {
  if (index < 0 || static_cast<size_t>(index) >= joysticks_.size()) return false;
  range = joysticks_[index];
  return true;
}

// The members are initialised before this body runs, so the backend is already installed for the
// calls below. The window comes before the display because the backend's InitDisplay refuses to
// open without one.
ScriptedPlatform::ScriptedPlatform(PixelMasks masks) : backend(masks) {
  ResetWindowState();
  CreateMainWindow();
  InitDisplayAndSound(kImageWidth, kImageHeight, 16);
  BindWorkImages();
  DetectPixelFormat();
  BuildAlphaTables();
  ClearMouseButtons();
  PollCursorPosition();
}

// This body runs before the members are destroyed, so shutdown still reaches the scripted backend.
// The previous backend returns afterwards, when installed_ goes, and backend itself is destroyed
// last.
ScriptedPlatform::~ScriptedPlatform() {
  ShutdownDisplayAndSound();
  BindWorkImages();  // the images point nowhere again
  ResetWindowState();
}

}  // namespace vexo
