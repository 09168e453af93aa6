// What the statistical and the situational leaders share: the settings that choose a
// list, the list of player records (or team totals) being put in order, how it is built
// from the loaded teams, one team, the post-season team files or as team totals, the 75
// categories of the statistical leaders, the position groups, and the order: the chosen
// category in the chosen direction with the chosen position group and the qualified
// players always ahead of the rest.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "main/data/player.h"

namespace vexo {

enum LeaderFilter : uint8_t { kLeaderAllPlayers = 0, kLeaderOneTeam = 1, kLeaderByTeam = 2, kLeaderByPosition = 3 };
enum LeaderKind : uint8_t { kLeaderBatting = 0, kLeaderPitching = 1, kLeaderFielding = 2 };
enum LeaderClass : uint8_t { kLeaderPitchers = 0, kLeaderBatters = 19 };
enum LeaderLeagues : uint8_t { kLeaderFirstLeague = 0, kLeaderSecondLeague = 1, kLeaderBothLeagues = 3 };
// Seasons beside the historical (0) and simulated (1) ones of QualifiesForLeaders.
enum LeaderSeasonView : uint8_t { kLeaderCareer = 2, kLeaderPlayoffs = 3, kLeaderSeries = 4 };
inline constexpr uint8_t kAllBattersGroup = 255, kAllPitchersGroup = 254;
inline constexpr uint8_t kNoPostseasonFile = 255;
inline constexpr int kBattingColumns = 33, kPitchingColumns = 35, kFieldingColumns = 7;

struct LeaderSettings {
  uint8_t filter = kLeaderAllPlayers;
  uint8_t savedFilter = kLeaderAllPlayers;
  uint8_t descending = 1;
  uint8_t positionGroup = kAllBattersGroup;
  uint8_t season = 0;
  uint8_t previousSeason = 0;
  uint8_t league = kLeaderBothLeagues;
  uint8_t playerClass = kLeaderBatters;
  uint8_t kind = kLeaderBatting;
  uint32_t columnCount = kBattingColumns;
  uint8_t sortColumn = 0;
  uint8_t split = 2;  // 2 both sides, 0 against left-handers, 1 against right-handers
  uint8_t qualify = 1;
  uint32_t firstRow = 0, firstColumn = 0, rowThumb = 0, columnThumb = 0;
};
// Shared by both leader screens and kept between visits; each screen's Init sets them.
extern LeaderSettings Leaders;
extern std::vector<PlayerRecord> LeaderList;

// The category's value of an entry (its sort value) and its text.
using LeaderValue = uint32_t (*)(const PlayerRecord& entry, int column, int split, std::span<char> text);
uint32_t BattingLeaderValue(const PlayerRecord& entry, int column, int split, std::span<char> text);
uint32_t PitchingLeaderValue(const PlayerRecord& entry, int column, int split, std::span<char> text);
uint32_t FieldingLeaderValue(const PlayerRecord& entry, int column, int split, std::span<char> text);
// The value function of a statistics kind of the statistical leaders.
LeaderValue LeaderValueOfKind(int kind);
// The column title of a category ("AB" .. ), empty outside the kind's columns.
const char* LeaderCategoryTitle(int kind, int column);

// 1 when the player belongs to the position group (255 batters, 254 pitchers, 16..18
// pitcher roles, 1..9 a position, 20 infielders, 21 outfielders).
int PlayerMatchesPosition(const PlayerRecord& player, uint8_t group);
bool IsPitcherGroup(uint8_t group);

// The sort key of an entry: its value, plus 100,000 for the qualified players and
// 200,000 for the position group's, each toward the front of the chosen direction.
uint32_t LeaderSortKey(uint32_t value, bool qualified, const PlayerRecord& entry);
// Orders the list by binary insertion on the keys, as the screens always have: an
// equal key goes in front of the entry its search reached.
void SortLeaderList(LeaderValue value, bool (*qualifies)(const PlayerRecord&));
// SortLeaderList with the statistics kind's value and QualifiesForLeaders.
void SortLeaderList();

// Rebuilds LeaderList for the settings; a selection without players keeps the list.
void BuildLeaderList();
// The number N (0..29, 32..61) of the post-season file of that season ("playoffs" 3,
// "series" 4) holding the WorkingTeam, or 255.
uint8_t FindPostseasonFile(int season);
// The readable post-season files of a league (0 or 1).
int CountPostseasonFiles(int league, int season);

void ResetLeaderScroll();
void ResetLeaderRowScroll();

}  // namespace vexo
