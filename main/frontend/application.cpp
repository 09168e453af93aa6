/*
 * Brings the program up, runs the main menu until it ends and takes everything down again, with
 * the system record's hand-over code as the result. RunApplication fixes the order: session reset,
 * start-up, title sequence on a fresh start, import of a played game, menu loop, shutdown.
 * Start-up allocates the working team and loads the shared data and art that shutdown later frees.
 * The parts of the title sequence share one flag, EscapeSeen, which ends the sequence early.
 * InstallFrontend stands apart from this path: it fills the season hook table, so that season code
 * can reach front-end functions through pointers.
 */
#include "main/frontend/application.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "main/base/paths.h"
#include "main/base/save_transaction.h"
#include "main/data/data_root.h"
#include "main/data/file_reports.h"
#include "main/data/random.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/frontend/exit_save.h"
#include "main/frontend/first_run.h"
#include "main/frontend/handover.h"
#include "main/frontend/menu_loop.h"
#include "main/frontend/services.h"
#include "main/frontend/session.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/pixels.h"
#include "main/platform/sound.h"
#include "main/platform/window.h"
#include "main/season/season_hooks.h"
#include "main/season/takeover.h"
#include "main/sim/head_to_head.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/joysticks.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/music_tracks.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_runner.h"
#include "main/ui/sprites.h"
#include "main/ui/tga.h"
#include "main/ui/videos.h"
#include "main/ui/widget_art.h"

