// The launcher's window-system side where there is no display to show anything on.
#include "main/platform/backdrop_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace vexo {
namespace {

// The disc request must not wait for an answer nobody can give: without a display
// it is answered Cancel, with or without the backdrop window.
TEST(BackdropWindow, OkCancelBoxWithoutDisplayAnswersCancel) {
  const char* display = std::getenv("DISPLAY");
  std::string previous = display ? display : "";
  unsetenv("DISPLAY");
  EXPECT_FALSE(AskOkCancel("text", "caption"));
  ASSERT_TRUE(OpenBackdropWindow("backdrop"));  // SDL's dummy driver shows nothing
  EXPECT_FALSE(AskOkCancel("text", "caption"));
  EXPECT_EQ(FindWindowTitled({"backdrop"}), 0u);
  BringWindowToFront(0);
  CloseBackdropWindow();
  if (display) setenv("DISPLAY", previous.c_str(), 1);
}

}  // namespace
}  // namespace vexo
