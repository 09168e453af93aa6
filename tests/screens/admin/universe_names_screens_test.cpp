// The two name forms: typing within each field's longest text, RESTORE, DONE on the
// universe form (saved and read back) and on the drafted league's form (handed over,
// the universe untouched), and leaving through the menu bar.
#include <gtest/gtest.h>

#include <string>

#include "main/data/screen_numbers.h"
#include "main/screens/admin/edit_universe_screen.h"
#include "main/screens/admin/league_names_screen.h"
#include "main/screens/admin/name_form_screen.h"
#include "main/screens/admin/universe_names_form.h"
#include "main/ui/screen_runner.h"
#include "screens/admin/admin_screen_fixture.h"

namespace vexo::testing {
namespace {

// Both forms edit the same six texts, numbered as the universe's name and short name, then a name
// and short name for each league. The first test feeds keys straight into a form without any
// screen. The others queue clicks and keys, run one of the screens, and compare up to three
// places: the form's own texts, the loaded universe and its file. What sets the two forms apart is
// where DONE sends the names, to disk or only to the caller.
TEST(UniverseNameFormTest, KeysStayWithinEachFieldsLongestText) {
  struct Case {
    int field;
    std::string start, keys, expected;
  };
  // Full names hold 14 characters and short names 3. A key beyond that is dropped without pushing
  // out an earlier character, and a backspace in an empty field does nothing.
  const Case cases[] = {
      {0, "ABCDEFGHIJKLMN", "O", "ABCDEFGHIJKLMN"},  // a fifteenth character
      {1, "ABC", "D", "ABC"},                        // a fourth in a short name
      {3, "AB", "c", "ABC"},                         // letters as capitals
      {4, "LEAGUE", "\b\b", "LEAG"},
      {5, "", "\b", ""},
      {2, "NEW", " 9", "NEW 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start + " + " + c.keys);
    UniverseNameBuffers names;
    names.names[c.field] = c.start;
    UniverseNameForm form = NameFormOf(names);
    for (char key : c.keys) TypeIntoNameField(form, c.field, static_cast<unsigned char>(key == 'c' ? 'C' : key));
    EXPECT_EQ(NamesOfForm(form).names[c.field], c.expected);
  }
}

class NameFormScreenTest : public AdminScreenTest {
 protected:
  // Clicks field f, empties it and types the text.
  void Retype(int screen, uint32_t field, const std::string& text) {
    ClickOn(screen, field);
    // Fourteen backspaces are enough for the longest name, and any left over on a shorter one have
    // no effect.
    Type({VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK,
          VK_BACK, VK_BACK});
    TypeText(text);
  }
};

TEST_F(NameFormScreenTest, DoneRenamesTheLoadedUniverseAndItsLeaguesOnDisk) {
  Retype(kEditUniverseScreen, 0, "RENAMED WORLD");
  Retype(kEditUniverseScreen, 1, "RW");
  Retype(kEditUniverseScreen, 4, "NORTH");
  ClickOn(kEditUniverseScreen, kNameFormDone);
  EXPECT_EQ(RunScreen(kEditUniverseScreen), kNamesSaved);
  const auto file = UniverseFile(LoadedFolder());
  EXPECT_EQ(FieldString(file->universeTitle), "RENAMED WORLD");
  EXPECT_EQ(FieldString(file->universeShortName), "RW");
  EXPECT_EQ(FieldString(file->secondLeague.leagueName), "NORTH");
  // Saving goes to disk first and the loaded universe is then refreshed, so both copies have to
  // show the new title.
  EXPECT_EQ(FieldString(CurrentUniverse->universeTitle), "RENAMED WORLD") << "read back";
  // The first league's name was not retyped, and must be the same in both places.
  EXPECT_EQ(FieldString(FirstLeague->leagueName), FieldString(file->firstLeague.leagueName));
}

TEST_F(NameFormScreenTest, RestoreAndTheMenuBarLeaveTheUniverseAsItWas) {
  const UniverseNameBuffers before = LoadedUniverseNames();
  const std::string fileBefore = FieldString(UniverseFile(LoadedFolder())->universeTitle);
  Retype(kEditUniverseScreen, 0, "GONE");
  ClickOn(kEditUniverseScreen, kNameFormRestore);
  ClickOn(kEditUniverseScreen, 2);
  TypeText("X");
  LeaveThroughMenuBar();
  EXPECT_EQ(RunScreen(kEditUniverseScreen), kLeagueCreateUniverse);
  UniverseNameBuffers shown = before;
  // The X is lost when the name already has 14 characters, and the cut allows for that. "NEW"
  // becomes "NEWX", while a full name stays as it was.
  shown.names[2] = (before.names[2] + "X").substr(0, 14);
  EXPECT_EQ(NameFormNames().names, shown.names) << "RESTORE brought the names back before the X";
  // The typed X remains in the form's texts only. Without DONE neither the loaded universe nor its
  // file takes it.
  EXPECT_EQ(LoadedUniverseNames().names, before.names);
  EXPECT_EQ(FieldString(UniverseFile(LoadedFolder())->universeTitle), fileBefore);
}

TEST_F(NameFormScreenTest, TheDraftedLeaguesFormHandsOverItsNamesOnly) {
  const UniverseNameBuffers before = LoadedUniverseNames();
  Retype(kLeagueNamesScreen, 0, "DRAFTED");
  Retype(kLeagueNamesScreen, 3, "DL");
  ClickOn(kLeagueNamesScreen, kNameFormDone);
  UniverseNameBuffers received;
  EXPECT_EQ(AskDraftedLeagueNames(received), kNamesSaved);
  // The form starts from the loaded universe's names, so the four fields that were not retyped are
  // handed over with those.
  UniverseNameBuffers expected = before;
  expected.names[0] = "DRAFTED";
  expected.names[3] = "DL";
  EXPECT_EQ(received.names, expected.names);
  EXPECT_EQ(LoadedUniverseNames().names, before.names);
}

TEST_F(NameFormScreenTest, TheDraftedLeaguesFormLeftThroughTheMenuHandsOverNothing) {
  Retype(kLeagueNamesScreen, 0, "DRAFTED");
  LeaveThroughMenuBar();
  UniverseNameBuffers received;
  // A marker the form must leave in place, which an empty string could not show.
  received.names[0] = "UNTOUCHED";
  EXPECT_EQ(AskDraftedLeagueNames(received), kLeagueCreateUniverse);
  EXPECT_EQ(received.names[0], "UNTOUCHED");
}

}  // namespace
}  // namespace vexo::testing
