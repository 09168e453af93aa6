/*
 * Formats a finished game record as text: a line score, one side's box score and a play-by-play.
 * The three formatters only read the record and build their own strings, so they can be called in
 * any order. Side 0 is the visitors and side 1 the home team, and player slots index the team's
 * historical block. The play log also needs the line score's running totals to find where a
 * game-ending half stops.
 */
#include "tools/vexosim/game_report.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "main/base/le.h"
#include "main/data/text.h"
#include "main/sim/play_log.h"

namespace vexo {

namespace {

constexpr int kPositionTexts = 12;  // StaticTextTable index of "P"

// Stops at the first zero byte or at width, so a field filled to its last byte needs no
// terminator.
std::string Field(const char* text, std::size_t width) {
  return std::string(text, std::find(text, text + width, '\0'));
}

// A slot outside the block gives "?", so a slot number taken from log bits cannot index past the
// players.
std::string PlayerName(const TeamRecord& team, int slot) {
  if (slot < 0 || slot >= kPlayersPerBlock) return "?";
  const PlayerRecord& p = team.historicalBlock().players[slot];
  return Field(p.firstName, sizeof p.firstName) + " " + Field(p.lastName, sizeof p.lastName);
}

std::string Abbreviation(const TeamRecord& team) {
  std::string text = Field(team.header.abbreviation, sizeof team.header.abbreviation);
  return text.empty() ? Field(team.header.fileStem, sizeof team.header.fileStem) : text;
}

const char* BoxPositionText(uint8_t position) {
  if (position == 10) return "PH";
  if (position == 11) return "PR";
  return position < 16 ? StaticTextTable[kPositionTexts + position] : "?";
}

// A piece longer than 159 characters is cut, not overrun. Strings must be passed as c_str(),
// because the values go to a C variadic function.
void Append(std::string& out, const char* format, auto... values) {
  char line[160];
  std::snprintf(line, sizeof line, format, values...);
  out += line;
}

std::string Ordinal(int n) {
  // The teens are tested first: 11, 12 and 13 take "th", while 21 takes "st".
  const char* suffix = (n % 100 >= 11 && n % 100 <= 13) ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
  return std::to_string(n) + suffix;
}

// Runs of one logged play: runners who left the bases and a home-run batter,
// less the outs made on the bases (the next entry shows whether the batter
// stayed on).
int RunsOfEntry(const GameRecord& game, int half, int e) {
  // The low two bits of outsAndBatter count the outs after the play, so the outs before it come
  // from the previous entry, or are 0 at the start of the half.
  const PlayLogEntry& entry = game.playLog[half][e];
  const int outsBefore = e == 0 ? 0 : game.playLog[half][e - 1].outsAndBatter & 3;
  const bool homeRun = entry.event >= 30 && entry.event <= 36;
  int left = 0;
  for (int base = 0; base < 3; ++base) {
    // 255 marks an empty base. Otherwise the top two bits say how many bases the runner moved and
    // the low six hold his slot: from second (base 1), a move of 2 reaches 3 and counts.
    if (entry.runners[base] != 255 && base + (entry.runners[base] >> 6) >= 3) ++left;
  }
  // A home-run batter is never on base in the next entry, so he is marked here; otherwise he would
  // be taken for an out.
  bool batterOn = homeRun;
  if (e + 1 < kLogEntriesPerHalf) {
    for (uint8_t r : game.playLog[half][e + 1].runners) batterOn |= r != 255 && (r & 0x3F) == (entry.outsAndBatter >> 2);
  }
  // An absent batter accounts for one out. With a runner moving home from third and the outs going
  // from 0 to 1, runnerOuts is 1 - 0 - 1 = 0 and one run counts.
  const int runnerOuts = (entry.outsAndBatter & 3) - outsBefore - (batterOn ? 0 : 1);
  return left + (homeRun ? 1 : 0) - runnerOuts;
}

}  // namespace

std::string FormatLineScore(const GameRecord& game, const TeamRecord& visitors, const TeamRecord& home) {
  const GameState& s = game.state;
  // The cap bounds both the columns printed and the inning index into lineScore.
  const int innings = std::min<int>(s.inning, 39);
  std::string out;
  Append(out, "%-6s", "");
  for (int i = 1; i <= innings; ++i) Append(out, "%3d", i);
  Append(out, "  %3s%3s%3s\n", "R", "H", "E");
  const TeamRecord* teams[2] = {&visitors, &home};
  for (int side = 0; side < 2; ++side) {
    Append(out, "%-6s", Abbreviation(*teams[side]).c_str());
    for (int i = 1; i <= innings; ++i) {
      // The home side does not bat in the last inning when it was already ahead.
      if (side == 1 && i == s.inning && s.halfInningCount % 2 == 1) {
        Append(out, "%3s", "X");
        continue;
      }
      // Entries from 1 on are running totals, and entry 0 is the game total. Totals of 2 and then
      // 5 print 3 for the later inning; the first inning subtracts nothing, as entry 0 is no
      // predecessor.
      const int runs = game.lineScore.runs[side][i] - (i > 1 ? game.lineScore.runs[side][i - 1] : 0);
      Append(out, "%3d", runs);
    }
    Append(out, "  %3d%3d%3d\n", game.lineScore.runs[side][0], game.lineScore.hits[side][0],
           game.lineScore.errors[side][0]);
  }
  return out;
}

std::string FormatBoxScore(const GameRecord& game, int side, const TeamRecord& team) {
  const GameState& s = game.state;
  const SideBlock& b = game.sides[side];
  std::string out;
  Append(out, "%-24s %-3s %3s %3s %3s %3s %3s %3s\n", Field(team.header.teamName, sizeof team.header.teamName).c_str(),
         "POS", "AB", "R", "H", "RBI", "BB", "SO");
  std::vector<int> batters;
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    // The low four bits are the place in the batting order, 0 to 8. A whole value of 0 means no
    // line in the box, so the full byte is tested before the place.
    if (s.boxOrder[side][slot] != 0 && (s.boxOrder[side][slot] & 15) < 9) batters.push_back(slot);
  }
  // Players sharing a place stay together, ordered by the upper bits: 0x12, 0x21 and 0x11 come out
  // as 0x11, 0x21, 0x12.
  std::sort(batters.begin(), batters.end(), [&](int x, int y) {
    const int ox = s.boxOrder[side][x], oy = s.boxOrder[side][y];
    return (ox & 15) != (oy & 15) ? (ox & 15) < (oy & 15) : ox < oy;
  });
  for (int slot : batters) {
    Append(out, "%-24s %-3s %3d %3d %3d %3d %3d %3d\n", PlayerName(team, slot).c_str(),
           BoxPositionText(s.boxPosition[side][slot]), b.atBats[slot][0] + b.atBats[slot][1], b.runs[slot],
           b.hits[slot][0] + b.hits[slot][1], b.runsBattedIn[slot], b.walks[slot][0] + b.walks[slot][1],
           b.strikeouts[slot][0] + b.strikeouts[slot][1]);
  }
  Append(out, "%-24s %7s %3s %3s %3s %3s %3s %3s\n", "PITCHING", "IP", "BF", "H", "R", "ER", "BB", "SO");
  std::vector<int> pitchers;
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    if (s.playedFlags[side][slot] && s.boxPosition[side][slot] == 0) pitchers.push_back(slot);
  }
  // The starter moves to the front; the others keep slot order, which is not necessarily the order
  // they pitched in.
  std::stable_partition(pitchers.begin(), pitchers.end(), [&](int slot) { return slot == s.startingPitcher[side]; });
  for (int slot : pitchers) {
    std::string name = PlayerName(team, slot);
    if (slot == s.pitcherOfRecord[side]) name += s.runs[side] > s.runs[1 - side] ? " (W)" : " (L)";
    if (slot == s.savePitcher[side]) name += " (S)";
    char innings[16];
    // The last decimal digit of the stored value is printed after the point: 62 becomes "6.2".
    std::snprintf(innings, sizeof innings, "%d.%d", b.inningsPitched[slot] / 10, b.inningsPitched[slot] % 10);
    Append(out, "%-24s %7s %3d %3d %3d %3d %3d %3d\n", name.c_str(), innings,
           b.battersFaced[slot][0] + b.battersFaced[slot][1], b.hitsAllowed[slot][0] + b.hitsAllowed[slot][1],
           b.runsAllowed[slot], b.earnedRuns[slot], b.walksAllowed[slot][0] + b.walksAllowed[slot][1],
           b.strikeoutsPitched[slot][0] + b.strikeoutsPitched[slot][1]);
  }
  Append(out, "Left on base: %d\n", s.leftOnBase[side]);
  return out;
}

