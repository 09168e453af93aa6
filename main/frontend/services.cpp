/*
 * Holds the one table of function pointers through which the menus reach other subsystems. A
 * complete set of defaults is built first and owners then overwrite single entries, so callers can
 * call through an entry without testing it for null.
 */
#include "main/frontend/services.h"

#include "main/data/team_cache.h"

namespace vexo {
namespace {

constexpr uint32_t kMainMenuAgain = 0x4000;

uint32_t CardClosed(TeamRecord&, int) { return kMainMenuAgain; }
// The slot is left unwritten, so a caller must check the result before reading it.
uint32_t NobodySelected(int, TeamRecord&, uint32_t*) { return kMainMenuAgain; }
uint32_t NoUniversePicked(char*, char*, uint8_t* source) {
  *source = 255;
  return kMainMenuAgain;
}
uint32_t MainMenuAgain() { return kMainMenuAgain; }
uint32_t StandingsNotShown(uint8_t*) { return kMainMenuAgain; }
uint32_t TeamNotExported(TeamRecord&) { return kMainMenuAgain; }
GmUniverseStart NoGmChallenge(int) { return {GmUniverse::kNoFolder}; }
void NoDraft(int) {}

int CountUserManagedTeams() {
  int count = 0;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (team != nullptr && team->header.userManaged == 1) ++count;
  }
  return count;
}

}  // namespace

FrontendServices DefaultFrontendServices() {
  // Entries start as null, so a field added to the struct also needs a default below or calling it
  // would crash.
  FrontendServices s{};
  s.showPlayerCard = CardClosed;
  s.selectPlayerFromTeam = NobodySelected;
  s.pickUniverse = NoUniversePicked;
  s.runFantasyDraft = MainMenuAgain;
  s.runMinorsScreen = MainMenuAgain;
  s.runStandingsScreen = StandingsNotShown;
  s.runLeadersScreens = MainMenuAgain;
  s.runAllStarMatchup = MainMenuAgain;
  s.runRosterEditor = MainMenuAgain;
  s.createNewTeam = MainMenuAgain;
  s.runPlayerEditor = MainMenuAgain;
  s.exportUniverseText = MainMenuAgain;
  s.exportTeamText = TeamNotExported;
  s.listUserManagedTeams = CountUserManagedTeams;
  s.beginGmChallenge = NoGmChallenge;
  s.buildWorkingTeamFromDraft = NoDraft;
  return s;
}

FrontendServices& FrontendServiceTable() {
  // Built on the first call, so an owner may install its entry during static initialisation,
  // whatever the order.
  static FrontendServices table = DefaultFrontendServices();
  return table;
}

}  // namespace vexo
