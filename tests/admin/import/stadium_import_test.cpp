// The older stadium import on a disc folder made here: the files a park becomes, the
// numbers new parks take, what a missing or unfit park writes, and the disc prompts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "data/temp_folder.h"
#include "main/admin/import/disc_prompts.h"
#include "main/admin/import/stadium_import.h"
#include "main/base/le.h"
#include "main/base/record_file.h"
#include "main/data/system.h"
#include "main/data/ui_services.h"
#include "support/files.h"
#include "support/scoped_environment.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

// Builds an older stadium disc in a temporary folder and checks what the import makes of it in the
// working folder. SetUp writes one park, HARROW, with its record, wall, model, pictures and
// palette, then points the data root at the disc. The import tests read the numbered files back.
// The prompt tests replace the key source with the shared Keys list and take away or add the
// "eldrake" folder to stand for a disc change, so Keys must be filled before a prompt is called.
void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

class StadiumImportTest : public ::testing::Test {
 protected:
  TempWorkingFolder folder_;
  RecordingUiServices ui_;
  // Holds a reference to ui_, so it has to be declared after it.
  ScopedUiServices installed_{ui_};
  fs::path disc_ = folder_.path() / "disc";

  void SetUp() override {
    Write(disc_ / "port40/portrait.40", "x");
    dataRoot_.emplace(disc_);
    StadiumRecord park{};
    std::memcpy(park.parkName, "HARROW FIELD", 12);
    // The record names its two pictures by stem, the second one nine bytes after the first. The
    // record starts zeroed, so both short names end in a zero byte.
    std::memcpy(park.parkData1045, "HBACK", 5);
    std::memcpy(park.parkData1045 + 9, "HFRONT", 6);
    park.capacity.set(40000);
    Write(disc_ / "sdms30/harrow.cfg", std::string(reinterpret_cast<const char*>(&park), sizeof park));
    Write(disc_ / "sdms30/harrow.wal", "wall");
    Write(disc_ / "sdms30/hires/harrow.sdm", "model");
    Write(disc_ / "sdms30/lores/harrow.cmp", "lores");
    Write(disc_ / "scrns30/hback.cmp", "back");
    Write(disc_ / "scrns30/hfront.lzw", "front");
    Write(disc_ / "eldrake/extras30/harrow.pal", "abcdefgh");
    // A relative path, so this palette lies in the working folder and not on the disc.
    Write("extras35/season.pal", "SEASONPL");
  }
  // Declared last, so the data root is released before the temporary folder it points into is
  // removed.
  std::optional<ScopedDataRoot> dataRoot_;
};

TEST_F(StadiumImportTest, ParkBecomesTheFirstFreeNumberWithItsFiles) {
  // The upper-case name must find the lower-case files of the disc.
  ASSERT_EQ(ImportOlderStadium("HARROW"), 0);
  StadiumRecord park{};
  ASSERT_TRUE(ReadRecordFile("sdms35/0.cfg", park));
  EXPECT_EQ(std::string(park.parkName, 12), "HARROW FIELD");
  EXPECT_EQ(park.capacity.get(), 40000);
  EXPECT_STREQ(reinterpret_cast<const char*>(park.parkData1045), "0BP");
  EXPECT_STREQ(reinterpret_cast<const char*>(park.parkData1045 + 9), "0PB");
  EXPECT_EQ(ReadText("sdms35/0.wal"), "wall");
  EXPECT_EQ(ReadText("sdms35/hires/0.sdm"), "model");
  EXPECT_EQ(ReadText("sdms35/lores/0.cmp"), "lores");
  EXPECT_EQ(ReadText("scrns35/0bp.cmp"), "back");
  EXPECT_FALSE(fs::exists("scrns35/0pb.lzw"));  // a ".lzw" picture is passed over
  // The palette is joined from two files: the first four bytes of the season's "SEASONPL" and the
  // last four of the park's "abcdefgh".
  EXPECT_EQ(ReadText("extras35/0.pal"), "SEASefgh");
  // Importing the same park again does not replace number 0 but takes 1, which leaves 2 as the
  // next free number.
  EXPECT_EQ(ImportOlderStadium("harrow"), 1);
  EXPECT_EQ(FindNewOlderStadiumNumber(), 2);
}

TEST_F(StadiumImportTest, MissingOrUnfitParksWriteNothing) {
  for (const char* stem : {"nowhere", "../x", ""}) EXPECT_EQ(ImportOlderStadium(stem), -1) << stem;
  // Not even the output folder may be left behind by a failed import.
  EXPECT_FALSE(fs::exists("sdms35"));
  EXPECT_FALSE(OlderStadiumFileExists("nowhere"));
  EXPECT_TRUE(OlderStadiumFileExists("Harrow"));
}

// Keys handed out in order; each call may change the disc.
std::vector<int> Keys;
int NextKey() {
  // An empty list reports that no key will come, which keeps a prompt from waiting for ever.
  if (Keys.empty()) return kNoKeyComing;
  const int key = Keys.front();
  Keys.erase(Keys.begin());
  return key;
}

TEST_F(StadiumImportTest, TheOtherDiscIsAskedForUpToThreeTimesAndEscapeCancels) {
  ScopedDiscPromptHooks hooks({[] {}, NextKey});
  fs::remove_all(disc_ / "eldrake");
  // Four keys are ready but three attempts are the limit, so one key must be left over.
  Keys = {13, 13, 13, 13};
  EXPECT_FALSE(AskForEldrakeDisc());
  EXPECT_EQ(Keys.size(), 1u);
  EXPECT_EQ(ui_.calls.front().lines[0], "INSERT THE ELDRAKE BASEBALL CD");
  EXPECT_EQ(ui_.calls[1].lines[1], "PLEASE WAIT -- LOADING CD");
  // Escape ends the prompt at once and leaves the second key unread.
  Keys = {kEscapeKey, 13};
  EXPECT_FALSE(AskForEldrakeDisc());
  EXPECT_EQ(Keys.size(), 1u);
  // The folder name is in upper case here and must still be recognised.
  fs::create_directories(disc_ / "ELDRAKE");
  Keys = {13};
  EXPECT_TRUE(AskForEldrakeDisc());
}

TEST_F(StadiumImportTest, AChosenParkIsImportedBetweenTheTwoDiscs) {
  ScopedDiscPromptHooks hooks({[] {}, [] {
                                 const int key = NextKey();
                                 // Handing out the last key also removes the other disc's folder,
                                 // as if the discs were changed just then. The function captures
                                 // nothing, so it finds the disc through the environment variable
                                 // instead of disc_.
                                 if (Keys.empty()) fs::remove_all(fs::path(std::getenv("VEXO4_DATA_ROOT")) / "eldrake");
                                 return key;
                               }});
  Keys = {13, 13, 13};  // the other disc is in; twice a key before the own disc is back
  ImportChosenOlderStadium(0);
  EXPECT_TRUE(fs::exists("sdms35/0.cfg"));
  EXPECT_FALSE(IsEldrakeDiscPresent());
  int ownDiscNotices = 0;
  for (const auto& call : ui_.calls) ownDiscNotices += call.lines[0] == "INSERT THE VXQB96 CD" ? 1 : 0;
  EXPECT_EQ(ownDiscNotices, 4);
}

}  // namespace
}  // namespace vexo::testing