std::string FormatPlayLog(const GameRecord& game, const TeamRecord& visitors, const TeamRecord& home) {
  const TeamRecord* teams[2] = {&visitors, &home};
  std::string out;
  for (int half = 0; half < game.scoringHalfCount && half < kLogHalfInnings; ++half) {
    const int side = game.playLog[half][0].sideAndPitcher & 1;
    Append(out, "%s of the %s (%s)\n", side == 0 ? "Top" : "Bottom", Ordinal(game.scoringHalfInning[half]).c_str(),
           Abbreviation(*teams[side]).c_str());
    const GameState& state = game.state;
    // Only the last logged half can be a game-ending one: the home side batting in the final
    // inning with fewer than three outs.
    const bool walkOffHalf = half + 1 == game.scoringHalfCount && side == 1 && state.battingSide == 1 &&
                             state.outs < 3 && game.scoringHalfInning[half] == state.inning;
    const int innings = std::min<int>(state.inning, 39);
    // The home side's runs in the final inning: 5 in all with 3 through the inning before leaves
    // 2, so the listing stops at the entry that brings runsSoFar to 2.
    const int walkOffRuns = state.runs[1] - (innings > 1 ? game.lineScore.runs[1][innings - 1] : 0);
    int runsSoFar = 0;
    for (int e = 0; e < kLogEntriesPerHalf; ++e) {
      const PlayLogEntry& entry = game.playLog[half][e];
      const int event = entry.event;
      const int batter = entry.outsAndBatter >> 2;
      const int pitcher = entry.sideAndPitcher >> 1;
      std::string line;
      // Event 6 prints without a name. Events 0, 1, 2 and 7 name the pitcher, who belongs to the
      // side not batting; the rest name the batter.
      if (event == 6) {
        line = PlayEventPhrase(event);
      } else if (event == 0 || event == 1 || event == 2 || event == 7) {
        line = PlayerName(*teams[1 - side], pitcher) + PlayEventPhrase(event);
      } else {
        line = PlayerName(*teams[side], batter) + PlayEventPhrase(event);
      }
      const int outs = entry.outsAndBatter & 3;
      Append(out, "  %s  (%d out%s)\n", line.c_str(), outs, outs == 1 ? "" : "s");
      // The third out ends the half, so entries behind it are not printed.
      if (outs == 3) break;
      // A game-ending half stops at the play that won the game: its entries
      // behind are left over from earlier half-innings.
      runsSoFar += RunsOfEntry(game, half, e);
      if (walkOffHalf && runsSoFar >= walkOffRuns) break;
    }
  }
  return out;
}

}  // namespace vexo
