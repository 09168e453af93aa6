// The player card's cell texts from small records: averages and their bounds, the derived
// situations, the pitch cells and the catcher counts of the fielding page.
#include "main/screens/team/card_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "main/data/screen_numbers.h"

namespace vexo {
namespace {

// One row of the table: set fills the fields that matter in an otherwise zeroed record, then the
// screen and cell number choose the text to compare. The situation counts on the situation pages;
// the other rows pass 0.
struct CellCase {
  const char* name;
  int screen;
  uint32_t cell;
  int situation;
  std::function<void(PlayerRecord&)> set;
  const char* expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in a
// failure instead of the bytes of the struct.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class CardCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CardCellTest, ShowsTheCell) {
  const CellCase& c = GetParam();
  PlayerRecord p;
  std::memset(&p, 0, sizeof p);
  // Set before the case's own changes, so a record is a position player's unless the case makes
  // him a pitcher. Several pitching cells depend on this.
  p.position1 = kFirstBase;
  c.set(p);
  EXPECT_EQ(CardCellText(c.screen, c.cell, p, c.situation).text, c.expected);
}

// Fills the first of the split words and leaves the others at zero, so a case can add a second
// word by itself.
void Hits(PlayerRecord& p, uint16_t atBats, uint16_t hits) {
  p.atBats.words[0].set(atBats);
  p.hits.words[0].set(hits);
}

// Some rows pin down how a value is packed. Innings 2003 read 200.3, the last digit going behind
// the point, and handedness 2 << 1 gives S because the batting side lies above the lowest bit.
INSTANTIATE_TEST_SUITE_P(
    Cells, CardCellTest,
    ::testing::Values(
        CellCase{"NoAtBatsAverage", kBattingCardScreen, 12, 0, [](PlayerRecord&) {}, ".000"},
        CellCase{"PerfectAverage", kBattingCardScreen, 12, 0, [](PlayerRecord& p) { Hits(p, 4, 4); }, "1.000"},
        CellCase{"AverageAgainstLeftOnly", kBattingCardScreen, 15, 0,
                 [](PlayerRecord& p) {
                   // 1 hit in 4 at-bats gives .250; if the 10 at-bats of the second word were
                   // counted too, 1 in 14 would give .071.
                   Hits(p, 4, 1);
                   p.atBats.words[1].set(10);
                 },
                 ".250"},
        CellCase{"NameHeader", kBattingCardScreen, 46, 0,
                 [](PlayerRecord& p) {
                   // Three letters are copied without a terminator; the zeroed record supplies the
                   // end of each name. The header shows them in capitals.
                   std::memcpy(p.firstName, "Abe", 3);
                   std::memcpy(p.lastName, "Zed", 3);
                 },
                 "ABE ZED"},
        CellCase{"BatsBoth", kBattingCardScreen, 7, 0, [](PlayerRecord& p) { p.handedness = 2 << 1; }, "S"},
        CellCase{"AvailabilityFlag", kBattingStatsCardScreen, 13, 0, [](PlayerRecord& p) { p.availability = 2; }, "Y"},
        // Situation 12: the whole line less the surface situation (9).
        CellCase{"DerivedSituationAtBats", kBattingSituationsCardScreen, 16, 12,
                 [](PlayerRecord& p) {
                   // 30 - 12 = 18. The single home at-bat is a decoy: subtracting that situation
                   // instead would give 29.
                   Hits(p, 30, 9);
                   p.situationAtBats[kSituationSurface].set(12);
                   p.situationAtBats[kSituationHome].set(1);
                 },
                 "18"},
        CellCase{"DerivedSituationFloorsAtZero", kBattingSituationsCardScreen, 17, 12,
                 [](PlayerRecord& p) {
                   // 2 - 5 would be -3, so the cell has to stop at 0 rather than show a negative
                   // or wrapped count.
                   Hits(p, 30, 2);
                   p.situationHits[kSituationSurface] = 5;
                 },
                 "0"},
        CellCase{"DerivedSituationSlugging", kBattingSituationsCardScreen, 14, 11,
                 [](PlayerRecord& p) {
                   // Situation 11 is the whole line less the home one: 10 - 5 = 5 at-bats and 4 -
                   // 2 = 2 hits. The home run stays in the remainder and adds three bases to its
                   // hit.
                   Hits(p, 10, 4);
                   p.homeRuns.words[0].set(1);
                   p.situationAtBats[kSituationHome].set(5);
                   p.situationHits[kSituationHome] = 2;
                 },
                 "1.000"},  // (2 + 3 x 1) / 5
        CellCase{"InningsWithThirds", kPitchingCardScreen, 15, 0, [](PlayerRecord& p) { p.inningsPitched.set(2003); },
                 "200.3"},
        CellCase{"NoBattersFacedAverage", kPitchingCardScreen, 25, 0, [](PlayerRecord& p) { p.position1 = kPitcher; },
                 ".000"},
        CellCase{"PositionPlayerFirstPitch", kPitchingCardScreen, 17, 0, [](PlayerRecord& p) { p.pitchTypes[0] = 0x10; },
                 "FASTBALL"},
        CellCase{"PositionPlayerSecondPitchBlank", kPitchingCardScreen, 18, 0,
                 [](PlayerRecord& p) { p.pitchTypes[0] = 0x10; }, ""},
        CellCase{"PositionPlayerSecondQualityBlank", kPitchingCardScreen, 22, 0,
                 [](PlayerRecord& p) { p.pitchQualities[0] = 0x55; }, ""},
        CellCase{"PitcherSecondQuality", kPitchingCardScreen, 22, 0,
                 [](PlayerRecord& p) {
                   // A quality byte holds two pitches, the first in the low four bits and the
                   // second in the high four, so 0x75 shows 7 here. A position player's cell 22
                   // stays blank.
                   p.position1 = kPitcher;
                   p.pitchTypes[0] = 0x10;
                   p.pitchQualities[0] = 0x75;
                 },
                 "7"},
        CellCase{"FirstPitchAboveElevenBlank", kPitchingCardScreen, 21, 0,
                 [](PlayerRecord& p) {
                   // Type 12 fits in the low four bits but lies past the last type shown, so the
                   // quality 5 must stay hidden with it.
                   p.pitchTypes[0] = 12;
                   p.pitchQualities[0] = 5;
                 },
                 ""},
        // Walks beyond batters faced leave no at-bats: the average is .000, not a wrap.
        CellCase{"OpponentsAverageWithMoreWalksThanFaced", kPitchingSituationsCardScreen, 13, 2,
                 [](PlayerRecord& p) {
                   // 3 faced less 5 walks is -2 at-bats. The one hit keeps the numerator above
                   // zero, so .000 can come from the bound on the at-bats alone.
                   p.situationBattersFaced[2].set(3);
                   p.situationWalksAllowed[2] = 5;
                   p.situationHitsAllowed[2] = 1;
                 },
                 ".000"},
        CellCase{"DerivedPitchingSituation", kPitchingSituationsCardScreen, 16, 13,
                 [](PlayerRecord& p) {
                   // The whole line must include the second word: 40 - 15 = 25, while the first
                   // word is zero.
                   p.battersFaced.words[1].set(40);
                   p.situationBattersFaced[kSituationDayGame].set(15);
                 },
                 "25"},
        CellCase{"CatcherCountsOfSecondPosition", kFieldingCardScreen, 30, 0,
                 [](PlayerRecord& p) {
                   // Passed balls are one count, not split by position. It appears under whichever
                   // position is catcher, here the second, and a dash stands under first base.
                   p.position2 = kCatcher;
                   p.passedBalls.set(6);
                 },
                 "6"},
        CellCase{"CatcherCountsBothPositions", kFieldingCardScreen, 17, 0,
                 [](PlayerRecord& p) {
                   // Cell 17 covers both positions, so being a catcher at either one is enough to
                   // show the count.
                   p.position2 = kCatcher;
                   p.passedBalls.set(6);
                 },
                 "6"},
        CellCase{"NoCatcherCountsAtFirstPosition", kFieldingCardScreen, 23, 0,
                 [](PlayerRecord& p) { p.position2 = kCatcher; }, "-"},
        CellCase{"PutoutsBothPositions", kFieldingCardScreen, 13, 0,
                 [](PlayerRecord& p) {
                   // Putouts are kept for each position, and the cell for both adds them: 100 +
                   // 23.
                   p.putouts[0].set(100);
                   p.putouts[1].set(23);
                 },
                 "123"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexo
