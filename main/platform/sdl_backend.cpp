#include "main/platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "main/platform/frame_file.h"
#include "main/platform/sdl_sound.h"

namespace vexo {

namespace {

constexpr int kBytesPerPixel = 2;

uint8_t VirtualKeyOfCharacter(int32_t keycode) {
  if (keycode >= 'a' && keycode <= 'z') return static_cast<uint8_t>(keycode - 'a' + 'A');
  if (keycode >= '0' && keycode <= '9') return static_cast<uint8_t>(keycode);
  switch (keycode) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_SEMICOLON: return VK_OEM_1;
    case SDLK_EQUALS: return VK_OEM_PLUS;
    case SDLK_COMMA: return VK_OEM_COMMA;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_PERIOD: return VK_OEM_PERIOD;
    case SDLK_SLASH: return VK_OEM_2;
    case SDLK_BACKQUOTE: return VK_OEM_3;
    case SDLK_LEFTBRACKET: return VK_OEM_4;
    case SDLK_BACKSLASH: return VK_OEM_5;
    case SDLK_RIGHTBRACKET: return VK_OEM_6;
    case SDLK_QUOTE: return VK_OEM_7;
    default: return 0;
  }
}

uint8_t VirtualKeyOfScancodeKey(int32_t keycode) {
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return static_cast<uint8_t>(VK_F1 + keycode - SDLK_F1);
  if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9) return static_cast<uint8_t>(VK_NUMPAD0 + 1 + keycode - SDLK_KP_1);
  switch (keycode) {
    case SDLK_KP_0: return VK_NUMPAD0;
    case SDLK_KP_ENTER: return VK_RETURN;  // Windows reports both Enter keys alike
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: case SDLK_RALT: return VK_MENU;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDLK_SCROLLLOCK: return VK_SCROLL;
    default: return 0;
  }
}

// The buttons and modifiers held, as a button message's wParam.
uint32_t ButtonMessageFlags(uint8_t pressedButton) {
  uint32_t buttons = SDL_GetMouseState(nullptr, nullptr);
  if (pressedButton) buttons |= SDL_BUTTON(pressedButton);
  SDL_Keymod mods = SDL_GetModState();
  uint32_t flags = 0;
  if (buttons & SDL_BUTTON_LMASK) flags |= MK_LBUTTON;
  if (buttons & SDL_BUTTON_RMASK) flags |= MK_RBUTTON;
  if (buttons & SDL_BUTTON_MMASK) flags |= MK_MBUTTON;
  if (mods & KMOD_SHIFT) flags |= MK_SHIFT;
  if (mods & KMOD_CTRL) flags |= MK_CONTROL;
  return flags;
}

class SdlBackend : public PlatformBackend {
 public:
  explicit SdlBackend(std::string presentedFramePath)
      : presentedFramePath_(std::move(presentedFramePath)) {}
  ~SdlBackend() override;

  bool CreateWindow(const char* title, bool fullScreen) override;
  void* NativeWindow() override { return window_; }
  bool InitDisplay(int width, int height) override;
  void ReleaseDisplay() override;
  PixelMasks DisplayPixelMasks() override { return kMasks565; }
  void OpenSound() override { OpenSdlSound(); }
  void CloseSound() override { CloseSdlSound(); }
  bool SoundReady() override { return SdlSoundReady(); }
  std::unique_ptr<SoundBuffer> CreateSoundBuffer(const SoundFormat& format, uint32_t size) override {
    return CreateSdlSoundBuffer(format, size);
  }
  bool OpenSoundQueue() override { return OpenSdlSoundQueue(); }
  void QueueSound(const uint8_t* bytes, uint32_t count) override { QueueSdlSound(bytes, count); }
  void DrainSoundQueue() override { DrainSdlSoundQueue(); }
  void CloseSoundQueue() override { CloseSdlSoundQueue(); }
  void Present(const uint16_t* pixels, int surface) override;
  bool RestoreLostSurfaces() override;
  void GatherMessages(MessageQueue& queue) override;
  PointerPosition CursorPosition() override;
  void MoveCursor(int x, int y) override;
  void SetCursorShape(int shape) override;
  uint32_t Milliseconds() override { return SDL_GetTicks(); }
  void Sleep(uint32_t milliseconds) override { SDL_Delay(milliseconds); }
  int JoystickCount() override { return std::max(0, SDL_NumJoysticks()); }
  bool ReadJoystick(int index, JoystickRange& range) override;

