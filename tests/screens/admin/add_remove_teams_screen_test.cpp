// Add/Remove Teams on the stock universe: what a drag between the lists does, teams
// dragged in and out on the screen, RESTORE, and leaving after a removal.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "main/data/screen_numbers.h"
#include "main/data/team.h"
#include "main/admin/team_admin.h"
#include "main/data/team_cache.h"
#include "main/screens/admin/add_remove_teams_screen.h"
#include "main/ui/screen_runner.h"
#include "screens/admin/admin_screen_fixture.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

// A point on no control: a listed team dropped there leaves the list.
constexpr ScreenPoint kOffEveryControl{620, 460};

// Rows of the edited list are numbered from 0 and rows of the source list from kFirstSourceRow. A
// drag's meaning depends on both ends: an edited team dropped anywhere but on its own row is
// removed, and a source team dropped on the edited list is added, even on an empty row such as 5.
TEST(TeamListDragTest, DragsRemoveOrAddOrDoNothing) {
  TeamLists lists;
  lists.edited = {{"HAWKS", "hawks", 0}, {"OWLS", "owls", 1}};
  lists.source.teams = {{"BEARS", "bears", 255}};
  struct Case {
    uint32_t from, to;
    TeamDragKind kind;
    std::string stem;
  };
  const Case cases[] = {
      {1, kNoControl, TeamDragKind::kRemove, "owls"},      // dropped on nothing
      {0, kFirstSourceRow, TeamDragKind::kRemove, "hawks"},  // onto the other list
      {0, 1, TeamDragKind::kRemove, "hawks"},
      {1, 1, TeamDragKind::kNothing, ""},                 // released on itself
      {2, kNoControl, TeamDragKind::kNothing, ""},        // an empty row
      {kFirstSourceRow, 5, TeamDragKind::kAdd, "bears"},
      {kFirstSourceRow, kFirstSourceRow + 1, TeamDragKind::kNothing, ""},
      {kFirstSourceRow + 1, 0, TeamDragKind::kNothing, ""},  // past the source's end
      {kSelectNewSource, 0, TeamDragKind::kNothing, ""},
  };
  for (const Case& c : cases) {
    const TeamDrag drag = DragBetweenLists(lists, c.from, c.to);
    EXPECT_EQ(drag.kind, c.kind) << c.from << " -> " << c.to;
    EXPECT_EQ(drag.stem, c.stem) << c.from << " -> " << c.to;
  }
  // 64 teams fill the edited list, so the drag that added "bears" above now finds no room.
  lists.edited.resize(64);
  EXPECT_EQ(DragBetweenLists(lists, kFirstSourceRow, 0).kind, TeamDragKind::kNoRoom);
  lists.sourceList.Rewind();
  const auto roles = TeamListRoles(lists);
  // The source holds one team, so its first row can only be dragged from and the next has no role.
  // Row 15 lies within the 64 edited rows and works as both start and target.
  EXPECT_EQ(roles[kFirstSourceRow], kDragSource);
  EXPECT_EQ(roles[kFirstSourceRow + 1], kDragNone);
  EXPECT_EQ(roles[15], kDragBoth);
  EXPECT_EQ(roles[kRestoreTeams], kDragNone);
}

class AddRemoveTeamsTest : public AdminScreenTest {
 protected:
  ScreenPoint Row(uint32_t control) { return ControlPoint({kAddRemoveTeamsScreen, control}); }
  // The path is relative, so it depends on the working directory of the test. The folder's name is
  // lowered because file names on disk may be case-sensitive.
  fs::path Folder() const { return fs::path("teams40") / Lower(LoadedFolder()); }
  static std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
  // The map sorts by file name, so two snapshots compare equal whatever order the directory
  // listing had.
  std::map<std::string, std::vector<unsigned char>> FolderBytes() const {
    std::map<std::string, std::vector<unsigned char>> files;
    for (const auto& entry : fs::directory_iterator(Folder())) files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
  }
  std::vector<std::string> TeamFolders() const {
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator("teams40")) folders.push_back(entry.path().filename().string());
    return folders;
  }
};

