// The whole main routine on the scripted platform, in a fresh working folder with the
// generated data root: scripted clicks and keys drive the main menu, the team chooser,
// the option pages and the line-up exchange to a hand-over or to quitting.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <string>

#include "data/universe_fixture.h"
#include "frontend/frontend_fixture.h"
#include "main/admin/stadium_assignment.h"
#include "main/data/screen_numbers.h"
#include "main/frontend/application.h"
#include "main/frontend/services.h"
#include "main/frontend/session.h"
#include "main/platform/sound.h"
#include "main/platform/backend.h"
#include "main/platform/scripted_backend.h"
#include "main/platform/window.h"
#include "main/sim/game_record.h"
#include "main/ui/menus.h"
#include "main/ui/music_tracks.h"
#include "main/ui/screen_runner.h"
#include "main/ui/videos.h"
#include "screens/installed_program.h"
#include "screens/program_controls.h"
#include "screens/screen_fixture.h"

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

  int Run() { return RunOn(backend_); }
  static int RunOn(ScriptedBackend& backend) {
    ResetMenus();
    ResetScreenRunner();
    ResetWindowState();
    ScopedPlatformBackend installed(backend);
    return WinMain("-v4", RunApplication);
  }

  void Click(uint32_t poll, ScreenControl control) { ClickControl(backend_, poll, control); }

  // Esc opens the Main pull-down with no entry marked; the first arrow marks entry 0.
  void ChooseMainEntry(uint32_t poll, int entry) {
    backend_.At(poll).MoveTo(600, 300).Key(kEscape).At(poll + 4).LeftUp();
    for (int i = 0; i <= entry; ++i) backend_.At(poll + 6 + 2 * i).Key(kDown);
    backend_.At(poll + 10 + 2 * entry).Key(kReturn);
  }

  // Main menu button 0, the first two teams of the first division, Done, PLAY BALL.
  void ScriptExhibition(uint32_t poll) {
    Click(poll, kExhibitionGameButton);
    Click(poll + 40, ChooserTeam(0));
    Click(poll + 60, ChooserTeam(1));
    Click(poll + 100, kOptionPagesDone);
    Click(poll + 140, kLineupPlayBall);
  }

  std::vector<uint8_t> SystemFile() { return ReadBytes(folder_.path() / "system.40"); }

  TempWorkingFolder folder_;
  ScopedDataRoot root_{GeneratedDataRoot()};
  ScriptedBackend backend_;
  InstalledProgram program_;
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

// A damaged record is kept aside before the fresh one is written; the notice that tells
// it waits for a key before the intro.
TEST_F(ApplicationTest, DamagedSystemRecordIsKeptAsideAndToldBeforeAFreshStart) {
  std::vector<uint8_t> damaged(100, 7);
  PutBytes(folder_.path() / "system.40", damaged.data(), damaged.size());
  backend_.At(2).Key(kSpace);
  backend_.At(6).Key(kEscape);
  ChooseMainEntry(60, 7);
  EXPECT_EQ(Run(), 8);
  EXPECT_EQ(ReadBytes(folder_.path() / "system.bad"), damaged);
  std::vector<uint8_t> system = SystemFile();
  ASSERT_EQ(system.size(), 142u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(system.data())), "classic");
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
  IntroVideos videos;
  ScopedVideoPlayer player(&videos);
  musicStartedAfterIntro = false;
  std::vector<uint8_t> freshStart(142, 0);
  PutBytes(folder_.path() / "system.40", freshStart.data(), freshStart.size());
  PressThroughIntroPictures();
  ChooseMainEntry(40, 2);  // Fantasy Draft notes whether the music was started
  ChooseMainEntry(100, 7);
  {
    ScopedFrontendServices services;
    FrontendServiceTable().runFantasyDraft = NoteMusicOnMenuBuild;
    EXPECT_EQ(Run(), 8);
  }
  SoundEnabled = 0;
  EXPECT_TRUE(musicStartedAfterIntro);
  ASSERT_EQ(videos.requests.size(), 2u);  // the two logo videos in the 480 x 360 window
  EXPECT_EQ(videos.requests[0].window, kVideoWindows[2]);
}