 private:
  bool CreateRenderer();
  void DestroyRenderer();
  void TakePointerFromDesktop();
  void ShowTexture();
  void Translate(const SDL_Event& event, MessageQueue& queue);

  std::string presentedFramePath_;
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Cursor* cursors_[3] = {};
  int width_ = 0, height_ = 0;
  bool presented_ = false;  // the texture holds a frame
  bool lost_ = false;
  // The pointer in the image's own units. Once the renderer has the image's logical
  // size, SDL gives every mouse event in those units. SDL learns the pointer only from
  // motion events, so a click before the pointer first moves over a new window would
  // be hit-tested at (0, 0); the position is taken from the desktop once the display
  // exists and from every button event as well.
  int pointerX_ = 0, pointerY_ = 0;
};

SdlBackend::~SdlBackend() {
  DestroyRenderer();
  for (SDL_Cursor* cursor : cursors_) {
    if (cursor) SDL_FreeCursor(cursor);
  }
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

bool SdlBackend::CreateWindow(const char* title, bool fullScreen) {
  // A press that gives the window the focus is a click like any other: the window
  // system moves the focus on a press (a window manager's click to focus, or the
  // launcher bringing the window back), and SDL would otherwise drop such a press,
  // so the player's first click on the window did nothing.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  SDL_InitSubSystem(SDL_INIT_JOYSTICK);  // no joystick support is no joystick
  // Full screen keeps the desktop's mode and scales the image; the framed
  // window's client area is the image's size and can be resized.
  // The full-screen window is made the desktop's size from the start, so it
  // covers the screen even where no window manager applies the full-screen state.
  uint32_t flags = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
  SDL_DisplayMode desktop{};
  bool desktopKnown = fullScreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0;
  window_ = SDL_CreateWindow(title, 0, 0, desktopKnown ? desktop.w : 640,
                             desktopKnown ? desktop.h : 480, flags | SDL_WINDOW_SHOWN);
  if (!window_) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return false;
  }
  cursors_[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  cursors_[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
  cursors_[2] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  return true;
}

bool SdlBackend::CreateRenderer() {
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return false;
  SDL_RenderSetLogicalSize(renderer_, width_, height_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                               width_, height_);
  return texture_ != nullptr;
}

void SdlBackend::DestroyRenderer() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
  presented_ = false;
}

bool SdlBackend::InitDisplay(int width, int height) {
  if (!window_) return false;
  width_ = width;
  height_ = height;
  if (!CreateRenderer()) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    DestroyRenderer();
    return false;
  }
  TakePointerFromDesktop();
  return true;
}

// The desktop gives the pointer in screen pixels; the window's scaling turns them
// into the image's units.
void SdlBackend::TakePointerFromDesktop() {
  int globalX = 0, globalY = 0, windowX = 0, windowY = 0;
  SDL_GetGlobalMouseState(&globalX, &globalY);
  SDL_GetWindowPosition(window_, &windowX, &windowY);
  float imageX = 0, imageY = 0;
  SDL_RenderWindowToLogical(renderer_, globalX - windowX, globalY - windowY, &imageX, &imageY);
  pointerX_ = static_cast<int>(std::floor(imageX));
  pointerY_ = static_cast<int>(std::floor(imageY));
}

void SdlBackend::ReleaseDisplay() { DestroyRenderer(); }

