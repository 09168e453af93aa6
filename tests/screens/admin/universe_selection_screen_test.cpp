// The universe list and the universe creation form on the stock universe: picks from
// the hard disk and the disc, the refused erasures, an erase, and universes created
// blank and from a picked source.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "main/data/screen_numbers.h"
#include "main/screens/admin/create_universe_screen.h"
#include "main/screens/admin/universe_picker.h"
#include "main/screens/admin/universe_selection_screen.h"
#include "main/ui/screen_runner.h"
#include "screens/admin/admin_screen_fixture.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

// The universes live in folders below teams40, each with a universe file named after its folder,
// and the fixture adds more by copying the loaded one. A pick is played by queueing clicks on the
// list and then calling RunPick, which reports the result along with whatever was written to its
// outputs. The creation tests build on the same fixture because their source is picked in that
// same list, opened over the creation form. The last test works on the form's data alone.
class UniverseListTest : public AdminScreenTest {
 protected:
  // A copy of the loaded universe's folder under another name, with its own display name.
  void CopyUniverseAs(const std::string& folder, const std::string& display) {
    // Only the universe file is written, without any teams, which is enough for the folder to be
    // listed.
    fs::create_directories("teams40/" + folder);
    auto universe = UniverseFile(LoadedFolder());
    SetNameField(universe->universeFolder, folder);
    SetNameField(universe->universeTitle, display);
    std::ofstream("teams40/" + folder + "/" + folder + ".m40", std::ios::binary)
        .write(reinterpret_cast<const char*>(universe.get()), sizeof *universe);
  }

  struct Pick {
    uint32_t result;
    std::string folder, display;
    uint8_t source;
  };
  Pick RunPick() {
    // Markers that show whether the call wrote anything. A cancelled pick leaves both names alone
    // but still sets the source, so the 7 must turn into kNoSource.
    char folder[15] = "UNTOUCHED", display[15] = "UNTOUCHED";
    uint8_t source = 7;
    const uint32_t result = PickUniverse(folder, display, &source);
    return {result, folder, display, source};
  }
};

TEST_F(UniverseListTest, RowsShowTheListedUniversesAndAnEmptyRowKeepsTheSelection) {
  CopyUniverseAs("zeta", "Lower case");
  CopyUniverseAs("alpha", "FIRST");
  fs::create_directories("teams40/nofile");
  UniversePicker picker;
  ListPickerUniverses(picker, kHardDiskSource);
  ASSERT_EQ(picker.universes.size(), 3u) << "a folder without its universe file is left out";
  EXPECT_EQ(PickerRowText(picker, 0), "FIRST");
  EXPECT_EQ(PickerRowText(picker, 2), "LOWER CASE");
  EXPECT_EQ(PickerRowText(picker, 3), "");
  EXPECT_TRUE(SelectPickerRow(picker, 2));
  // An empty row is refused and the earlier choice of row 2 stands.
  EXPECT_FALSE(SelectPickerRow(picker, 5));
  EXPECT_EQ(picker.selected, 2);
  EXPECT_TRUE(IsLoadedUniverseRow(picker, 1));
  EXPECT_FALSE(IsLoadedUniverseRow(picker, 0));
  // Listing another source drops the selection, since a row number from the hard disk would mean a
  // different universe on the disc.
  ListPickerUniverses(picker, kDiscSource);
  EXPECT_FALSE(IsLoadedUniverseRow(picker, 0)) << "the disc's copy is not the loaded one";
  EXPECT_EQ(picker.selected, kNoUniverseSelected);
}

