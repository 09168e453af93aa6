#include "main/screens/gm/trades_screen.h"

#include <array>
#include <memory>
#include <span>

#include "main/data/roster.h"
#include "main/data/screen_numbers.h"
#include "main/data/stats.h"
#include "main/data/system.h"
#include "main/data/team_cache.h"
#include "main/data/team_strength.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/frontend/services.h"
#include "main/frontend/session.h"
#include "main/frontend/team_choosers.h"
#include "main/gm/team_moves.h"
#include "main/platform/images.h"
#include "main/screens/gm/gm_screen_kit.h"
#include "main/screens/gm/trade_offers_screen.h"
#include "main/screens/gm/value_bars.h"
#include "main/ui/controls.h"
#include "main/ui/drag_tracking.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/text_format.h"

namespace vexo {

namespace {

constexpr uint16_t kBattersPicture = 60;   // "trades.cmp"
constexpr uint16_t kPitchersPicture = 237; // "ptrades.cmp"
constexpr int kSideLeft[2] = {42, 355};
constexpr int kListLeft[2] = {25, 338};
constexpr int kBarX[2] = {289, 602};
constexpr int kSlotTop = 135, kSlotPitch = 50, kBarOffset = 16;
constexpr int kListTop = 374, kListPitch = 14;
constexpr int kSlotWidth = 223, kListWidth = 259;

struct Side {
  std::unique_ptr<TeamRecord> team, backup;
  std::array<uint8_t, kPlayersPerBlock> list{};
  int count = 0;
  ListScrollState rows;
};

std::array<Side, 2> Sides;
TradeSlots Trade = EmptyTradeSlots();
bool ShowsBatters = true;
uint8_t Selection = kNoControl;
uint8_t NoHighlight = kNoHighlight;
std::array<uint8_t, kTradesControls> Roles = [] {
  std::array<uint8_t, kTradesControls> roles{};
  for (uint32_t c = 0; c < kTradeAccept; ++c) roles[c] = kDragBoth;
  return roles;
}();

bool Ready() { return Sides[0].team != nullptr && Sides[1].team != nullptr; }

int SideOfControl(uint32_t c) {
  if (c < kTradeSlotsB) return 0;
  if (c < kTradeListA) return 1;
  if (c < kTradeListB) return 0;
  return c < kTradeAccept ? 1 : -1;
}
bool IsTradeSlot(uint32_t c) { return c < kTradeListA; }
bool IsListRow(uint32_t c) { return c >= kTradeListA && c < kTradeAccept; }
int SlotIndex(uint32_t c) { return static_cast<int>(c % kTradeSlots); }

// The roster slot a control shows; 255 for none.
uint8_t PlayerOfControl(uint32_t c) {
  const int side = SideOfControl(c);
  if (side < 0 || !Ready()) return kNoRosterSlot;
  uint8_t slot = kNoRosterSlot;
  if (IsTradeSlot(c)) {
    slot = Trade.slots[side][SlotIndex(c)];
  } else {
    const uint32_t entry = Sides[side].rows.firstShown + (c - (side == 0 ? kTradeListA : kTradeListB));
    if (entry < static_cast<uint32_t>(Sides[side].count)) slot = Sides[side].list[entry];
  }
  return HoldsPlayer(*Sides[side].team, slot) ? slot : kNoRosterSlot;
}

void BuildLists() {
  for (Side& side : Sides) {
    if (side.team == nullptr) continue;
    side.count = ShowsBatters ? ListTeamBatters(*side.team, side.list, false) : ListTeamPitchers(*side.team, side.list, false);
  }
}

ScrollList ListScroll(int side) {
  return ScrollList(VerticalBar(372, 421, kBarX[side]), side == 0 ? kTradeListA : kTradeListB, kTradeListRows,
                    static_cast<uint32_t>(Sides[side].count), Sides[side].rows.firstShown, Sides[side].rows.thumbPercent,
                    NoHighlight);
}

void DrawValueBars(int side) {
  for (int i = 0; i < kTradeSlots; ++i) {
    const int x = kSideLeft[side], y = kSlotTop - kBarOffset + kSlotPitch * i;
    RestoreBarBackground(x, y);
    const uint8_t slot = Ready() ? Trade.slots[side][i] : kNoRosterSlot;
    if (Ready() && HoldsPlayer(*Sides[side].team, slot)) DrawValueBar(RatePlayerWorth(slot, *Sides[side].team), x, y);
  }
}

void DrawOwn() {
  DrawValueBars(0);
  DrawValueBars(1);
  ListScroll(0).Draw();
  ListScroll(1).Draw();
}

void Redraw(int mode, bool reset) {
  BuildLists();
  for (Side& side : Sides)
    if (reset || side.rows.firstShown + kTradeListRows >= static_cast<uint32_t>(side.count) + kTradeListRows)
      side.rows.Rewind();
  Selection = kNoControl;
  CurrentControlIndex = kNoControl;
  RedrawScreen(kTradesScreen, mode, ShowsBatters ? kBattersPicture : kPitchersPicture, DrawOwn);
  PresentRequestFlag = true;
}

void EmptyTrade() { Trade = EmptyTradeSlots(); }

bool CopySide(int side, uint8_t code) {
  auto team = std::make_unique<TeamRecord>();
  if (CopyTeamFromCache(TeamSlotFromCodeByte(code), *team) != 1) return false;
  Sides[side].team = std::move(team);
  return true;
}

void TakeBackups() {
  for (Side& side : Sides)
    side.backup = side.team != nullptr ? std::make_unique<TeamRecord>(*side.team) : nullptr;
}

void StoreTeams() {
  for (Side& side : Sides)
    if (side.team != nullptr) StoreTeamInCache(*side.team);
}

void OpenTeams() {
  for (Side& side : Sides) side.team = std::make_unique<TeamRecord>();
  bool opened = false;
  if (OpenFromOfferFlag && CurrentFranchise != nullptr)
    opened = OpenTradeOffer(*CurrentFranchise, ChosenTradeOffer, *Sides[0].team, *Sides[1].team, Trade);
  OpenFromOfferFlag = false;
  if (!opened) {
    EmptyTrade();
    const bool a = CopySide(0, CurrentSystemRecord->chosenTeamA), b = CopySide(1, CurrentSystemRecord->chosenTeamB);
    if (!a || !b) {
      Sides[0].team.reset();
      Sides[1].team.reset();
    }
  }
  TakeBackups();
}

// Every control and the value bars of the side whose trade slots changed.
void RedrawSide(int side) {
  for (uint32_t c = 0; c < kTradesControls; ++c) DrawControl(c);
  DrawValueBars(side);
  PresentRequestFlag = true;
}

// A drag (or a press and release on one control) from S to R.
uint32_t Drop(uint32_t source, uint32_t release) {
  Selection = kNoControl;
  const int side = SideOfControl(source);
  if (side < 0 || release == source) {
    if (source < kTradesControls) DrawControl(source);
    PresentRequestFlag = true;
    return kKeepScreen;
  }
  const bool sameSide = SideOfControl(release) == side;
  if (IsTradeSlot(source)) {
    if (sameSide && IsListRow(release) && PlayerOfControl(release) != kNoRosterSlot)
      PlaceTradePlayer(Trade, side, SlotIndex(source), PlayerOfControl(release));
    else Trade.slots[side][SlotIndex(source)] = kNoRosterSlot;
  } else if (sameSide && IsTradeSlot(release) && PlayerOfControl(source) != kNoRosterSlot) {
    if (PlayerOfControl(release) != kNoRosterSlot) PlaceTradePlayer(Trade, side, SlotIndex(release), PlayerOfControl(source));
    else if (side == 0) AddToTradeSideA(Trade, PlayerOfControl(source));
    else AddToTradeSideB(Trade, PlayerOfControl(source));
  }
  CompactTradeSlots(Trade, *Sides[0].team, *Sides[1].team);
  RedrawSide(side);
  CurrentControlIndex = kNoControl;
  return kKeepScreen;
}

uint32_t Press() {
  for (int side = 0; side < 2; ++side) {
    if (ListScroll(side).HitTest()) {
      ListScroll(side).Apply(CurrentControlIndex, true);
      return kKeepScreen;
    }
  }
  if (!Ready() || TrackDragBetweenControls(Selection, Roles.data()) != 1) return kKeepScreen;
  return Drop(Selection, CurrentControlIndex);
}

uint32_t Accept() {
  DrawControlHighlighted(kTradeAccept);
  PresentScreenImage(0);
  if (!Ready() || !CheckTrade(*Sides[0].team, *Sides[1].team, Trade)) {
    DrawControl(kTradeAccept);
    PresentRequestFlag = true;
    return kKeepScreen;
  }
  ExecuteTrade(*Sides[0].team, *Sides[1].team, Trade);
  TeamCache.changed = true;
  EmptyTrade();
  Redraw(kRedrawOver, false);
  return kKeepScreen;
}

uint32_t Click(uint32_t control) {
  switch (control) {
    case kTradeAccept: return Accept();
    case kTradeClear:
      EmptyTrade();
      Redraw(kRedrawOver, false);
      return kKeepScreen;
    case kTradeOtherKind:
      ShowsBatters = !ShowsBatters;
      Redraw(kRedrawReload, true);
      return kKeepScreen;
    case kTradeRestore:
      for (Side& side : Sides)
        if (side.backup != nullptr) *side.team = *side.backup;
      EmptyTrade();
      Redraw(kRedrawOver, false);
      return kKeepScreen;
    default: return kKeepScreen;
  }
}

uint32_t Card(uint32_t) {
  const uint32_t c = CurrentControlIndex;
  const uint8_t slot = PlayerOfControl(c);
  if (slot == kNoRosterSlot) return kKeepScreen;
  const uint32_t result = FrontendServiceTable().showPlayerCard(*Sides[SideOfControl(c)].team, slot);
  if (result != kKeepScreen) return result;
  Redraw(kRedrawReload, false);
  return kKeepScreen;
}

uint32_t ChooseTwoTeams() {
  StoreTeams();
  std::array<uint8_t, 60> chosen;
  chosen.fill(kNoTeamSlot);
  const uint32_t result = ChooseTeams(2, chosen, "CHOOSE TWO TEAMS");
  if (result != kAccept) return result;
  if (CopySide(0, chosen[0]) && CopySide(1, chosen[1])) {
    CurrentSystemRecord->chosenTeamA = chosen[0];
    CurrentSystemRecord->chosenTeamB = chosen[1];
  }
  TakeBackups();
  EmptyTrade();
  Redraw(kRedrawReload, true);
  return kKeepScreen;
}

uint32_t Leave(uint32_t code) {
  StoreTeams();
  for (Side& side : Sides) {
    side.team.reset();
    side.backup.reset();
  }
  ReloadUserTeam();
  return code;
}

constexpr ScreenChrome kChrome{.screen = kTradesScreen,
                               .redraw = [] { Redraw(kRedrawReload, true); },
                               .restore = [] { Redraw(kRedrawRestore, false); },
                               .viewChanged = [] { Redraw(kRedrawOver, false); },
                               .playerCard = Card,
                               .changeTeam = ChooseTwoTeams};

void NameText(const PlayerRecord& p, char* text) { FormatPlayerShortName(p, CellOut(text)); }

void RowText(const PlayerRecord& p, uint32_t cell, CellAttributes& a, char* text) {
  const bool pitcher = IsPitcher(p);
  a.alignment = cell == 0 ? 0 : cell == 3 ? 2 : 1;
  switch (cell) {
    case 0: NameText(p, text); break;
    case 1:
      if (pitcher) CopyText(ThrowsHand(p) != 0 ? "R" : "L", CellOut(text));
      else CopyPositionAbbreviation(p.position1, CellOut(text));
      break;
    case 2:
      if (pitcher) FormatFixedPoint(ComputeEarnedRunAverage(p), 2, CellOut(text));
      else FormatFixedPoint(ComputeBattingAverage(p, kBothSplits), 3, CellOut(text));
      break;
    case 3: FormatUnsigned(pitcher ? p.endurance : p.homeRuns.get(kBothSplits), CellOut(text)); break;
    default: break;
  }
}

const char* ButtonText(uint32_t control) {
  switch (control) {
    case kTradeAccept: return "ACCEPT";
    case kTradeClear: return "CLEAR";
    case kTradeOtherKind: return ShowsBatters ? "SEE PITCHERS" : "SEE BATTERS";
    case kTradeRestore: return "RESTORE";
    default: return "";
  }
}

}  // namespace

const TradeSlots& ShownTrade() { return Trade; }

void TradesInit() {
  StoreUserTeam();
  OpenTeams();
  ShowsBatters = true;
  for (Side& side : Sides) side.rows.Rewind();
  BuildLists();
  Selection = kNoControl;
  CurrentControlIndex = kNoControl;
  SetOptMenuMasks({kOptNoHeadToHead});
  DrawScreenFrame(DrawOwn);
}

void TradesCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 0, 0, 0};
  if (control < kTradeAccept) {
    const uint8_t slot = PlayerOfControl(control);
    if (slot == kNoRosterSlot) return;
    const TeamRecord& team = *Sides[SideOfControl(control)].team;
    // The career view shows careers only in a general-manager universe.
    const uint8_t view = StatisticsView == 2 && !IsGeneralManagerUniverse() ? 0 : StatisticsView;
    RowText(SelectStatsBlock(team, view)->players[slot], cell, a, text);
    return;
  }
  if (control == kTradeTeamNameA || control == kTradeTeamNameB) {
    a = CellAttributes{kTeamSlot, 0, 0, 1, 1};
    CopyTeamTitle(Sides[control - kTradeTeamNameA].team.get(), text);
    return;
  }
  a = CellAttributes{kMenuTitleSlot, 18, 0, 1, 1};
  CopyText(ButtonText(control), CellOut(text));
}

