// The single-division alignment (screen 82): both leagues in one division of up to 10
// teams each, the universe's teams in a list to drag into them, RESTORE and "3 Division
// Leagues".
#pragma once

namespace vexo {

void RegisterSingleDivisionAlignmentScreen();

}  // namespace vexo