TEST_F(AddRemoveTeamsTest, ATeamAddedTwiceGetsTwoNumericStemsAndARemovalClosesUpItsDivision) {
  // Noted before the screen runs, because the removal deletes this team's file.
  const UniverseTeamEntry removed = ListUniverseTeamFiles()[0];
  // The drags are only queued here and play once RunScreen is called. Both additions take the same
  // source row, so the two new files come from one team.
  Drag(Next(), Row(kFirstSourceRow), Row(0));
  Drag(Next(), Row(kFirstSourceRow), Row(3));
  Drag(Next(), Row(0), kOffEveryControl);  // the first listed team, out of the list
  LeaveThroughMenuBar();
  EXPECT_EQ(RunScreen(kAddRemoveTeamsScreen), kLeagueCreateUniverse);
  const auto a = ReadBytes(Folder() / "0.t40"), b = ReadBytes(Folder() / "1.t40");
  ASSERT_EQ(a.size(), sizeof(TeamRecord));
  ASSERT_EQ(b.size(), a.size());
  // Counts unequal bytes; a single one is expected because the stems "0" and "1" differ in one
  // character.
  size_t differing = 0;
  for (size_t k = 0; k < a.size(); ++k) differing += a[k] != b[k];
  EXPECT_EQ(differing, 1u) << "only the stem at +34 differs";
  EXPECT_EQ(a[34], '0');
  EXPECT_EQ(b[34], '1');
  EXPECT_EQ(a[47], 255) << "outside every league";
  EXPECT_EQ(TeamFolders().size(), 1u) << "the backup folder is erased on leaving";
  EXPECT_FALSE(fs::exists(Folder() / (Lower(removed.stem) + ".t40")));
  int placed = 0;
  for (const LeagueRecord* league : {FirstLeague, SecondLeague}) {
    for (int division = 0; division < 3; ++division) {
      // A division owns ten slots in a row: 0 to 9, 10 to 19 and 20 to 29. Once an empty stem is
      // met, the rest of that division must be empty too.
      bool gap = false;
      for (int t = division * 10; t < division * 10 + 10; ++t) {
        const std::string stem = FieldString(league->teamFileStems[t]);
        EXPECT_FALSE(EqualIgnoringCase(stem, removed.stem));
        if (stem.empty()) gap = true;
        else EXPECT_FALSE(gap) << "division " << division << " closed up";
        placed += !stem.empty();
      }
    }
  }
  // The 28 teams of the stock universe less the removed one; the two added teams are in no league
  // and do not count.
  EXPECT_EQ(placed, 27);
  EXPECT_EQ(CurrentSystemRecord->watchedTeam, 255);
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (team == nullptr) continue;
    const uint8_t code = team->header.teamCode;
    // Bit 0x20 of the code chooses the second league and the low five bits give the slot. Code
    // 0x2B, for example, is slot 11 of the second league, which lies in its second division.
    const LeagueRecord& league = code & 0x20 ? *SecondLeague : *FirstLeague;
    EXPECT_TRUE(EqualIgnoringCase(FieldString(league.teamFileStems[code & 0x1F]), FieldString(team->header.fileStem)))
        << "cache slot " << slot << " carries its new code";
  }
}

TEST_F(AddRemoveTeamsTest, RestoreBringsTheFolderBackByteForByte) {
  // This first run changes no team but lets the screen rewrite the folder on leaving. The snapshot
  // is taken after it, so that the later comparison sees only what the additions did.
  ClickOn(kAddRemoveTeamsScreen, kRestoreTeams);  // opening saves the universe first
  LeaveThroughMenuBar();
  RunScreen(kAddRemoveTeamsScreen);
  const auto before = FolderBytes();
  Drag(Next(), Row(kFirstSourceRow + 2), Row(0));
  Drag(Next(), Row(kFirstSourceRow + 3), Row(0));
  ClickOn(kAddRemoveTeamsScreen, kRestoreTeams);
  LeaveThroughMenuBar();
  EXPECT_EQ(RunScreen(kAddRemoveTeamsScreen), kLeagueCreateUniverse);
  EXPECT_TRUE(FolderBytes() == before) << "additions undone";
  // Removals undone bring the files back; leaving still renumbers the leagues.
  Drag(Next(), Row(5), kOffEveryControl);
  // Both removals are queued before RESTORE, so one click has to undo them together.
  Drag(Next(), Row(6), kOffEveryControl);
  ClickOn(kAddRemoveTeamsScreen, kRestoreTeams);
  LeaveThroughMenuBar();
  EXPECT_EQ(RunScreen(kAddRemoveTeamsScreen), kLeagueCreateUniverse);
  // Only the file names are compared this time, because the renumbering on leaving may change
  // bytes inside the files.
  std::vector<std::string> names, namesBefore;
  for (const auto& [name, bytes] : FolderBytes()) names.push_back(name);
  for (const auto& [name, bytes] : before) namesBefore.push_back(name);
  EXPECT_EQ(names, namesBefore);
  EXPECT_EQ(ListUniverseTeamFiles().size(), 28u);
  // One folder left means that the backup made on opening is gone again.
  EXPECT_EQ(TeamFolders().size(), 1u);
}

}  // namespace
}  // namespace vexo::testing
