/*
 * Draws a made-up history of every batter against the pitchers of other teams and writes it as one
 * table, a row for each batter index and a cell for each pitcher. AssignPlayerIndexes numbers the
 * players in team blocks; those numbers must be in place before WriteHeadToHead, which derives
 * every file position from them. StockPlayers collects the numbered players, and DrawCell fills
 * one cell from the season figures of both.
 */
#include "tools/mkdataroot/hhstats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "main/data/random.h"
#include "main/data/stats.h"
#include "tools/mkdataroot/layout.h"
#include "tools/mkdataroot/output.h"

namespace vexo::mkdataroot {
namespace {

constexpr std::size_t kCellBytes = 8;
// A row is 768 cells, or 6144 bytes, however many pitchers there are.
constexpr std::size_t kRowBytes = 768 * kCellBytes;

// Most at-bats a batter has against one pitcher: within the league, across leagues.
constexpr int kMeetingsInLeague = 14;
constexpr int kMeetingsAcross = 4;
constexpr int kPitcherAtBatShare = 4;  // a pitcher at bat meets a quarter as often

// The record pointer reaches into the StockUniverse, which must outlive the list.
struct Player {
  const PlayerRecord* record;
  int team;
  uint32_t index;
};

std::vector<Player> StockPlayers(const StockUniverse& stock) {
  std::vector<Player> players;
  for (int team = 0; team < static_cast<int>(stock.teams.size()); ++team)
    for (const PlayerRecord& p : stock.teams[team]->historicalBlock().players)
      if (IsSlotInUse(p)) players.push_back({&p, team, static_cast<uint32_t>(p.playerIndex.get())});
  return players;
}

// Squeezes blocks of 40 indexes into runs of 16 columns: index 45 is place 5 of block 1 and gets
// column 5 + 16 = 21. Only places 0 to 15 of a block stay apart, as place 16 would land on the
// next block's first column. This relies on pitchers standing first in each block, and the 40 and
// 16 have to agree with kIndexesPerTeam and kPitcherPlaces.
uint32_t ColumnOf(uint32_t pitcherIndex) { return pitcherIndex % 40 + 16 * (pitcherIndex / 40); }

// Per-mille chances of one at-bat, the batter's figures met halfway by the pitcher's.
struct AtBatChances {
  uint32_t hit, walk, strikeout;
};

AtBatChances ChancesOf(const PlayerRecord& batter, const PlayerRecord& pitcher) {
  // At least 1, as both totals are divisors below.
  const uint32_t atBats = std::max(1u, CountAtBats(batter, kBothSplits));
  const uint32_t faced = std::max(1u, CountPitcherBattersFaced(pitcher, kBothSplits));
  // Positional, in the order hit, walk, strikeout. A batter with 50 walks in 500 at-bats (100) and
  // a pitcher with 60 in 800 faced (75) give a walk chance of 87.
  return {(ComputeBattingAverage(batter, kBothSplits) + ComputeOpponentBattingAverage(pitcher, kBothSplits)) / 2,
          (CountWalks(batter, kBothSplits) * 1000 / atBats + CountWalksAllowed(pitcher, kBothSplits) * 1000 / faced) / 2,
          (CountStrikeouts(batter, kBothSplits) * 1000 / atBats +
           CountPitcherStrikeouts(pitcher, kBothSplits) * 1000 / faced) / 2};
}

// One cell: at-bats, hits, doubles, triples, home runs, walks, strikeouts.
void DrawCell(const Player& batter, const Player& pitcher, bool sameLeague, unsigned char* cell) {
  int most = sameLeague ? kMeetingsInLeague : kMeetingsAcross;
  // Whole division: 14 becomes 3 and 4 becomes 1.
  if (IsPitcher(*batter.record)) most /= kPitcherAtBatShare;
  const int atBats = RandomBelow(most + 1);
  const AtBatChances chances = ChancesOf(*batter.record, *pitcher.record);
  const PlayerRecord& b = *batter.record;
  const int32_t hits = static_cast<int32_t>(CountHits(b, kBothSplits));
  const int32_t homeRuns = static_cast<int32_t>(CountHomeRuns(b, kBothSplits));
  const int32_t triples = static_cast<int32_t>(CountTriples(b, kBothSplits));
  const int32_t doubles = static_cast<int32_t>(CountDoubles(b, kBothSplits));
  int counts[6] = {};  // hits, doubles, triples, home runs, walks, strikeouts
  for (int i = 0; i < atBats; ++i) {
    if (static_cast<uint32_t>(RandomBelow(1000)) < chances.hit) {
      ++counts[0];
      // The batter's own totals weigh the kind of hit. With 150 hits, 20 home runs, 5 triples and
      // 30 doubles, 0..19 is a home run, 20..24 a triple, 25..54 a double and the rest singles,
      // counted only as hits. A batter without hits can still get one through the pitcher's half,
      // hence the minimum of 1.
      const int32_t kind = RandomBelow(std::max(hits, 1));
      if (kind < homeRuns) ++counts[3];
      else if (kind < homeRuns + triples) ++counts[2];
      else if (kind < homeRuns + triples + doubles) ++counts[1];
    } else if (static_cast<uint32_t>(RandomBelow(1000)) < chances.strikeout) {
      ++counts[5];
    }
    // Drawn apart from the at-bat's outcome, so a walk can come on top of a hit or a strikeout.
    if (static_cast<uint32_t>(RandomBelow(1000)) < chances.walk) ++counts[4];
  }
  // Low byte first. No count exceeds the at-bats, at most 14, so each of the six fits its byte.
  cell[0] = static_cast<unsigned char>(atBats & 0xFF);
  cell[1] = static_cast<unsigned char>(atBats >> 8);
  for (int k = 0; k < 6; ++k) cell[2 + k] = static_cast<unsigned char>(counts[k]);
}

bool SameLeague(const Player& a, const Player& b) { return (a.team < kTeamsInLeague) == (b.team < kTeamsInLeague); }

}  // namespace

bool AssignPlayerIndexes(StockUniverse& stock) {
  for (std::size_t team = 0; team < stock.teams.size(); ++team) {
    TeamRecord& record = *stock.teams[team];
    uint32_t nextPitcher = 0, nextBatter = kPitcherPlaces;
    for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
      const PlayerRecord& player = record.historicalBlock().players[slot];
      if (!IsSlotInUse(player)) continue;
      uint32_t& place = IsPitcher(player) ? nextPitcher : nextBatter;
      const int32_t index = static_cast<int32_t>(team * kIndexesPerTeam + place++);
      // The same slot in every block gets the number, though only the historical block decides
      // whether it is in use and whether it is a pitcher.
      for (PlayerBlock& block : record.blocks) block.players[slot].playerIndex.set(index);
    }
    // Both counters stand one past the last place given, so equality means exactly full. The check
    // follows the numbering: on false, this team and those before it already carry new indexes.
    if (nextPitcher > kPitcherPlaces || nextBatter > kIndexesPerTeam) {
      std::fprintf(stderr, "mkdataroot: team %zu has more players than its index block holds\n", team);
      return false;
    }
  }
  return true;
}

bool WriteHeadToHead(const std::string& folder, const StockUniverse& stock) {
  const std::vector<Player> players = StockPlayers(stock);
  // The highest index sets the row count, so unused indexes below it leave rows of zeros, as do
  // cells between teammates.
  uint32_t rows = 0;
  for (const Player& p : players) rows = std::max(rows, p.index + 1);
  std::vector<unsigned char> file(rows * kRowBytes, 0);
  for (const Player& batter : players)
    for (const Player& pitcher : players)
      if (IsPitcher(*pitcher.record) && pitcher.team != batter.team)
        DrawCell(batter, pitcher, SameLeague(batter, pitcher),
                 file.data() + batter.index * kRowBytes + ColumnOf(pitcher.index) * kCellBytes);
  return MakeFolders(folder, "stats40") && WriteOutputFile(folder + "\\stats40\\hhstats.40", file);
}

}  // namespace vexo::mkdataroot
