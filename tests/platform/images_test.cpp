/*
 * Checks which surface a presented image is taken from, when a present is refused, and how
 * CopyBytes treats odd lengths and overlap. The image tests install a scripted backend, draw
 * through the global image pointers, present, and then read the recorded frames with their surface
 * index and pixels.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "main/platform/images.h"
#include "main/platform/scripted_backend.h"

namespace vexo {
namespace {

TEST(Images, BoundToThreeDistinctWorkSurfaces) {
  ScriptedPlatform platform;
  ASSERT_NE(ScreenImage, nullptr);
  EXPECT_NE(ScreenImage, FrontImage);
  EXPECT_NE(ScreenImage, BackgroundImage);
  EXPECT_EQ(ImageSurfaceIndex(FrontImage), 0);
  EXPECT_EQ(ImageSurfaceIndex(ScreenImage), 1);
  EXPECT_EQ(ImageSurfaceIndex(BackgroundImage), 2);
  // A pointer just past an image's start no longer counts as that image and falls back to the
  // background's index.
  EXPECT_EQ(ImageSurfaceIndex(ScreenImage + 1), 2);
  // Every pixel of every image can be written.
  std::memset(FrontImage, 1, kImageBytes);
  std::memset(BackgroundImage, 2, kImageBytes);
  std::memset(ScreenImage, 3, kImageBytes);
}

TEST(Images, PresentFlagIsIgnored) {
  ScriptedPlatform platform;
  // Marking the first and last pixel makes a shifted or shortened frame differ.
  ScreenImage[0] = 0xABCD;
  ScreenImage[kImagePixels - 1] = 0x1234;
  PresentScreenImage(0);
  PresentScreenImage(1);
  PresentScreenImage(-7);
  const auto& frames = platform.backend.Frames();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].pixels, std::vector<uint16_t>(ScreenImage, ScreenImage + kImagePixels));
  EXPECT_EQ(frames[0].pixels, frames[1].pixels);
  EXPECT_EQ(frames[1].pixels, frames[2].pixels);
}

TEST(Images, OnlyAWholeImageCountPresents) {
  ScriptedPlatform platform;
  // The count is in pixels, so the size in bytes is refused, as is a count one pixel short.
  PresentImage(ScreenImage, kImageBytes);
  PresentImage(ScreenImage, kImagePixels - 1);
  EXPECT_TRUE(platform.backend.Frames().empty());
}

TEST(Images, OtherPointersShowTheBackground) {
  ScriptedPlatform platform;
  BackgroundImage[5] = 0x5555;
  FrontImage[5] = 0x1111;
  PresentImage(BackgroundImage, kImagePixels);
  PresentImage(FrontImage, kImagePixels);
  // This pointer is no image's start, so the third frame must show surface 2 and the background's
  // 0x5555.
  PresentImage(ScreenImage + 640, kImagePixels);
  const auto& frames = platform.backend.Frames();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].surface, 2);
  EXPECT_EQ(frames[0].pixels[5], 0x5555);
  EXPECT_EQ(frames[1].surface, 0);
  EXPECT_EQ(frames[1].pixels[5], 0x1111);
  EXPECT_EQ(frames[2].surface, 2);
  EXPECT_EQ(frames[2].pixels[5], 0x5555);
}

TEST(Images, NothingPresentsWithoutADisplay) {
  // The backend outlives the inner scope so that its frames can still be read after it is
  // uninstalled.
  ScriptedBackend backend;
  {
    ScopedPlatformBackend installed(backend);
    PresentScreenImage(1);
    EXPECT_FALSE(RestoreLostSurfaces());
  }
  EXPECT_TRUE(backend.Frames().empty());
}

TEST(CopyBytes, CopiesTheTailBytesToo) {
  // The counts cover nothing, less than four bytes, exactly four, and remainders after fours: 7 is
  // 4 + 3, 9 is 2 * 4 + 1. Source values run from 1 to 12, so a byte copied too far cannot pass
  // for the 0xEE fill.
  for (size_t count : {0u, 1u, 3u, 4u, 7u, 9u}) {
    std::vector<uint8_t> source(12), destination(12, 0xEE);
    for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint8_t>(i + 1);
    EXPECT_EQ(CopyBytes(destination.data(), source.data(), count), destination.data());
    for (size_t i = 0; i < destination.size(); ++i) {
      EXPECT_EQ(destination[i], i < count ? source[i] : 0xEE) << "count " << count << " byte " << i;
    }
  }
}

TEST(CopyBytes, OverlappingAreasGetACopy) {
  std::vector<uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8};
  // A plain forward byte copy would read bytes it had already overwritten and give 1, 2, 1, 2, 1,
  // 2, 1, 8.
  CopyBytes(bytes.data() + 2, bytes.data(), 5);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 1, 2, 3, 4, 5, 8}));
}

}  // namespace
}  // namespace vexo