TEST_F(ApplicationTest, ExhibitionGameIsHandedOverWithExitCodeThree) {
  ScriptExhibition(40);
  EXPECT_EQ(Run(), 3);
  std::vector<uint8_t> game = ReadBytes(folder_.path() / "game.40");
  ASSERT_EQ(game.size(), kGameRecordSize);
  EXPECT_EQ(game[20851], 10);  // the first two teams of division 1, visitors first
  EXPECT_EQ(game[20852], 11);
  EXPECT_EQ(game[20858], 2);
  for (int i = 22850; i < 22854; ++i) EXPECT_EQ(game[i], 0);
  EXPECT_EQ(SystemFile()[98], 3);
}

TEST_F(ApplicationTest, AParkChosenOnTheOptionPagesIsNamedInTheHandedOverGame) {
  Click(40, kExhibitionGameButton);
  Click(80, ChooserTeam(0));
  Click(100, ChooserTeam(1));
  Click(140, kOptionPagesSelectStadium);
  Click(180, {kStadiumSelectionScreen, 14});  // the third park listed
  Click(220, {kStadiumSelectionScreen, 34});  // DONE
  Click(260, kOptionPagesDone);
  Click(300, kLineupPlayBall);
  EXPECT_EQ(Run(), 3);
  const StadiumList parks = ListStadiumFiles();
  ASSERT_GT(parks.size(), 2u);
  std::vector<uint8_t> game = ReadBytes(folder_.path() / "game.40");
  ASSERT_EQ(game.size(), kGameRecordSize);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&game[20902])), parks[2].stem);
  EXPECT_EQ(SystemFile()[98], 3);
}

TEST_F(ApplicationTest, RemoteGameJoiningHandsOverAnEmptyGame) {
  ChooseMainEntry(40, 6);
  Click(100, kRemoteJoin);
  Click(140, RemoteChoice(1));
  Click(180, kRemotePlayBall);
  EXPECT_EQ(Run(), 3);
  std::vector<uint8_t> game = ReadBytes(folder_.path() / "game.40");
  ASSERT_EQ(game.size(), kGameRecordSize);
  for (size_t i = 0; i < 22850; ++i) ASSERT_EQ(game[i], 0) << i;
  EXPECT_EQ(game[22850], 1);
  EXPECT_EQ(game[22851], 1);
  EXPECT_EQ(game[22852], 0);
  EXPECT_EQ(game[22853], 0);
}

TEST_F(ApplicationTest, RemoteSetUpLeadsToAnExhibitionMarkedRemote) {
  ChooseMainEntry(40, 6);
  Click(100, kRemoteSetUpHere);  // start choice 0: an exhibition
  Click(140, kRemotePlayBall);
  Click(180, ChooserTeam(0));
  Click(200, ChooserTeam(1));
  Click(240, kOptionPagesDone);
  Click(280, kLineupPlayBall);
  EXPECT_EQ(Run(), 3);
  std::vector<uint8_t> game = ReadBytes(folder_.path() / "game.40");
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

std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::vector<uint8_t> bytes = ReadBytes(entry.path());
    files[entry.path().string()] = std::string(bytes.begin(), bytes.end());
  }
  return files;
}

