/*
 * Shows the current franchise's news log as a scrolling list of sentences. The used entries are
 * counted afresh from the log whenever they are needed, and that count bounds the scroll bar, the
 * first sentence on opening and the rows that get text. Presses scroll the list; the other events
 * go through the shared dispatcher with this screen's chrome.
 */
#include "main/screens/gm/league_news_screen.h"

#include "main/data/franchise.h"
#include "main/data/screen_numbers.h"
#include "main/data/universe_files.h"
#include "main/frontend/team_choosers.h"
#include "main/gm/news.h"
#include "main/screens/gm/sentence_list.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {

namespace {

constexpr uint16_t kLeagueNewsPicture = 234;  // "lgnews.cmp"
constexpr int kNewsHelpTopic = 56;

// Counts up to the first empty entry, so the log must be filled from index 0 without gaps; an
// entry behind a gap is not shown.
uint32_t UsedEntries() {
  if (CurrentFranchise == nullptr) return 0;
  uint32_t used = 0;
  while (used < kNewsEntries && CurrentFranchise->newsLog[used].kind != kNewsEmpty) ++used;
  return used;
}

void DrawBar() { DrawSentenceBar(UsedEntries()); }

void Redraw(int mode) {
  RedrawScreen(kLeagueNewsScreen, mode, kLeagueNewsPicture, DrawBar);
  PresentRequestFlag = true;
}

// "Select New Team(s)": the log is the league's, not the team's; the screen only shows
// itself again over the chooser.
uint32_t ChooseTeamAndRedraw() {
  const uint32_t result = ChooseTeam("CHOOSE A TEAM");
  // A chooser that ends with another code hands it on undrawn, so the dispatcher can act on it.
  if (result != kAccept) return result;
  Redraw(kRedrawReload);
  return kKeepScreen;
}

constexpr ScreenChrome kChrome{.screen = kLeagueNewsScreen,
                               .redraw = [] { Redraw(kRedrawReload); },
                               .changeTeam = ChooseTeamAndRedraw,
                               .helpTopic = kNewsHelpTopic};

}  // namespace

void LeagueNewsInit() {
  ClampFirstSentence(UsedEntries());
  CurrentControlIndex = kNoControl;
  DrawScreenFrame(DrawBar);
}

void LeagueNewsCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  if (control >= kSentenceRows) return;
  const uint32_t entry = SentenceOfRow(control);
  // Also guards the dereference below: without a franchise the count is 0 and no entry passes.
  if (entry >= UsedEntries()) return;
  SentenceRowText(ComposeNewsText(*CurrentFranchise, static_cast<int>(entry)), control, a, text);
}

uint32_t LeagueNewsEvent(uint32_t code) {
  constexpr ScreenEvents kEvents{.press = [] {
    ScrollSentencesOnPress(UsedEntries());
    return kKeepScreen;
  }};
  return DispatchScreenEvent(kChrome, kEvents, code);
}

namespace {

void LayOutLeagueNews(ScreenLayout& layout) {
  layout.Background(kLeagueNewsPicture);
  LayOutSentenceRows(layout, 10);
  layout.Label(320, 60, "LEAGUE NEWS");
}

}  // namespace

void RegisterLeagueNewsScreen() {
  DefineScreen(kLeagueNewsScreen, LayOutLeagueNews, LeagueNewsInit, LeagueNewsCellText, LeagueNewsEvent);
}

}  // namespace vexo
