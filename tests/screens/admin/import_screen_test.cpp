// The import screen driven through the scripted backend on the stock universe: a drive
// listed, a universe text file selected and imported into a new universe folder, and
// what the drive buttons and rows show.
#include "main/screens/admin/import_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "main/admin/import/import_files.h"
#include "main/admin/import/text_export.h"
#include "main/base/le.h"
#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/ui/screen_runner.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

constexpr uint32_t kStandings = 0x24;  // Season > Standings, where the tests leave to
// The number ImportDriveRoot takes. The drive buttons count differently: D: is
// kImportFirstDriveButton + 1, so a test that clicks the drive and calls RowOf must keep the two
// in step.
constexpr int kWorkingFolderDrive = 3;  // D:
// The buttons of the file name box that an export opens.
constexpr ScreenControl kFileNameDone{kFileNameScreen, 3};
constexpr ScreenControl kFileNameCancel{kFileNameScreen, 4};

ScreenControl On(uint32_t control) { return {kImportStatsScreen, control}; }

class ImportScreenTest : public ScreenAreaTest {
 protected:
  // Presses on the menu bar and releases four polls later at y = 27 + 100 + 12 = 139, on the entry
  // that makes RunScreen return kStandings.
  void LeaveThroughTheMenu(uint32_t poll) {
    Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
  }

  // The row the working folder's listing shows the entry in.
  static uint32_t RowOf(const std::string& name) {
    // Builds a listing of its own, so the file must be on disk before the call. The index found
    // doubles as the row's control number.
    ImportFileList list;
    list.Start(ImportDriveRoot(kWorkingFolderDrive));
    const auto& entries = list.entries();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const ImportEntry& e) { return e.path.ends_with("/" + name); });
    EXPECT_NE(found, entries.end()) << name;
    return static_cast<uint32_t>(found - entries.begin());
  }

  bool Noticed(const std::string& line) const {
    // Looks through every line of every recorded notice, not just the first line.
    return std::any_of(ui_.calls.begin(), ui_.calls.end(), [&](const auto& call) {
      return std::find(std::begin(call.lines), std::end(call.lines), line) != std::end(call.lines);
    });
  }
};

TEST_F(ImportScreenTest, ListsTheWorkingFolderAndImportsTheSelectedUniverseFile) {
  std::vector<const TeamRecord*> slots;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) slots.push_back(CachedTeam(slot));
  WriteTextFile("u.txt", FormatUniverseText(*CurrentUniverse, slots, 0));
  const uint32_t row = RowOf("u.txt");
  // A larger index would aim the click below at something other than a visible row.
  ASSERT_LT(row, kImportListRows);

  // All clicks are queued before RunScreen starts. The drive at poll 40 has to fill the list
  // before the row at 60 can be selected and imported at 80.
  ClickControl(20, On(kImportButton));  // nothing selected: nothing happens
  ClickControl(40, On(kImportFirstDriveButton + 1));
  ClickControl(60, On(row));
  ClickControl(80, On(kImportButton));
  LeaveThroughTheMenu(120);
  EXPECT_EQ(RunScreen(kImportStatsScreen), kStandings);

  EXPECT_TRUE(Noticed("IMPORTING COMPLETE"));
  EXPECT_EQ(ui_.calls.size(), 1u) << "one notice: the IMPORT without a selection showed none";
  EXPECT_TRUE(std::filesystem::exists("teams40/0/0.m40"));
  // A second folder would mean that the import ran twice.
  EXPECT_FALSE(std::filesystem::exists("teams40/1"));
}

TEST_F(ImportScreenTest, DriveButtonsShowTheDrivesThatHaveAFolder) {
  // No screen loop runs here, so the current screen and its state are set up by hand before the
  // cell texts are asked for.
  SetCurrentScreen(kImportStatsScreen);
  ImportStatsInit();
  struct Case {
    uint32_t control;
    const char* text;
  } const cases[] = {{kImportFirstDriveButton + 1, "D:"}, {kImportFirstDriveButton + 2, "E:"},
                     {kImportFirstDriveButton + 3, ""},   {kImportButton, "IMPORT"},
                     {kImportFirstLabel + 3, "Text File"}, {0, ""}};
  for (const Case& c : cases) {
    CellAttributes attributes;
    // Zeroed for each case, so a cell that writes nothing compares equal to "".
    char text[kCellTextSize] = {};
    ImportStatsCellText(c.control, 0, attributes, text);
    EXPECT_STREQ(text, c.text) << c.control;
  }
}

TEST_F(ImportScreenTest, TeamExportAsksForTheNameAndWritesTheChosenStatistics) {
  TeamRecord& team = *CachedTeam(0);
  const std::string stem = ExportFileStem(DefaultTeamExportName(team.header), kTeamExportFallback);
  ClickControl(20, kFileNameCancel);
  EXPECT_EQ(ExportTeamTextCommand(team), kKeepScreen);
  EXPECT_FALSE(std::filesystem::exists(stem + ".txt"));

  // The first export has already used up polls, so this click is placed relative to the current
  // count.
  ClickControl(Script().Polls() + 20, kFileNameDone);  // the default name, the simulated season
  EXPECT_EQ(ExportTeamTextCommand(team), kKeepScreen);
  std::string text;
  std::getline(std::ifstream(stem + ".txt"), text);
  // The first tab-separated field of the first line is the team name.
  EXPECT_EQ(text.substr(0, text.find('\t')), FieldString(team.header.teamName));
  EXPECT_NE(text.find("\t1\tWARNING"), std::string::npos) << "the statistics choice of the prompt: " << text;
  EXPECT_TRUE(ui_.calls.empty());
}

}  // namespace
}  // namespace vexo::testing
