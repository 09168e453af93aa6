/*
 * Registers the position filter, the player selection list and the player card pages in a single
 * call.
 */
#include "main/screens/team/player_card_screens.h"

#include "main/screens/team/player_card.h"
#include "main/screens/team/player_selection_screen.h"
#include "main/screens/team/position_filter_screen.h"

namespace vexo {

void RegisterPlayerCardScreens() {
  RegisterPositionFilterScreen();
  RegisterPlayerSelectionScreen();
  RegisterPlayerCardPages();
}

}  // namespace vexo
