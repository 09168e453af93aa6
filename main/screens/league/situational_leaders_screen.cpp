/*
 * Ranks batters or pitchers by their counts in one chosen situation and draws the screen on which
 * it is chosen. Act changes SituationIndex or the shared Leaders settings, then sorts again or
 * rebuilds the list. Sorting calls BattingSituationValue or PitchingSituationValue, which collect
 * a player's Counts for the situation and let ValueOf turn one column into both a number and its
 * text. The list, scrolling and events are shared with the other leader screens through the
 * LeaderScreen record kScreen.
 */
#include "main/screens/league/situational_leaders_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "main/base/le.h"
#include "main/data/leader_rules.h"
#include "main/data/stats.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/platform/images.h"
#include "main/screens/league/leader_list.h"
#include "main/screens/league/leader_screen_kit.h"
#include "main/screens/league/statistical_leaders_screen.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/widget_drawing.h"

namespace vexo {

uint8_t SituationIndex = 0;

namespace {

constexpr uint16_t kSituationsPicture = 207;  // "sitstats.cmp"
// Situations 11, 12 and 13 have no slot of their own. Each is the season total less the slot three
// places lower: 11 uses slot 8, 12 uses slot 9 and 13 uses slot 10.
constexpr int kFirstComplement = 11;  // road, the other park, night: a season total minus a slot

// The order is shared: kButtons and the texts in ButtonText are indexed by control - kMost,
// kChoices by control - kFirstSituation. A new button needs an entry at the same place in both
// button tables.
enum Control : uint32_t {
  kMost = kLeaderMost, kLeast, kQualify, kRegStats, kFirstLeagueButton, kSecondLeagueButton, kBothLeagues, kAllPlayers,
  kOneTeam, kByPosition, kBatting, kPitching, kHistSeason, kSimSeason, kFirstSituation, kControlCount = 47
};

struct Place {
  int left, top, width;
};
// In the order of Control from kMost to the last one before kFirstSituation.
constexpr std::array<Place, kFirstSituation - kMost> kButtons{{
    {16, 348, 90}, {16, 372, 90}, {16, 396, 90}, {16, 420, 90}, {128, 348, 90}, {128, 372, 90}, {128, 396, 90},
    {240, 348, 90}, {240, 372, 90}, {240, 396, 90}, {352, 348, 90}, {352, 372, 90}, {464, 348, 90}, {464, 372, 90},
}};
struct SituationChoice {
  Place place;
  uint8_t situation;
  const char* name;
};
// In screen order, which is not the order of situation numbers: the tenth entry is ROAD with
// number 11, the eleventh is number 9. Code that starts from a control must therefore read the
// situation field and not use the offset itself.
constexpr std::array<SituationChoice, kSituations> kChoices{{
    {{21, 88, 70}, 0, "APRIL"},          {{94, 88, 70}, 1, "MAY"},
    {{21, 106, 70}, 2, "JUNE"},          {{94, 106, 70}, 3, "JULY"},
    {{21, 124, 140}, 4, "AUGUST"},       {{21, 142, 140}, 5, "SEPT AND OCT"},
    {{21, 160, 140}, 6, "LATE AND CLOSE"}, {{21, 178, 140}, 7, "SCORING POSITION"},
    {{21, 196, 140}, 8, "HOME"},         {{21, 214, 140}, 11, "ROAD"},
    {{21, 232, 140}, 9, "THIS PARK KIND"}, {{21, 250, 140}, 12, "OTHER PARKS"},
    {{21, 268, 140}, 10, "DAY"},         {{21, 286, 140}, 13, "NIGHT"},
}};

constexpr std::array<const char*, kSituationalColumns> kBattingTitles{"AB", "H", "2B", "3B", "HR",
                                                                      "BB", "KO", "AVG", "SA", "OBA"};
constexpr std::array<const char*, kSituationalColumns> kPitchingTitles{"FAC", "H", "2B", "3B", "HR",
                                                                       "BB", "KO", "OBA", "OSA", "OOBA"};

// Takes a signed 64-bit value, so a slot larger than its total gives 0 and does not wrap to a huge
// count.
uint32_t Clamp(int64_t value, uint32_t maximum) { return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, maximum)); }