// The universe folder cannot be written: leaving (on a close request as on Exit to
// System) tells which file could not be saved, then asks whether to quit without saving;
// "no" brings the main menu back, "yes" quits and every file is as it was. Root writes into read-only folders, so main runs in a
// child process that is not root.
TEST_F(ApplicationTest, AFailedSaveIsToldAndQuittingWithoutSavingLeavesEveryFile) {
  ChooseMainEntry(40, 7);
  ASSERT_EQ(Run(), 8);  // makes the universe folder
  // A save would now change "system.40" (in the working folder, which can be written).
  std::vector<uint8_t> system = SystemFile();
  system[97] = 0;
  system[98] = 1;
  PutBytes(folder_.path() / "system.40", system.data(), system.size());
  const fs::path universe = folder_.path() / "teams40" / "classic";
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(folder_.path().c_str(), 65534, 65534), 0);
    for (const auto& entry : fs::recursive_directory_iterator(folder_.path()))
      ASSERT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0);
  }
  fs::permissions(universe, fs::perms::owner_read | fs::perms::owner_exec);
  const auto before = FilesUnder(folder_.path());

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
    ScriptedBackend script;
    // The window closed; the notice ends on a key; "N" stays. Exit to System; "Y" quits.
    script.At(40).CloseWindow().At(160).Key(kSpace).At(280).Key('N');
    script.At(400).MoveTo(600, 300).Key(kEscape).At(404).LeftUp();
    for (uint32_t i = 0; i <= 7; ++i) script.At(406 + 2 * i).Key(kDown);
    script.At(424).Key(kReturn).At(520).Key(kSpace).At(640).Key('Y');
    ResetMenus();
    ResetScreenRunner();
    ResetWindowState();
    SetPlatformBackend(&script);
    const int result = WinMain("-v4", RunApplication);
    ::_exit(script.ScriptDone() ? result : 101);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  fs::permissions(universe, fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 8);
  EXPECT_EQ(FilesUnder(folder_.path()), before);
}

// A close request on any screen is taken as Main > "Exit to System": an open game set-up
// is abandoned with nothing handed over, the changed teams are saved, the code is 8.
TEST_F(ApplicationTest, ClosingTheWindowSavesAndQuitsFromAnyScreen) {
  struct Case {
    const char* where;
    int steps;  // of the exhibition set-up taken before the close
    bool openPullDown;
    bool teamsChanged;
  };
  const Case cases[] = {{"team chooser", 1, false, false},
                        {"team chooser, pull-down open", 1, true, false},
                        {"line-up exchange", 4, false, true},
                        {"line-up exchange, pull-down open", 4, true, true}};
  ChooseMainEntry(40, 7);
  ASSERT_EQ(Run(), 8);  // the first run puts the stock universe in place
  const fs::path teams = folder_.path() / "teams40" / "classic";
  const fs::file_time_type aged = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    for (const fs::directory_entry& file : fs::directory_iterator(teams)) {
      if (file.path().extension() == ".t40") fs::last_write_time(file.path(), aged);
    }
    ScriptedBackend backend;
    const uint32_t polls[] = {40, 80, 100, 140};
    for (int i = 0; i < c.steps; ++i) {
      const int xy[][2] = {{77, 110}, {177, 124}, {177, 138}, {195, 456}};
      backend.At(polls[i]).MoveTo(xy[i][0], xy[i][1]).LeftDown().At(polls[i] + 2).LeftUp();
    }
    const uint32_t close = polls[c.steps - 1] + 40;
    if (c.openPullDown) backend.At(close - 4).MoveTo(30, 10).LeftDown();
    backend.At(close).CloseWindow();
    EXPECT_EQ(RunOn(backend), 8);
    EXPECT_EQ(SystemFile()[98], 8);
    EXPECT_FALSE(fs::exists(folder_.path() / "game.40"));
    int saved = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(teams)) {
      if (file.path().extension() == ".t40" && fs::last_write_time(file.path()) > aged) ++saved;
    }
    EXPECT_EQ(saved > 0, c.teamsChanged);
  }
}

TEST_F(ApplicationTest, UnknownCodeFromAScreenShowsTheMainMenu) {
  ChooseMainEntry(40, 6);  // the remote screen
  backend_.At(100).Key(kF8);  // 264 goes through the runner but the screen stays
  ChooseMainEntry(140, 7);
  EXPECT_EQ(Run(), 8);
}

}  // namespace
}  // namespace vexo::testing
