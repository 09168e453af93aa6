/*
 * Edits the WorkingTeam's roster on two alternating screens, one adding batters and one adding
 * pitchers. RunRosterEditor takes a backup, then switches between them while each ends with
 * kAccept; any other code leaves, after a question about saving if the team has changed. Both
 * screens use the shared roster source code, told apart by a RosterSourceForm that also carries
 * the callbacks for restoring and for choosing another team. Backup exists only while the editor
 * runs.
 */
#include "main/screens/team/roster_editor_screens.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "main/admin/team_builder.h"
#include "main/data/lineups.h"
#include "main/data/roster.h"
#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/data/ui_services.h"
#include "main/frontend/team_choosers.h"
#include "main/screens/team/roster_source_screen.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {
namespace {

constexpr uint16_t kAddBattersPicture = 98;   // "addbat.cmp"
constexpr uint16_t kAddPitchersPicture = 99;  // "addpit.cmp"

// The team as it was when the editor started; RESTORE and "no" put it back.
std::unique_ptr<TeamRecord> Backup;

// Declared ahead because the forms below hold the addresses of both functions, which in turn reach
// the forms through RunningForm.
uint32_t RestoreTeam();
uint32_t SelectNewTeam();

constexpr RosterSourceForm kAddBatters{kAddBattersScreen, kAddBattersPicture, false, false, 25, 326, 278, 604, 114,
                                       {175, 206, 239, 266}, {474, 506, 539, 564}, "PITCHING STAFF", "RESTORE",
                                       RestoreTeam, SelectNewTeam};
constexpr RosterSourceForm kAddPitchers{kAddPitchersScreen, kAddPitchersPicture, true, false, 25, 326, 278, 605, 114,
                                        {175, 206, 236, 266}, {477, 506, 540, 564}, "BATTING STAFF", "RESTORE",
                                        RestoreTeam, SelectNewTeam};

// The callbacks take no arguments, so the form to redraw is found by asking which screen is
// running.
const RosterSourceForm& RunningForm() { return SameScreen(FindScreen(kAddPitchersScreen)) ? kAddPitchers : kAddBatters; }

uint32_t RestoreTeam() {
  // Copies the contents rather than changing the pointer, so RosterSourceTeam goes on referring to
  // the edited team.
  if (Backup && WorkingTeam != nullptr) *WorkingTeam = *Backup;
  RedrawRosterSourceScreen(RunningForm(), kRedrawRestore, false);
  return kKeepScreen;
}

// A team already below a builder minimum gets its own count as the limit instead. The counts
// belong to the team being edited, so they are taken again after another one is chosen.
void SetMinimums() {
  RosterSources.minimumBatters = std::min<int>(kBuilderMinimumBatters, CountRosterBatters(*WorkingTeam));
  RosterSources.minimumPitchers = std::min<int>(kBuilderMinimumPitchers, CountRosterPitchers(*WorkingTeam));
}

// Stores the team when it passes the roster check; false when refused.
bool SaveTeam() {
  // The check comes first: a refused team reaches neither the cache nor the team file.
  if (ValidateAndFinishTeam(*WorkingTeam, 0) == 0) return false;
  TeamCache.changed = true;
  StoreTeamInCache(*WorkingTeam);
  WriteTeamFile(*WorkingTeam);
  return true;
}

bool AskSaveQuestion() {
  return Ui().ShowYesNoBox("DO YOU WISH TO SAVE THE CURRENT", "TEAM AS IT NOW EXISTS?", "", 0) == kYesAnswer;
}

// Select New Team(s): the team is saved (when it passes the check) or put back, and
// another team chosen is edited from its own state on.
uint32_t SelectNewTeam() {
  if (!AskSaveQuestion()) *WorkingTeam = *Backup;
  else if (!SaveTeam()) {
    RedrawRosterSourceScreen(RunningForm(), kRedrawRestore, false);
    return kKeepScreen;
  }
  // By now the current team is saved or put back, so choosing another loses nothing the user
  // wanted to keep.
  const uint32_t chosen = ChooseTeam("CHOOSE A TEAM");
  SetMinimums();
  // Any result but kAccept leaves the editor with that code; otherwise the chosen team becomes the
  // new backup, and RESTORE goes back to it from here on.
  if (chosen != kAccept) return chosen;
  *Backup = *WorkingTeam;
  RedrawRosterSourceScreen(RunningForm(), kRedrawReload, false);
  return kKeepScreen;
}

// Compares the records byte by byte, so edits that were undone again do not bring up the question.
bool TeamChanged() { return Backup && std::memcmp(WorkingTeam, Backup.get(), sizeof(TeamRecord)) != 0; }

// Yes stores a team that passes the roster check (256 runs the batters' screen again
// when it does not); no puts the team back as it was.
uint32_t AskToSave(uint32_t code) {
  if (!AskSaveQuestion()) {
    *WorkingTeam = *Backup;
    return code;
  }
  return SaveTeam() ? code : kAccept;
}

void AddBattersInit() { RosterSourceInit(kAddBatters); }
void AddPitchersInit() { RosterSourceInit(kAddPitchers); }
void AddBattersCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  RosterSourceCellText(kAddBatters, control, cell, a, text);
}
void AddPitchersCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  RosterSourceCellText(kAddPitchers, control, cell, a, text);
}
uint32_t AddBattersEvent(uint32_t code) { return RosterSourceEvent(kAddBatters, code); }
uint32_t AddPitchersEvent(uint32_t code) { return RosterSourceEvent(kAddPitchers, code); }

}  // namespace

// The order of setup matters: the backup and the minimums must be taken from the untouched team
// before the first screen runs.
uint32_t RunRosterEditor() {
  if (WorkingTeam == nullptr) return kKeepScreen;
  RosterSources.Reset();
  Backup = std::make_unique<TeamRecord>(*WorkingTeam);
  SetMinimums();
  RosterSourceTeam = WorkingTeam;
  uint32_t code = kAccept;
  while (code == kAccept) {
    code = RunScreen(kAddBattersScreen);
    if (code == kAccept) code = RunScreen(kAddPitchersScreen);
    // When saving is refused, AskToSave returns kAccept, and the loop starts over with the
    // batters' screen instead of leaving.
    if (code != kAccept && TeamChanged()) code = AskToSave(code);
  }
  // Runs on the way out whether the team was saved, put back or never changed.
  PlaceUnassignedPlayers(*WorkingTeam);
  RosterSourceTeam = nullptr;
  RosterSources.Reset();
  Backup.reset();
  return code;
}

void RegisterRosterEditorScreens() {
  DefineScreen(kAddBattersScreen, [](ScreenLayout& layout) { LayOutRosterSourceScreen(kAddBatters, layout); },
               AddBattersInit, AddBattersCellText, AddBattersEvent);
  DefineScreen(kAddPitchersScreen, [](ScreenLayout& layout) { LayOutRosterSourceScreen(kAddPitchers, layout); },
               AddPitchersInit, AddPitchersCellText, AddPitchersEvent);
}

}  // namespace vexo
