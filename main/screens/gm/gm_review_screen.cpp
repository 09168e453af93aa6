/*
 * Ranks the general managers of the cached teams and shows them as a scrolling list, with career
 * figures for the one selected. Opening the screen copies and sorts the records into Table, so
 * what is shown is a snapshot: nothing here writes back to the cache, and later team changes do
 * not appear until the screen is opened again. The cell callback reads Table through Selected and
 * the scroll position in Rows. Events move only those two and then redraw, so state has to be
 * updated before the redraw.
 */
#include "main/screens/gm/gm_review_screen.h"

#include <cstdio>
#include <string>
#include <utility>

#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/gm/general_managers.h"
#include "main/screens/gm/gm_screen_kit.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

namespace {

constexpr uint16_t kGmReviewPicture = 52;  // "gmreview.cmp"
// Means no selection because the test against Table.size() fails for it, which holds while the
// table has at most 255 entries.
constexpr uint8_t kNoEntry = 255;
constexpr int kDetailLeft = 260, kDetailTop = 96, kDetailPitch = 26, kDetailWidth = 300;
constexpr int kRowsLeft = 60, kRowsTop = 357, kRowsWidth = 360;

std::vector<GeneralManagerRecord> Table;
uint8_t Selected = kNoEntry;
ListScrollState Rows;

// Built anew for each use so that it takes the table's present size; the scroll position outlives
// it in Rows.
ScrollList RowsScroll() {
  return ScrollList(VerticalBar(361, 409, 426), kFirstReviewRow, kReviewRows, static_cast<uint32_t>(Table.size()), Rows);
}

void DrawBar() { RowsScroll().Draw(); }

void Redraw(int mode, bool rewind) {
  if (rewind) Rows.Rewind();
  CurrentControlIndex = kNoControl;
  RedrawScreen(kGmReviewScreen, mode, kGmReviewPicture, DrawBar);
  PresentRequestFlag = true;
}

std::string Tenths(uint32_t n) {
  char text[16];
  FormatFixedPoint(n, 1, text);
  return text;
}
std::string WonLost(uint32_t wins, uint32_t losses) { return std::to_string(wins) + "-" + std::to_string(losses); }

std::string DetailText(const GeneralManagerRecord& r, uint32_t control) {
  const uint32_t wins = r.regularSeasonWins.get() + r.postseasonWins.get();
  const uint32_t losses = r.regularSeasonLosses.get() + r.postseasonLosses.get();
  switch (control) {
    case 0: return FieldString(r.name) + ", " + Tenths(static_cast<uint32_t>(r.score.get()));
    case 1: return std::to_string(r.seasonsManaged.get());
    case 2: return WonLost(wins, losses);
    // Integer division in tenths of a percent, so the result is cut off, not rounded: 100-62 gives
    // 100000 / 162 = 617, shown as 61.7. The test for zero covers a manager without a game.
    case 3: return Tenths(wins + losses == 0 ? 0 : wins * 1000 / (wins + losses));
    case 4:
      // 255 wins marks a best season not yet recorded. The regular-season totals stand in for it,
      // without the postseason games that RECORD adds.
      if (r.bestSeasonWins == 255) return WonLost(r.regularSeasonWins.get(), r.regularSeasonLosses.get());
      return WonLost(r.bestSeasonWins, r.bestSeasonLosses);
    case 5:
      if (r.worstSeasonWins == 255) return WonLost(r.regularSeasonWins.get(), r.regularSeasonLosses.get());
      return WonLost(r.worstSeasonWins, r.worstSeasonLosses);
    case 6: return std::to_string(r.pennantsWon.get());
    case 7: return std::to_string(r.titlesWon.get());
    case 8: return WonLost(r.postseasonWins.get(), r.postseasonLosses.get());
    default: return "";
  }
}

std::string RowText(uint32_t entry, uint32_t cell) {
  const GeneralManagerRecord& r = Table[entry];
  if (cell == 0) return std::to_string(entry + 1);
  if (cell == 1) return FieldString(r.name);
  return Tenths(static_cast<uint32_t>(r.score.get()));
}

// Turns a control number into a table entry: with firstShown 4, control 11 is entry 4 + 11 - 9 =
// 6, ranked 7. A row past the end of the table is ignored and the selection stays.
uint32_t ClickRow(uint32_t row) {
  const uint32_t entry = Rows.firstShown + row - kFirstReviewRow;
  if (entry >= Table.size()) return kKeepScreen;
  Selected = static_cast<uint8_t>(entry);
  Redraw(kRedrawOver, false);
  // Has to follow the redraw, which repaints the rows and would cover the highlight.
  DrawControlHighlighted(row);
  return kKeepScreen;
}

constexpr ScreenChrome kChrome{.screen = kGmReviewScreen,
                               .redraw = [] { Redraw(kRedrawReload, true); },
                               .restore = [] { Redraw(kRedrawRestore, false); }};

uint32_t PressRowList() {
  if (RowsScroll().HitTest()) RowsScroll().Apply(CurrentControlIndex, true);
  return kKeepScreen;
}

}  // namespace

