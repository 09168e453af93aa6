#include "main/screens/team/team_screens.h"

namespace vexo {

void RegisterTeamScreens() {
}

}  // namespace vexo
