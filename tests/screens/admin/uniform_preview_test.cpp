// The uniform preview: the picture drawn through the palette in a team's colours, its
// key colour left out, cut at the image's edges, and files too short to hold it refused.
#include "main/screens/admin/uniform_preview.h"

#include <gtest/gtest.h>

#include <vector>

#include "main/data/colour_presets.h"
#include "main/platform/images.h"
#include "main/platform/pixels.h"

namespace vexo::testing {
namespace {

std::vector<uint8_t> Art(int rows, int length, std::vector<uint8_t> pixels) {
  std::vector<uint8_t> file(kPreviewHeaderSize, 0);
  file[2] = static_cast<uint8_t>(rows);
  file[4] = static_cast<uint8_t>(length);
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

TEST(UniformPreviewTest, ThePictureTakesTheTeamsColoursLeavesOutTheKeyAndStaysOnTheImage) {
  SetPixelLayout(kMasks565);
  PreviewPalette palette{};
  palette[3 * 9] = 63;  // entry 9: the key, pure red
  TeamHeader team{};
  ApplyColourPresetA(team, 13);
  ApplyColourPresetB(team, 4);
  SetPreviewColours(palette, team);
  std::vector<uint16_t> image(kImagePixels, 7);
  const std::vector<uint8_t> file = Art(2, 3, {74, 9, 64, 79, 67, 74});
  ASSERT_TRUE(DrawUniformArt(file, palette, image.data(), 10, 20));
  const uint16_t a0 = PackRgbColour(57 << 2, 0, 0), b0 = PackRgbColour(31 << 2, 6 << 2, 56 << 2);
  EXPECT_EQ(image[20 * kImageWidth + 10], a0);
  EXPECT_EQ(image[20 * kImageWidth + 11], 7) << "the key colour is left out";
  EXPECT_EQ(image[20 * kImageWidth + 12], b0);
  EXPECT_EQ(image[21 * kImageWidth + 10], PackRgbColour(25 << 2, 0, 0));
  std::vector<uint16_t> edge(kImagePixels, 7);
  ASSERT_TRUE(DrawUniformArt(file, palette, edge.data(), kImageWidth - 1, kImageHeight - 1));
  ASSERT_TRUE(DrawUniformArt(file, palette, edge.data(), -2, -1));
  EXPECT_EQ(edge.back(), a0);
  EXPECT_EQ(edge[0], a0) << "row 1, column 2 lands on the corner";
  EXPECT_EQ(edge[kImageWidth], 7u) << "nothing below the picture's last row";
  EXPECT_FALSE(DrawUniformArt(Art(2, 3, {74, 9, 64, 79, 67}), palette, edge.data(), 0, 0)) << "one pixel short";
  EXPECT_FALSE(DrawUniformArt(std::vector<uint8_t>(5, 0), palette, edge.data(), 0, 0));
}

}  // namespace
}  // namespace vexo::testing
