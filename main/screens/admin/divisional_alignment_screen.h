// The divisional alignment (screen 40): one league at a time in three divisions of up
// to 8 teams (West, Central and East, left to right), the universe's teams in a list to
// drag into them, OTHER LEAGUE, RESTORE and "1 DIVISION ONLY".
#pragma once

namespace vexo {

void RegisterDivisionalAlignmentScreen();

}  // namespace vexo
