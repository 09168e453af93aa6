// The divisional alignment screens on the stock universe: what a drag does, one team
// placed in two divisions and saved on leaving, the answer no, RESTORE and the refused
// change of structure.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main/admin/alignment.h"
#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/screens/admin/alignment_form.h"
#include "main/screens/admin/alignment_screen.h"
#include "main/ui/screen_runner.h"
#include "main/ui/shown_league.h"
#include "screens/admin/admin_screen_fixture.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

// A point on no control: a team dropped there leaves its slot.
constexpr ScreenPoint kOffEveryControl{620, 20};

TEST(AlignmentDragTest, SlotsEmptyListTeamsPlaceAndTheShownLeagueChoosesTheSlots) {
  Alignment alignment;
  alignment.teams = {{"HAWKS", "hawks", 0}, {"OWLS", "owls", 1}, {"BEARS", "bears", 2}};
  AlignmentView view;
  struct Case {
    uint8_t league;
    uint32_t from, to;
    bool changed;
    int slot;            // checked afterwards
    uint8_t stemIndex;   // expected there
  };
  const Case cases[] = {
      {0, kDivisionListRow + 1, 3, true, 0, 1},         // closes up to the group's first slot
      {0, kDivisionListRow + 2, 9, true, 8, 2},
      {0, 0, kNoControl, true, 0, 255},                 // dragged off onto nothing: empties
      {0, 8, 8, false, 8, 2},                           // released on itself
      {0, 8, 17, true, 16, 255},                        // onto another slot: only empties
      {1, kDivisionListRow, 16, true, 40, 0},           // second league: slots 24..47
      {1, kDivisionListRow + 5, 0, false, 24, 255},     // a row past the list's end
      {1, kDivisionListRow, kNoControl, false, 24, 255},
      {1, kOtherLeagueButton, 0, false, 24, 255},
  };
  for (const Case& c : cases) {
    view.shownLeague = c.league;
    EXPECT_EQ(DragAlignment(alignment, view, c.from, c.to), c.changed) << c.from << " -> " << c.to;
    EXPECT_EQ(alignment.slots[c.slot].stemIndex, c.stemIndex) << c.from << " -> " << c.to;
  }
  EXPECT_EQ(AlignmentTeamText(alignment, view, 16), "HAWKS");
  EXPECT_EQ(AlignmentTeamText(alignment, view, kDivisionListRow + 2), "BEARS");
  const auto roles = AlignmentRoles(alignment, view);
  EXPECT_EQ(roles[16], kDragBoth);
  EXPECT_EQ(roles[17], kDragTarget);
  EXPECT_EQ(roles[kDivisionListRow + 2], kDragSource);
  EXPECT_EQ(roles[kDivisionListRow + 3], kDragNone);
}

class AlignmentScreenTest : public AdminScreenTest {
 protected:
  void SetUp() override {
    AdminScreenTest::SetUp();
    ShownLeague = 0;
  }
  ScreenPoint On(int screen, uint32_t control) { return ControlPoint({screen, control}); }
  // The first empty slot control of a division column of the first league, as the
  // screen will show it.
  static uint32_t FirstEmptySlot(const Alignment& alignment, int column) {
    for (int slot = column * 8; slot < column * 8 + 8; ++slot)
      if (alignment.slots[slot].stemIndex == 255) return static_cast<uint32_t>(slot);
    return kNoControl;
  }
  static int Teams(const LeagueRecord& league) {
    int teams = 0;
    for (const auto& stem : league.teamFileStems) teams += stem[0] != 0;
    return teams;
  }
};

TEST_F(AlignmentScreenTest, ATeamPlacedInTwoDivisionsIsSavedAsASecondTeamFile) {
  const Alignment before = *ReadAlignment(AlignmentLayout::kThreeDivisions);
  const uint32_t target = FirstEmptySlot(before, 1);  // the Central column
  ASSERT_NE(target, kNoControl);
  // The list's first team is placed already; it goes into the Central division too.
  const std::string stem = before.teams[0].stem;
  Drag(Next(), On(kDivisionalAlignmentScreen, kDivisionListRow), On(kDivisionalAlignmentScreen, target));
  ui_.yesNoAnswers = {kYesAnswer};
  LeaveThroughMenuBar();
  EXPECT_EQ(RunScreen(kDivisionalAlignmentScreen), kLeagueCreateUniverse);
  EXPECT_EQ(Teams(*FirstLeague) + Teams(*SecondLeague), 29);
  // The team holds two places now: the one of them that comes later in the slots has a
  // copy of the team file under a new stem.
  std::vector<int> places;
  for (int t = 0; t < kTeamsPerLeague; ++t)
    if (EqualIgnoringCase(FieldString(FirstLeague->teamNames[t]), before.teams[0].name)) places.push_back(t);
  ASSERT_EQ(places.size(), 2u);
  const int number = 20 + static_cast<int>(target - 8);
  EXPECT_TRUE(places[0] == number || places[1] == number);
  const std::string first = FieldString(FirstLeague->teamFileStems[places[0]]);
  const std::string second = FieldString(FirstLeague->teamFileStems[places[1]]);
  EXPECT_TRUE(EqualIgnoringCase(first, stem) != EqualIgnoringCase(second, stem)) << first << " " << second;
  const std::string copy = EqualIgnoringCase(first, stem) ? second : first;
  const int copyNumber = EqualIgnoringCase(first, stem) ? places[1] : places[0];
  EXPECT_EQ(FirstLeague->divisionTeamCounts[2], CurrentUniverse->divisionSizes1[2]);
  EXPECT_EQ(CurrentUniverse->leagueCount, 2);
  const auto file = UniverseFile(LoadedFolder());
  EXPECT_EQ(FieldString(file->firstLeague.teamFileStems[copyNumber]), copy) << "written to the universe file";
  bool cached = false;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (team == nullptr || !EqualIgnoringCase(FieldString(team->header.fileStem), copy)) continue;
    cached = true;
    EXPECT_EQ(team->header.teamCode, copyNumber);
    EXPECT_EQ(team->header.divisionIndex, copyNumber / 10);
    EXPECT_EQ(team->blocks[4].players[39].teamCode, copyNumber);
  }
  EXPECT_TRUE(cached);
}

