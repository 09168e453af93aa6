// Utilities > "Assign Stadiums" (screen 63): a team of the loaded universe picked on the
// left gets the stadium picked on the right as its home park, stored at once.
#pragma once

namespace vexo {

void RegisterAssignStadiumsScreen();

}  // namespace vexo
