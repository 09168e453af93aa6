// "stats40\hhstats.40": batter-against-pitcher counts for the stock players.
//
// Each team owns one block of 40 player indexes: its pitchers take places 0..15, so
// that each has a column of his own, its batters places 16..39. Rows are 768 cells of
// 8 bytes; a pitcher's index is also his row as a batter.
#pragma once

#include <string>

#include "tools/mkdataroot/universe.h"

namespace vexo::mkdataroot {

constexpr int kIndexesPerTeam = 40;
constexpr int kPitcherPlaces = 16;

// Writes every stock player's playerIndex into all five blocks of his team; false
// (with a message) when a team has more pitchers or batters than its block holds.
bool AssignPlayerIndexes(StockUniverse& stock);

// Writes the file with counts drawn from RandomBelow for every batter against every
// pitcher of another team: more meetings within a league than across, few for
// pitchers at bat.
bool WriteHeadToHead(const std::string& folder, const StockUniverse& stock);

}  // namespace vexo::mkdataroot