TEST_F(AlignmentScreenTest, NoToTheQuestionRestoreAndTheRefusedStructureChangeWriteNothing) {
  const auto before = ReadBytes(fs::path("teams40") / LoadedFolder() / (LoadedFolder() + ".m40"));
  Drag(Next(), On(kDivisionalAlignmentScreen, 0), kOffEveryControl);
  ui_.yesNoAnswers = {kNoAnswer};
  LeaveThroughMenuBar();
  EXPECT_EQ(RunScreen(kDivisionalAlignmentScreen), kLeagueCreateUniverse);
  Drag(Next(), On(kDivisionalAlignmentScreen, 0), kOffEveryControl);
  ClickOn(kDivisionalAlignmentScreen, kDivisionRestore);
  EXPECT_EQ(RunScreen(kDivisionalAlignmentScreen), kAlignmentAfresh);
  ClickOn(kDivisionalAlignmentScreen, kOneDivisionButton);
  LeaveThroughMenuBar();
  EXPECT_EQ(RunScreen(kDivisionalAlignmentScreen), kLeagueCreateUniverse);
  EXPECT_EQ(ReadBytes(fs::path("teams40") / LoadedFolder() / (LoadedFolder() + ".m40")), before);
  bool refused = false;
  for (const auto& call : ui_.calls) refused |= call.lines[0] == "EACH LEAGUE MUST HAVE NO TEAMS";
  EXPECT_TRUE(refused);
  EXPECT_EQ(Teams(*FirstLeague) + Teams(*SecondLeague), 28);
}

TEST_F(AlignmentScreenTest, OneDivisionOnlyThenBackToThreePutsEveryTeamInTheEast) {
  // Empty the West and Central columns of both leagues, keeping 8 teams a league at most.
  const Alignment before = *ReadAlignment(AlignmentLayout::kThreeDivisions);
  for (int league = 0; league < 2; ++league) {
    if (league == 1) ClickOn(kDivisionalAlignmentScreen, kOtherLeagueButton);
    for (int slot = 0; slot < 16; ++slot)
      if (before.slots[league * 24 + slot].stemIndex != 255)
        Drag(Next(), On(kDivisionalAlignmentScreen, slot < 8 ? 0 : 8), kOffEveryControl);
    for (int slot = 0; slot < 8; ++slot)
      if (before.slots[league * 24 + 16 + slot].stemIndex == 255)
        Drag(Next(), On(kDivisionalAlignmentScreen, kDivisionListRow), On(kDivisionalAlignmentScreen, 23));
  }
  ui_.yesNoAnswers = {kYesAnswer, kYesAnswer};
  ClickOn(kDivisionalAlignmentScreen, kOneDivisionButton);
  EXPECT_EQ(RunScreen(kDivisionalAlignmentScreen), kShowSingleDivisionAlignment);
  EXPECT_EQ(CurrentUniverse->divisionSizes1[0], 8);
  EXPECT_EQ(CurrentUniverse->divisionSizes1[1], 0);
  ClickOn(kSingleDivisionAlignmentScreen, kThreeDivisionsButton);
  EXPECT_EQ(RunScreen(kSingleDivisionAlignmentScreen), kShowDivisionalAlignment);
  LeaveThroughMenuBar();
  EXPECT_EQ(RunScreen(kDivisionalAlignmentScreen), kLeagueCreateUniverse);
  for (int slot = 0; slot < 48; ++slot)
    EXPECT_EQ(ShownAlignment.slots[slot].stemIndex != 255, slot % 24 >= 16) << "slot " << slot;
}

TEST_F(AlignmentScreenTest, ALeagueBeyondTheSingleDivisionsTenPlacesLeavesAfterItsNotice) {
  const auto before = ReadBytes(fs::path("teams40") / LoadedFolder() / (LoadedFolder() + ".m40"));
  EXPECT_EQ(RunScreen(kSingleDivisionAlignmentScreen), 5u) << "the stock leagues hold 14 teams each";
  ASSERT_FALSE(ui_.calls.empty());
  EXPECT_EQ(ui_.calls.back().lines[0], "A DIVISION HOLDS MORE TEAMS");
  EXPECT_EQ(ReadBytes(fs::path("teams40") / LoadedFolder() / (LoadedFolder() + ".m40")), before);
}

}  // namespace
}  // namespace vexo::testing
