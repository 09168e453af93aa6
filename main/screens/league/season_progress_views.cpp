/*
 * Runs one step of the view shown while the season plays and decides what the day loop gets back.
 * ShowProgressViewStep picks the view by number, RunProgressViewStep makes a screen current and
 * polls it once, and PollProgressViewInput turns the event into kKeepScreen or a command. The
 * steps look at the current universe, the active menu bar and the current control, so these must
 * be set before a step runs.
 */
#include "main/screens/league/season_progress_views.h"

#include "main/data/universe_files.h"
#include "main/data/universe_queries.h"
#include "main/platform/images.h"
#include "main/platform/window.h"
#include "main/screens/league/playoff_tree_views.h"
#include "main/screens/league/watch_league_view.h"
#include "main/screens/league/watch_standings_view.h"
#include "main/screens/league/watch_team_view.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_runner.h"

namespace vexo {

uint8_t WatchedLeague = 0;
uint8_t RequestedProgressView = kWatchStandingsScreen;

namespace {

// A choice of the bar's first five menus; the Opt and Help menus give commands, which
// mean nothing while the season plays.
constexpr uint32_t kFirstNonMenuCode = 5 << 4;
// The limit is 80, so 79 still passes as a choice of the fifth menu. kKeepScreen lies above the
// limit and comes back unchanged.
uint32_t MenuChoiceOrKeep(uint32_t result) { return result < kFirstNonMenuCode ? result : kKeepScreen; }

// At the target day the day loop only polls the view; between the plate appearances of
// the days before it a pause would slow the season down.
bool WaitingAtTargetDay() { return CurrentUniverse->currentDay.get() >= CurrentUniverse->targetDay.get(); }

}  // namespace

// The choice byte is not used. A number that matches no view falls through to the standings that
// suit the universe, so a step always shows something.
int ShowProgressViewStep(uint8_t view, uint8_t* league, uint8_t*, uint8_t* viewByte, int flags) {
  if (view == kSingleDivisionWatchStandingsScreen) return ShowSingleDivisionWatchStandingsView(viewByte, flags);
  if (view == kWatchStandingsScreen) return ShowWatchStandingsView(league, viewByte, flags);
  if (view == kWatchLeagueScreen) return ShowWatchLeagueView(league, viewByte, flags);
  if (view == kFourTeamPlayoffTreeScreen) return ShowFourTeamPlayoffTreeView(league, viewByte, flags);
  if (view == kTwoTeamPlayoffTreeScreen) return ShowTwoTeamPlayoffTreeView(league, viewByte, flags);
  if (view == kWatchTeamScreen) return ShowWatchTeamView(viewByte, flags);
  if (IsSingleDivisionUniverse(*CurrentUniverse)) return ShowSingleDivisionWatchStandingsView(viewByte, flags);
  return ShowWatchStandingsView(league, viewByte, flags);
}

uint32_t RunProgressViewStep(int screen, int flags, uint32_t (*poll)()) {
  // With flags 0 the screen stays as it is and only the poll runs.
  if (flags != 0) SwitchScreen(screen, static_cast<uint32_t>(flags));
  const uint32_t result = poll();
  if (result != kKeepScreen) SwitchScreen(screen, 255);
  return result;
}

uint32_t PollProgressViewInput(uint32_t (*click)(uint32_t control), bool (*held)(), uint32_t (*changeTeam)()) {
  const uint32_t code = PollScreenInput();
  const auto settle = [changeTeam](uint32_t result) {
    // Without changeTeam the command goes through MenuChoiceOrKeep like any other result.
    return result == kCommandSelectTeam && changeTeam != nullptr ? changeTeam() : MenuChoiceOrKeep(result);
  };
  if (code == kCommandSelectTeam) return settle(code);
  if (code == kEventEscape) return settle(OpenMenuBar(code));
  if (code == kEventButtonHeld) {
    // The menu bar is tested first, so a press on it never reaches the view's held handler.
    if (HitTestMenuBar(ActiveMenuBar) != 0) return settle(OpenMenuBarOnAnyPress(code));
    return held != nullptr && held() ? click(CurrentControlIndex) : kKeepScreen;
  }
  if (code == kEventClick) return click(CurrentControlIndex);
  // Sleeps only when no event came, so input at the target day is answered without delay.
  if (code == kEventNone && WaitingAtTargetDay()) IdleSleep();
  return kKeepScreen;
}

uint32_t SettleNestedScreenResult(uint32_t result) {
  const bool keeps = result == kAccept || (result >= kCommandPlayerInfo && result <= kCommandHelp);
  return keeps ? kKeepScreen : result;
}

// Presenting at once shows the pressed button even when its effect takes a while.
void PressViewButton(uint32_t control) {
  DrawControlHighlighted(control);
  PresentScreenImage(0);
}

void RegisterSeasonProgressViews() {
  RegisterWatchStandingsViews();
  RegisterWatchLeagueView();
  RegisterPlayoffTreeViews();
  RegisterWatchTeamView();
}

}  // namespace vexo
