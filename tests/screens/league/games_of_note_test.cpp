// The games of note settings and the kept box scores, driven through the scripted
// backend on the stock universe: criteria ticked by box or label, the watched team set
// only by a choice, the archive's rows, and SAVE of an exhibition game appending it to
// the all-time archive.
#include "main/screens/league/games_of_note_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "main/base/le.h"
#include "main/base/paths.h"
#include "main/data/system.h"
#include "main/frontend/session.h"
#include "main/screens/league/box_score_archive_screen.h"
#include "main/screens/league/box_score_screens.h"
#include "main/season/box_archive.h"
#include "main/season/schedule.h"
#include "main/ui/screen_runner.h"
#include "screens/league/kept_games.h"
#include "screens/screen_fixture.h"
#include "season/season_fixture.h"

namespace vexo::testing {
namespace {

constexpr uint32_t kStandings = 0x24;
constexpr ScreenControl kBattersDone{kBoxScoreBattersScreen, 19}, kBattersSave{kBoxScoreBattersScreen, 22};

class GamesOfNoteTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    std::ranges::fill(CurrentSystemRecord->gamesOfNoteChoices, 0);
    CurrentSystemRecord->watchedTeam = kNoTeamCode;
    TeamSelectionList.fill(kNoTeamCode);
  }
  void LeaveThroughTheMenu(uint32_t poll) {
    Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
  }
  // Clicks 20 polls apart on screen 17, then Season > Standings.
  uint32_t Run(const std::vector<ScreenControl>& clicks, int screen = kGamesOfNoteScreen) {
    uint32_t poll = Script().Polls();
    for (ScreenControl c : clicks) ClickControl(poll += 20, c);
    LeaveThroughTheMenu(poll + 40);
    return RunScreen(screen);
  }
  static uint8_t Byte(int byte) { return CurrentSystemRecord->gamesOfNoteChoices[byte - 64]; }
  static std::uintmax_t ArchiveSize(uint8_t flag) {
    const std::string path = HostPath(*ArchivePath(flag));
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
  }
};

ScreenControl Note(uint32_t control) { return {kGamesOfNoteScreen, control}; }

TEST_F(GamesOfNoteTest, BoxesAndLabelsSwitchTheirCriteria) {
  struct Case {
    const char* what;
    std::vector<uint32_t> controls;
    int byte;
    uint8_t value;
  };
  const Case cases[] = {
      {"the cycle by its box", {0}, 64, 1},
      {"box 5: the ten-inning shutout", {5}, 73, 1},
      {"box 9: the pinch grand slam", {9}, 69, 1},
      {"label 27: every game", {27}, 77, 1},
      {"twice: as it was", {3, 17}, 67, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ranges::fill(CurrentSystemRecord->gamesOfNoteChoices, 0);
    std::vector<ScreenControl> clicks;
    for (uint32_t control : c.controls) clicks.push_back(Note(control));
    EXPECT_EQ(Run(clicks), kStandings);
    EXPECT_EQ(Byte(c.byte), c.value);
  }
}

TEST_F(GamesOfNoteTest, TheWatchedTeamIsSetOnlyByAChoiceAndClearedByAClick) {
  // Chosen: the screen opens anew to show it.
  uint32_t poll = Script().Polls();
  ClickControl(poll + 20, Note(kGamesOfNoteTeamField));
  ClickControl(poll + 40, {kTeamSelectionScreen, 0});  // the chooser's first team: first league, team 10
  EXPECT_EQ(RunScreen(kGamesOfNoteScreen), kReopenGamesOfNote);
  EXPECT_EQ(CurrentSystemRecord->watchedTeam, 10);
  EXPECT_EQ(Byte(76), 1);
  // Clicked again: let go.
  EXPECT_EQ(Run({Note(kGamesOfNoteTeamBox)}), kStandings);
  EXPECT_EQ(CurrentSystemRecord->watchedTeam, kNoTeamCode);
  EXPECT_EQ(Byte(76), 0);
  // The chooser left through the menu bar while the list still holds a team: nobody is watched.
  TeamSelectionList[0] = 4;
  poll = Script().Polls();
  ClickControl(poll + 20, Note(kGamesOfNoteTeamLabel));
  LeaveThroughTheMenu(poll + 60);
  EXPECT_EQ(RunScreen(kGamesOfNoteScreen), kStandings);
  EXPECT_EQ(CurrentSystemRecord->watchedTeam, kNoTeamCode);
  EXPECT_EQ(Byte(76), 0);
}

TEST_F(GamesOfNoteTest, SaveOnAnExhibitionFromTheArchiveAppendsOneWholeRecordToTheAllTimeArchive) {
  auto game = KeptGameOf(Game(20, 1, 0));
  game->state.gameKind = 2;
  game->noteCategory.set(0);
  ASSERT_TRUE(AppendGameToArchive(*game, 0));
  ASSERT_EQ(ArchiveSize(kAllTimeArchive), 0u);
  EXPECT_EQ(Run({Note(kGamesOfNoteSeeBoxScores), {kBoxScoreArchiveScreen, 0}, kBattersSave, kBattersDone}),
            kStandings);
  EXPECT_EQ(ArchiveSize(kAllTimeArchive), sizeof(GameRecord));
  EXPECT_EQ(ArchiveSize(0), sizeof(GameRecord));
}

TEST_F(GamesOfNoteTest, TheArchiveSwitchesBetweenItsTwoFiles) {
  ASSERT_TRUE(AppendGameToArchive(*KeptGameOf(Game(20, 1, 0)), kAllTimeArchive));
  EXPECT_EQ(Run({{kBoxScoreArchiveScreen, kArchiveSwitchButton}}, kBoxScoreArchiveScreen), kStandings);
  EXPECT_EQ(ShownArchive, kAllTimeArchive);
}

TEST_F(GamesOfNoteTest, AGameOfAnotherUniverseIsOfferedForDeletion) {
  auto game = KeptGameOf(Game(20, 1, 0));
  std::memcpy(game->state.universeName, "ELSEWHERE", 10);
  ASSERT_TRUE(AppendGameToArchive(*game, 0));
  EXPECT_EQ(Run({{kBoxScoreArchiveScreen, 0}, {kYesNoBoxScreen, 3}}, kBoxScoreArchiveScreen), kStandings);
  EXPECT_EQ(CountArchivedGames(0), 0);
}

}  // namespace
}  // namespace vexo::testing
