// Drawing tests run on the scripted platform: work images, pixel layout and blend tables
// set up as at start-up.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/platform/scripted_backend.h"

namespace vexo::testing {

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { platform_ = std::make_unique<ScriptedPlatform>(kMasks565); }
  void TearDown() override { platform_.reset(); }

  std::unique_ptr<ScriptedPlatform> platform_;
};

}  // namespace vexo::testing
