#include "main/screens/league/season_progress_views.h"

#include "main/data/universe_files.h"
#include "main/data/universe_queries.h"
#include "main/platform/images.h"
#include "main/platform/window.h"
#include "main/screens/league/watch_league_view.h"
#include "main/screens/league/watch_standings_view.h"
#include "main/season/season_hooks.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_runner.h"

namespace vexo {

uint8_t WatchedLeague = 0;
uint8_t RequestedProgressView = kWatchStandingsScreen;

namespace {

// The Opt menu's commands (player info, the statistics views, print, team choice) and
// help mean nothing while the season plays.
constexpr ScreenChrome kChrome{.helpTopic = kNoHelp};

// Command keys stop the loop like a menu choice; a plain key below them would be read
// as a MenuCode by the main-menu loop, so it is ignored.
bool IsCommandKey(uint32_t code) { return code >= kCommandPlayerInfo && code != kEventRightClick; }

// At the target day the day loop only polls the view; between the plate appearances of
// the days before it a pause would slow the season down.
bool WaitingAtTargetDay() { return CurrentUniverse->currentDay.get() >= CurrentUniverse->targetDay.get(); }

}  // namespace

int ShowProgressViewStep(uint8_t view, uint8_t* league, uint8_t*, uint8_t* viewByte, int flags) {
  if (view == kSingleDivisionWatchStandingsScreen) return ShowSingleDivisionWatchStandingsView(viewByte, flags);
  if (view == kWatchStandingsScreen) return ShowWatchStandingsView(league, viewByte, flags);
  if (view == kWatchLeagueScreen) return ShowWatchLeagueView(league, viewByte, flags);
  if (IsSingleDivisionUniverse(*CurrentUniverse)) return ShowSingleDivisionWatchStandingsView(viewByte, flags);
  return ShowWatchStandingsView(league, viewByte, flags);
}

uint32_t RunProgressViewStep(int screen, int flags, uint32_t (*poll)()) {
  if (flags != 0) SwitchScreen(screen, static_cast<uint32_t>(flags));
  const uint32_t result = poll();
  if (result != kKeepScreen) SwitchScreen(screen, 255);
  return result;
}

uint32_t PollProgressViewInput(void (*click)(uint32_t control), bool (*held)()) {
  const uint32_t code = PollScreenInput();
  uint32_t result = kKeepScreen;
  if (code == kEventEscape) {
    result = OpenMenuBar(code);
  } else if (code == kEventButtonHeld) {
    if (HitTestMenuBar(ActiveMenuBar) != 0) {
      result = OpenMenuBarOnAnyPress(code);
    } else if (held != nullptr && held()) {
      click(CurrentControlIndex);
    }
  } else if (code == kEventClick) {
    click(CurrentControlIndex);
  } else if (IsCommandKey(code)) {
    result = code;
  } else if (code == kEventNone && WaitingAtTargetDay()) {
    IdleSleep();
  }
  return SettleMenuResult(kChrome, result);
}

void PressViewButton(uint32_t control) {
  DrawControlHighlighted(control);
  PresentScreenImage(0);
}

void RegisterSeasonProgressViews() {
  RegisterWatchStandingsViews();
  RegisterWatchLeagueView();
  SeasonHookTable().showSeasonView = ShowProgressViewStep;
  SeasonHookTable().resetListScroll = ResetWatchLeagueList;
}

}  // namespace vexo
