/*
 * Shows two leagues' award winners and a scrolling hall of fame list, for viewing only. AwardsInit
 * reads and sorts the members once; after that AwardsCellText produces each cell on demand from
 * its control number, reading award and member entries as they are drawn. HallRows holds the
 * scroll position, which the scroll bar and the list cells share. Events go to the common
 * dispatcher, with a press on the list's scroll bar handled here.
 */
#include "main/screens/gm/awards_screen.h"

#include <string>
#include <vector>

#include "main/data/honours.h"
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

constexpr uint16_t kAwardsPicture = 70;  // "awards.cmp"
constexpr uint8_t kLeagueNameColour = 125;

std::vector<HallOfFameMember> Members;
ListScrollState HallRows;

// Built anew for each use, so the bar follows the present size of Members; the position outlives
// it in HallRows.
ScrollList HallScroll() {
  return ScrollList(VerticalBar(342, 386, 578), kFirstHallRow, kHallRows, static_cast<uint32_t>(Members.size()),
                    HallRows);
}

void DrawBar() { HallScroll().Draw(); }

// Player information, the statistics views, team selection and head-to-head mean
// nothing here.
void LimitOptMenu() {
  SetOptMenuMask(kAllEntries);
  SetOptMenuMasks({kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoTeamChange, kOptNoHeadToHead});
}

void Redraw(int mode, bool rewind) {
  LimitOptMenu();
  // A reload starts the list at its top again, while a restore keeps the place the user scrolled
  // to.
  if (rewind) HallRows.Rewind();
  CurrentControlIndex = kNoControl;
  RedrawScreen(kAwardsScreen, mode, kAwardsPicture, DrawBar);
  PresentRequestFlag = true;
}

// "Name Surname, ABC 321": the figure with three decimals for the batting titles, whole
// for home runs, stolen bases and wins, none for the others.
std::string AwardText(int index) {
  const AwardEntry entry = ReadAwardEntry(index);
  std::string name = FieldString(entry.winnerName);
  // An award without a winner gives an empty cell rather than a stray comma.
  if (name.empty()) return "";
  CapitalizeAfterSpaceOrPeriod(name.data());
  std::string team = FieldString(entry.teamAbbreviation);
  ToUpperCase(team.data());
  std::string text = name + ", " + team + " ";
  // Indices run through the first league's eight awards and then the second's: 12 % 8 = 4, the
  // second league's batting title.
  const int award = index % kAwardsPerLeague;
  char figure[16] = {};
  if (award == 4) FormatFixedPoint(entry.figure.get(), 3, figure);
  else if (award >= 5) FormatUnsigned(entry.figure.get(), figure);
  return text + figure;
}

constexpr ScreenChrome kChrome{.screen = kAwardsScreen,
                               .redraw = [] { Redraw(kRedrawReload, true); },
                               .restore = [] { Redraw(kRedrawRestore, false); }};

uint32_t PressHallList() {
  if (HallScroll().HitTest()) HallScroll().Apply(CurrentControlIndex, true);
  return kKeepScreen;
}

}  // namespace

void AwardsInit() {
  CurrentControlIndex = kNoControl;
  LimitOptMenu();
  Members = ListHallOfFameMembers();
  SortHallOfFameList(Members);
  HallRows.Rewind();
  DrawScreenFrame(DrawBar);
}

void AwardsCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 0, 0, 0};
  std::string value;
  if (control < kAwardCells) {
    value = AwardText(static_cast<int>(control));
  } else if (control == kFirstLeagueNameBox || control == kSecondLeagueNameBox) {
    a = CellAttributes{kScreenTextSlot, kLeagueNameColour, 0, 1, 1};
    const LeagueRecord* league = control == kFirstLeagueNameBox ? FirstLeague : SecondLeague;
    if (league != nullptr) value = FieldString(league->leagueName);
  } else if (control >= kFirstHallRow && control < kFirstHallRow + kHallRows) {
    // With two rows scrolled past, control 20 shows member 2 + 20 - 18 = 4. Fewer than five
    // members leave the last rows blank.
    const uint32_t entry = HallRows.firstShown + control - kFirstHallRow;
    if (entry < Members.size()) value = FormatHallOfFameLine(ReadHallOfFameEntry(Members[entry].index));
  } else if (control == kAwardsYearBox && CurrentUniverse != nullptr) {
    a.fontSlot = kTeamSlot;
    value = std::to_string(CurrentUniverse->year.get());
  }
  // Runs even when value is empty, so an unfilled box is written as empty text.
  CopyText(value.c_str(), CellOut(text));
}

uint32_t AwardsEvent(uint32_t code) { return DispatchScreenEvent(kChrome, {.press = PressHallList}, code); }

namespace {

void LayOutAwards(ScreenLayout& layout) {
  static const char* const kAwardNames[kAwardsPerLeague] = {"MOST VALUABLE", "BEST PITCHER", "ROOKIE",
                                                            "MANAGER",       "BATTING",      "HOME RUNS",
                                                            "STOLEN BASES",  "WINS"};
  layout.Background(kAwardsPicture);
  // The boxes must be added in control order: 16 awards, two league names, five hall rows, the
  // year. The coordinates alone do not show this, as the year box stands highest on the screen but
  // comes last.
  for (int league = 0; league < 2; ++league)
    for (int k = 0; k < kAwardsPerLeague; ++k) layout.Box(league == 0 ? 191 : 404, 119 + 22 * k, 203, 13);
  layout.Box(191, 97, 203, 13);
  layout.Box(404, 97, 203, 13);
  for (uint32_t r = 0; r < kHallRows; ++r) layout.Box(34, 326 + 14 * static_cast<int>(r), 539, 13);
  layout.Box(165, 42, 200, 25);
  for (int k = 0; k < kAwardsPerLeague; ++k) layout.LabelUpTo(181, 125 + 22 * k, kAwardNames[k]);
  layout.LabelFrom(34, 310, "HALL OF FAME");
}

}  // namespace

void RegisterAwardsScreen() { DefineScreen(kAwardsScreen, LayOutAwards, AwardsInit, AwardsCellText, AwardsEvent); }

}  // namespace vexo
