#include "main/screens/league/championship_screen.h"

#include <span>
#include <string>

#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/ui/screen_layout.h"
#include "main/data/team_names.h"
#include "main/season/season_hooks.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"
#include "main/ui/videos.h"

namespace vexo {

namespace {

constexpr uint16_t kTrophyPicture = 24;  // "trophy.cmp"
constexpr int kChampionshipVideo = 18;
constexpr int kFullScreenVideo = 0;
constexpr int kChampionSlot = 8;   // of the first league's postseason slots
constexpr int kFinalistWins = 6;   // seriesWins 6 and 7: the two finalists' wins in the final

// "BAYPORT WINS THE WORLD"; without a champion the name is left out.
void ChampionLine(std::span<char> out) {
  const std::string line = TeamNameOfCode(FirstLeague->postseasonSlots[kChampionSlot]) + " WINS THE WORLD";
  CopyText(line.c_str(), out);
}

void SeriesLengthLine(std::span<char> out) {
  const uint32_t games = FirstLeague->seriesWins[kFinalistWins] + FirstLeague->seriesWins[kFinalistWins + 1];
  const std::string line = "CHAMPIONSHIP IN " + std::to_string(games) + " GAMES";
  CopyText(line.c_str(), out);
}

// The screen is left through the menu bar alone, and shows no help.
constexpr ScreenChrome kChrome{.helpTopic = kNoHelp};

}  // namespace

void WorldChampionshipInit() {
  CurrentControlIndex = kNoControl;
  PlayVideo(kChampionshipVideo, kFullScreenVideo);
  SetOptMenuMask(kOptMusicOnly);  // only "Music On/Off" stays on the Opt menu
  DrawControl(kChampionLine);
  DrawControl(kSeriesLengthLine);
  DrawMenuBar(ActiveMenuBar);
}

void WorldChampionshipCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kEndSlot, 0, 255, 1, 0};
  const std::span<char> out(text, kCellTextSize);
  if (control == kChampionLine) ChampionLine(out);
  else if (control == kSeriesLengthLine) SeriesLengthLine(out);
  else CopyText("", out);
  ToUpperCase(text);
}

uint32_t WorldChampionshipEvent(uint32_t code) {
  return SettleMenuResult(kChrome, OpenMenuBarOnAnyPress(code));
}

namespace {

void LayOutChampionship(ScreenLayout& layout) {
  layout.Background(kTrophyPicture);
  layout.Box(54, 98, 400, 30);
  layout.Box(54, 142, 400, 30);
}

}  // namespace

void RegisterChampionshipScreen() {
  DefineScreen(kWorldChampionshipScreen, LayOutChampionship, WorldChampionshipInit, WorldChampionshipCellText,
               WorldChampionshipEvent);
}

}  // namespace vexo
