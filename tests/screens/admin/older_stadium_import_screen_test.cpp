// The older stadium import from its pick list on the scripted platform: a park picked
// after scrolling is imported between the two discs' prompts, answered from the window;
// leaving the list without a pick, or cancelling the ask for the other disc, imports
// nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "frontend/frontend_fixture.h"
#include "main/admin/import/disc_prompts.h"
#include "main/admin/import/stadium_import.h"
#include "main/base/record_file.h"
#include "main/data/screen_numbers.h"
#include "main/screens/admin/disc_prompt_keys.h"
#include "main/screens/admin/import_stadium_list_screen.h"
#include "screens/admin/admin_screen_fixture.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

constexpr uint8_t kEnter = 13;
constexpr std::size_t kTolland = 10;  // the eleventh park: below the first ten rows

// The drive: the other disc stays in until the user, asked for the game's own disc,
// puts it back before pressing the key.
const RecordingUiServices* Notices = nullptr;
fs::path EldrakeFolder;
int SwapBackAndWaitForKey() {
  const int key = WaitForDiscPromptKey();
  if (!Notices->calls.empty() && Notices->calls.back().lines[0] == "INSERT THE VXQB96 CD") fs::remove_all(EldrakeFolder);
  return key;
}

class OlderStadiumImportScreenTest : public AdminScreenTest {
 protected:
  void SetUp() override {
    AdminScreenTest::SetUp();
    const std::string stem = OlderBallparkTable[kTolland].stem;
    const fs::path disc = fs::current_path() / "disc";
    WriteTextFile(disc / "port40" / "portrait.40", "x");
    StadiumRecord park{};
    std::snprintf(park.parkName, sizeof park.parkName, "TOLLAND OVAL");
    std::snprintf(reinterpret_cast<char*>(park.parkData1045), 9, "TBACK");
    std::snprintf(reinterpret_cast<char*>(park.parkData1045 + 9), 9, "TFRONT");
    fs::create_directories(disc / "sdms30");
    ASSERT_TRUE(WriteRecordFile((disc / "sdms30" / (stem + ".cfg")).string(), park));
    WriteTextFile(disc / "sdms30" / (stem + ".wal"), "wall");
    WriteTextFile(disc / "sdms30" / "hires" / (stem + ".sdm"), "model");
    WriteTextFile(disc / "sdms30" / "lores" / (stem + ".cmp"), "lores");
    WriteTextFile(disc / "scrns30" / "tback.cmp", "back");
    WriteTextFile(disc / "scrns30" / "tfront.cmp", "front");
    WriteTextFile(disc / "eldrake" / "extras30" / (stem + ".pal"), "abcdefgh");
    WriteTextFile("extras35/season.pal", "SEASONPL");
    root_ = std::make_unique<ScopedDataRoot>(disc);
    Notices = &ui_;
    EldrakeFolder = disc / "eldrake";
    hooks_ = std::make_unique<ScopedDiscPromptHooks>(DiscPromptHooks{[] {}, SwapBackAndWaitForKey});
  }
  void TearDown() override {
    hooks_.reset();
    root_.reset();
    Notices = nullptr;
    AdminScreenTest::TearDown();
  }

  int NoticesFor(const std::string& first) const {
    int n = 0;
    for (const auto& call : ui_.calls) n += call.lines[0] == first ? 1 : 0;
    return n;
  }

  std::unique_ptr<ScopedDataRoot> root_;
  std::unique_ptr<ScopedDiscPromptHooks> hooks_;
};

TEST_F(OlderStadiumImportScreenTest, APickedParkBecomesTheFirstFreeStadiumBetweenTheDiscPrompts) {
  Click(Next(), {452, 267});               // the scroll bar's down arrow: rows from the second park
  ClickOn(kImportStadiumListScreen, 9);    // the last row
  Type({kEnter});                          // the other disc is in
  Type({kEnter});                          // and the own one back
  EXPECT_EQ(RunOlderStadiumImport(), kOlderStadiumChosen);

  StadiumRecord park{};
  ASSERT_TRUE(ReadRecordFile("sdms35\\0.cfg", park));
  EXPECT_STREQ(park.parkName, "TOLLAND OVAL");
  EXPECT_STREQ(reinterpret_cast<const char*>(park.parkData1045), "0BP");
  EXPECT_STREQ(reinterpret_cast<const char*>(park.parkData1045 + 9), "0PB");
  for (const auto& [file, bytes] : {std::pair{"sdms35/0.wal", "wall"}, std::pair{"sdms35/hires/0.sdm", "model"},
                                    std::pair{"sdms35/lores/0.cmp", "lores"}, std::pair{"scrns35/0bp.cmp", "back"},
                                    std::pair{"scrns35/0pb.cmp", "front"}, std::pair{"extras35/0.pal", "SEASefgh"}}) {
    const auto copied = ReadBytes(file);
    EXPECT_EQ(std::string(copied.begin(), copied.end()), bytes) << file;
  }
  EXPECT_EQ(NoticesFor("INSERT THE ELDRAKE BASEBALL CD"), 2);  // asked, then loading
  EXPECT_EQ(NoticesFor("INSERT THE VXQB96 CD"), 2);
  EXPECT_FALSE(IsEldrakeDiscPresent());
}

TEST_F(OlderStadiumImportScreenTest, LeavingWithoutAPickOrCancellingTheDiscImportsNothing) {
  LeaveThroughMenuBar();
  EXPECT_EQ(RunOlderStadiumImport(), kLeagueCreateUniverse);
  EXPECT_TRUE(ui_.calls.empty()) << "no disc asked for";

  ClickOn(kImportStadiumListScreen, 0);
  Type({kEscapeKey});  // at the ask for the other disc
  EXPECT_EQ(RunOlderStadiumImport(), kOlderStadiumChosen);
  EXPECT_EQ(NoticesFor("INSERT THE ELDRAKE BASEBALL CD"), 1);
  EXPECT_EQ(NoticesFor("INSERT THE VXQB96 CD"), 0);
  EXPECT_FALSE(fs::exists("sdms35"));
}

}  // namespace
}  // namespace vexo::testing
