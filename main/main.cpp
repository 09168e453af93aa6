// The management program: the platform's start-up and shutdown around the front
// end's main routine, whose result is the exit code.
//
// Environment, for tests: VEXO_INPUT_SCRIPT names a script file (see
// scripted_backend.h) that drives the program instead of a window;
// VEXO_PRESENTED_FRAME names a file that receives every presented image.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "main/base/record_file.h"
#include "main/frontend/application.h"
#include "main/platform/scripted_backend.h"
#include "main/platform/sdl_backend.h"
#include "main/platform/window.h"
#include "main/screens/screens.h"

namespace vexo {
namespace {

constexpr int kScriptExhaustedExitCode = 70;
// A script of scripted input is a few thousand lines at most; a larger file is not one.
constexpr std::size_t kLargestInputScript = 16u << 20;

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
    const std::optional<std::vector<uint8_t>> text = ReadFileUpTo(script, kLargestInputScript);
    if (!text) throw std::runtime_error(std::string("cannot read input script ") + script);
    auto backend = std::make_unique<ScriptedBackend>();
    backend->Load(std::string(text->begin(), text->end()));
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
    vexo::ScopedPlatformBackend installed(*backend);
    vexo::InstallProgram();
    return vexo::WinMain(vexo::CommandLineOf(argc, argv), vexo::RunApplication);
  } catch (const vexo::ScriptExhausted& e) {
    std::fprintf(stderr, "main: %s\n", e.what());
    return vexo::kScriptExhaustedExitCode;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "main: %s\n", e.what());
    return 1;
  }
}