uint32_t TradesEvent(uint32_t code) {
  const uint32_t result = DispatchScreenEvent(kChrome, {Press, Click}, code);
  return (result & kKeepScreen) != 0 ? result : Leave(result);
}

namespace {

void LayOutTrades(ScreenLayout& layout) {
  layout.Background(kBattersPicture).ViewPicture(kPitchersPicture);
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < kTradeSlots; ++i) {
      const int x = kSideLeft[side];
      layout.Row(x, kSlotTop + kSlotPitch * i, kSlotWidth,
                 {static_cast<uint16_t>(x + 120), static_cast<uint16_t>(x + 150), static_cast<uint16_t>(x + 190)});
    }
  for (int side = 0; side < 2; ++side)
    for (uint32_t i = 0; i < kTradeListRows; ++i) {
      const int x = kListLeft[side];
      layout.Row(x, kListTop + kListPitch * static_cast<int>(i), kListWidth,
                 {static_cast<uint16_t>(x + 140), static_cast<uint16_t>(x + 175), static_cast<uint16_t>(x + 220)});
    }
  layout.Button(485, 451, 139);
  layout.Button(17, 451, 139);
  layout.Button(173, 451, 139);
  layout.Button(329, 451, 139);
  layout.Box(40, 76, 259, 27);
  layout.Box(353, 76, 259, 27);
  std::vector<uint8_t> roles(kTradeAccept, kDragBoth);
  roles.resize(kTradesControls, kDragNone);
  layout.Roles(std::move(roles));
  layout.Label(165, 360, "PLAYERS");
  layout.Label(478, 360, "PLAYERS");
}

}  // namespace

void RegisterTradesScreen() { DefineScreen(kTradesScreen, LayOutTrades, TradesInit, TradesCellText, TradesEvent); }

}  // namespace vexo