void SdlBackend::ShowTexture() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlBackend::Present(const uint16_t* pixels, int /*surface*/) {
  if (!texture_ || lost_) return;  // shown again after the restore
  SDL_UpdateTexture(texture_, nullptr, pixels, width_ * kBytesPerPixel);
  ShowTexture();
  presented_ = true;
  if (!presentedFramePath_.empty()) {
    WriteFrameFile(presentedFramePath_, pixels, static_cast<size_t>(width_) * height_);
  }
}

bool SdlBackend::RestoreLostSurfaces() {
  if (!lost_) return false;
  DestroyRenderer();
  lost_ = !CreateRenderer();
  return !lost_;
}

void SdlBackend::Translate(const SDL_Event& event, MessageQueue& queue) {
  switch (event.type) {
    case SDL_QUIT:
      queue.push_back({WM_DESTROY, 0});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (uint8_t key = VirtualKeyFromSdlKeycode(event.key.keysym.sym)) {
        queue.push_back({event.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP, key});
      }
      break;
    case SDL_MOUSEMOTION:
      pointerX_ = event.motion.x;
      pointerY_ = event.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
      pointerX_ = event.button.x;
      pointerY_ = event.button.y;
      if (event.button.button == SDL_BUTTON_LEFT) {
        queue.push_back({WM_LBUTTONDOWN, ButtonMessageFlags(SDL_BUTTON_LEFT)});
      } else if (event.button.button == SDL_BUTTON_RIGHT) {
        queue.push_back({WM_RBUTTONDOWN, ButtonMessageFlags(SDL_BUTTON_RIGHT)});
      }
      break;
    case SDL_MOUSEBUTTONUP:
      pointerX_ = event.button.x;
      pointerY_ = event.button.y;
      if (event.button.button == SDL_BUTTON_LEFT) queue.push_back({WM_LBUTTONUP, 0});
      if (event.button.button == SDL_BUTTON_RIGHT) queue.push_back({WM_RBUTTONUP, 0});
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) queue.push_back({WM_ACTIVATEAPP, 1});
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) queue.push_back({WM_ACTIVATEAPP, 0});
      // The window system dropped what the window showed, or the window took
      // its full-screen size: show the last frame again.
      if ((event.window.event == SDL_WINDOWEVENT_EXPOSED ||
           event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) &&
          presented_ && !lost_) {
        ShowTexture();
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      lost_ = true;
      break;
    default:
      break;
  }
}

void SdlBackend::GatherMessages(MessageQueue& queue) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Translate(event, queue);
}

PointerPosition SdlBackend::CursorPosition() { return {pointerX_, pointerY_}; }

void SdlBackend::MoveCursor(int x, int y) {
  if (!window_) return;
  // The middle of the image pixel, so that the motion the warp causes comes back as
  // the same pixel whatever the scale.
  int windowX = x, windowY = y;
  if (renderer_) SDL_RenderLogicalToWindow(renderer_, x + 0.5f, y + 0.5f, &windowX, &windowY);
  SDL_WarpMouseInWindow(window_, windowX, windowY);
  pointerX_ = x;
  pointerY_ = y;
}

void SdlBackend::SetCursorShape(int shape) {
  if (shape >= 0 && shape < 3 && cursors_[shape]) SDL_SetCursor(cursors_[shape]);
}

bool SdlBackend::ReadJoystick(int index, JoystickRange& range) {
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  if (!joystick) return false;
  bool hasAxes = SDL_JoystickNumAxes(joystick) >= 2;
  SDL_JoystickClose(joystick);
  // SDL reports axes as -32768..32767; the thresholds keep the 0..65535 scale
  // the action program reads.
  range = {0, 65535, 0, 65535};
  return hasAxes;
}

}  // namespace

uint8_t VirtualKeyFromSdlKeycode(int32_t keycode) {
  if (keycode & SDLK_SCANCODE_MASK) return VirtualKeyOfScancodeKey(keycode);
  return VirtualKeyOfCharacter(keycode);
}

std::unique_ptr<PlatformBackend> MakeSdlBackend(const std::string& presentedFramePath) {
  return std::make_unique<SdlBackend>(presentedFramePath);
}

}  // namespace vexo
