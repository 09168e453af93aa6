// The older editions' park panoramas on a small data root the test writes: the park list,
// the window moved and drawn through the palette, NEW STADIUM through the list pop-up,
// and DONE.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "frontend/frontend_fixture.h"
#include "main/admin/stadium_assignment.h"
#include "main/base/record_file.h"
#include "main/data/screen_numbers.h"
#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/screens/team/stadium_viewer_screen.h"
#include "main/ui/screen_runner.h"
#include "screens/admin/admin_screen_fixture.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

// SetUp builds a complete little data root and makes it the current one last, once its files are
// written. It holds two valid parks, a third too short to be one, and a panorama and palette for
// the first park only, so both the found and the missing case can be tried. One test calls the
// list, load, move and draw functions directly on known pixels. The other queues clicks and runs
// the viewer through a change of park.
class StadiumViewerTest : public AdminScreenTest {
 protected:
  void SetUp() override {
    AdminScreenTest::SetUp();
    const fs::path root = fs::current_path() / "oldroot";
    WriteTextFile(root / "port40" / "portrait.40", "x");
    fs::create_directories(root / "sdms35" / "hires");
    fs::create_directories(root / "extras35");
    StadiumRecord park{};
    std::snprintf(park.parkName, sizeof park.parkName, "OLD ORCHARD PARK");
    ASSERT_TRUE(WriteRecordFile((root / "sdms35" / "a1.cfg").string(), park));
    std::snprintf(park.parkName, sizeof park.parkName, "BRICKWORKS FIELD");
    ASSERT_TRUE(WriteRecordFile((root / "sdms35" / "b2.cfg").string(), park));
    WriteTextFile(root / "sdms35" / "c3.cfg", "too short for a park");
    // Colour numbers run 0 to 3 along every row and shift by one on each next row, so an expected
    // pixel can be worked out from its place as (x + y) % 4.
    std::vector<uint8_t> pixels(kPanoramaWidth * kPanoramaHeight);
    for (int y = 0; y < kPanoramaHeight; ++y)
      for (int x = 0; x < kPanoramaWidth; ++x) pixels[y * kPanoramaWidth + x] = static_cast<uint8_t>((x + y) % 4);
    ASSERT_TRUE(WriteRecordFile((root / "sdms35" / "hires" / "a1.sdm").string(), pixels.data(), pixels.size()));
    // 256 entries of three bytes, each from 0 to 63. Drawing multiplies them by four, so 63 comes
    // out as 252.
    std::vector<uint8_t> palette(768, 0);
    palette[3 * 1] = 63;      // 1 red
    palette[3 * 2 + 1] = 63;  // 2 green
    palette[3 * 3 + 2] = 63;  // 3 blue
    ASSERT_TRUE(WriteRecordFile((root / "extras35" / "a1.pal").string(), palette.data(), palette.size()));
    root_ = std::make_unique<ScopedDataRoot>(root);
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, with the data root given back before the base fixture
    // cleans up.
    root_.reset();
    AdminScreenTest::TearDown();
  }
  std::unique_ptr<ScopedDataRoot> root_;
};

TEST_F(StadiumViewerTest, ThePanoramaWindowMovesWithinThePanoramaAndShowsItsPalette) {
  const StadiumList parks = ListOlderStadiumFiles();
  ASSERT_EQ(parks.size(), 2u) << "the short file is no park";
  EXPECT_EQ(parks[0].name, "OLD ORCHARD PARK");
  EXPECT_EQ(parks[1].stem, "b2");
  Panorama panorama = LoadPanorama("a1");
  ASSERT_EQ(panorama.pixels.size(), static_cast<std::size_t>(kPanoramaWidth * kPanoramaHeight));
  // The row comes before the column. The window moves by the distance from (237, 320), here 50
  // down and 101 across.
  RecentrePanorama(panorama, 237 + 50, 320 + 101);
  EXPECT_EQ(panorama.y, 50);
  EXPECT_EQ(panorama.x, 101);
  // From (50, 101) this would lead to -187 and -219, and both are held at 0.
  RecentrePanorama(panorama, 0, 0);
  EXPECT_EQ(panorama.y, 0);
  EXPECT_EQ(panorama.x, 0);
  // Each call moves at most 213 down and 319 across, so it is repeated until both limits are
  // reached and held.
  for (int i = 0; i < 10; ++i) RecentrePanorama(panorama, 450, 639);
  EXPECT_EQ(panorama.y, kPanoramaHeight - kPanoramaWindowHeight);
  EXPECT_EQ(panorama.x, kPanoramaWidth - kPanoramaWindowWidth);
  // The 9 marks pixels that were never drawn, which shows that only rows 27 to 450 are touched.
  std::vector<uint16_t> image(kImagePixels, 9);
  panorama.x = 1, panorama.y = 0;
  DrawPanoramaWindow(panorama, image.data());
  EXPECT_EQ(image[26 * kImageWidth], 9) << "the menu bar stays";
  EXPECT_EQ(image[27 * kImageWidth], PackRgbColour(252, 0, 0));  // (1 + 0) % 4
  EXPECT_EQ(image[27 * kImageWidth + 1], PackRgbColour(0, 252, 0));
  EXPECT_EQ(image[28 * kImageWidth + 2], PackRgbColour(0, 0, 0));  // (3 + 1) % 4
  EXPECT_EQ(image[451 * kImageWidth], 9) << "nor does the bottom bar change";
  EXPECT_TRUE(LoadPanorama("b2").pixels.empty()) << "no panorama file";
}

TEST_F(StadiumViewerTest, NewStadiumChoosesAParkFromTheListAndDoneLeaves) {
  // The list opens over the viewer, so its click is queued between the two clicks on the viewer.
  // Choosing a park starts the viewer again, and DONE belongs to that second run.
  ClickOn(kStadiumViewerScreen, 1);  // NEW STADIUM
  ClickOn(kStadiumListScreen, 1);    // the second park
  ClickOn(kStadiumViewerScreen, 0);  // DONE on the second park's viewer
  EXPECT_EQ(ViewStadiumPanorama("a1"), kKeepScreen);
  int notices = 0;
  for (const auto& call : ui_.calls) notices += call.lines[0] == "TO VIEW THE STADIUM, POSITION THE";
  EXPECT_EQ(notices, 2) << "once in each run of the viewer";
}

}  // namespace
}  // namespace vexo::testing
