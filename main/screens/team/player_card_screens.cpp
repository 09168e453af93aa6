#include "main/screens/team/player_card_screens.h"

#include "main/frontend/services.h"
#include "main/screens/team/player_card.h"
#include "main/screens/team/player_selection.h"
#include "main/screens/team/position_filter_screen.h"
#include "main/ui/screen_table.h"
#include "main/screens/team/player_selection_screen.h"

namespace vexo {
namespace {

uint32_t ShowCardService(TeamRecord& team, int slot) {
  return slot >= 0 && slot < kPlayersPerBlock ? ShowPlayerCard(team, static_cast<uint8_t>(slot)) : kKeepScreen;
}

uint32_t SelectPlayerService(int kind, TeamRecord& team, uint32_t* slot) {
  const uint32_t result = SelectPlayerFromTeam(kind, team);
  *slot = SelectedPlayerSlot;
  return result;
}

}  // namespace

void RegisterPlayerCardScreens() {
  RegisterPositionFilterScreen();
  RegisterPlayerSelectionScreen();
  RegisterPlayerCardPages();
  FrontendServiceTable().showPlayerCard = ShowCardService;
  FrontendServiceTable().selectPlayerFromTeam = SelectPlayerService;
}

}  // namespace vexo