// One situation's counts: the slot's, or for the complements the season total less it.
struct Counts {
  uint32_t chances, hits, doubles, triples, homeRuns, walks, strikeouts;
};
// With 30 hits in the season and 18 in slot 8, situation 8 gives 18 and situation 11 gives 30 - 18
// = 12. The total is taken over both splits.
template <typename Byte>
uint32_t CountIn(const SplitPair& total, const Byte (&slots)[kSituationCount], uint32_t maximum) {
  const int s = SituationIndex;
  if (s < kFirstComplement) return Clamp(static_cast<int64_t>(slots[s]), maximum);
  return Clamp(static_cast<int64_t>(total.get(kBothSplits)) - static_cast<int64_t>(slots[s - 3]), maximum);
}
// Does the same for the 16-bit slots of at bats and batters faced, hence the limit of 65535.
uint32_t ChancesIn(const SplitPair& total, const le16 (&slots)[kSituationCount]) {
  const int s = SituationIndex;
  if (s < kFirstComplement) return slots[s].get();
  return Clamp(static_cast<int64_t>(total.get(kBothSplits)) - slots[s - 3].get(), 65535);
}

// The values are matched to the fields of Counts by position, so their order must follow the
// struct.
Counts BattingCounts(const PlayerRecord& p) {
  return {ChancesIn(p.atBats, p.situationAtBats),       CountIn(p.hits, p.situationHits, 255),
          CountIn(p.doubles, p.situationDoubles, 255),  CountIn(p.triples, p.situationTriples, 255),
          CountIn(p.homeRuns, p.situationHomeRuns, 255), CountIn(p.walks, p.situationWalks, 255),
          CountIn(p.strikeouts, p.situationStrikeouts, 255)};
}
// Batters faced stand in for at bats as the chances; the other counts are those the pitcher
// allowed, except strikeouts, which he pitched.
Counts PitchingCounts(const PlayerRecord& p) {
  return {ChancesIn(p.battersFaced, p.situationBattersFaced),
          CountIn(p.hitsAllowed, p.situationHitsAllowed, 255),
          CountIn(p.doublesAllowed, p.situationDoublesAllowed, 255),
          CountIn(p.triplesAllowed, p.situationTriplesAllowed, 255),
          CountIn(p.homeRunsAllowed, p.situationHomeRunsAllowed, 255),
          CountIn(p.walksAllowed, p.situationWalksAllowed, 255),
          CountIn(p.strikeoutsPitched, p.situationStrikeoutsPitched, 255)};
}

// Writes the column's text and returns the number to sort by, so the order and the shown value
// come from the same figures. Columns 0 to 6 are plain counts, 7 to 9 are ratios in thousandths.
uint32_t ValueOf(const Counts& c, int column, uint32_t averageBase, std::span<char> text) {
  // Every hit is already one base, so a double adds 1, a triple 2 and a home run 3. Ten hits with
  // 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17 bases.
  const uint32_t bases = c.hits + c.doubles + 2 * c.triples + 3 * c.homeRuns;
  const uint32_t counts[7] = {c.chances, c.hits, c.doubles, c.triples, c.homeRuns, c.walks, c.strikeouts};
  if (column < 7) {
    FormatUnsigned(counts[column], text);
    return counts[column];
  }
  // averageBase matters to column 7 alone; the other two ratios divide by all the chances.
  const uint32_t ratio = column == 7 ? RatioPerThousand(c.hits, averageBase)
                         : column == 8 ? RatioPerThousand(bases, c.chances)
                                       : RatioPerThousand(c.hits + c.walks, c.chances);
  FormatFixedPoint(ratio, 3, text);
  return ratio;
}

// The count has to be above this number, not equal to it: in a month a batter with 40 at bats does
// not qualify and one with 41 does. Months ask for 100 or 40, situations 6 and 7 for 40 or 20, and
// the rest, which span the whole season, for 160 or 80.
uint32_t Threshold(bool pitcher) {
  const int s = SituationIndex;
  if (s <= 5) return pitcher ? 100 : 40;
  if (s <= 7) return pitcher ? 40 : 20;
  return pitcher ? 160 : 80;
}

// Looked up at each sort, because the kind can change while the screen is open.
LeaderValue ValueOfKind() { return Leaders.kind == kLeaderPitching ? PitchingSituationValue : BattingSituationValue; }
void Sort() { SortLeaderList(ValueOfKind(), QualifiesInSituation); }

