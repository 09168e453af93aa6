#include "main/screens/team/team_screens.h"

#include "main/screens/team/player_card_screens.h"

namespace vexo {

void RegisterTeamScreens() {
  RegisterPlayerCardScreens();
}

}  // namespace vexo
