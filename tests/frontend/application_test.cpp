// The whole main routine on the scripted platform, in a fresh working folder with the
// generated data root: scripted clicks and keys drive the main menu, the team chooser,
// the option pages and the line-up exchange to a hand-over or to quitting.
#include <gtest/gtest.h>

#include <cstring>

#include "data/universe_fixture.h"
#include "frontend/frontend_fixture.h"
#include "main/frontend/application.h"
#include "main/frontend/services.h"
#include "main/frontend/session.h"
#include "main/platform/music.h"
#include "main/platform/sound.h"
#include "main/platform/video.h"
#include "main/platform/backend.h"
#include "main/platform/scripted_backend.h"
#include "main/platform/window.h"
#include "main/screens/screens.h"
#include "main/sim/game_record.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

constexpr uint8_t kDown = 0x28, kReturn = 0x0D, kEscape = 0x1B, kF8 = 0x77, kSpace = 0x20;

class ApplicationTest : public ::testing::Test {
 protected:
  // A record that names no universe starts on the stock one; its hand-over code 1
  // (the main loop ran before) skips the intro, which the intro test asks for itself.
  ApplicationTest() {
    std::vector<uint8_t> record(142, 0);
    record[98] = 1;
    PutBytes(folder_.path() / "system.40", record.data(), record.size());
  }

  // A fresh start shows three title pictures, each until a key is pressed.
  void PressThroughIntroPictures() {
    for (uint32_t poll : {2u, 4u, 6u}) backend_.At(poll).Key(kSpace);
  }

  int Run() {
    ResetMenus();
    ResetScreenRunner();
    ResetWindowState();
    RegisterAllScreens();
    SetPlatformBackend(&backend_);
    int result = WinMain("-v4", RunApplication);
    SetPlatformBackend(nullptr);
    return result;
  }

  void Click(uint32_t poll, int x, int y) { backend_.At(poll).MoveTo(x, y).LeftDown().At(poll + 2).LeftUp(); }

  // Esc opens the Main pull-down with no entry marked; the first arrow marks entry 0.
  void ChooseMainEntry(uint32_t poll, int entry) {
    backend_.At(poll).MoveTo(600, 300).Key(kEscape).At(poll + 4).LeftUp();
    for (int i = 0; i <= entry; ++i) backend_.At(poll + 6 + 2 * i).Key(kDown);
    backend_.At(poll + 10 + 2 * entry).Key(kReturn);
  }

  // Main menu button 0, the first two teams of the first division, Done, PLAY BALL.
  void ScriptExhibition(uint32_t poll) {
    Click(poll, 77, 110);
    Click(poll + 40, 177, 124);
    Click(poll + 60, 177, 138);
    Click(poll + 100, 195, 456);
    Click(poll + 140, 95, 456);
  }

  std::vector<uint8_t> SystemFile() { return FileBytes(folder_.path() / "system.40"); }

  TempWorkingFolder folder_;
  ScopedDataRoot root_{GeneratedDataRoot()};
  ScriptedBackend backend_;
};

TEST_F(ApplicationTest, ExitToSystemEndsWithCodeEight) {
  ChooseMainEntry(40, 7);
  EXPECT_EQ(Run(), 8);
  std::vector<uint8_t> system = SystemFile();
  ASSERT_EQ(system.size(), 142u);
  EXPECT_EQ(system[98], 8);
  EXPECT_EQ(system[97], 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(system.data())), "classic");
}

TEST_F(ApplicationTest, ZeroedSystemRecordStartsOnTheStockUniverse) {
  std::vector<uint8_t> zeroed(142, 0);
  PutBytes(folder_.path() / "system.40", zeroed.data(), zeroed.size());
  backend_.At(2).Key(kEscape);  // Escape ends the whole intro
  ChooseMainEntry(40, 7);
  EXPECT_EQ(Run(), 8);
  EXPECT_TRUE(fs::is_regular_file(folder_.path() / "teams40" / "classic" / "classic.m40"));
  EXPECT_TRUE(fs::is_regular_file(folder_.path() / "records.set"));
}