TEST_F(UniverseListTest, PicksCancelAndAnEmptyLoadReportWhatWasChosen) {
  CopyUniverseAs("alpha", "FIRST");
  struct Case {
    const char* what;
    std::vector<uint32_t> clicks;
    Pick expected;
  };
  // The outcomes differ only in source and names. Even a cancel returns kKeepScreen, so a caller
  // has to look at the source to know whether anything was picked.
  const Case cases[] = {
      {"a hard-disk row", {0, kLoadButton}, {kKeepScreen, "alpha", "FIRST", kHardDiskSource}},
      {"a disc row", {kDiscButton, 0, kLoadButton}, {kKeepScreen, "classic", "", kDiscSource}},
      {"the source switched back clears the pick", {0, kDiscButton, kHardDiskButton, kLoadButton},
       {kKeepScreen, "UNTOUCHED", "UNTOUCHED", kNoSource}},
      {"cancel", {0, kPickerCancel}, {kKeepScreen, "UNTOUCHED", "UNTOUCHED", kNoSource}},
      {"an empty row then load", {5, kLoadButton}, {kKeepScreen, "UNTOUCHED", "UNTOUCHED", kNoSource}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (uint32_t control : c.clicks) ClickOn(kUniverseSelectionScreen, control);
    const Pick pick = RunPick();
    EXPECT_EQ(pick.result, c.expected.result);
    EXPECT_EQ(pick.folder, c.expected.folder);
    // An empty expected name means it is not checked, as for the disc row.
    if (!c.expected.display.empty()) {
      EXPECT_EQ(pick.display, c.expected.display);
    }
    EXPECT_EQ(pick.source, c.expected.source);
  }
}

TEST_F(UniverseListTest, TheListScrollsAndARowPicksTheEntryItShows) {
  // The letters a to k give eleven copies, which with the loaded universe make twelve entries,
  // more than the list shows at once.
  for (char c = 'a'; c < 'l'; ++c) CopyUniverseAs(std::string("u") + c, std::string("UNIVERSE ") + c);
  Click(Next(), {410, 280});  // the bar's track below its thumb: a page on
  ClickOn(kUniverseSelectionScreen, 1);
  ClickOn(kUniverseSelectionScreen, kLoadButton);
  const Pick pick = RunPick();
  // Without this the list might not have moved, and row 1 would be entry 1 either way. With
  // firstShown at 2, for instance, row 1 must pick entry 3.
  ASSERT_GT(Picker.list.firstShown, 0u);
  ASSERT_EQ(Picker.universes.size(), 12u);
  EXPECT_EQ(pick.folder, Picker.universes[Picker.list.firstShown + 1].folder);
  // Rows are shown in capitals while the pick returns the name as stored, so case is ignored.
  EXPECT_TRUE(EqualIgnoringCase(PickerRowText(Picker, 1), pick.display)) << pick.display;
}

TEST_F(UniverseListTest, TheMenuBarLeavesWithItsChoice) {
  ClickOn(kUniverseSelectionScreen, 0);
  LeaveThroughMenuBar();
  const Pick pick = RunPick();
  EXPECT_EQ(pick.result, kLeagueCreateUniverse);
  EXPECT_EQ(pick.source, kNoSource);
  EXPECT_EQ(pick.folder, "UNTOUCHED");
}

TEST_F(UniverseListTest, EraseRefusesTheDiscAndTheLoadedUniverseAndErasesAnother) {
  CopyUniverseAs("alpha", "FIRST");
  // One answer is enough, because the two refusals give a notice and never ask.
  ui_.yesNoAnswers = {kYesAnswer};
  ClickOn(kUniverseSelectionScreen, kDiscButton);
  ClickOn(kUniverseSelectionScreen, 0);
  ClickOn(kUniverseSelectionScreen, kEraseButton);
  ClickOn(kUniverseSelectionScreen, kHardDiskButton);
  ClickOn(kUniverseSelectionScreen, 1);  // the loaded universe
  ClickOn(kUniverseSelectionScreen, kEraseButton);
  // Row 0 is the copy made above, listed before the loaded universe in row 1.
  ClickOn(kUniverseSelectionScreen, 0);
  ClickOn(kUniverseSelectionScreen, kEraseButton);
  ClickOn(kUniverseSelectionScreen, kPickerCancel);
  RunPick();
  std::vector<std::string> notices;
  // Cursor calls are left out, so the remaining first lines give the exact order: two refusals,
  // then the question.
  for (const auto& call : ui_.calls)
    if (call.kind != RecordingUiServices::Kind::kCursor) notices.push_back(call.lines[0]);
  EXPECT_EQ(notices, (std::vector<std::string>{"YOU CANNOT ERASE FROM", "You can't erase the universe you",
                                               "DO YOU REALLY WANT TO"}));
  EXPECT_FALSE(fs::exists("teams40/alpha"));
  EXPECT_TRUE(FolderExists("teams40\\" + LoadedFolder()));
  EXPECT_EQ(Picker.universes.size(), 1u) << "listed again after the erase";
}

class CreateUniverseTest : public UniverseListTest {};

TEST_F(CreateUniverseTest, AUniverseCopiedFromThePickedDiscUniverseTakesTheTypedNames) {
  // New universes go into the first free numbered folder. With 0 and 1 taken, this one must become
  // 2.
  fs::create_directories("teams40/0");
  fs::create_directories("teams40/1");
  ClickOn(kCreateUniverseScreen, 0);
  TypeText("NEW WORLD");
  ClickOn(kCreateUniverseScreen, 3);
  // The fourth letter does not fit a short name, so ABC is stored.
  TypeText("ABCD");
  // With no source picked yet, this tick box opens the universe list. The next three clicks belong
  // to that list, and its LOAD returns to the form.
  ClickOn(kCreateUniverseScreen, kSourceTickBox);
  ClickOn(kUniverseSelectionScreen, kDiscButton);
  ClickOn(kUniverseSelectionScreen, 0);
  ClickOn(kUniverseSelectionScreen, kLoadButton);
  ClickOn(kCreateUniverseScreen, kCreateDone);
  EXPECT_EQ(RunScreen(kCreateUniverseScreen), kUniverseCreated);
  EXPECT_EQ(CreationForm.sourceFolder, "classic");
  const auto made = UniverseFile("2");
  EXPECT_EQ(FieldString(made->universeFolder), "2");
  EXPECT_EQ(FieldString(made->universeTitle), "NEW WORLD");
  EXPECT_EQ(FieldString(made->firstLeague.leagueShortName), "ABC");
  EXPECT_EQ(made->statsYear.get(), CurrentUniverse->statsYear.get());
  size_t teamFiles = 0;
  for (const auto& entry : fs::directory_iterator("teams40/2")) teamFiles += entry.path().extension() == ".t40";
  EXPECT_EQ(teamFiles, 28u);
  // The universe file is stored under the new folder's name, so no copy under the source's name
  // may remain beside it.
  EXPECT_FALSE(fs::exists("teams40/2/classic.m40"));
}

TEST_F(CreateUniverseTest, DoneWithoutANameCreatesNothingAndABlankUniverseHoldsItsNames) {
  // Refused for want of a name. The form stays open, and the rest of the script goes on in the
  // same run.
  ClickOn(kCreateUniverseScreen, kCreateDone);
  ClickOn(kCreateUniverseScreen, kBlankTickBox);  // no source: the choice stays blank
  ClickOn(kCreateUniverseScreen, 0);
  TypeText("EMPTY");
  ClickOn(kCreateUniverseScreen, kCreateDone);
  EXPECT_EQ(RunScreen(kCreateUniverseScreen), kUniverseCreated);
  EXPECT_TRUE(ui_.calls.size() >= 1u);
  bool named = false;
  for (const auto& call : ui_.calls) named |= call.lines[1] == "THIS UNIVERSE MUST HAVE A NAME.";
  EXPECT_TRUE(named);
  const auto made = UniverseFile("0");
  EXPECT_EQ(FieldString(made->universeTitle), "EMPTY");
  EXPECT_EQ(made->year.get(), 1995);
  EXPECT_EQ(made->teamStems[0][0], 0);
  // The refused DONE must not have used up a folder, so 0 is the only one made.
  EXPECT_FALSE(fs::exists("teams40/1"));
}

TEST(CreationFormTest, TheBlankChoiceHidesAndDropsThePickedSource) {
  NewUniverseForm form;
  ToggleCreationChoice(form);
  EXPECT_EQ(form.choice, CreationChoice::kBlank) << "no source picked";
  // What a cancelled pick hands over. It must not switch the form to a source that does not exist.
  TakeSourcePick(form, "", "", kNoSource);
  EXPECT_EQ(form.choice, CreationChoice::kBlank);
  TakeSourcePick(form, "classic", "Classic", kDiscSource);
  EXPECT_EQ(form.choice, CreationChoice::kFromSource);
  EXPECT_EQ(ShownSourceName(form), "Classic");
  EXPECT_EQ(CreationTickPoint(form).y, 267);
  ToggleCreationChoice(form);
  EXPECT_EQ(ShownSourceName(form), "");
  EXPECT_EQ(CreationSource(form), "");
  EXPECT_EQ(CreationTickPoint(form).y, 233);
  // The blank choice only hides the source. Switching back brings "classic" up again without a new
  // pick.
  ToggleCreationChoice(form);
  EXPECT_EQ(CreationSource(form), "classic");
}

}  // namespace
}  // namespace vexo::testing
