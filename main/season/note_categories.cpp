/*
 * Looks up the label of a games-of-note category in a fixed table, with a range check before the
 * lookup.
 */
#include "main/season/note_categories.h"

#include "main/data/system.h"

namespace vexo {

namespace {

// The order is fixed: entry 0 is category 1, entry 13 is category 14.
constexpr const char* kCategoryLabels[kGamesOfNoteCategories] = {
    "HIT FOR THE CYCLE", "5 OR MORE HITS BY ONE BATTER", "3 OR MORE HOMERS BY ONE BATTER", "4+ STEALS",
    "5+ RUNS SCORED", "PINCH GRAND SLAM", "NO HITTER", "ONE HITTER", "14+ STRIKEOUTS", "10+ INNING SHUTOUT",
    "15+ INNING GAME", "20+ RUNS BY A TEAM", "SCORES FOR A TEAM", "ALL BOX SCORES"};

}  // namespace

const char* GameOfNoteLabel(int category) {
  return category >= 1 && category <= kGamesOfNoteCategories ? kCategoryLabels[category - 1] : "";
}

}  // namespace vexo
