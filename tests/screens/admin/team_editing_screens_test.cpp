// The team editing screens on the stock universe, driven by scripted input: the team
// builder's drags, DONE and name pop-up; team names; the colour swatches and RESTORE;
// stadium assignment; players added to the user's team and the save question; a
// player's card opened and closed over the team builder and the add-players screen.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "main/admin/stadium_assignment.h"
#include "main/admin/team_builder.h"
#include "main/data/colour_presets.h"
#include "main/data/roster.h"
#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/frontend/services.h"
#include "main/platform/images.h"
#include "main/platform/scripted_backend.h"
#include "main/screens/admin/team_builder_screens.h"
#include "main/screens/team/roster_editor_screens.h"
#include "main/ui/screen_runner.h"
#include "screens/admin/admin_screen_fixture.h"

namespace vexo::testing {
namespace {

// Drags, clicks and keys are queued first, and then the screen is run through RunScreen or the
// entry of the service table that the menus use. Results are read from the team cache, from the
// team's file or from WorkingTeam, depending on where the screen keeps its edits. Answers to
// yes/no questions have to be queued before the run as well, since they are asked while it lasts.
// The last test compares captured frames instead of data.
class TeamEditingScreensTest : public AdminScreenTest {
 protected:
  // Gives -1 when no slot holds a team, so a caller can assert before it uses the slot.
  static int FirstCachedSlot() {
    for (int slot = 0; slot < kTeamCacheSlots; ++slot)
      if (CachedTeam(slot) != nullptr) return slot;
    return -1;
  }
};

TEST_F(TeamEditingScreensTest, TheBuilderSavesADraggedTeamUnderTheNameTyped) {
  // Asked for before the run, because saving takes this stem and a later call would return a
  // different one.
  const std::string stem = FindFreeTeamFileStem(*CurrentUniverse);
  // Each drag takes the next source row, from 24 on, and drops it on control 23. That gives
  // fifteen different batters, and the ten pitchers below work the same way from 16 to 15.
  for (uint32_t i = 0; i < 15; ++i)
    DragControl(Next(), {kCreateTeamBattersScreen, 24 + i}, {kCreateTeamBattersScreen, 23});
  // Refused, as the first recorded notice confirms, and the builder stays open with its fifteen
  // batters.
  ClickOn(kCreateTeamBattersScreen, 49);  // DONE with no pitchers
  ClickOn(kCreateTeamBattersScreen, 48);  // PITCHING STAFF
  for (uint32_t i = 0; i < 10; ++i)
    DragControl(Next(), {kCreateTeamPitchersScreen, 16 + i}, {kCreateTeamPitchersScreen, 15});
  ClickOn(kCreateTeamPitchersScreen, 41);  // DONE
  // Empties the name the pop-up starts with, so HAWKS replaces it and is not added to it. The home
  // town is left alone and is saved as HOME TOWN.
  Type({VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK});
  TypeText("HAWKS");
  ClickOn(kTeamNameEntryScreen, 3);  // ACCEPT
  EXPECT_EQ(FrontendServiceTable().createNewTeam(), kKeepScreen);
  ASSERT_FALSE(ui_.calls.empty());
  EXPECT_EQ(ui_.calls.front().lines[1], "ENOUGH PITCHERS. PLEASE,");
  auto saved = std::make_unique<TeamRecord>();
  ASSERT_TRUE(ReadTeamFile(stem, *saved));
  EXPECT_EQ(FieldString(saved->header.teamName), "HAWKS");
  EXPECT_EQ(FieldString(saved->header.homeTown), "HOME TOWN");
  EXPECT_EQ(FieldString(saved->header.stadiumStem), "FENWAY");
  int batters = 0, pitchers = 0;
  for (const PlayerRecord& p : saved->blocks[0].players) {
    // An empty slot has to be skipped before its position is looked at, or it would be counted as
    // a pitcher or a batter.
    if (!IsSlotInUse(p)) continue;
    (p.position1 == 0 ? pitchers : batters) += 1;
  }
  EXPECT_EQ(batters, 15);
  EXPECT_EQ(pitchers, 10);
}

TEST_F(TeamEditingScreensTest, DoneStoresTheTypedNamesAndAnEmptyNameBecomesNoName) {
  // The rows follow this list, so the fields clicked below belong to teams[1].
  const std::vector<CachedTeamEntry> teams = ListCachedTeams();
  ClickOn(kEditTeamNamesScreen, 1);
  Type({VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK,
        VK_BACK, VK_BACK});
  ClickOn(kEditTeamNamesScreen, 27);
  Type({VK_BACK, VK_BACK, VK_BACK});
  TypeText("QRS");
  ClickOn(kEditTeamNamesScreen, 29);  // DONE
  // DONE stores the names but does not end the run. The menu bar does, and its choice is the
  // result.
  LeaveThroughMenuBar();
  EXPECT_EQ(RunScreen(kEditTeamNamesScreen), kLeagueCreateUniverse);
  const TeamRecord& team = *CachedTeam(teams[1].slot);
  EXPECT_EQ(FieldString(team.header.teamName), "NO NAME");
  EXPECT_EQ(FieldString(team.header.abbreviation), "QRS");
  EXPECT_TRUE(TeamCache.changed);
}

TEST_F(TeamEditingScreensTest, ASwatchChangesTheSchemeAndRestoreTakesItBack) {
  const int slot = FirstCachedSlot();
  ASSERT_GE(slot, 0);
  const TeamHeader before = CachedTeam(slot)->header;
  // If the team already had scheme 7, the click on that swatch would prove nothing.
  ASSERT_NE(FindColourSchemeA(before), 7);
  // First-set swatches start at control 2 and second-set swatches at 22, so the number added is
  // the scheme itself.
  ClickOn(kEditTeamColorsScreen, 2 + 7);   // first-set swatch 7
  ClickOn(kEditTeamColorsScreen, 22 + 3);  // second-set swatch 3
  LeaveThroughMenuBar();
  EXPECT_EQ(RunScreen(kEditTeamColorsScreen), kLeagueCreateUniverse);
  EXPECT_EQ(FindColourSchemeA(CachedTeam(slot)->header), 7);
  EXPECT_EQ(FindColourSchemeB(CachedTeam(slot)->header), 3);
  EXPECT_TRUE(TeamCache.changed);
  // A new run begins with scheme 7 as its starting point, so RESTORE goes back to 7 and not to the
  // scheme the team had before the first run.
  ClickOn(kEditTeamColorsScreen, 2 + 11);
  ClickOn(kEditTeamColorsScreen, 55);  // RESTORE
  LeaveThroughMenuBar();
  EXPECT_EQ(RunScreen(kEditTeamColorsScreen), kLeagueCreateUniverse);
  EXPECT_EQ(FindColourSchemeA(CachedTeam(slot)->header), 7) << "the scheme the screen started with";
}

TEST_F(TeamEditingScreensTest, AStadiumRowAfterATeamRowAssignsThatPark) {
  const std::vector<CachedTeamEntry> teams = ListCachedTeams();
  const StadiumList parks = ListStadiumFiles();
  // Team rows start at control 12 and park rows at 20, which makes 13 the second team and 22 the
  // third park. The team has to be clicked first, since the park goes to the team chosen last.
  ClickOn(kAssignStadiumsScreen, 13);  // the second team
  ClickOn(kAssignStadiumsScreen, 22);  // the third park
  LeaveThroughMenuBar();
  EXPECT_EQ(RunScreen(kAssignStadiumsScreen), kLeagueCreateUniverse);
  EXPECT_EQ(FieldString(CachedTeam(teams[1].slot)->header.stadiumStem), parks[2].stem);
  EXPECT_NE(FieldString(CachedTeam(teams[0].slot)->header.stadiumStem), parks[2].stem);
}

TEST_F(TeamEditingScreensTest, PlayersAddedAreSavedOnTheAnswerYes) {
  const int slot = FirstCachedSlot();
  ASSERT_EQ(CopyTeamFromCache(slot, *WorkingTeam), 1);
  const int batters = CountRosterBatters(*WorkingTeam);
  DragControl(Next(), {kAddBattersScreen, 24 + 5}, {kAddBattersScreen, 23});  // onto an empty row
  LeaveThroughMenuBar();
  // The question comes up while the screen is being left, so its answer must be waiting before the
  // run starts.
  ui_.yesNoAnswers.push_back(kYesAnswer);
  EXPECT_EQ(FrontendServiceTable().runRosterEditor(), kLeagueCreateUniverse);
  ASSERT_FALSE(ui_.calls.empty());
  EXPECT_EQ(ui_.calls.back().lines[0], "DO YOU WISH TO SAVE THE CURRENT");
  const TeamRecord& cached = *CachedTeam(slot);
  EXPECT_EQ(CountRosterBatters(cached), batters + 1);
  // The added player came from a source list and must carry the new team's code in all blocks, not
  // only in the one the roster count reads.
  for (const PlayerBlock& block : cached.blocks)
    for (const PlayerRecord& p : block.players)
      if (IsSlotInUse(p)) {
        ASSERT_EQ(p.teamCode, cached.header.teamCode);
      }
  // Read back from disk, because the answer yes has to reach the file as well as the cache.
  auto file = std::make_unique<TeamRecord>();
  ASSERT_TRUE(ReadTeamFile(FieldString(cached.header.fileStem), *file));
  EXPECT_EQ(CountRosterBatters(*file), batters + 1);
}

TEST_F(TeamEditingScreensTest, SelectNewTeamAnsweredNoPutsTheTeamBackBeforeTheChooser) {
  ASSERT_EQ(CopyTeamFromCache(FirstCachedSlot(), *WorkingTeam), 1);
  const auto before = std::make_unique<TeamRecord>(*WorkingTeam);
  DragControl(Next(), {kAddBattersScreen, 24 + 2}, {kAddBattersScreen, 23});
  Type({VK_F1 + 5});  // F6, Select New Team(s)
  // After the answer no the chooser opens, and leaving it must not ask again. This is why exactly
  // one question is counted.
  LeaveThroughMenuBar();  // from the team chooser
  ui_.yesNoAnswers.push_back(kNoAnswer);
  EXPECT_EQ(FrontendServiceTable().runRosterEditor(), kLeagueCreateUniverse);
  int questions = 0;
  for (const auto& call : ui_.calls) questions += call.lines[0] == "DO YOU WISH TO SAVE THE CURRENT";
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(CountRosterBatters(*WorkingTeam), CountRosterBatters(*before));
  // A count alone would miss a player swapped for another, so the blocks are compared byte by
  // byte. The header is not part of this comparison.
  EXPECT_EQ(std::memcmp(WorkingTeam->blocks, before->blocks, sizeof before->blocks), 0);
}

TEST_F(TeamEditingScreensTest, LeavingTheAddPlayersScreensWithoutAnEditAsksNothing) {
  ASSERT_EQ(CopyTeamFromCache(FirstCachedSlot(), *WorkingTeam), 1);
  LeaveThroughMenuBar();
  EXPECT_EQ(FrontendServiceTable().runRosterEditor(), kLeagueCreateUniverse);
  EXPECT_TRUE(ui_.calls.empty());
}

// The last frame presented before poll `poll`.
const std::vector<uint16_t>& FrameBefore(const ScriptedBackend& script, uint32_t poll) {
  // Static, so the reference returned stays valid when no frame came early enough. Otherwise the
  // latest earlier frame wins: with frames at polls 3, 7 and 12, asking for poll 10 gives the one
  // from 7.
  static const std::vector<uint16_t> kNone;
  const std::vector<uint16_t>* last = &kNone;
  for (const CapturedFrame& frame : script.Frames())
    if (frame.poll < poll) last = &frame.pixels;
  return *last;
}

// A player's card opened with a right click on a list screen and closed with DONE leaves
// the screen as it was before: its picture, list boxes and rows, none of the card.
TEST_F(TeamEditingScreensTest, ClosingAPlayersCardRedrawsTheScreenAsItWas) {
  struct Case {
    const char* name;
    int screen;
    uint32_t row;
    uint32_t (*run)();
  };
  const Case cases[] = {
      {"create team, a source batter", kCreateTeamBattersScreen, 24, [] { return FrontendServiceTable().createNewTeam(); }},
      {"add players, a team batter", kAddBattersScreen, 0, [] { return FrontendServiceTable().runRosterEditor(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loaded afresh for each case, so what one case leaves in WorkingTeam cannot reach the next.
    ASSERT_EQ(CopyTeamFromCache(FirstCachedSlot(), *WorkingTeam), 1);
    // The poll numbers are kept as marks in time. After the run they pick out the frames from
    // before the card, while it was up and after it closed.
    const uint32_t opened = Next();
    const ScreenPoint row = ControlPoint({c.screen, c.row});
    // The right button is held for two polls, so the press and the release are seen separately.
    Script().At(opened).MoveTo(row.x, row.y).RightDown().At(opened + 2).RightUp();
    const uint32_t done = Next();
    ClickControl(done, {kBattingCardScreen, 47});  // the card's DONE
    const uint32_t closed = Next();
    LeaveThroughMenuBar();
    EXPECT_EQ(c.run(), kLeagueCreateUniverse);
    const std::vector<uint16_t>& before = FrameBefore(Script(), opened);
    const std::vector<uint16_t>& after = FrameBefore(Script(), closed);
    // Two empty frames would compare equal, so a full picture is required first. The next check
    // needs the card to have changed the picture, or the final equality would prove nothing.
    ASSERT_EQ(before.size(), kImagePixels);
    EXPECT_FALSE(FrameBefore(Script(), done) == before) << "no card was shown";
    EXPECT_TRUE(after == before) << "the frame after the card differs from the frame before it";
  }
}

}  // namespace
}  // namespace vexo::testing
