// Every picture the game can load by its number stands in the generated data root as a
// whole 640 x 480 picture: the pictures of every screen in the screen table (its picture
// list, the pop-up its Init draws, the backgrounds of its other views) and every picture
// number the program's sources give a constant to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "main/platform/images.h"
#include "main/screens/screens.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_table.h"
#include "main/ui/tga.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

// What the game reads for picture `number`; empty for an unused number.
std::string PictureFile(int number) {
  if (number < 0 || number >= kBackgroundArtCount || BackgroundArtTable[number][0] == '\0') return "";
  return BuildDataRoot().string() + "\\newscrns\\" + BackgroundArtTable[number] + ".cmp";
}

// Every number names a picture of the table, and the data root holds that picture whole.
void ExpectGenerated(const std::map<int, std::string>& pictures) {
  ASSERT_FALSE(pictures.empty());
  for (const auto& [number, where] : pictures) {
    SCOPED_TRACE("picture " + std::to_string(number) + " of " + where);
    const std::string file = PictureFile(number);
    TgaImage picture;
    if (file.empty() || LoadTgaImage(file, picture) != 1) {
      ADD_FAILURE() << (file.empty() ? "no file stands at this number" : file + " is not in the data root");
      continue;
    }
    EXPECT_EQ(picture.Width(), kImageWidth);
    EXPECT_EQ(picture.Height(), kImageHeight);
    EXPECT_EQ(picture.BitsPerPixel(), 16);
  }
}

TEST(ScreenPicturesTest, EveryPictureOfTheScreenTableIsGenerated) {
  RegisterAllScreens();
  std::map<int, std::string> pictures;
  for (int screen = 0; screen < kScreenCount; ++screen) {
    const ScreenDescriptor* d = FindScreen(screen);
    if (d == nullptr) continue;
    const std::string where = "screen " + std::to_string(screen);
    for (const ControlEntry* p = d->pictures; p != nullptr && p->kind != kControlEnd; ++p)
      if (p->kind == kPictureBackground) pictures.emplace(d->pool[p->poolIndex], where);
    if (const ScreenArt* art = FindScreenArt(screen)) {
      if (art->popupPicture >= 0) pictures.emplace(art->popupPicture, where);
      for (int view : art->viewPictures) pictures.emplace(view, where);
    }
  }
  ExpectGenerated(pictures);
}

// The constants the program loads pictures by: named "...Picture..." or "...Popup...",
// set to a number, in any source file of main/.
std::map<int, std::string> PictureConstantsOfTheSources() {
  const std::regex constant(R"(constexpr\s+\w+\s+(k\w*(Picture|Popup)\w*)\s*=\s*(\d+)\s*;)");
  std::map<int, std::string> pictures;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(VEXO_SOURCE_DIR) / "main")) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto m = std::sregex_iterator(text.begin(), text.end(), constant); m != std::sregex_iterator(); ++m) {
      const std::string name = (*m)[1];
      if (name.ends_with("Count")) continue;  // how many pictures, not which
      pictures.emplace(std::stoi((*m)[3]), name + " in " + entry.path().lexically_relative(VEXO_SOURCE_DIR).string());
    }
  }
  return pictures;
}

TEST(ScreenPicturesTest, EveryPictureTheSourcesNameIsGenerated) {
  const std::map<int, std::string> pictures = PictureConstantsOfTheSources();
  EXPECT_GE(pictures.size(), 60u) << "the sources' picture constants were not found";
  ExpectGenerated(pictures);
}

}  // namespace
}  // namespace vexo::testing
