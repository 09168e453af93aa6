// Saved games and feature videos: which files are listed and in what order, what their
// lines say (the all-star game too), the load that hands a game over or says why it
// could not, and the feature video list playing the chosen title's video.
#include "main/frontend/saved_games.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/base/le.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/data/system.h"
#include "main/data/universe_folder.h"
#include "main/frontend/feature_videos_screen.h"
#include "main/frontend/load_saved_game_screen.h"
#include "main/frontend/session.h"
#include "main/ui/screen_runner.h"
#include "main/ui/videos.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

// The menu code of Standings, which the screen returns when it is left through that entry.
constexpr uint32_t kStandings = 0x24;

class SavedGamesTest : public ScreenAreaTest {
 protected:
  // Turns a season file name into the path on the host, for tests that work on the file directly.
  static std::string HostFile(const std::string& name) { return HostPath(*SeasonFilePath(name)); }
  // A saved game between teams 1 and 2 of the first league, 3 to 5 in the 7th.
  static std::unique_ptr<GameRecord> SavedGame() {
    auto game = std::make_unique<GameRecord>();
    // The whole record is zeroed, padding included, so that it can be compared byte by byte with a
    // file later.
    std::memset(game.get(), 0, sizeof(GameRecord));
    game->state.visitorCode = 1;
    game->state.homeCode = 2;
    game->state.runs[0] = 3;
    game->state.runs[1] = 5;
    game->state.inning = 7;
    game->state.nightGame = 1;
    game->state.gameKind = 1;
    // None of the options set for a run in these tests is 9, so a value left over from the saved
    // game would show.
    for (int i = 0; i < 4; ++i) game->state.playBallOptions[i] = 9;
    return game;
  }
  static void Save(const std::string& name, const GameRecord& game) {
    ASSERT_TRUE(WriteRecordFile(*SeasonFilePath(name), &game, sizeof game));
  }
  static std::vector<uint8_t> Bytes(const std::string& path) {
    // An unreadable file gives an empty vector, so a test fails at its size check instead of
    // reading through nothing.
    return ReadWholeFile(path).value_or(std::vector<uint8_t>());
  }
  void LeaveThroughTheMenu(uint32_t poll) {
    // Presses on the menu bar, drags down and releases on an entry. The rows are 25 pixels high
    // from 27 on, so 27 + 25 * 4 + 12 = 139 is the middle of the fifth row, Standings.
    Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
  }
};

TEST_F(SavedGamesTest, OnlyNumberedGamesUpToTwentyNineAreListedByNumber) {
  const auto game = SavedGame();
  for (const char* name : {"game.3", "game.0", "game.29", "game.7", "game.03", "game.30", "game.x", "game.", "game.40"})
    Save(name, *game);
  // The order is by number: sorted as text, game.29 would come before game.3. A leading zero, a
  // number above 29, a letter and a missing number each keep a file off the list, and so does
  // game.40, the hand-over file.
  EXPECT_EQ(ListSavedGames(), (std::vector<std::string>{"game.0", "game.3", "game.7", "game.29"}));
}

TEST_F(SavedGamesTest, LinesDescribeTheGameAndAnAllStarGameByItsLeagues) {
  auto game = SavedGame();
  const std::string visitors = FieldString(FirstLeague->teamNames[1]), home = FieldString(FirstLeague->teamNames[2]);
  EXPECT_EQ(DescribeSavedGame(*game), visitors + " at " + home + " 3 to 5");
  const std::vector<std::string> expected{visitors + " at " + home, "Post Season Game", "3 to 5", "7TH inning",
                                          "Night Game", ""};
  for (int line = 0; line < 6; ++line) EXPECT_EQ(DescribeSavedGameLine(*game, line), expected[line]) << line;
  // All-star sides have team codes of their own and are named by their leagues. The visitors have
  // the second code, so the second league's name comes first. Game kind 3 leaves the second line
  // empty, where kind 1 said "Post Season Game".
  game->state.visitorCode = kAllStarTeamCode2;
  game->state.homeCode = kAllStarTeamCode1;
  game->state.gameKind = 3;
  EXPECT_EQ(DescribeSavedGameLine(*game, 0),
            FieldString(SecondLeague->leagueName) + " at " + FieldString(FirstLeague->leagueName));
  EXPECT_EQ(DescribeSavedGameLine(*game, 1), "");
}