// Marks the current choice in each group of buttons from the Leaders settings alone, so it can be
// run after any redraw. The last branch of each group catches the values not tested for.
void DrawChoices() {
  DrawFramedButtonHighlighted(Leaders.descending ? kMost : kLeast);
  if (Leaders.qualify) DrawFramedButtonHighlighted(kQualify);
  DrawFramedButtonHighlighted(Leaders.league == kLeaderFirstLeague    ? kFirstLeagueButton
                              : Leaders.league == kLeaderSecondLeague ? kSecondLeagueButton
                                                                      : kBothLeagues);
  DrawFramedButtonHighlighted(Leaders.filter == kLeaderOneTeam      ? kOneTeam
                              : Leaders.filter == kLeaderByPosition ? kByPosition
                                                                    : kAllPlayers);
  DrawFramedButtonHighlighted(Leaders.kind == kLeaderPitching ? kPitching : kBatting);
  DrawFramedButtonHighlighted(Leaders.season == 0 ? kHistSeason : kSimSeason);
  // The chosen situation under a wash that keeps its name, which the picture carries.
  for (const SituationChoice& c : kChoices)
    if (c.situation == SituationIndex) BlendRect(c.place.left, c.place.top, c.place.width, 15, 255, 205, 60, 110);
}

std::string ButtonText(uint32_t control) {
  // The two empty texts hold the places of the league buttons, whose names come from the league
  // records below.
  static const std::array<const char*, kFirstSituation - kMost> texts{
      "MOST", "LEAST", "QUALIFY", "REG STATS", "", "", "BOTH", "ALL PLAYERS", "ONE TEAM", "BY POSITION",
      "BATTING", "PITCHING", "HIST SEASON", "SIM SEASON"};
  const bool gm = CurrentUniverse->generalManagerMode == 1;
  if (control == kFirstLeagueButton) return FieldString(FirstLeague->leagueShortName);
  if (control == kSecondLeagueButton) return FieldString(SecondLeague->leagueShortName);
  if (control == kHistSeason && gm) return "LAST SEASON";
  if (control == kSimSeason && gm) return "THIS SEASON";
  return texts[control - kMost];
}

// The column count does not depend on the argument, which is there for the callback that
// ChooseLeaderPosition takes.
uint32_t SituationalColumns(uint8_t) { return kSituationalColumns; }

// Batters and pitchers have different columns, so the sort returns to the first one and the list
// to its top. The rebuild comes last, once kind and player class agree.
void SetKind(uint8_t kind) {
  Leaders.sortColumn = 0;
  ResetLeaderScroll();
  Leaders.columnCount = kSituationalColumns;
  Leaders.kind = kind;
  Leaders.playerClass = kind == kLeaderPitching ? kLeaderPitchers : kLeaderBatters;
  BuildLeaderScreenList();
}

uint32_t OneTeam() {
  const uint32_t result = ChooseLeaderTeam();
  // Any result but kAccept ends the choice here and is passed on, with the filter and the list
  // left as they were.
  if (result != kAccept) return result;
  ResetLeaderScroll();
  // The old filter must be saved before the next line replaces it.
  Leaders.savedFilter = Leaders.filter;
  Leaders.filter = kLeaderOneTeam;
  BuildLeaderScreenList();
  return kKeepScreen;
}

// Gives kKeepScreen when the change is made in place, or the code of another screen or command to
// follow. Controls without a case here change nothing.
uint32_t Act(uint32_t control) {
  if (control >= kFirstSituation && control < kControlCount) {
    // The players in the list stay the same; only their values and order change, so a sort is
    // enough.
    SituationIndex = kChoices[control - kFirstSituation].situation;
    Sort();
    return kKeepScreen;
  }
  switch (control) {
    case kQualify:
      Leaders.qualify ^= 1;
      Sort();
      break;
    case kRegStats:
      return kShowStatisticalLeaders;
    case kFirstLeagueButton:
    case kSecondLeagueButton:
    case kBothLeagues:
      ChooseLeaderLeague(control == kBothLeagues         ? kLeaderBothLeagues
                         : control == kFirstLeagueButton ? kLeaderFirstLeague
                                                         : kLeaderSecondLeague);
      break;
    case kAllPlayers:
      ShowAllLeaderPlayers();
      break;
    case kOneTeam:
      return OneTeam();
    case kByPosition:
      return ChooseLeaderPosition(SituationalColumns, Sort);
    case kBatting:
    case kPitching:
      SetKind(control == kPitching ? kLeaderPitching : kLeaderBatting);
      break;
    case kHistSeason:
    case kSimSeason:
      // Saved before the new season overwrites it.
      Leaders.previousSeason = Leaders.season;
      Leaders.season = control == kHistSeason ? 0 : 1;
      BuildLeaderScreenList();
      break;
    default:
      break;
  }
  return kKeepScreen;
}

