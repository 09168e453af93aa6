/*
 * Drives the front end as a chain of menu codes: MainMenuLoop takes a code, finds its row in
 * kMenuCommands, runs the row's action and treats the result as the next code. Most state is
 * shared through globals, chiefly CurrentSystemRecord, CurrentUniverse and WorkingTeam, and the
 * loaded kind of universe decides what the codes of group 1 mean. An action leaves the loop by
 * changing handOverCode rather than by its result. Actions that replace the universe put the old
 * one away first, then clear the team choices that referred to it.
 */
#include "main/frontend/menu_loop.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/data_root.h"
#include "main/data/disk_services.h"
#include "main/data/stadium_files.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/data/universe_queries.h"
#include "main/data/universe_save.h"
#include "main/frontend/exit_save.h"
#include "main/frontend/handover.h"
#include "main/frontend/load_saved_game_screen.h"
#include "main/frontend/services.h"
#include "main/frontend/session.h"
#include "main/frontend/team_choosers.h"
#include "main/gm/gm_challenge.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/season/new_season.h"
#include "main/ui/hooks.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/music_tracks.h"
#include "main/ui/screen_runner.h"
#include "main/ui/videos.h"

namespace vexo {
namespace {

constexpr uint32_t kAddRemoveTeamsSpace = 8242404;
constexpr uint32_t kGmChallengeSpace = 8218243;
constexpr int kCreditsVideo = 19;

// The null test lets this be asked while no universe is loaded; that counts as a normal one.
bool GeneralManagerUniverse() { return CurrentUniverse != nullptr && CurrentUniverse->generalManagerMode == 1; }

void NotEnoughDiskSpace() { Ui().ShowNoticeBox("YOU DO NOT HAVE ENOUGH HARD DISK", "SPACE TO DO THIS.", "", 1); }

// Forgets the user's, the trade and the watched teams after another universe came in.
void ForgetChosenTeams() {
  WorkingTeamSelected = 0;
  CurrentSystemRecord->userTeam = 255;
  CurrentSystemRecord->chosenTeamA = 255;
  CurrentSystemRecord->chosenTeamB = 255;
  CurrentSystemRecord->watchedTeam = 255;
}

// Saves the loaded universe as one save, with its teams when asked; a failure is told.
void SaveUniverseTelling(bool teams) {
  FileFailure failure;
  if (!SaveLoadedUniverse({.teams = teams, .systemRecord = false}, failure)) TellFailedSave(failure);
}

// Saves and frees everything of the loaded universe.
void PutAwayUniverse() {
  SaveUniverseTelling(true);
  FreeTeamCache();
  FreeUniverse();
}

uint32_t RunScreenFor(int screen) { return RunScreen(screen); }

template <int Screen>
uint32_t Run() {
  return RunScreenFor(Screen);
}

// Runs the screen once the user's team is in the WorkingTeam.
template <int Screen>
uint32_t RunForUserTeam() {
  // Any result but kAccept means no team was established, so it becomes the next menu code and the
  // screen is not run.
  uint32_t chosen = EstablishUserTeam();
  if (chosen != kAccept) return chosen;
  return RunScreen(Screen);
}

uint32_t ShowMainMenuAgain() { return kShowMainMenu; }
uint32_t ExhibitionGame() { return HandOverExhibitionGame(); }

// Adds up the division counts of both leagues, so the two teams needed may be in different
// leagues. One team in the first league and none in the second gives 1, which shows the notice and
// returns to the main menu.
uint32_t FantasyDraft() {
  int teams = 0;
  for (const LeagueRecord* league : {FirstLeague, SecondLeague}) {
    for (uint8_t count : league->divisionTeamCounts) teams += count;
  }
  if (teams >= 2) return FrontendServiceTable().runFantasyDraft();
  Ui().ShowNoticeBox("YOU DO NOT HAVE ENOUGH TEAMS", "TO START THE FANTASY DRAFT.", "", 1);
  return kShowMainMenu;
}

// The changed hand-over code is what ends the inner loop of MainMenuLoop; the returned code is
// dropped there.
uint32_t ExitToSystem() {
  CurrentSystemRecord->handOverCode = kHandOverQuit;
  return kShowMainMenu;
}

uint32_t LoadUniverseLeagueForm() { return LoadOrCopyUniverse(false); }
uint32_t LoadUniverseGmForm() { return LoadOrCopyUniverse(true); }

uint32_t AddRemoveTeams() {
  if (CheckDiskSpace(kAddRemoveTeamsSpace) != 1) return kShowMainMenu;
  return RunScreen(kAddRemoveTeamsScreen);
}

// The two alignment screens lead to each other through their results: kAccept opens the
// single-division screen and kCancel the divisional one. The starting code is picked to open the
// form that fits the universe, and any other result ends the loop and becomes the next menu code.
uint32_t DivisionalAlignment() {
  uint32_t code = IsSingleDivisionUniverse(*CurrentUniverse) ? kAccept : kCancel;
  while (code == kAccept || code == kCancel) {
    code = RunScreen(code == kAccept ? kSingleDivisionAlignmentScreen : kDivisionalAlignmentScreen);
  }
  return code;
}

uint32_t CallUpMinors() { return FrontendServiceTable().runMinorsScreen(); }

// Clearing the mode is enough to bring back the normal menu bar and the normal meaning of group 1,
// since both are worked out again from it on the loop's next pass. The art is not, so it is
// changed here.
uint32_t ExitGmChallenge() {
  CurrentUniverse->generalManagerMode = 0;
  LoadNormalMenuArt();
  return kShowMainMenu;
}

uint32_t StartNewSeason() { return static_cast<uint32_t>(RunNewSeasonSetup()); }

uint32_t Standings() {
  // A local, so each visit starts from league 0 and nothing the screen stores in it is kept.
  uint8_t league = 0;
  return FrontendServiceTable().runStandingsScreen(&league);
}

uint32_t StatisticalLeaders() { return FrontendServiceTable().runLeadersScreens(); }
uint32_t AllStarMatchup() { return FrontendServiceTable().runAllStarMatchup(); }

uint32_t Trades() {
  // Both teams are asked for again even when only one is missing, and the record changes only
  // after kAccept, so a cancelled choice leaves the earlier values alone.
  if (CurrentSystemRecord->chosenTeamA == 255 || CurrentSystemRecord->chosenTeamB == 255) {
    std::array<uint8_t, 60> list;
    list.fill(255);
    uint32_t chosen = ChooseTeams(2, list, "CHOOSE TWO TEAMS");
    if (chosen != kAccept) return chosen;
    CurrentSystemRecord->chosenTeamA = list[0];
    CurrentSystemRecord->chosenTeamB = list[1];
  }
  return RunScreen(kTradesScreen);
}

uint32_t CreateTeam() { return FrontendServiceTable().createNewTeam(); }
uint32_t EditPlayerStats() { return FrontendServiceTable().runPlayerEditor(); }

// Uses the team already in the WorkingTeam and asks only when there is none, unlike ExportTeam,
// which asks each time.
uint32_t AddPlayersToTeam() {
  if (WorkingTeamSelected == 0) {
    uint32_t chosen = ChooseTeam("CHOOSE A TEAM");
    if (chosen != kAccept) return chosen;
  }
  return FrontendServiceTable().runRosterEditor();
}

uint32_t ExportTeam() {
  uint32_t chosen = ChooseTeam("CHOOSE A TEAM");
  if (chosen != kAccept) return chosen;
  return FrontendServiceTable().exportTeamText(*WorkingTeam);
}

uint32_t ExportUniverse() { return FrontendServiceTable().exportUniverseText(); }

constexpr MenuUniverse kAny = MenuUniverse::kAny;
constexpr MenuUniverse kNormal = MenuUniverse::kNormal;
constexpr MenuUniverse kGm = MenuUniverse::kGeneralManager;

// Codes 0x10 to 0x14 stand here twice, once for each kind of universe, and 0x15 to 0x17 exist only
// in the GM challenge. FindMenuCommand takes the first row that fits, so a kAny row must not share
// its code with another row. The high digit is the group and the low digit the entry, which limits
// a group to 16 entries.
constexpr MenuCommand kMenuCommands[] = {
    {0x00, kAny, "Exhibition Game", -1, ExhibitionGame},
    {0x01, kAny, "Load Saved Game", -1, RunLoadSavedGame},
    {0x02, kAny, "Fantasy Draft", -1, FantasyDraft},
    {0x03, kAny, "GM Challenge", -1, StartGmChallenge},
    {0x04, kAny, "Credits", -1, PlayCreditsVideo},
    {0x05, kAny, "Main Menu", -1, ShowMainMenuAgain},
    {0x06, kAny, "Remote Game", kRemoteGameScreen, Run<kRemoteGameScreen>},
    {0x07, kAny, "Exit to System", -1, ExitToSystem},
    {0x10, kNormal, "Load/Erase Universe", kUniverseSelectionScreen, LoadUniverseLeagueForm},
    {0x11, kNormal, "Create Baseball Universe", kCreateUniverseScreen, Run<kCreateUniverseScreen>},
    {0x12, kNormal, "Edit Baseball Universe", kEditUniverseScreen, Run<kEditUniverseScreen>},
    {0x13, kNormal, "Add/Remove Teams", kAddRemoveTeamsScreen, AddRemoveTeams},
    {0x14, kNormal, "Divisional Alignment", kSingleDivisionAlignmentScreen, DivisionalAlignment},
    {0x10, kGm, "GM Set Up", kGmSetUpScreen, Run<kGmSetUpScreen>},
    {0x11, kGm, "Scouting Emphasis", kScoutingEmphasisScreen, Run<kScoutingEmphasisScreen>},
    {0x12, kGm, "Call Up Minors", kCallUpBattersScreen, CallUpMinors},
    {0x13, kGm, "GM Review", kGmReviewScreen, Run<kGmReviewScreen>},
    {0x14, kGm, "Year In Review", kYearInReviewScreen, Run<kYearInReviewScreen>},
    {0x15, kGm, "Awards", kAwardsScreen, Run<kAwardsScreen>},
    {0x16, kGm, "Load/Erase Universe", kUniverseSelectionScreen, LoadUniverseGmForm},
    {0x17, kGm, "Exit GM Challenge", -1, ExitGmChallenge},
    {0x20, kAny, "Play League Games", kPlayLeagueGamesScreen, Run<kPlayLeagueGamesScreen>},
    {0x21, kAny, "Start New Season", kStartNewSeasonScreen, StartNewSeason},
    {0x22, kAny, "Team Schedule", kTeamScheduleScreen, RunForUserTeam<kTeamScheduleScreen>},
    {0x23, kAny, "League Schedule", kLeagueScheduleScreen, Run<kLeagueScheduleScreen>},
    {0x24, kAny, "Standings", -1, Standings},
    {0x25, kAny, "Statistical Leaders", kStatisticalLeadersScreen, StatisticalLeaders},
    {0x26, kAny, "Games of Note", kGamesOfNoteScreen, Run<kGamesOfNoteScreen>},
    {0x27, kAny, "All-Star Matchup", -1, AllStarMatchup},
    {0x28, kAny, "League News", kLeagueNewsScreen, Run<kLeagueNewsScreen>},
    {0x29, kAny, "Trade Offers", kTradeOffersScreen, Run<kTradeOffersScreen>},
    {0x2A, kAny, "Free Agents", kFreeAgentBattersScreen, RunForUserTeam<kFreeAgentBattersScreen>},
    {0x2B, kAny, "", kFreeAgentPitchersScreen, Run<kFreeAgentPitchersScreen>},
    {0x30, kAny, "Player Roster", kPlayerRosterScreen, RunForUserTeam<kPlayerRosterScreen>},
    {0x31, kAny, "Starting Defense", kStartingDefenseScreen, RunForUserTeam<kStartingDefenseScreen>},
    {0x32, kAny, "Batting Order", kBattingOrderScreen, RunForUserTeam<kBattingOrderScreen>},
    {0x33, kAny, "Pitching Staff", kPitchingStaffScreen, RunForUserTeam<kPitchingStaffScreen>},
    {0x34, kAny, "Pitching Rotation", kPitchingRotationScreen, RunForUserTeam<kPitchingRotationScreen>},
    {0x35, kAny, "Manager Profile", kManagerProfileScreen, RunForUserTeam<kManagerProfileScreen>},
    {0x36, kAny, "Trades", kTradesScreen, Trades},
    {0x37, kAny, "Positional Strengths", kPositionalStrengthsScreen, RunForUserTeam<kPositionalStrengthsScreen>},
    {0x38, kAny, "Attribute Strengths", kAttributeStrengthsScreen, RunForUserTeam<kAttributeStrengthsScreen>},
    {0x3A, kAny, "", kPitcherStrengthsScreen, RunForUserTeam<kPitcherStrengthsScreen>},
    {0x40, kAny, "Create Team", -1, CreateTeam},
    {0x41, kAny, "Edit Team Names", kEditTeamNamesScreen, Run<kEditTeamNamesScreen>},
    {0x42, kAny, "Edit Team Colors", kEditTeamColorsScreen, Run<kEditTeamColorsScreen>},
    {0x43, kAny, "Edit Player Stats", -1, EditPlayerStats},
    {0x44, kAny, "Add Players To Team", -1, AddPlayersToTeam},
    {0x45, kAny, "Assign Stadiums", kAssignStadiumsScreen, Run<kAssignStadiumsScreen>},
    {0x46, kAny, "Import Stats", kImportStatsScreen, Run<kImportStatsScreen>},
    {0x47, kAny, "Export Team to Text File", -1, ExportTeam},
    {0x48, kAny, "Export Universe to Text File", -1, ExportUniverse},
};

uint32_t RunGroup(uint32_t group, uint32_t entry, bool generalManager) {
  // Puts the code together again from its two parts. Group 2, entry 1 gives 0x21; the unused 0x39
  // finds no row and falls back to the main menu.
  const MenuCommand* command = FindMenuCommand((group << 4) | (entry & 15), generalManager);
  return command != nullptr ? command->action() : kShowMainMenu;
}

// The disc universe into its new folder, its universe file under the folder's name, as
// one save: a failed or stopped copy leaves no folder. A failure is told.
bool CopyDiscUniverse(const std::string& discFolder, const std::string& folder) {
  SaveTransaction copy;
  // The steps depend on each other and stop at the first failure: the folder must exist before the
  // copy, and the universe file must be there before it can be renamed. Only Commit makes the
  // result final, so it comes last.
  if (CreateFolderInSave("teams40\\" + folder) && CopyUniverseFromDisc(discFolder, folder) &&
      RenameUniverseFile(discFolder, folder) && copy.Commit())
    return true;
  TellFailedSave(copy.failure());
  return false;
}

}  // namespace

// The universe filter settles codes that occur twice: 0x14 finds "Divisional Alignment" in a
// normal universe and "Year In Review" in a GM one. 0x15 in a normal universe finds nothing and
// gives null.
const MenuCommand* FindMenuCommand(uint32_t code, bool generalManager) {
  for (const MenuCommand& command : kMenuCommands) {
    if (command.code != code) continue;
    if (command.universe == kNormal && generalManager) continue;
    if (command.universe == kGm && !generalManager) continue;
    return &command;
  }
  return nullptr;
}

uint32_t CarryOutMenuCode(uint32_t code) { return RunGroup(code >> 4, code & 15, GeneralManagerUniverse()); }

uint32_t RunMainGroup(uint32_t entry) { return RunGroup(0, entry, GeneralManagerUniverse()); }
// This group and the next fix the kind of universe instead of asking the loaded one, because each
// belongs to one of the two menu bars.
uint32_t RunLeagueGroup(uint32_t entry) { return RunGroup(1, entry, false); }
uint32_t RunGmOptionsGroup(uint32_t entry) { return RunGroup(1, entry, true); }
uint32_t RunSeasonGroup(uint32_t entry) { return RunGroup(2, entry, GeneralManagerUniverse()); }
uint32_t RunManagerGroup(uint32_t entry) { return RunGroup(3, entry, GeneralManagerUniverse()); }
uint32_t RunUtilitiesGroup(uint32_t entry) { return RunGroup(4, entry, GeneralManagerUniverse()); }

void MainMenuLoop(bool startMusic) {
  if (startMusic) StartMusic();
  uint32_t code = kShowMainMenu;
  CurrentSystemRecord->handOverCode = kHandOverMainLoop;
  if (GeneralManagerUniverse()) LoadGmChallengeMenuArt();
  do {
    // The hand-over code is tested only between actions, so an action that changes it still
    // finishes and its result is then discarded.
    while (CurrentSystemRecord->handOverCode == kHandOverMainLoop) {
      // Chosen anew on every pass, because the last action may have loaded, started or left a GM
      // universe.
      SelectMenuBar(GeneralManagerUniverse() ? kGmChallengeBar : kNormalBar);
      // The menu screen's result is carried out in the same pass. START NEW SEASON returns 0x21,
      // which runs StartNewSeason; if that returns 0x4000, the next pass shows the menu again.
      if (code == kShowMainMenu) code = RunScreen(kMainMenuScreen);
      code = CarryOutMenuCode(code);
    }
    code = kShowMainMenu;
  } while (!SaveBeforeLeaving());
}

uint32_t EstablishUserTeam() {
  int slot = UserTeamSlot();
  // The cache is read only when no team is selected, so a team already in the WorkingTeam is not
  // overwritten. A negative slot or a failed copy leaves the flag at 0 and leads to the chooser.
  if (slot >= 0 && WorkingTeamSelected == 0 && CopyTeamFromCache(slot, *WorkingTeam) == 1) {
    WorkingTeamSelected = 1;
  }
  if (WorkingTeamSelected == 1) return kAccept;
  return ChooseTeam("CHOOSE A TEAM");
}

std::optional<std::string> FindFreeDecimalFolderName() { return FindNextUniverseFolderName(253); }

uint32_t StartGmChallenge() {
  if (GeneralManagerUniverse()) {
    Ui().ShowNoticeBox("", "YOU ARE ALREADY IN THE GM CHALLENGE", "", 1);
    return kShowMainMenu;
  }
  LoadGmChallengeMenuArt();
  // A current universe whose name has the GM prefix is reused: the user is told that its season
  // goes, and the disk space check is skipped.
  const bool copyMade = HasGmPrefix(FieldString(CurrentSystemRecord->currentUniverse));
  if (copyMade) Ui().ShowNoticeBox("STARTING THE GM CHALLENGE", "ERASES THE CURRENT SEASON.", " ", 1);
  SetCursorShape(kCursorBusy);
  const bool room = copyMade || CheckDiskSpace(kGmChallengeSpace) == 1;
  // Without room the start is not attempted; the kNoFolder result then takes the same failure path
  // below, which shows the disk space notice and puts the normal art back.
  const GmUniverseStart start =
      room ? FrontendServiceTable().beginGmChallenge(0) : GmUniverseStart{GmUniverse::kNoFolder};
  if (start.result != GmUniverse::kReady) {
    SetCursorShape(kCursorArrow);
    if (start.result == GmUniverse::kNotSaved) TellFailedSave(start.failure);
    else NotEnoughDiskSpace();
    LoadNormalMenuArt();
    return kShowMainMenu;
  }
  // A failed copy of the records is only logged; the challenge still starts.
  if (start.records == RecordsCopy::kUnreadable) AppendDebugLog("cant read records");
  if (start.records == RecordsCopy::kUnwritable) AppendDebugLog("cant write records");
  ReloadUserTeam();
  SetCursorShape(kCursorArrow);
  return 0x10;
}

uint32_t LoadOrCopyUniverse(bool generalManagerForm) {
  char folder[15] = {}, display[15] = {};
  uint8_t source = 255;
  uint32_t picked = FrontendServiceTable().pickUniverse(folder, display, &source);
  // 255, the value set before the call, means nothing was picked, so the picker's result is the
  // next code. 0 takes a universe already on the hard disk, and other values copy one from the
  // disc.
  if (source == 255) return picked;
  std::optional<std::string> chosen = NameFromField(folder);
  if (!chosen) return picked;
  if (source == 0) {
    // The old universe is saved and freed while currentUniverse still names it; only then is the
    // new name set and loaded. The team cache is filled last, from the new universe.
    PutAwayUniverse();
    SetNameField(CurrentSystemRecord->currentUniverse, *chosen);
    LoadUniverse();
    ForgetChosenTeams();
    LoadTeamCache();
    const bool gm = GeneralManagerUniverse();
    // The art changes only when the loaded universe is of the other kind than the menu this was
    // called from.
    if (gm && !generalManagerForm) LoadGmChallengeMenuArt();
    if (gm) UserManagedTeamCount = static_cast<uint8_t>(FrontendServiceTable().listUserManagedTeams());
    if (!gm && generalManagerForm) LoadNormalMenuArt();
    return kShowMainMenu;
  }
  if (!generalManagerForm && CheckDiskSpace(kAddRemoveTeamsSpace) != 1) {
    NotEnoughDiskSpace();
    return kShowMainMenu;
  }
  // The GM form keeps the disc's folder name while it is free. Otherwise a number is used: with
  // "0" and "1" taken, the copy goes to "2".
  std::optional<std::string> name = generalManagerForm && !UniverseFolderExists(*chosen)
                                        ? chosen
                                        : FindFreeDecimalFolderName();
  if (!name || !CreateFolder("teams40")) return picked;
  // Copied before the old universe is put away, so a failed copy leaves the loaded one in place.
  if (!CopyDiscUniverse(*chosen, *name)) return picked;
  PutAwayUniverse();
  SetNameField(CurrentSystemRecord->currentUniverse, *name);
  LoadCopiedUniverse();
  // The copy may sit in a folder with another name than on the disc, so its own record of the
  // folder has to follow.
  SetNameField(CurrentUniverse->universeFolder, *name);
  ForgetChosenTeams();
  if (!generalManagerForm) {
    SaveUniverseTelling(false);
    LoadUniverse();
  }
  LoadTeamCache();
  return kShowMainMenu;
}

// The image is blanked on both sides of the video, so neither the menu before it nor leftovers
// after it are shown.
uint32_t PlayCreditsVideo() {
  std::fill(ScreenImage, ScreenImage + kImagePixels, 0);
  PresentScreenImage(1);
  PlayVideo(kCreditsVideo, 2);
  std::fill(ScreenImage, ScreenImage + kImagePixels, 0);
  PresentScreenImage(1);
  return kShowMainMenu;
}

}  // namespace vexo
