#include "main/screens/draft/draft_driver.h"

#include <iterator>
#include <optional>

#include "main/admin/universe_names.h"
#include "main/data/screen_numbers.h"
#include "main/data/system.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/gm/draft/draft_day.h"
#include "main/gm/draft/draft_menus.h"
#include "main/gm/draft/draft_state.h"
#include "main/gm/draft/drafted_league.h"
#include "main/platform/window.h"
#include "main/screens/admin/edit_universe_screen.h"
#include "main/screens/admin/league_names_screen.h"
#include "main/screens/draft/draft_bid_popups.h"
#include "main/screens/draft/draft_board_screen.h"
#include "main/screens/draft/draft_pick_popups.h"
#include "main/screens/draft/draft_profile_screen.h"
#include "main/screens/draft/rotisserie_points_screens.h"
#include "main/screens/team/team_edit_session.h"
#include "main/ui/help.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"

namespace vexo {

namespace {

constexpr uint16_t kNoEntries = 0;
constexpr uint16_t kMusicEntryOnly = 1u << 6;       // the draft Opt menu's "Music On/Off...F7"
constexpr uint16_t kManagerScreenEntries = 0x001F;  // all but "Select New Team(s)...F6"

enum DraftGroup : uint32_t { kMainGroup = 0, kSetupGroup = 1, kDraftGroup = 2, kManagerGroup = 3, kHelpGroup = 4 };

bool Drafting() { return CurrentSystemRecord != nullptr && CurrentSystemRecord->handOverCode == kHandOverDraft; }

// The draft's Manager screens edit a team the draft builds; leaving one puts its
// header back into the team's block, where the drafted league is made from.
void StoreDraftTeam(const TeamRecord&) { StoreDraftTeamHeader(); }
// From the draft's start to its end.
std::optional<ScopedTeamStoreStep> DraftTeamStore;

void SetHomeMenuMasks() {
  SetDraftManagerMenuMask(kNoEntries);
  SetDraftOptMenuMask(kAllEntries);
  SetDraftOptMenuMask(kMusicEntryOnly);
}

uint32_t RunRulesScreen() {
  uint32_t code = kKeepScreen;
  while ((code & kKeepScreen) != 0) code = RunScreen(kDraftRulesScreen);
  return code;
}

// The teams as their files hold them; the WorkingTeam a copy of the first.
void ReadTeamsAgain() {
  FreeTeamCache();
  LoadTeamCache();
  if (WorkingTeam == nullptr) return;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot)
    if (CopyTeamFromCache(slot, *WorkingTeam) == 1) break;
}

uint32_t CarryOut(uint32_t code) {
  // The window was closed: the draft ends as Exit To System does, without the question
  // (the menu bar that asks could never be answered).
  if (code == kExitToSystemChoice && QuitMessagePosted()) {
    CurrentSystemRecord->handOverCode = kHandOverQuit;
    return kKeepScreen;
  }
  const uint32_t group = (code >> 4) & 15, entry = code & 15;
  switch (group) {
    case kMainGroup: return static_cast<uint32_t>(DraftMainMenu(static_cast<int>(entry)));
    case kSetupGroup: return DraftSetupMenu(entry);
    case kDraftGroup: return DraftMenu(entry);
    case kManagerGroup: return DraftManagerMenu(entry);
    case kHelpGroup: return DraftHelpMenu(entry);
    default: return entry;
  }
}

std::optional<UniverseNameBuffers> AskNames() {
  UniverseNameBuffers names = LoadedUniverseNames();
  if (AskDraftedLeagueNames(names) != kNamesSaved) return std::nullopt;
  return names;
}

int SaveLeague() { return SaveDraftedLeague(AskNames); }

int ShowComputerPick() {
  RefreshDraftBoard();
  return static_cast<int>(ShowDraftPickPopup(kComputerPickShown)); }

}  // namespace

uint32_t RunFantasyDraft() {
  // The draft ends by reading the teams again from their files: edits not yet written
  // would be lost with it, so they are written first, and the draft does not start
  // while they cannot be.
  if (SaveTeamCache() == TeamCacheSave::kFailed) {
    Ui().ShowNoticeBox("THE CHANGED TEAMS CANNOT BE SAVED.", "THE DRAFT CANNOT START.", "", 1);
    return kKeepScreen;
  }
  return RunDraftDriver();
}

uint32_t RunDraftDriver() {
  BeginDraft();
  return EndDraft(RunDraftMenus(kKeepScreen));
}

void BeginDraft() {
  AllocateDraftBuffers();
  ResetDraftState();
  CurrentSystemRecord->handOverCode = kHandOverDraft;
  SelectMenuBar(kDraftBar);
  DraftTeamStore.emplace(StoreDraftTeam);
}

uint32_t RunDraftMenus(uint32_t code) {
  while (Drafting()) {
    SetHomeMenuMasks();
    if ((code & kKeepScreen) != 0) code = RunRulesScreen();
    code = CarryOut(code);
  }
  return code;
}

uint32_t EndDraft(uint32_t code) {
  DraftTeamStore.reset();
  FreeDraftBuffers();
  ReadTeamsAgain();
  return code;
}

uint32_t DraftSetupMenu(uint32_t entry) {
  switch (entry) {
    case 0: return RunScreen(kDraftRulesScreen);
    case 1: return RunScreen(kDraftParticipantsScreen);
    case 2: return static_cast<uint32_t>(AskRestartDraft());
    case 3: return static_cast<uint32_t>(AskCalculateRotisseriePoints());
    case 4: return EditRotisseriePoints();
    case 5: return static_cast<uint32_t>(AskResetDraftProfiles());
    default: return 0;
  }
}

uint32_t DraftMenu(uint32_t entry) {
  switch (entry) {
    case 0: return RunDraftDayScreens();
    case 1: return RunScreen(kTeamGeneralManagerScreen);
    case 2: return EditDraftProfiles();
    default: return 0;
  }
}

uint32_t DraftManagerMenu(uint32_t entry) {
  static constexpr int kScreens[] = {kPlayerRosterScreen, kStartingDefenseScreen, kBattingOrderScreen,
                                     kPitchingStaffScreen, kPitchingRotationScreen};
  if (entry >= std::size(kScreens)) return 0;
  BuildWorkingTeamFromDraft(1);
  SetDraftManagerMenuMask(kAllEntries);
  uint32_t code = kAccept;
  while (code == kAccept) code = RunScreen(kScreens[entry]);
  return code;
}

uint32_t DraftHelpMenu(uint32_t entry) { return entry == 0 ? ShowHelp(kDraftRulesScreen) : 0; }

uint32_t RunDraftDayScreens() {
  SetDraftManagerMenuMask(kAllEntries);
  SetDraftManagerMenuMask(kManagerScreenEntries);
  DrawDraftBoard();
  DraftDayHooks hooks;
  hooks.userTurn = RunDraftBoardTurn;
  hooks.showComputerPick = ShowComputerPick;
  hooks.runBidding = RunBidding;
  hooks.saveLeague = SaveLeague;
  return static_cast<uint32_t>(RunDraftDay(hooks));
}

}  // namespace vexo