// The team chooser and BATTING leave the picture to be loaded again.
int RedrawAfter(uint32_t control) {
  return control == kOneTeam || control == kBatting ? kRedrawReload : kRedrawRestore;
}

constexpr LeaderScreen kScreen{kSituationalLeadersScreen, kSituationsPicture, VerticalBar(88, 243, 604),
                               kFirstSituation, Sort, ValueOfKind, SituationalCategoryTitle, ButtonText,
                               DrawChoices, Act, RedrawAfter};

// SituationIndex is left alone, so the screen opens on the situation last chosen.
void OpeningSettings() {
  Leaders.season = kSimulatedSeason;
  Leaders.columnCount = kSituationalColumns;
}

void Init() { StartLeaderScreen(kScreen, OpeningSettings, kRedrawReload); }

// The buttons are added in the order of Control and the situations after them in the order of
// kChoices, as Act and ButtonText expect. Rows are 14 pixels apart: the first is at 92, the second
// at 106.
void LayOutSituations(ScreenLayout& layout) {
  layout.Background(kSituationsPicture);
  for (int k = 0; k < static_cast<int>(kLeaderRows); ++k)
    layout.Row(175, 92 + 14 * k, 422, {210, 333, 367, 395, 424, 453, 482, 511, 540, 569});
  for (int k = 0; k < static_cast<int>(kLeaderHeaders); ++k) layout.Button(396 + 29 * k, 74, 26, 2, 15);
  // Wider than the 90 pixels of the old art, for the framed buttons' wider font.
  for (const Place& b : kButtons) layout.Button(b.left, b.top, b.width + 10, 2, 15);
  for (const SituationChoice& c : kChoices) {
    layout.Box(c.place.left, c.place.top, c.place.width, 15).Bare();
    layout.LabelFrom(c.place.left + 4, c.place.top + 7, c.name);
  }
  layout.Label(360, 60, "SITUATIONAL LEADERS");
}

}  // namespace

// A batter's average divides by the same at bats as his other ratios.
uint32_t BattingSituationValue(const PlayerRecord& entry, int column, int, std::span<char> text) {
  const Counts c = BattingCounts(entry);
  return ValueOf(c, column, c.chances, text);
}

uint32_t PitchingSituationValue(const PlayerRecord& entry, int column, int, std::span<char> text) {
  const Counts c = PitchingCounts(entry);
  // Walks are taken off the batters faced for the opponents' average only. With 120 faced, 20
  // walks and 25 hits it is 25 / 100, while OOBA is 45 / 120. When walks reach the batters faced
  // the base is 0, not a wrapped number.
  return ValueOf(c, column, c.chances > c.walks ? c.chances - c.walks : 0, text);
}

bool QualifiesInSituation(const PlayerRecord& entry) {
  const int s = SituationIndex < kFirstComplement ? SituationIndex : SituationIndex - 3;
  // The entry's own position picks the count and the threshold, not the kind the screen shows.
  const bool pitcher = IsPitcher(entry);
  const uint32_t count = pitcher ? entry.situationBattersFaced[s].get() : entry.situationAtBats[s].get();
  return count > Threshold(pitcher);
}

const char* SituationalCategoryTitle(int kind, int column) {
  // Keeps a column outside the ten from reading past the title tables.
  if (column < 0 || column >= kSituationalColumns) return "";
  return kind == kLeaderPitching ? kPitchingTitles[column] : kBattingTitles[column];
}

void RegisterSituationalLeadersScreen() {
  // Cell texts and events go to the shared leader code, which comes back to this screen through
  // the functions in kScreen.
  DefineScreen(kSituationalLeadersScreen, LayOutSituations, Init, LeaderScreenCellText, LeaderScreenEvent);
}

}  // namespace vexo