TEST_F(SavedGamesTest, LoadingHandsTheChosenGameOverWithTheRunsPlayBallOptions) {
  const auto game = SavedGame();
  Save("game.4", *game);
  Save("game.0", *SavedGame());
  PlayBallOptions = {1, 2, 0, 1};
  // Setting up the fixture may already have used some polls, so the clicks are placed relative to
  // the current count.
  const uint32_t poll = Script().Polls();
  // game.0 takes row 0 of the list, so row 1 is game.4, although it was saved first.
  ClickControl(poll + 20, {kLoadSavedGameScreen, 1});
  ClickControl(poll + 40, {kLoadSavedGameScreen, kLoadGameButton});
  EXPECT_EQ(RunLoadSavedGame(), kKeepScreen);
  EXPECT_EQ(CurrentSystemRecord->handOverCode, kHandOverPlayAction);
  const std::vector<uint8_t> handed = Bytes("game.40");
  ASSERT_EQ(handed.size(), sizeof(GameRecord));
  EXPECT_EQ(std::memcmp(handed.data(), game.get(), 22850), 0);
  // The last four bytes are the exception to the plain copy: the 9s of the saved game are replaced
  // by the options of the current run.
  EXPECT_EQ(std::vector<uint8_t>(handed.end() - 4, handed.end()), (std::vector<uint8_t>{1, 2, 0, 1}));
}

TEST_F(SavedGamesTest, AGameThatCannotBeReadWholeIsNotHandedOver) {
  Save("game.2", *SavedGame());
  // One byte short is enough for the load to be refused.
  std::filesystem::resize_file(HostFile("game.2"), sizeof(GameRecord) - 1);
  CurrentSystemRecord->handOverCode = kHandOverMainLoop;
  const uint32_t poll = Script().Polls();
  ClickControl(poll + 20, {kLoadSavedGameScreen, 0});
  ClickControl(poll + 40, {kLoadSavedGameScreen, kLoadGameButton});
  // The list stays open after the failed load, so the test has to leave it through the menu.
  LeaveThroughTheMenu(poll + 80);
  EXPECT_EQ(RunLoadSavedGame(), kStandings);
  EXPECT_EQ(CurrentSystemRecord->handOverCode, kHandOverMainLoop);
  EXPECT_FALSE(std::filesystem::exists("game.40"));
  ASSERT_FALSE(ui_.calls.empty());
  EXPECT_EQ(ui_.calls.back().lines[0], "THE SAVED GAME COULD NOT BE READ.");
}

TEST_F(SavedGamesTest, ClickingTheSelectedRowAgainClearsTheSelection) {
  Save("game.0", *SavedGame());
  const uint32_t poll = Script().Polls();
  ClickControl(poll + 20, {kLoadSavedGameScreen, 0});
  ClickControl(poll + 40, {kLoadSavedGameScreen, 0});
  // With nothing selected the load button does nothing: no game is written, and the screen stays
  // until the menu closes it.
  ClickControl(poll + 60, {kLoadSavedGameScreen, kLoadGameButton});
  LeaveThroughTheMenu(poll + 100);
  EXPECT_EQ(RunLoadSavedGame(), kStandings);
  EXPECT_EQ(SavedGameSelected, kNoSavedGame);
  EXPECT_FALSE(std::filesystem::exists("game.40"));
}

// Puts a recording player in place of the real one, so a test can see which video was asked for
// and in which window.
class FeatureVideosTest : public SavedGamesTest {
 protected:
  void SetUp() override {
    SavedGamesTest::SetUp();
    player_.emplace(&videos_);
  }
  void TearDown() override {
    // The player is taken out before the base teardown, while the recorder that it points to still
    // exists.
    player_.reset();
    SavedGamesTest::TearDown();
  }
  RecordingVideoPlayer videos_;
  std::optional<ScopedVideoPlayer> player_;
};

TEST_F(FeatureVideosTest, ARowPlaysItsTitlesVideoInTheSmallWindow) {
  const uint32_t poll = Script().Polls();
  // The title of row 2, then the lower half of row 3.
  ClickControl(poll + 20, {kFeatureVideosScreen, 2});
  // A row has two controls that play the same title: its number for the title, and its number plus
  // kFeatureVideoRows for the lower half. Row 2 is video 9 and row 3 is video 10.
  ClickControl(poll + 60, {kFeatureVideosScreen, kFeatureVideoRows + 3});
  ClickControl(poll + 100, {kFeatureVideosScreen, kFeatureVideosDone});
  EXPECT_EQ(RunScreen(kFeatureVideosScreen), kAccept);
  ASSERT_EQ(videos_.requests.size(), 2u);
  EXPECT_EQ(videos_.requests[0].path.ends_with(VideoFileName(9)), true) << videos_.requests[0].path;
  EXPECT_EQ(videos_.requests[1].path.ends_with(VideoFileName(10)), true) << videos_.requests[1].path;
  EXPECT_EQ(videos_.requests[0].window, kVideoWindows[1]);
  // A request that stayed pending could be played again the next time, so it must be cleared once
  // the video has been shown.
  EXPECT_EQ(PendingFeatureVideo, kNoPendingVideo);
}

}  // namespace
}  // namespace vexo::testing