std::vector<GeneralManagerRecord> CollectGeneralManagers() {
  std::vector<GeneralManagerRecord> table;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (team == nullptr) continue;
    // A copy, so the fresh score set below does not reach the cached team.
    GeneralManagerRecord record = team->header.generalManager;
    record.score.set(static_cast<int32_t>(ComputeGeneralManagerScore(record)));
    table.push_back(record);
  }
  return table;
}

// The inner loop starts at 0 again and runs past i, yet after pass i entries 0 to i are in falling
// order, and the last pass slots in the final entry. Scores 10, 30, 20 become 30, 10, 20 in pass 1
// and 30, 20, 10 in pass 2. Another sort could leave ties in a different order.
void SortGeneralManagersByScore(std::vector<GeneralManagerRecord>& table) {
  const std::size_t n = table.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j + 1 < n; ++j)
      if (static_cast<uint32_t>(table[j].score.get()) < static_cast<uint32_t>(table[i].score.get()))
        std::swap(table[i], table[j]);
}

const std::vector<GeneralManagerRecord>& GmReviewTable() { return Table; }

void GmReviewInit() {
  CurrentControlIndex = kNoControl;
  Table = CollectGeneralManagers();
  SortGeneralManagersByScore(Table);
  // Valid only after the sort: entry 0 is then the highest score, so the screen opens on the top
  // manager.
  Selected = Table.empty() ? kNoEntry : 0;
  Rows.Rewind();
  SetOptMenuMasks({kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoTeamChange, kOptNoHeadToHead});
  DrawScreenFrame(DrawBar);
}

void GmReviewCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 0, 0, 0};
  std::string value;
  if (control < kReviewDetailBoxes) {
    if (Selected < Table.size()) value = DetailText(Table[Selected], control);
  } else if (control < kReviewControls) {
    const uint32_t entry = Rows.firstShown + control - kFirstReviewRow;
    if (cell != 1) a.alignment = a.printAlignment = 1;
    // Rows below the last manager keep an empty value and are drawn blank.
    if (entry < Table.size()) value = RowText(entry, cell);
  }
  CopyText(value.c_str(), CellOut(text));
  ToUpperCase(text);
}

uint32_t GmReviewEvent(uint32_t code) {
  // Only the list rows select a manager; the detail boxes have lower control numbers and do
  // nothing.
  constexpr ScreenEvents kEvents{PressRowList, [](uint32_t control) {
                                   return control >= kFirstReviewRow && control < kReviewControls ? ClickRow(control)
                                                                                                  : kKeepScreen;
                                 }};
  return DispatchScreenEvent(kChrome, kEvents, code);
}

namespace {

// The boxes are added before the rows, in the order the callbacks number them: 0 to 8 for the
// details, 9 to 14 for the list. The column headings are centred on their cells; the rank cell
// runs from 60 to 100, so its heading stands at 80.
void LayOutGmReview(ScreenLayout& layout) {
  static const char* const kLabels[kReviewDetailBoxes] = {"MANAGER",     "SEASONS",       "RECORD",
                                                          "WIN PCT",     "BEST SEASON",   "WORST SEASON",
                                                          "PENNANTS",    "CHAMPIONSHIPS", "POSTSEASON"};
  layout.Background(kGmReviewPicture);
  for (uint32_t k = 0; k < kReviewDetailBoxes; ++k) {
    const int top = kDetailTop + kDetailPitch * static_cast<int>(k);
    layout.Box(kDetailLeft, top, kDetailWidth, 13);
    layout.LabelUpTo(kDetailLeft - 10, top + 6, kLabels[k]);
  }
  for (uint32_t r = 0; r < kReviewRows; ++r)
    layout.Row(kRowsLeft, kRowsTop + 14 * static_cast<int>(r), kRowsWidth,
               {static_cast<uint16_t>(kRowsLeft + 40), static_cast<uint16_t>(kRowsLeft + 290)});
  layout.Label(kRowsLeft + 20, kRowsTop - 12, "#");
  layout.Label(kRowsLeft + 165, kRowsTop - 12, "GENERAL MANAGER");
  layout.Label(kRowsLeft + 325, kRowsTop - 12, "SCORE");
}

}  // namespace

void RegisterGmReviewScreen() {
  DefineScreen(kGmReviewScreen, LayOutGmReview, GmReviewInit, GmReviewCellText, GmReviewEvent);
}

}  // namespace vexo