// The video player leaves the hand-over code at 1 after each video; whether the music
// was started afterwards is noted when the main menu's first choice runs.
bool musicStartedAfterIntro = false;
class IntroVideos : public RecordingVideoPlayer {
 public:
  bool Play(const std::string& path, const VideoWindow& window) override {
    SoundEnabled = 1;  // so that starting the music shows, though no track can play here
    return RecordingVideoPlayer::Play(path, window);
  }
};
uint32_t NoteMusicOnMenuBuild() {
  musicStartedAfterIntro = MusicPlaying != 0;
  return 0x4000;
}

TEST_F(ApplicationTest, MusicStartsAfterAnIntroWhoseVideoLeftTheCodeAtOne) {
  const FrontendServices saved = FrontendServiceTable();
  IntroVideos videos;
  VideoPlayer* previous = SetVideoPlayer(&videos);
  FrontendServiceTable().runLoadSavedGame = NoteMusicOnMenuBuild;
  musicStartedAfterIntro = false;
  std::vector<uint8_t> freshStart(142, 0);
  PutBytes(folder_.path() / "system.40", freshStart.data(), freshStart.size());
  PressThroughIntroPictures();
  ChooseMainEntry(40, 1);  // Load Saved Game notes whether the music was started
  ChooseMainEntry(100, 7);
  EXPECT_EQ(Run(), 8);
  FrontendServiceTable() = saved;
  SetVideoPlayer(previous);
  SoundEnabled = 0;
  EXPECT_TRUE(musicStartedAfterIntro);
  ASSERT_EQ(videos.requests.size(), 2u);  // the two logo videos in the 480 x 360 window
  EXPECT_EQ(videos.requests[0].window, kVideoWindows[2]);
}

TEST_F(ApplicationTest, ExhibitionGameIsHandedOverWithExitCodeThree) {
  ScriptExhibition(40);
  EXPECT_EQ(Run(), 3);
  std::vector<uint8_t> game = FileBytes(folder_.path() / "game.40");
  ASSERT_EQ(game.size(), kGameRecordSize);
  EXPECT_EQ(game[20851], 10);  // the first two teams of division 1, visitors first
  EXPECT_EQ(game[20852], 11);
  EXPECT_EQ(game[20858], 2);
  for (int i = 22850; i < 22854; ++i) EXPECT_EQ(game[i], 0);
  EXPECT_EQ(SystemFile()[98], 3);
}

TEST_F(ApplicationTest, RemoteGameJoiningHandsOverAnEmptyGame) {
  ChooseMainEntry(40, 6);
  Click(100, 135, 180);  // join a game set up elsewhere
  Click(140, 357, 161);  // remote choice 1
  Click(180, 280, 456);  // Play Ball
  EXPECT_EQ(Run(), 3);
  std::vector<uint8_t> game = FileBytes(folder_.path() / "game.40");
  ASSERT_EQ(game.size(), kGameRecordSize);
  for (size_t i = 0; i < 22850; ++i) ASSERT_EQ(game[i], 0) << i;
  EXPECT_EQ(game[22850], 1);
  EXPECT_EQ(game[22851], 1);
  EXPECT_EQ(game[22852], 0);
  EXPECT_EQ(game[22853], 0);
}

TEST_F(ApplicationTest, RemoteSetUpLeadsToAnExhibitionMarkedRemote) {
  ChooseMainEntry(40, 6);
  Click(100, 135, 137);  // this computer sets the game up; start choice 0: an exhibition
  Click(140, 280, 456);  // Play Ball
  Click(180, 177, 124);
  Click(200, 177, 138);
  Click(240, 195, 456);
  Click(280, 95, 456);
  EXPECT_EQ(Run(), 3);
  std::vector<uint8_t> game = FileBytes(folder_.path() / "game.40");
  ASSERT_EQ(game.size(), kGameRecordSize);
  EXPECT_EQ(game[20858], 2);
  EXPECT_EQ(game[22850], 1);
  EXPECT_EQ(game[22852], 1);
}

TEST_F(ApplicationTest, ClosingTheWindowOnTheMainMenuQuits) {
  backend_.At(40).CloseWindow();
  EXPECT_EQ(Run(), 8);
  EXPECT_EQ(SystemFile()[98], 8);
}

TEST_F(ApplicationTest, UnknownCodeFromAScreenShowsTheMainMenu) {
  ChooseMainEntry(40, 6);  // the remote screen
  backend_.At(100).Key(kF8);  // 264 goes through the runner but the screen stays
  ChooseMainEntry(140, 7);
  EXPECT_EQ(Run(), 8);
}

}  // namespace
}  // namespace vexo::testing
