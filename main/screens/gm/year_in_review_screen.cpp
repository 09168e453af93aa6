#include "main/screens/gm/year_in_review_screen.h"

#include <array>
#include <string>
#include <vector>

#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/gm/honours_lines.h"
#include "main/screens/gm/gm_screen_kit.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

namespace {

constexpr uint16_t kYearInReviewPicture = 51;  // "yearin.cmp"

// The three lists: single-season records, career records, retired players.
struct ReviewList {
  uint32_t firstRow, rows;
  ScrollBarPlace bar;
  std::vector<std::string> lines;
  ListScrollState state;
};
std::array<ReviewList, 3> Lists{{{kFirstSeasonRecordRow, kRecordRows, VerticalBar(265, 297, 602), {}, {}},
                                 {kFirstCareerRecordRow, kRecordRows, VerticalBar(354, 384, 602), {}, {}},
                                 {kFirstRetiredRow, kRetiredRows, VerticalBar(119, 205, 602), {}, {}}}};

ScrollList Scroll(ReviewList& list) {
  return ScrollList(list.bar, list.firstRow, list.rows, static_cast<uint32_t>(list.lines.size()), list.state);
}

void DrawBars() {
  for (ReviewList& list : Lists) Scroll(list).Draw();
}

void LimitOptMenu() {
  SetOptMenuMask(kAllEntries);
  SetOptMenuMasks({kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoTeamChange, kOptNoHeadToHead});
}

void Redraw(int mode, bool rewind) {
  LimitOptMenu();
  if (rewind)
    for (ReviewList& list : Lists) list.state.Rewind();
  CurrentControlIndex = kNoControl;
  RedrawScreen(kYearInReviewScreen, mode, kYearInReviewPicture, DrawBars);
  PresentRequestFlag = true;
}

constexpr ScreenChrome kChrome{.screen = kYearInReviewScreen,
                               .redraw = [] { Redraw(kRedrawReload, true); },
                               .restore = [] { Redraw(kRedrawRestore, false); }};

uint32_t PressLists() {
  for (ReviewList& list : Lists) {
    if (!Scroll(list).HitTest()) continue;
    Scroll(list).Apply(CurrentControlIndex, true);
    break;
  }
  return kKeepScreen;
}

}  // namespace

void YearInReviewInit() {
  LimitOptMenu();
  Lists[2].lines = ListRetiredPlayers();
  Lists[0].lines = ListNewSeasonRecords();
  Lists[1].lines = ListNewCareerRecords();
  CurrentControlIndex = kNoControl;
  for (ReviewList& list : Lists) list.state.Rewind();
  DrawScreenFrame(DrawBars);
}

void YearInReviewCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 0, 0, 0};
  if (control == kReviewYearBox) {
    a.fontSlot = kTeamSlot;
    if (CurrentUniverse != nullptr) CopyText(std::to_string(CurrentUniverse->year.get()).c_str(), CellOut(text));
    return;
  }
  for (const ReviewList& list : Lists) {
    if (control < list.firstRow || control >= list.firstRow + list.rows) continue;
    const uint32_t line = list.state.firstShown + control - list.firstRow;
    if (line < list.lines.size()) CopyText(list.lines[line].c_str(), CellOut(text));
  }
}

uint32_t YearInReviewEvent(uint32_t code) { return DispatchScreenEvent(kChrome, {.press = PressLists}, code); }

namespace {

void LayOutYearInReview(ScreenLayout& layout) {
  layout.Background(kYearInReviewPicture);
  for (uint32_t r = 0; r < kRecordRows; ++r) layout.Box(34, 250 + 14 * static_cast<int>(r), 563, 13);
  for (uint32_t r = 0; r < kRecordRows; ++r) layout.Box(34, 339 + 14 * static_cast<int>(r), 563, 13);
  for (uint32_t r = 0; r < kRetiredRows; ++r) layout.Box(34, 104 + 14 * static_cast<int>(r), 563, 13);
  layout.Box(250, 42, 340, 25);
  layout.LabelFrom(34, 92, "RETIRED PLAYERS");
  layout.LabelFrom(34, 238, "NEW SEASON RECORDS");
  layout.LabelFrom(34, 327, "NEW CAREER RECORDS");
}

}  // namespace

void RegisterYearInReviewScreen() {
  DefineScreen(kYearInReviewScreen, LayOutYearInReview, YearInReviewInit, YearInReviewCellText, YearInReviewEvent);
}

}  // namespace vexo
