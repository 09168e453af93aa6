// The league's results while the season plays (screen 31): the watched league's played
// games from the first of the season in a scrolling list, and the games of the day
// before. Its buttons ask for the watched team or the standings, or switch the league.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "main/data/league.h"
#include "main/data/screen_numbers.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_table.h"

namespace vexo {

// Screen 31's controls.
inline constexpr uint32_t kWatchLeagueDateBox = 0;
inline constexpr uint32_t kFirstResultRow = 1;
inline constexpr uint32_t kResultRows = 11;
inline constexpr uint32_t kWatchLeagueNameBox = 12;
inline constexpr uint32_t kWatchLeagueTeamButton = 13;
inline constexpr uint32_t kWatchLeagueOtherLeagueButton = 14;
inline constexpr uint32_t kWatchStandingsButton = 15;
inline constexpr uint32_t kWatchLeagueControlCount = 36;

// The league screen 31 shows, taken from WatchedLeague when it is built.
extern const LeagueRecord* ShownLeagueRecord;

// The played entries among the schedule entries up to and including the day.
uint32_t CountPlayedGames(const LeagueRecord& league, uint16_t day);

// What the two game panels show, apart from drawing: texts at their points and the day
// or night icons.
struct PanelText {
  int x = 0, y = 0;
  std::string text;
  bool operator==(const PanelText&) const = default;
};
struct PanelIcon {
  int x = 0, y = 0;
  bool night = false;
  bool operator==(const PanelIcon&) const = default;
};
struct GamePanel {
  std::vector<PanelText> texts;
  std::vector<PanelIcon> icons;
};
// The results list: up to 11 played entries from schedule index `first` on, up to the
// first unplayed one.
GamePanel ResultsListPanel(const LeagueRecord& league, uint32_t first);
// The games of the day before `currentDay` (none on the first day).
GamePanel PreviousDayPanel(const LeagueRecord& league, uint16_t currentDay);

// One step of the view with the day loop's league and view bytes.
int ShowWatchLeagueView(uint8_t* league, uint8_t* view, int flags);

void WatchLeagueInit();
void WatchLeagueCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t WatchLeagueEvent(uint32_t code);
uint32_t PollWatchLeagueView();
// Paints both panels over the drawn controls.
void DrawWatchLeagueGames();
void DrawDayGameIcon(int x, int y);
void DrawNightGameIcon(int x, int y);

// The list starts at the season's first game again (the day loop calls it whenever it
// shows another view).
void ResetWatchLeagueList();

void RegisterWatchLeagueView();

}  // namespace vexo
