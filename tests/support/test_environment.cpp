// Linked into every test program: the environment that tests run in, set before main so
// that it holds whether the test is started by ctest or by hand.
#include <cstdlib>

namespace {

struct TestEnvironment {
  TestEnvironment() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("VEXO_BUILD_DIR", VEXO_BUILD_DIR, 0);
    setenv("VEXO_SOURCE_DIR", VEXO_SOURCE_DIR, 0);
  }
};

const TestEnvironment environment;

}  // namespace
