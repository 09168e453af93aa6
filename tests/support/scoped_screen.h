// A stand-in descriptor in a screen's slot for one test; the screen that was there, with
// its art, goes back afterwards.
#pragma once

#include "main/ui/screen_table.h"

namespace vexo::testing {

class ScopedScreen {
 public:
  ScopedScreen(int number, const ScreenDescriptor* standIn)
      : number_(number), saved_(FindScreen(number)), savedArt_(FindScreenArt(number)) {
    RegisterScreen(number, nullptr);
    RegisterScreen(number, standIn);
  }
  ~ScopedScreen() {
    RegisterScreen(number_, nullptr);
    RegisterScreen(number_, saved_, savedArt_);
  }
  ScopedScreen(const ScopedScreen&) = delete;
  ScopedScreen& operator=(const ScopedScreen&) = delete;

 private:
  int number_;
  const ScreenDescriptor* saved_;
  const ScreenArt* savedArt_;
};

}  // namespace vexo::testing
