/*
 * Turns player records into the cell texts of four column tables. A screen registers a function
 * that maps a row to a record; when a cell is drawn, Cell asks that function for the record and
 * passes it to the column's formatter. The tables therefore hold no player data, and what they
 * show depends on the source set last.
 */
#include "main/screens/gm/player_columns.h"

#include <cstdio>
#include <span>

#include "main/data/stats.h"
#include "main/data/text.h"
#include "main/ui/text_format.h"

namespace vexo {

namespace {

// Shared by all the tables, so a screen that has run another one must set its own source again
// before its rows are drawn.
RowPlayerSource Source = nullptr;

// Writes up to kCellTextSize characters, so the buffer behind text must be at least that large.
void Number(uint32_t n, char* text) { std::snprintf(text, kCellTextSize, "%u", n); }

using PlayerText = void (*)(const PlayerRecord&, char*);

// Wraps a formatter that knows only the record into the row function a column needs, chosen at
// compile time so that the tables can be constants. Without a source or a record the text is not
// touched, so the caller has to hand it in empty.
template <PlayerText F>
void Cell(uint32_t row, CellAttributes&, char* text) {
  const PlayerRecord* p = Source != nullptr ? Source(row) : nullptr;
  if (p != nullptr) F(*p, text);
}

void Name(const PlayerRecord& p, char* t) { FormatPlayerShortName(p, CellOut(t)); }
void Age(const PlayerRecord& p, char* t) { Number(p.age, t); }
void Experience(const PlayerRecord& p, char* t) { Number(p.experience, t); }
void Position(const PlayerRecord& p, char* t) { CopyPositionAbbreviation(p.position1, CellOut(t)); }
void SecondPosition(const PlayerRecord& p, char* t) { CopyPositionAbbreviation(p.position2, CellOut(t)); }
void Bats(const PlayerRecord& p, char* t) { CopyHandLetter(BatsSide(p), CellOut(t)); }
void AtBats(const PlayerRecord& p, char* t) { Number(p.atBats.get(kBothSplits), t); }
void Average(const PlayerRecord& p, char* t) { FormatFixedPoint(ComputeBattingAverage(p, kBothSplits), 3, CellOut(t)); }
void HomeRuns(const PlayerRecord& p, char* t) { Number(p.homeRuns.get(kBothSplits), t); }
void Steals(const PlayerRecord& p, char* t) { Number(p.stolenBases.get(), t); }
void Fielding(const PlayerRecord& p, char* t) { FormatFixedPoint(ComputeFieldingAverage(p, kBothSplits), 3, CellOut(t)); }

void Throws(const PlayerRecord& p, char* t) { CopyText(ThrowsHand(p) != 0 ? "R" : "L", CellOut(t)); }
void Innings(const PlayerRecord& p, char* t) {
  // The last digit of the field counts thirds of an inning, not tenths: 1232 is 123 and two
  // thirds, and prints as "123.2".
  const uint32_t innings = p.inningsPitched.get();
  std::snprintf(t, kCellTextSize, "%u.%u", innings / 10, innings % 10);
}
void FreeAgentEra(const PlayerRecord& p, char* t) { FormatFreeAgentEra(p, t); }
// The call-up pitchers use this average from the statistics code; FreeAgentEra works its own out
// from the innings field and shows "-" without innings.
void Era(const PlayerRecord& p, char* t) { FormatFixedPoint(ComputeEarnedRunAverage(p), 2, CellOut(t)); }
void EarnedRuns(const PlayerRecord& p, char* t) { Number(p.earnedRuns.get(), t); }
void WonLost(const PlayerRecord& p, char* t) {
  std::snprintf(t, kCellTextSize, "%u - %u", p.wins.get(), p.losses.get());
}
void Saves(const PlayerRecord& p, char* t) { Number(p.saves.get(), t); }
void Strikeouts(const PlayerRecord& p, char* t) { Number(CountPitcherStrikeouts(p, kBothSplits), t); }
void Walks(const PlayerRecord& p, char* t) { Number(CountWalksAllowed(p, kBothSplits), t); }
void Endurance(const PlayerRecord& p, char* t) { Number(p.endurance, t); }

using enum CellAlignment;
// Each column starts one pixel after the previous one ends: NAME covers 127 + 129 = 256, so AGE
// starts at 257. The last ends at 549 + 42 = 591, which is 127 + 464. A changed width has to be
// carried through the columns after it in every table.
constexpr ListColumn kFreeAgentBatters[] = {
    {"NAME", 127, 129, kLeft, Cell<Name>},       {"AGE", 257, 27, kCentre, Cell<Age>},
    {"EXP", 285, 27, kCentre, Cell<Experience>}, {"POS", 313, 33, kCentre, Cell<Position>},
    {"POS2", 347, 33, kCentre, Cell<SecondPosition>}, {"B", 381, 21, kCentre, Cell<Bats>},
    {"AB", 403, 37, kCentre, Cell<AtBats>},      {"AVG", 441, 39, kCentre, Cell<Average>},
    {"HR", 481, 33, kCentre, Cell<HomeRuns>},    {"SB", 515, 33, kCentre, Cell<Steals>},
    {"FLD", 549, 42, kCentre, Cell<Fielding>},
};
constexpr ListColumn kFreeAgentPitchers[] = {
    {"NAME", 127, 129, kLeft, Cell<Name>},      {"AGE", 257, 27, kCentre, Cell<Age>},
    {"EXP", 285, 27, kCentre, Cell<Experience>}, {"T", 313, 21, kCentre, Cell<Throws>},
    {"IP", 335, 43, kCentre, Cell<Innings>},    {"ERA", 379, 41, kCentre, Cell<FreeAgentEra>},
    {"W-L", 421, 49, kCentre, Cell<WonLost>},   {"SV", 471, 29, kCentre, Cell<Saves>},
    {"K", 501, 29, kCentre, Cell<Strikeouts>},  {"BB", 531, 29, kCentre, Cell<Walks>},
    {"END", 561, 30, kCentre, Cell<Endurance>},
};
constexpr ListColumn kMinorsBatters[] = {
    {"NAME", 40, 149, kLeft, Cell<Name>},        {"AGE", 190, 29, kCentre, Cell<Age>},
    {"EXP", 220, 29, kCentre, Cell<Experience>}, {"POS", 250, 39, kCentre, Cell<Position>},
    {"POS2", 290, 39, kCentre, Cell<SecondPosition>}, {"B", 330, 24, kCentre, Cell<Bats>},
    {"AB", 355, 39, kCentre, Cell<AtBats>},      {"AVG", 395, 44, kCentre, Cell<Average>},
    {"HR", 440, 39, kCentre, Cell<HomeRuns>},    {"SB", 480, 39, kCentre, Cell<Steals>},
    {"FLD", 520, 45, kCentre, Cell<Fielding>},
};
// Holds one column more than the others in the same 525 pixels, so its widths differ from the
// batters' from the fourth column on.
constexpr ListColumn kMinorsPitchers[] = {
    {"NAME", 40, 149, kLeft, Cell<Name>},        {"AGE", 190, 29, kCentre, Cell<Age>},
    {"EXP", 220, 29, kCentre, Cell<Experience>}, {"T", 250, 24, kCentre, Cell<Throws>},
    {"IP", 275, 39, kCentre, Cell<Innings>},     {"ERA", 315, 39, kCentre, Cell<Era>},
    {"ER", 355, 34, kCentre, Cell<EarnedRuns>},  {"W-L", 390, 49, kCentre, Cell<WonLost>},
    {"SV", 440, 29, kCentre, Cell<Saves>},       {"K", 470, 29, kCentre, Cell<Strikeouts>},
    {"BB", 500, 29, kCentre, Cell<Walks>},       {"END", 530, 35, kCentre, Cell<Endurance>},
};

}  // namespace

void SetRowPlayerSource(RowPlayerSource source) { Source = source; }

// The arrays are constants that live as long as the program, so the tables handed out here stay
// valid.
ColumnTable FreeAgentBatterColumns() { return kFreeAgentBatters; }
ColumnTable FreeAgentPitcherColumns() { return kFreeAgentPitchers; }
ColumnTable MinorsBatterColumns() { return kMinorsBatters; }
ColumnTable MinorsPitcherColumns() { return kMinorsPitchers; }

void FormatFreeAgentEra(const PlayerRecord& player, char* text) {
  const uint32_t field = player.inningsPitched.get();
  static constexpr double kThirds[3] = {0.0, 0.33, 0.67};
  // Splits the field into whole innings and thirds: 1232 gives 123 + 0.67 = 123.67. A last digit
  // above 2 is no count of thirds and adds nothing.
  const double innings = field / 10 + kThirds[field % 10 < 3 ? field % 10 : 0];
  // Keeps the division below from running on zero; the exact comparison holds because a field of 0
  // gives exactly 0.0.
  if (innings == 0.0) {
    CopyText("-", CellOut(text));
    return;
  }
  // With 50 earned runs over 123.67 innings this is 450 / 123.67, printed as "3.64".
  std::snprintf(text, kCellTextSize, "%3.2f", player.earnedRuns.get() * 9 / innings);
}

}  // namespace vexo
