/*
 * Moves players between a user team and the free-agent pool by dragging rows from one list to the
 * other, with batters and pitchers on twin screens. Open copies the team into Copies and backs up
 * team and pool; moves then change that working copy but the franchise's pool directly. Press
 * turns a drag into two row numbers, Move maps them to a roster slot and a pool place, and Redraw
 * rebuilds the lists. FreeAgentEvent runs Leave when a result ends the screen, and Leave stores
 * the team in the cache.
 */
#include "main/screens/gm/free_agent_screens.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "main/data/franchise.h"
#include "main/data/screen_numbers.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/frontend/services.h"
#include "main/gm/free_agents.h"
#include "main/screens/gm/free_agent_moves.h"
#include "main/screens/gm/gm_screen_kit.h"
#include "main/screens/gm/player_columns.h"
#include "main/ui/controls.h"
#include "main/ui/drag_tracking.h"
#include "main/ui/fonts.h"
#include "main/ui/list_columns.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

namespace {

constexpr int kFreeAgentHelpTopic = 46;
constexpr uint32_t kExtraPoolRows = 3;  // empty rows to drop a released player on

// What tells the twin screens apart.
struct FreeAgentKind {
  int screen;
  uint16_t picture;
  bool pitchers;
  ColumnTable (*columns)();
  uint32_t rosterTotal;  // rows the team's list scrolls over
  int barX, poolBarBottom;
  const char* otherKind;
  uint32_t otherKindCode;
};

const FreeAgentKind kBatters{kFreeAgentBattersScreen, 236, false, FreeAgentBatterColumns, 24, 596, 422,
                             "SEE PITCHERS", kFreeAgentPitchersCode};
const FreeAgentKind kPitchers{kFreeAgentPitchersScreen, 238, true, FreeAgentPitcherColumns, 16, 595, 421,
                              "SEE BATTERS", kFreeAgentBattersCode};

const FreeAgentKind* Shown = &kBatters;
TeamCopies Copies;
// The pool as it was when the team's backup was taken: RESTORE puts both back, so no
// player is both on the team and in the pool and none is lost.
std::unique_ptr<FreeAgentPool> PoolBackup;
std::vector<uint8_t> RosterList;  // roster slots of the kind, slot order
std::vector<uint8_t> PoolList;    // pool places of the kind, place order
ListScrollState RosterRows, PoolRows;
uint8_t Selection = kNoControl;
uint8_t NoHighlight = kNoHighlight;
// The 24 list rows can be dragged from and dropped on; the buttons and the title after them keep
// the zero the array starts with. LayOut gives the screen the same split.
std::array<uint8_t, kFreeAgentControls> Roles = [] {
  std::array<uint8_t, kFreeAgentControls> roles{};
  std::fill_n(roles.begin(), kFreeAgentRows, kDragBoth);
  return roles;
}();

// Needs CurrentFranchise; callers check it or hold a pool place, which BuildLists gives out only
// when a franchise is there.
FreeAgentPool& Pool() { return CurrentFranchise->freeAgentPool; }
bool OfKind(const PlayerRecord& p) { return IsPitcher(p) == Shown->pitchers; }

void BuildLists() {
  RosterList.clear();
  PoolList.clear();
  if (!Copies.Present() || CurrentFranchise == nullptr) return;
  for (uint8_t slot = 0; slot < kPlayersPerBlock && RosterList.size() < Shown->rosterTotal; ++slot) {
    const PlayerRecord& p = Copies.working->historicalBlock().players[slot];
    if (IsSlotInUse(p) && OfKind(p)) RosterList.push_back(slot);
  }
  for (int place = 0; place < kFreeAgentPoolSize; ++place) {
    // Block 0 decides whether a place is filled and by which kind; RowPlayer shows the same place
    // from the last block.
    const PlayerRecord& p = Pool().blocks[0][place];
    if (IsSlotInUse(p) && OfKind(p)) PoolList.push_back(static_cast<uint8_t>(place));
  }
}

// Five free agents give 8 rows, so there is blank space to drop on; the pool's own size caps the
// sum.
uint32_t PoolRowCount() {
  return Copies.Present() ? std::min<uint32_t>(static_cast<uint32_t>(PoolList.size()) + kExtraPoolRows, kFreeAgentPoolSize) : 0;
}

// The team's rows scroll over a fixed number, 24 for batters and 16 for pitchers, however many
// players there are, which leaves blank rows below a short list.
ScrollList RosterScroll() {
  return ScrollList(VerticalBar(108, 278, Shown->barX), 0, kFreeAgentTeamRows, Copies.Present() ? Shown->rosterTotal : 0,
                    RosterRows.firstShown, RosterRows.thumbPercent, NoHighlight);
}
ScrollList PoolScroll() {
  return ScrollList(VerticalBar(335, Shown->poolBarBottom, Shown->barX), kFirstPoolRow, kFreeAgentPoolRows,
                    PoolRowCount(), PoolRows.firstShown, PoolRows.thumbPercent, NoHighlight);
}

// The roster slot or pool place a row shows; 255 for a row beyond its list.
uint8_t TeamPlayerOfRow(uint32_t row) {
  const uint32_t entry = RosterRows.firstShown + row;
  return row < kFreeAgentTeamRows && entry < RosterList.size() ? RosterList[entry] : kNoPoolPlace;
}
uint8_t FreeAgentOfRow(uint32_t row) {
  // With the list scrolled by 4, row 17 gives entry 4 + 17 - 15 = 6. For a row below 15 the
  // unsigned subtraction can wrap, which is why the range test comes before the entry is used.
  const uint32_t entry = PoolRows.firstShown + row - kFirstPoolRow;
  return row >= kFirstPoolRow && row < kFreeAgentRows && entry < PoolList.size() ? PoolList[entry] : kNoPoolPlace;
}
bool RowHolds(uint32_t row) { return row < kFirstPoolRow ? TeamPlayerOfRow(row) != kNoPoolPlace : FreeAgentOfRow(row) != kNoPoolPlace; }

const PlayerRecord* RowPlayer(uint32_t row) {
  if (!Copies.Present()) return nullptr;
  if (row < kFirstPoolRow) {
    const uint8_t slot = TeamPlayerOfRow(row);
    // The slot was found in historicalBlock() but indexes whichever block StatisticsView selects,
    // so a player has to keep one slot number in each block.
    return slot == kNoPoolPlace ? nullptr : &SelectStatsBlock(*Copies.working, StatisticsView)->players[slot];
  }
  const uint8_t place = FreeAgentOfRow(row);
  return place == kNoPoolPlace ? nullptr : &Pool().blocks[kBlocksPerTeam - 1][place];
}

void DrawBars() {
  RosterScroll().Draw();
  PoolScroll().Draw();
}

void LimitOptMenu() { SetOptMenuMasks({kOptNoHeadToHead}); }

void Redraw(int mode) {
  LimitOptMenu();
  BuildLists();
  // A list that shrank keeps its last page in view.
  const uint32_t poolRows = PoolRowCount();
  // With 15 rows and 9 in view the first row shown can be 6 at most; once a signing leaves 14
  // rows, a start of 6 is pulled back to 5.
  const uint32_t lastFirst = poolRows > kFreeAgentPoolRows ? poolRows - kFreeAgentPoolRows : 0;
  PoolRows.firstShown = std::min(PoolRows.firstShown, lastFirst);
  Selection = kNoControl;
  CurrentControlIndex = kNoControl;
  RedrawScreen(Shown->screen, mode, Shown->picture, DrawBars);
  PresentRequestFlag = true;
}

void TakeBackups() {
  Copies.TakeBackup();
  if (CurrentFranchise != nullptr) PoolBackup = std::make_unique<FreeAgentPool>(Pool());
}

void Open(const FreeAgentKind& kind) {
  Shown = &kind;
  // FillColumnCell is given a row number and no player, so RowPlayer is registered as the way from
  // one to the other.
  SetRowPlayerSource(RowPlayer);
  if (Copies.OpenFirstUserTeam() > 0) {
    // The two records of the team are brought into step: a user-managed WorkingTeam is taken over
    // into the copy, any other is overwritten by the copy. This comes before TakeBackups so that
    // RESTORE returns to the team as first shown.
    if (WorkingTeam != nullptr && WorkingTeam->header.userManaged == 1) *Copies.working = *WorkingTeam;
    else if (WorkingTeam != nullptr) *WorkingTeam = *Copies.working;
  }
  TakeBackups();
  BuildLists();
  RosterRows.Rewind();
  PoolRows.Rewind();
  Selection = kNoControl;
  CurrentControlIndex = kNoControl;
  LimitOptMenu();
  DrawScreenFrame(DrawBars);
}

uint32_t Move(uint32_t source, uint32_t release) {
  const FreeAgentDrop drop{source, release, RowHolds(source), release < kFreeAgentRows && RowHolds(release)};
  const FreeAgentMove move = ChooseFreeAgentMove(drop);
  if (move == FreeAgentMove::kNone || !Copies.Present()) return kKeepScreen;
  const bool fromPool = source >= kFirstPoolRow;
  // Direction no longer matters from here: a swap dragged either way names the same team row and
  // pool row. ChooseFreeAgentMove has let only rows 0 to 23 through, so both fit a byte.
  const uint8_t teamRow = fromPool ? release : source, poolRow = fromPool ? source : release;
  TeamRecord& team = *Copies.working;
  bool moved = false;
  switch (move) {
    case FreeAgentMove::kSwap:
      moved = SwapPlayerWithPool(*CurrentFranchise, team, FreeAgentOfRow(poolRow), TeamPlayerOfRow(teamRow));
      break;
    case FreeAgentMove::kSign: moved = SignPoolPlayer(*CurrentFranchise, team, FreeAgentOfRow(poolRow)); break;
    case FreeAgentMove::kRelease: moved = ReleasePlayerToPool(*CurrentFranchise, team, TeamPlayerOfRow(teamRow)); break;
    case FreeAgentMove::kNone: break;
  }
  // The pool is saved with the universe, the team only when the cache is marked changed.
  if (moved) TeamCache.changed = true;
  // Runs for a refused move too; after one that went through, the rebuild is what makes the row
  // lookups valid again.
  Redraw(kRedrawOver);
  return kKeepScreen;
}

uint32_t Press() {
  // The scroll bars come first, as a press on one of them must not begin a drag.
  if (RosterScroll().HitTest()) {
    RosterScroll().Apply(CurrentControlIndex, true);
    return kKeepScreen;
  }
  if (PoolScroll().HitTest()) {
    PoolScroll().Apply(CurrentControlIndex, true);
    return kKeepScreen;
  }
  if (!Copies.Present()) return kKeepScreen;
  if (TrackDragBetweenControls(Selection, Roles.data()) != 1) return kKeepScreen;
  const uint32_t source = Selection;
  Selection = kNoControl;
  if (CurrentControlIndex == source) {
    DrawControl(source);
    PresentRequestFlag = true;
    return kKeepScreen;
  }
  return Move(source, CurrentControlIndex);
}

uint32_t Restore() {
  Copies.Restore();
  if (PoolBackup != nullptr && CurrentFranchise != nullptr) Pool() = *PoolBackup;
  if (Copies.Present()) TeamCache.changed = true;
  Redraw(kRedrawOver);
  return kKeepScreen;
}

uint32_t OtherTeam() {
  const uint32_t result = ChooseAnotherUserTeam(Copies);
  if (result != kAccept) return result;
  // New backups tie RESTORE to the new team; moves made between the previous team and the pool can
  // no longer be undone after this.
  TakeBackups();
  Redraw(kRedrawReload);
  return kKeepScreen;
}

uint32_t Card(uint32_t) {
  const uint32_t row = CurrentControlIndex;
  // Free agents have no card here: asking for one on a pool row falls through to the plain redraw.
  if (row < kFirstPoolRow && Copies.Present() && TeamPlayerOfRow(row) != kNoPoolPlace) {
    const uint32_t result = FrontendServiceTable().showPlayerCard(*Copies.working, TeamPlayerOfRow(row));
    if (result != kKeepScreen) return result;
    Redraw(kRedrawReload);
    return kKeepScreen;
  }
  Redraw(kRedrawRestore);
  return kKeepScreen;
}

uint32_t Click(uint32_t control) {
  switch (control) {
    case kFreeAgentOtherKind:
      DrawControlHighlighted(kFreeAgentOtherKind);
      return Shown->otherKindCode;
    case kFreeAgentRestore: return Restore();
    case kFreeAgentOtherTeam: return OtherTeam();
    default: return kKeepScreen;
  }
}

uint32_t Leave(uint32_t code) {
  // Storing has to precede Release, which gives up the copy. WorkingTeam gets it too, because Open
  // prefers a user-managed WorkingTeam to what it loads and could otherwise bring back the team
  // without its moves.
  if (Copies.Present()) {
    StoreTeamInCache(*Copies.working);
    if (WorkingTeam != nullptr) *WorkingTeam = *Copies.working;
  }
  Copies.Release();
  PoolBackup.reset();
  RosterList.clear();
  PoolList.clear();
  return code;
}

constexpr ScreenChrome kChrome{.redraw = [] { Redraw(kRedrawReload); },
                               .restore = [] { Redraw(kRedrawRestore); },
                               .viewChanged = [] { Redraw(kRedrawOver); },
                               .playerCard = Card,
                               .changeTeam = OtherTeam,
                               .helpTopic = kFreeAgentHelpTopic};

ScreenChrome ChromeOfShown() {
  ScreenChrome chrome = kChrome;
  chrome.screen = Shown->screen;
  return chrome;
}

}  // namespace

