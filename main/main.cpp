// The management program. Until the front end's main routine is in, it shows
// a test card and ends on Escape (or when its window is closed).
//
// Environment, for tests: VEXO_INPUT_SCRIPT names a script file (see
// scripted_backend.h) that drives the program instead of a window;
// VEXO_PRESENTED_FRAME names a file that receives every presented image.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/pixels.h"
#include "main/platform/scripted_backend.h"
#include "main/platform/sdl_backend.h"
#include "main/platform/window.h"

namespace vexo {
namespace {

constexpr int kScriptExhaustedExitCode = 70;

void FillRectangle(int left, int top, int width, int height, uint16_t colour) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) ScreenImage[y * kImageWidth + x] = colour;
  }
}

// Bars of every 5-bit level of each channel, and a translucent box across them.
void DrawTestCard() {
  FillRectangle(0, 0, kImageWidth, kImageHeight, 0);
  constexpr int kLevels = 32, kBarWidth = kImageWidth / kLevels, kBarHeight = 100;
  for (int level = 0; level < kLevels; ++level) {
    int value = level * 8;
    int x = level * kBarWidth;
    FillRectangle(x, 40, kBarWidth, kBarHeight, PackRgbColour(value, 0, 0));
    FillRectangle(x, 40 + kBarHeight, kBarWidth, kBarHeight, PackRgbColour(0, value, 0));
    FillRectangle(x, 40 + 2 * kBarHeight, kBarWidth, kBarHeight, PackRgbColour(0, 0, value));
    FillRectangle(x, 40 + 3 * kBarHeight, kBarWidth, kBarHeight, PackRgbColour(value, value, value));
  }
  AlphaBlitDescriptor box;
  box.x1 = 400;
  box.y1 = 200;
  box.destinationX = 120;
  box.destinationY = 140;
  box.colour = PackRgbColour(110, 65, 85);
  box.alpha = 180;
  box.destination = ScreenImage;
  AlphaBlit(box);
}

int ShowTestCardUntilEscape() {
  BindWorkImages();
  DetectPixelFormat();
  BuildAlphaTables();
  SetCursorShape(kCursorArrow);
  DrawTestCard();
  PresentScreenImage(1);
  while (!QuitMessagePosted()) {
    bool anything = PumpMessages();
    if (PollKeyCode() == VK_ESCAPE) break;
    if (!anything) IdleSleep();
  }
  return 0;
}

std::string CommandLineOf(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

std::string PresentedFramePath() {
  const char* path = std::getenv("VEXO_PRESENTED_FRAME");
  return path ? path : "";
}

std::unique_ptr<PlatformBackend> ChooseBackend() {
  const char* script = std::getenv("VEXO_INPUT_SCRIPT");
  if (script && *script) {
    std::ifstream file(script);
    if (!file) throw std::runtime_error(std::string("cannot read input script ") + script);
    std::ostringstream text;
    text << file.rdbuf();
    auto backend = std::make_unique<ScriptedBackend>();
    backend->Load(text.str());
    backend->SetPresentedFramePath(PresentedFramePath());
    return backend;
  }
  return MakeSdlBackend(PresentedFramePath());
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv) {
  try {
    std::unique_ptr<vexo::PlatformBackend> backend = vexo::ChooseBackend();
    vexo::SetPlatformBackend(backend.get());
    int result = vexo::WinMain(vexo::CommandLineOf(argc, argv), vexo::ShowTestCardUntilEscape);
    vexo::SetPlatformBackend(nullptr);
    return result;
  } catch (const vexo::ScriptExhausted& e) {
    std::fprintf(stderr, "main: %s\n", e.what());
    return vexo::kScriptExhaustedExitCode;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "main: %s\n", e.what());
    return 1;
  }
}