namespace vexo {
namespace {

constexpr int kIntroPolls = 2500;
constexpr int kFirstLogoVideo = 16;
constexpr int kSecondLogoVideo = 17;
constexpr int kLargeVideoWindow = 2;

int HandOverScheduledGameHook(const ScheduleEntry& entry, int postseason) {
  return static_cast<int>(HandOverScheduledGame(entry, postseason));
}
int RunScreenHook(int screen) { return static_cast<int>(RunScreen(screen)); }
void SetMenuMasksHook(bool generalManager) {
  if (generalManager) {
    SetGmChallengeMenuMasks();
  } else {
    SetNormalMenuMasks();
  }
}

// Shows a title picture until a key or button press, Escape, or 2,500 idle polls.
void ShowIntroPicture(const char* file) {
  TgaImage picture;
  if (!LoadTgaImage(GetDataRootPath() + "newscrns\\" + file, picture)) return;
  // The copy below takes kImageBytes whatever the vector holds, so a picture of another size is
  // skipped.
  if (picture.pixels16.size() != kImagePixels) return;
  CopyBytes(ScreenImage, picture.pixels16.data(), kImageBytes);
  PresentScreenImage(1);
  // A pass that handles a message uses up a poll too; an empty pass sleeps about a millisecond, so
  // an undisturbed picture stays for roughly 2.5 seconds or longer.
  for (int poll = 0; poll < kIntroPolls; ++poll) {
    WindowMessage message;
    if (!TakeWindowMessage(message)) {
      SleepMilliseconds(1);
      continue;
    }
    DispatchWindowMessage(message);
    // 27 is the Escape key. Only Escape sets EscapeSeen and so ends the whole sequence; another
    // key or a mouse button ends just this picture.
    if (message.wParam == 27 && message.message == WM_KEYDOWN) {
      EscapeSeen = true;
      break;
    }
    if (message.message == WM_KEYDOWN || message.message == WM_LBUTTONDOWN ||
        message.message == WM_RBUTTONDOWN) {
      break;
    }
  }
  // A press recorded while the picture stood must not carry over into the next step.
  ClearKeyStates();
  ClearMouseButtons();
}

// Told once per name: a folder's listing is asked again at every open.
void NoticeTwinNames(const std::string& path) {
  static std::set<std::string> told;
  if (!told.insert(path).second) return;
  Ui().ShowNoticeBox("TWO FILES DIFFER ONLY IN CASE:", path, "RENAME OR REMOVE ONE OF THEM.", 1);
}

void PlayLogoVideo(int number) {
  // Clears the title picture first, so that it does not stay visible around or before the video.
  std::fill(ScreenImage, ScreenImage + kImagePixels, 0);
  PresentScreenImage(1);
  PlayVideo(number, kLargeVideoWindow);
}

void StartUp() {
  SetCursorShape(kCursorBusy);
  StatisticsView = 0;
  TeamSelectionList.fill(255);
  BindWorkImages();
  SeedRandomFromTime();
  // Owned through this global until ShutDown deletes it.
  WorkingTeam = new TeamRecord{};
  // Files refused before the fonts are loaded are told once they are.
  HoldFileReports();
  // A save that a kill stopped is finished (or undone) before any file is read.
  if (const std::optional<FileFailure> unfinished = RecoverWorkingFolder()) ReportUnfinishedSave(*unfinished);
  // Has to come before the next line, which writes through CurrentSystemRecord.
  ReadSystemRecordOrStartFresh();
  CurrentSystemRecord->dataDriveLetter = static_cast<uint8_t>(FindCdDriveOrDefault());
  LoadUniverse();
  DetectPixelFormat();
  BuildAlphaTables();
  LoadWidgetSkin();
  LoadFramedButtonArt();
  LoadFonts();
  ReleaseFileReports();
  LoadSpriteSets();
  ClearKeyStates();
  LoadTeamCache();
  if (CurrentUniverse->generalManagerMode == 1) {
    UserManagedTeamCount = static_cast<uint8_t>(FrontendServiceTable().listUserManagedTeams());
  }
  OpenHeadToHeadFile();
  DetectJoysticks(*CurrentSystemRecord);
  EnableMusicIfSoundReady();
  SetCursorShape(kCursorArrow);
}

int ShutDown() {
  CloseHeadToHeadFile();
  // The user's team is stored while the team cache still exists; the next call frees it.
  StoreUserTeam();
  FreeTeamCache();
  StopMusic();
  FreeSprites();
  delete WorkingTeam;
  WorkingTeam = nullptr;
  FreeFramedButtonArt();
  FreeWidgetSkin();
  FreeFonts();
  // Read now because FreeSavedUniverse deletes the system record and nulls its pointer.
  int result = CurrentSystemRecord->handOverCode;
  // The menu loop saved the universe and "system.40" when it ended.
  FreeSavedUniverse();
  return result;
}

}  // namespace

void InstallFrontend() {
  SetAmbiguousNameReport(NoticeTwinNames);
  SeasonHooks& hooks = SeasonHookTable();
  hooks.storeUserTeam = StoreUserTeam;
  hooks.reloadUserTeam = ReloadUserTeam;
  hooks.handOverScheduledGame = HandOverScheduledGameHook;
  hooks.runScreen = RunScreenHook;
  hooks.setMenuMasks = SetMenuMasksHook;
  hooks.startMusic = StartMusic;
  hooks.stopMusic = StopMusic;
}

void ShowIntro() {
  EscapeSeen = false;
  ShowIntroPicture("title1.cmp");
  // Each step asks the flag again: Escape on the first picture skips both videos and both
  // remaining pictures, while any other key there leads on to the first video.
  if (!EscapeSeen) PlayLogoVideo(kFirstLogoVideo);
  if (!EscapeSeen) ShowIntroPicture("title3.cmp");
  if (!EscapeSeen) PlayLogoVideo(kSecondLogoVideo);
  if (!EscapeSeen) ShowIntroPicture("title4.cmp");
}

int RunApplication() {
  ResetFrontendSession();
  ForgetReportedFiles();
  StartUp();
  // The video player may leave the hand-over code changed; whether this is the first
  // start after the launcher is decided before the intro runs.
  const bool freshStart = CurrentSystemRecord->handOverCode == kHandOverFreshStart;
  if (freshStart) ShowIntro();
  // Runs on every start, fresh or not, and before the menu loop.
  ImportPlayedGameResult();
  MainMenuLoop(freshStart);
  return ShutDown();
}

}  // namespace vexo