void FreeAgentBattersInit() { Open(kBatters); }
void FreeAgentPitchersInit() { Open(kPitchers); }

void FreeAgentCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 0, 1, 1};
  if (control < kFreeAgentRows) {
    FillColumnCell(Shown->columns(), cell, control, a, text);
    return;
  }
  a.fontSlot = kMenuTitleSlot;
  switch (control) {
    case kFreeAgentOtherKind: CopyText(Shown->otherKind, CellOut(text)); break;
    case kFreeAgentRestore: CopyText("RESTORE", CellOut(text)); break;
    case kFreeAgentOtherTeam: CopyText("OTHER TEAM", CellOut(text)); break;
    case kFreeAgentTeamName:
      a.fontSlot = kTeamSlot;
      CopyTeamTitle(Copies.working.get(), text);
      break;
    default: break;
  }
}

uint32_t FreeAgentEvent(uint32_t code) {
  const uint32_t result = DispatchScreenEvent(ChromeOfShown(), {Press, Click}, code);
  // One bit tells the two cases apart: with kKeepScreen set the screen goes on, without it the
  // copies are given up.
  return (result & kKeepScreen) != 0 ? result : Leave(result);
}

namespace {

// The two lists show different statistics on purpose: the team's rows the block of the
// statistics view, the pool's rows the free agents' playing copy. The headings over
// their name columns say so, so that a released player's changed line is no surprise.
std::vector<ListColumn> WithNameHeading(ColumnTable columns, const char* heading) {
  // A copy is changed, so the column table itself keeps its heading. front() needs a table of at
  // least one column.
  std::vector<ListColumn> named(columns.begin(), columns.end());
  named.front().heading = heading;
  return named;
}

void LayOut(ScreenLayout& layout, const FreeAgentKind& kind) {
  layout.Background(kind.picture);
  // Team rows are laid out first and pool rows second, giving them controls 0 to 14 and 15 to 23,
  // the numbering the drag rule and the row lookups assume.
  LayOutColumnRows(layout, WithNameHeading(kind.columns(), "STATS VIEW"),
                   ListRowsPlace{94, 14, static_cast<int>(kFreeAgentTeamRows), 13, 84});
  LayOutColumnRows(layout, WithNameHeading(kind.columns(), "PLAYING STATS"),
                   ListRowsPlace{320, 14, static_cast<int>(kFreeAgentPoolRows), 13, 310});
  layout.Button(260, 451, 120);
  layout.Button(445, 451, 120);
  layout.Box(269, 45, 325, 25);
  layout.Button(75, 451, 120);
  std::vector<uint8_t> roles(kFreeAgentRows, kDragBoth);
  roles.resize(kFreeAgentControls, kDragNone);
  layout.Roles(std::move(roles));
  layout.LabelUpTo(260, 57, kind.pitchers ? "FREE AGENT PITCHERS" : "FREE AGENT BATTERS");
}

}  // namespace

void RegisterFreeAgentScreens() {
  DefineScreen(kFreeAgentBattersScreen, [](ScreenLayout& l) { LayOut(l, kBatters); }, FreeAgentBattersInit,
               FreeAgentCellText, FreeAgentEvent);
  DefineScreen(kFreeAgentPitchersScreen, [](ScreenLayout& l) { LayOut(l, kPitchers); }, FreeAgentPitchersInit,
               FreeAgentCellText, FreeAgentEvent);
}

}  // namespace vexo
