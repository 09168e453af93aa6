// The SDL2 backend of the real program: the window, a streaming texture that
// shows the 640 x 480 image (scaled to the screen in full screen), keyboard
// and mouse events turned into window messages, system cursors, joysticks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "main/platform/backend.h"

namespace vexo {

// presentedFramePath: when not empty, every presented image is also written
// there (WriteFrameFile; the layout is 5-6-5), so a test can compare what the
// window shows with what the program drew.
std::unique_ptr<PlatformBackend> MakeSdlBackend(const std::string& presentedFramePath = "");

// The Windows virtual-key code of an SDL key code; 0 for a key the program
// does not tell apart.
uint8_t VirtualKeyFromSdlKeycode(int32_t keycode);

}  // namespace vexo
