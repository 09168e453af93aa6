/*
 * Holds the menu texts, the start-up layout of the menus and the rules that decide which entries
 * can be chosen. The layout is built at compile time from text numbers and copied into Menus,
 * which the setters then change in place. Selecting a bar copies it into ActiveMenuBar and, except
 * for the draft bar, recomputes masks from the loaded universe. Most setters only take entries
 * away, so a caller passes kAllEntries first and the narrower masks after it. The Opt menu has its
 * own rule on top: the entry of the statistics view now showing is disabled.
 */
#include "main/ui/menus.h"

#include <array>
#include <string_view>

#include "main/data/league.h"
#include "main/data/system.h"
#include "main/data/universe_files.h"

namespace vexo {

namespace {

// A text's position is its number, so inserting one shifts all the numbers after it.
constexpr std::string_view kTexts[kMenuTextCount] = {
    // Main
    "Exhibition Game", "Load Saved Game", "Fantasy Draft", "GM Challenge", "Credits",
    "Main Menu", "Remote Game", "Exit to System",
    // League
    "Load/Erase Universe", "Create Baseball Universe", "Edit Baseball Universe",
    "Add/Remove Teams", "Divisional Alignment",
    // Season
    "Play League Games", "Start New Season", "Team Schedule", "League Schedule", "Standings",
    "Statistical Leaders", "Games of Note", "All-Star Matchup", "League News", "Trade Offers",
    "Free Agents",
    // Manager (number 30 is the empty text)
    "Player Roster", "Starting Defense", "Batting Order", "Pitching Staff", "Pitching Rotation",
    "Manager Profile", "", "Trades", "Positional Strengths", "Attribute Strengths",
    "Select New Team(s)...F6",
    // Utilities
    "Create Team", "Edit Team Names", "Edit Team Colors", "Edit Player Stats",
    "Add Players To Team", "Assign Stadiums", "Import Stats", "Export Team to Text File",
    "Export Universe to Text File",
    // Help, Opt
    "Help On...F10", "Player Info...F1", "See Historical Stats...F2",
    "See Simulated Stats...F3", "See Career Stats...F4", "Print Options...F5",
    "Music On/Off...F7", "Head To Head Stats...F8",
    // GM Options
    "GM Set Up", "Scouting Emphasis", "Call Up Minors", "GM Review", "Year In Review", "Awards",
    "Exit GM Challenge",
    // The draft's menus
    "Load Draft in Progress", "Save Draft in Progress", "Exit Draft", "Exit To System",
    "Draft Rules", "Draft Participants", "Restart Draft", "Calculate Rotisserie Points",
    "Edit Rotisserie Points", "Reset General Managers", "Draft Day", "Team General Manager",
    "General Manager Profile",
    // Titles
    "Main", "League", "Season", "Manager", "Utilities", "Help", "Opt", "GM Options",
    "Draft Setup", "Draft",
    // Texts no menu shows
    "temp", "Features Intro", "Scout Minors", "Import Stadiums", "Stadium Histories",
    "Import Team from Text", "Import Universe from Text", "Player Roster", "Starting Defense",
    "Batting Order", "Pitching Staff", "Pitching Rotation", "Trades", "Select New Team(s)...F6",
    "Draft Features Intro", "Help About...F10", "Draft Order...F8",
    // The draft bar's own copies of its titles and Opt entries
    "Main", "Manager", "Help", "Opt", "Player Info...F1", "Music On/Off...F7",
};
static_assert(kTexts[30].empty());

// The number of a text; a text missing from the table stops the build.
consteval uint32_t T(std::string_view text) {
  for (uint32_t i = 0; i < kMenuTextCount; ++i) {
    if (kTexts[i] == text) return i;
  }
  throw "menu text missing from the table";
}

// Slots of texts beyond count are zero, which is also the number of a real text, so only the count
// tells which entries exist.
struct InitialMenu {
  uint16_t mask;
  uint32_t titleX, titleWidth, pullDownX;
  uint32_t count;
  uint32_t texts[kMaxMenuEntries];
};

// Rows must stand in the order of MenuNumber, because Menus is indexed by it; the draft's Opt row
// comes before its Manager row. After the mask come title x, title width and pull-down x. GM
// Options spans 70 to 180 and overlaps both Main, which ends at 75, and Season, which starts at
// 175; hit tests settle this by the lower title index.
constexpr InitialMenu kInitialMenus[kMenuCount] = {
    {kAllEntries, 0, 75, 0, 8,
     {T("Exhibition Game"), T("Load Saved Game"), T("Fantasy Draft"), T("GM Challenge"),
      T("Credits"), T("Main Menu"), T("Remote Game"), T("Exit to System")}},
    {kAllEntries, 75, 100, 75, 5,
     {T("Load/Erase Universe"), T("Create Baseball Universe"), T("Edit Baseball Universe"),
      T("Add/Remove Teams"), T("Divisional Alignment")}},
    {kAllEntries, 175, 109, 175, 8,
     {T("Play League Games"), T("Start New Season"), T("Team Schedule"), T("League Schedule"),
      T("Standings"), T("Statistical Leaders"), T("Games of Note"), T("All-Star Matchup")}},
    {0xFDFF, 284, 112, 284, 10,
     {T("Player Roster"), T("Starting Defense"), T("Batting Order"), T("Pitching Staff"),
      T("Pitching Rotation"), T("Manager Profile"), T("Trades"), T("Positional Strengths"),
      T("Attribute Strengths"), T("Select New Team(s)...F6")}},
    {kAllEntries, 396, 111, 396, 9,
     {T("Create Team"), T("Edit Team Names"), T("Edit Team Colors"), T("Edit Player Stats"),
      T("Add Players To Team"), T("Assign Stadiums"), T("Import Stats"),
      T("Export Team to Text File"), T("Export Universe to Text File")}},
    {kAllEntries, 507, 78, 397, 1, {T("Help On...F10")}},
    {kAllEntries, 585, 56, 450, 8,
     {T("Player Info...F1"), T("See Historical Stats...F2"), T("See Simulated Stats...F3"),
      T("See Career Stats...F4"), T("Print Options...F5"), T("Select New Team(s)...F6"),
      T("Music On/Off...F7"), T("Head To Head Stats...F8")}},
    {kAllEntries, 70, 110, 70, 8,
     {T("GM Set Up"), T("Scouting Emphasis"), T("Call Up Minors"), T("GM Review"),
      T("Year In Review"), T("Awards"), T("Load/Erase Universe"), T("Exit GM Challenge")}},
    {kAllEntries, 0, 90, 0, 4,
     {T("Load Draft in Progress"), T("Save Draft in Progress"), T("Exit Draft"),
      T("Exit To System")}},
    {kAllEntries, 90, 160, 90, 6,
     {T("Draft Rules"), T("Draft Participants"), T("Restart Draft"),
      T("Calculate Rotisserie Points"), T("Edit Rotisserie Points"),
      T("Reset General Managers")}},
    {kAllEntries, 250, 120, 250, 3,
     {T("Draft Day"), T("Team General Manager"), T("General Manager Profile")}},
    {kAllEntries, 585, 56, 450, 7,
     {T("Player Info...F1"), T("See Historical Stats...F2"), T("See Simulated Stats...F3"),
      T("See Career Stats...F4"), T("Print Options...F5"), T("Select New Team(s)...F6"),
      T("Music On/Off...F7")}},
    {0xFFC0, 370, 137, 370, 6,
     {T("Player Roster"), T("Starting Defense"), T("Batting Order"), T("Pitching Staff"),
      T("Pitching Rotation"), T("Select New Team(s)...F6")}},
};

// Serves both as the initial value of Menus and, at run time, as the source for ResetMenus.
constexpr std::array<MenuRecord, kMenuCount> InitialMenus() {
  std::array<MenuRecord, kMenuCount> menus{};
  for (int m = 0; m < kMenuCount; ++m) {
    const InitialMenu& initial = kInitialMenus[m];
    MenuRecord& menu = menus[m];
    menu.entryCount = initial.count;
    menu.enabledMask = initial.mask;
    for (uint32_t i = 0; i < initial.count; ++i) menu.entryTexts[i] = initial.texts[i];
    menu.titleWidth = initial.titleWidth;
    menu.titleX = initial.titleX;
    menu.pullDownX = initial.pullDownX;
  }
  return menus;
}

// These fill slots 8 to 10 of the Season menu, so Free Agents is entry 10 and must match the bit
// in kFreeAgents.
constexpr uint32_t kSeasonGmEntries[3] = {T("League News"), T("Trade Offers"), T("Free Agents")};
constexpr uint32_t kSeasonNormalCount = 8;
constexpr uint32_t kSeasonGmCount = 11;

// Season entries.
constexpr uint32_t kPlayLeagueGames = 1u << 0;
constexpr uint32_t kStartNewSeason = 1u << 1;
constexpr uint32_t kFreeAgents = 1u << 10;

// Any mask but kAllEntries can only turn entries off. Starting from all on, 0xFFFE and then 0xFFEF
// leave 0xFFEE; only kAllEntries brings entries 0 and 4 back.
void SetMask(MenuRecord& menu, uint16_t mask) {
  menu.enabledMask = mask == kAllEntries ? kAllEntries : (menu.enabledMask & mask);
}

void Disable(MenuRecord& menu, uint32_t bits) { menu.enabledMask &= ~bits; }

// Bit of the Opt entry that shows the statistics view on show; 0 for an unknown view.
uint32_t ViewEntryBit() {
  // The three view entries follow Player Info, so view 0 gives bit 1 (value 2), view 1 gives value
  // 4 and view 2 gives value 8.
  return StatisticsView <= 2 ? (2u << StatisticsView) : 0;
}

// Looks only at the first slot of each league, and both must hold the empty marker. It reads the
// league pointers unchecked, so callers test UniverseLoaded first, as they must for NothingToPlay
// and ChampionKnown.
bool SchedulesEmpty() {
  return FirstLeague->schedule[0].day.get() == kEmptyScheduleDay &&
         SecondLeague->schedule[0].day.get() == kEmptyScheduleDay;
}

// A playoffs-only season is exempt: there an empty schedule doesn't mean that nothing is left to
// play.
bool NothingToPlay() {
  return CurrentUniverse->seasonType != kSeasonPlayoffsOnly && SchedulesEmpty();
}

// 0xFF in slot 8 means the champion is still open; only the first league's record is consulted.
bool ChampionKnown() { return FirstLeague->postseasonSlots[8] != 0xFF; }

bool UniverseLoaded() {
  return CurrentUniverse != nullptr && FirstLeague != nullptr && SecondLeague != nullptr;
}

}  // namespace

const char* MenuText(uint32_t number) {
  // The texts are literals, so each view ends in a NUL.
  return number < kMenuTextCount ? kTexts[number].data() : "";
}

std::array<MenuRecord, kMenuCount> Menus = InitialMenus();
MenuBar ActiveMenuBar;
uint8_t StatisticsView = 0;
uint8_t UserManagedTeamCount = 0;

// Title positions become the upper bits of a menu code, and MapChoice in menu_bar.cpp tests for
// fixed ones, so the order here can't change alone.
const MenuBar MenuBars[3] = {
    {7,
     {{kMainMenu, T("Main")}, {kLeagueMenu, T("League")}, {kSeasonMenu, T("Season")},
      {kManagerMenu, T("Manager")}, {kUtilitiesMenu, T("Utilities")}, {kHelpMenu, T("Help")},
      {kOptMenu, T("Opt")}}},
    {7,
     {{kMainMenu, T("Main")}, {kGmOptionsMenu, T("GM Options")}, {kSeasonMenu, T("Season")},
      {kManagerMenu, T("Manager")}, {kUtilitiesMenu, T("Utilities")}, {kHelpMenu, T("Help")},
      {kOptMenu, T("Opt")}}},
    {6,
     {{kDraftMainMenu, T("Main")}, {kDraftSetupMenu, T("Draft Setup")},
      {kDraftMenu, T("Draft")}, {kDraftManagerMenu, T("Manager")}, {kHelpMenu, T("Help")},
      {kDraftOptMenu, T("Opt")}}},
};

// Replaces the whole mask instead of narrowing it, so entries turned off earlier, Print among
// them, come back. Any index other than 0 acts like 1.
void SetOptMenuMaskFromTable(int index) {
  Menus[kOptMenu].enabledMask = index == 0 ? kAllEntries : kOptNoTeamChange;
  ApplyStatsViewToOptMenu();
}

void ApplyStatsViewToOptMenu() {
  MenuRecord& opt = Menus[kOptMenu];
  uint32_t view = ViewEntryBit();
  // When all three view entries are off, a screen has removed them as a group, and they stay off.
  // Otherwise the two views not showing are turned on and the current one off: mask 0xFFFF with
  // view 1 becomes 0xFFFB, and a change to view 2 then gives 0xFFF7.
  if ((opt.enabledMask & 0x000E) == 0 || view == 0) return;
  opt.enabledMask = (opt.enabledMask & ~view) | (0x000E & ~view);
}

void SetOptMenuMask(uint16_t mask) {
  MenuRecord& opt = Menus[kOptMenu];
  // Unlike SetMask, a reset here leaves Print off, so a screen that can print calls
  // EnablePrintOption afterwards.
  opt.enabledMask = mask == kAllEntries ? kOptNoPrint : (opt.enabledMask & mask);
  Disable(opt, ViewEntryBit());
}

// Order matters: kAllEntries undoes the masks before it, so it belongs at the front of the list.
void SetOptMenuMasks(std::initializer_list<uint16_t> masks) {
  for (uint16_t mask : masks) SetOptMenuMask(mask);
}

// Ends with 0xFFE0 in the low 16 bits: entries 0 to 4 are off, while team change, music and
// head-to-head stay available.
void DisableOptMenuPlayerItems() {
  SetOptMenuMasks({kAllEntries, kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoPrint});
}

// Has to follow any SetOptMenuMask(kAllEntries), which would clear the bit again.
void EnablePrintOption() { Menus[kOptMenu].enabledMask |= 0x10; }

bool IsPlayerInfoEnabled() {
  bool drafting = CurrentSystemRecord != nullptr && CurrentSystemRecord->handOverCode == kHandOverDraft;
  return (Menus[drafting ? kDraftOptMenu : kOptMenu].enabledMask & 1) != 0;
}

void SetSeasonMenuMask(uint16_t mask) { SetMask(Menus[kSeasonMenu], mask); }
void SetGmOptionsMenuMask(uint16_t mask) { SetMask(Menus[kGmOptionsMenu], mask); }
void SetHelpMenuMask(uint16_t mask) { SetMask(Menus[kHelpMenu], mask); }
void SetManagerMenuMask(uint16_t mask) { SetMask(Menus[kManagerMenu], mask); }
void SetDraftManagerMenuMask(uint16_t mask) { SetMask(Menus[kDraftManagerMenu], mask); }
void SetDraftOptMenuMask(uint16_t mask) { SetMask(Menus[kDraftOptMenu], mask); }

// The bar is copied, so MenuBars stays as it is. The draft bar gets no masks here and keeps
// whatever its menus last had. The extra Season entries are switched separately, by
// SetSeasonMenuGmEntries.
void SelectMenuBar(int bar) {
  if (bar < kNormalBar || bar > kDraftBar) return;
  ActiveMenuBar = MenuBars[bar];
  if (bar == kNormalBar) SetNormalMenuMasks();
  if (bar == kGmChallengeBar) SetGmChallengeMenuMasks();
}

void SetNormalMenuMasks() {
  Menus[kMainMenu].enabledMask = kAllEntries;
  Menus[kUtilitiesMenu].enabledMask = kAllEntries;
  SetSeasonMenuMask(kAllEntries);
  // Without a universe there is nothing to judge by, so every Season entry stays on.
  if (!UniverseLoaded()) return;
  if (NothingToPlay() || ChampionKnown()) Disable(Menus[kSeasonMenu], kPlayLeagueGames);
}

// Main and Utilities only lose bits here, whereas GM Options and Season are reset first.
// SetNormalMenuMasks is what gives the lost Main and Utilities entries back.
void SetGmChallengeMenuMasks() {
  Disable(Menus[kMainMenu], (1u << 2) | (1u << 3));       // Fantasy Draft, GM Challenge
  Disable(Menus[kUtilitiesMenu], (1u << 0) | (1u << 4));  // Create Team, Add Players
  SetGmOptionsMenuMask(kAllEntries);
  SetSeasonMenuMask(kAllEntries);
  if (UniverseLoaded()) {
    // Play and Start New Season mostly alternate. With no season built, only Start is on; with one
    // under way, Start is off and Play needs games left; once a champion is known, Play goes off
    // and Start comes back.
    bool seasonBuilt = CurrentUniverse->gamesPerTeam != 0;
    if (NothingToPlay() || !seasonBuilt || ChampionKnown()) {
      Disable(Menus[kSeasonMenu], kPlayLeagueGames);
    }
    if (seasonBuilt && !ChampionKnown()) Disable(Menus[kSeasonMenu], kStartNewSeason);
  }
  // With no user-managed team, scouting, call-ups and free agents are all off. With at least one,
  // only call-ups can be held back, for as long as minorsRefreshed is 0.
  if (UserManagedTeamCount == 0) {
    Disable(Menus[kGmOptionsMenu], (1u << 1) | (1u << 2));  // Scouting Emphasis, Call Up Minors
    Disable(Menus[kSeasonMenu], kFreeAgents);
  } else if (CurrentUniverse != nullptr && CurrentUniverse->minorsRefreshed == 0) {
    Disable(Menus[kGmOptionsMenu], 1u << 2);
  }
}

void SetSeasonMenuGmEntries(bool generalManagerLook) {
  MenuRecord& season = Menus[kSeasonMenu];
  season.entryCount = generalManagerLook ? kSeasonGmCount : kSeasonNormalCount;
  for (int i = 0; i < 3; ++i) {
    // In the normal look the slots get 0, the number of a real text, but the count of 8 keeps them
    // from being drawn or chosen.
    season.entryTexts[kSeasonNormalCount + i] = generalManagerLook ? kSeasonGmEntries[i] : 0;
  }
}

// UserManagedTeamCount is left alone, since it describes the universe and not the menus.
void ResetMenus() {
  Menus = InitialMenus();
  ActiveMenuBar = MenuBar{};
  StatisticsView = 0;
}

}  // namespace vexo
