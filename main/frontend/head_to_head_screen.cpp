/*
 * Shows what one batter has done against one pitcher and lets the user change either player or
 * exchange the teams' roles. ShowHeadToHead puts the pair into the file's one state object, runs
 * the screen and clears the object again. The cell text and portrait callbacks read that state
 * without null tests, so they may run only in between. Each change of a player must be followed by
 * a new read of the counts and then a redraw, which is the order the event handlers keep.
 */
#include "main/frontend/head_to_head_screen.h"

#include <cstdio>
#include <cstring>

#include "main/data/stats.h"
#include "main/data/text.h"
#include "main/data/team_cache.h"
#include "main/frontend/pregame.h"
#include "main/frontend/services.h"
#include "main/platform/images.h"
#include "main/sim/game_record.h"
#include "main/sim/head_to_head.h"
#include "main/ui/controls.h"
#include "main/ui/menus.h"
#include "main/ui/portraits.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_format.h"

namespace vexo {
namespace {

constexpr uint16_t kHeadToHeadPicture = 208;

// The pointers are borrowed from the caller's team records, which must stay in place while the
// screen runs. The cell is a copy of the counts for the present pair and does not follow the
// players by itself.
struct HeadToHeadState {
  TeamRecord* batterTeam = nullptr;
  TeamRecord* pitcherTeam = nullptr;
  const PlayerRecord* batter = nullptr;
  const PlayerRecord* pitcher = nullptr;
  HeadToHeadCell cell{};
} shown;

// A slot beyond the block gives player 0, so the result is always a reference into the team's own
// array. It lives as long as the team record.
const PlayerRecord& FirstBlockPlayer(const TeamRecord& team, uint32_t slot) {
  return team.historicalBlock().players[slot < kPlayersPerBlock ? slot : 0];
}

// The counts are looked up by the players' own indexes, not by their roster slots, so the slot has
// to be turned into a player first.
void ReadShownCell() { shown.cell = ReadHeadToHeadCell(shown.batter->playerIndex.get(), shown.pitcher->playerIndex.get()); }

void SetMenus() {
  SetHelpMenuMask(kHelpNoSecondEntry);
  SetOptMenuMasks({kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoPrint, kOptNoTeamChange, kOptNoHeadToHead});
}

// DrawPortrait takes the top before the left, the reverse of the layout's boxes: 103, 368 here is
// the box placed at 368, 103.
void DrawPortraits() {
  DrawPortrait(shown.batter->portraitNumber.get(), 103, 143);
  DrawPortrait(shown.pitcher->portraitNumber.get(), 103, 368);
}

void HeadToHeadInit() {
  SetMenus();
  DrawScreenFrame(DrawPortraits);
}

// The picture has to be restored first, as HeadToHeadInit draws the frame and the portraits on top
// of it.
void RedrawHeadToHead(int mode) {
  SetMenus();
  RestoreScreenPicture(kHeadToHeadScreen, mode, kHeadToHeadPicture);
  HeadToHeadInit();
  PresentRequestFlag = true;
}

// The name fields have a fixed size and may be filled to the last byte without a closing zero.
// strnlen bounds each read to its field, and snprintf cuts the joined name to the cell size.
void FullName(const PlayerRecord& player, char* text) {
  std::snprintf(text, kCellTextSize, "%.*s %.*s", static_cast<int>(strnlen(player.firstName, sizeof player.firstName)),
                player.firstName, static_cast<int>(strnlen(player.lastName, sizeof player.lastName)), player.lastName);
}

// Three decimals with no digit before the point below 1: .345, 1.000.
void Average(uint32_t perThousand, char* text) { FormatFixedPoint(perThousand, 3, CellOut(text)); }

void HeadToHeadCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{0, 0, 255, 1, 0};
  // A default for the text boxes; the team names in 4 and 5 replace it with slot 11 below.
  if (control <= 15) a.fontSlot = 4;
  const HeadToHeadCell& c = shown.cell;
  switch (control) {
    case 2: FullName(*shown.batter, text); break;
    case 3: FullName(*shown.pitcher, text); break;
    case 4:
    case 5: {
      const TeamRecord& team = control == 4 ? *shown.batterTeam : *shown.pitcherTeam;
      a.fontSlot = 11;
      CopyCellText(team.header.teamName, text);
      break;
    }
    case 6: Average(RatioPerThousand(c.hits, c.atBats), text); break;
    // Hits count every hit once, so a double adds one more base, a triple two and a home run
    // three. With 10 hits, of them 2 doubles, 1 triple and 1 home run, in 40 at-bats: 10 + 2 + 2 +
    // 3 = 17 bases, 17/40 = .425.
    case 7: Average(RatioPerThousand(c.hits + c.doubles + 2 * c.triples + 3 * c.homeRuns, c.atBats), text); break;
    // Walks are not part of the at-bats and are added to both sides: 10 hits and 5 walks in 40
    // at-bats give 15/45 = .333.
    case 8: Average(RatioPerThousand(c.hits + c.walks, c.atBats + c.walks), text); break;
    case 9: FormatNumber(c.atBats, text); break;
    case 10: FormatNumber(c.hits, text); break;
    case 11: FormatNumber(c.doubles, text); break;
    case 12: FormatNumber(c.triples, text); break;
    case 13: FormatNumber(c.homeRuns, text); break;
    case 14: FormatNumber(c.strikeouts, text); break;
    case 15: FormatNumber(c.walks, text); break;
    case 16:
    case 17:
      a.colour = 5;
      a.shadow = 0;
      std::strcpy(text, control == 16 ? "New Batter" : "New Pitcher");
      break;
    case 18: std::strcpy(text, "DONE"); break;
    case 19: std::strcpy(text, "OTHER TEAM"); break;
    default: break;
  }
  // Applies to every control, so the buttons read NEW BATTER and NEW PITCHER.
  ToUpperCase(text);
}

// Presented at once, so that the pressed button is seen before the next screen or redraw covers
// it.
void Highlight(uint32_t control) {
  DrawControlHighlighted(control);
  PresentScreenImage(0);
}

uint32_t ChooseNewPlayer(bool batter) {
  Highlight(batter ? 16 : 17);
  TeamRecord& team = batter ? *shown.batterTeam : *shown.pitcherTeam;
  uint32_t slot = 255;
  uint32_t result = FrontendServiceTable().selectPlayerFromTeam(batter ? 22 : 0, team, &slot);
  // Any code but kAccept is passed on as this event's result, with the shown player and counts
  // unchanged.
  if (result != kAccept) return result;
  (batter ? shown.batter : shown.pitcher) = &FirstBlockPlayer(team, slot);
  ReadShownCell();
  RedrawHeadToHead(2);
  return kKeepScreen;
}

uint32_t SwapRoles() {
  Highlight(19);
  std::swap(shown.batterTeam, shown.pitcherTeam);
  // Side 1 is the home team and 0 the visitors. When the home team comes to bat, home is 1: its
  // first batter is battingOrder[1][0] and the opposing pitcher is currentPitcher[0].
  const int home = shown.batterTeam == GameHomeTeam ? 1 : 0;
  if (CurrentGame != nullptr) {
    shown.batter = &FirstBlockPlayer(*shown.batterTeam, CurrentGame->battingOrder[home][0]);
    shown.pitcher = &FirstBlockPlayer(*shown.pitcherTeam, CurrentGame->state.currentPitcher[1 - home]);
  }
  ReadShownCell();
  RedrawHeadToHead(1);
  return kKeepScreen;
}

constexpr ScreenChrome kChrome{.helpTopic = kNoHelp};  // no help on this screen

uint32_t HeadToHeadEvent(uint32_t code) {
  if (code == kEventEscape || code == kEventButtonHeld) return SettleMenuResult(kChrome, OpenMenuBar(code));
  if (code != kEventClick) return kKeepScreen;
  switch (CurrentControlIndex) {
    case 16: return ChooseNewPlayer(true);
    case 17: return ChooseNewPlayer(false);
    case 18: Highlight(18); return kAccept;
    case 19: return SwapRoles();
    default: return kKeepScreen;
  }
}

// Controls are numbered in the order they are added, and the cell text and click handlers rely on
// it: 6 to 8 are the averages, 9 to 15 the counts and 16 to 19 the buttons. A box put in between
// would shift all later numbers.
void LayOutHeadToHead(ScreenLayout& layout) {
  layout.Background(kHeadToHeadPicture);
  layout.Box(368, 103, 125, 128).Box(368, 103, 125, 128);
  layout.Box(135, 240, 130, 28).Box(360, 240, 130, 28);
  layout.Box(77, 280, 257, 27).Box(304, 280, 257, 27);
  for (int i = 0; i < 3; ++i) layout.Box(245, 319 + 14 * i, 41, 13);
  for (int i = 0; i < 7; ++i) layout.Box(390, 319 + 14 * i, 41, 13);
  layout.Button(76, 322, 110, 2, 15).Button(452, 322, 110, 2, 15);
  layout.Button(120, 451, 120).Button(400, 451, 120);
  const char* averages[3] = {"AVG", "SLG", "OBP"};
  for (int i = 0; i < 3; ++i) layout.Label(215, 325 + 14 * i, averages[i]);
  // The same order as cases 9 to 15 of the cell text, one label for each count box.
  const char* counts[7] = {"AB", "H", "2B", "3B", "HR", "SO", "BB"};
  for (int i = 0; i < 7; ++i) layout.Label(360, 325 + 14 * i, counts[i]);
}

}  // namespace

uint32_t ShowHeadToHead(TeamRecord& batterTeam, TeamRecord& pitcherTeam, uint8_t batter, uint8_t pitcher) {
  shown.batterTeam = &batterTeam;
  shown.pitcherTeam = &pitcherTeam;
  shown.batter = &FirstBlockPlayer(batterTeam, batter);
  shown.pitcher = &FirstBlockPlayer(pitcherTeam, pitcher);
  ReadShownCell();
  uint32_t result = RunScreen(kHeadToHeadScreen);
  // Drops the borrowed pointers, so that nothing refers to the caller's teams after the screen has
  // ended.
  shown = HeadToHeadState{};
  return result;
}

void RegisterHeadToHeadScreen() {
  DefineScreen(kHeadToHeadScreen, LayOutHeadToHead, HeadToHeadInit, HeadToHeadCellText, HeadToHeadEvent);
}

}  // namespace vexo
