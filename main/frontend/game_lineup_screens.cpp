#include "main/frontend/screens.h"
#include "main/frontend/game_lineup.h"
namespace vexo {
void RegisterGameLineupScreens() {}
void RegisterGamePitchersScreen() {}
uint32_t EditGameLineup(GameRecord&) { return 257; }
uint32_t EditGamePitchers(GameRecord&) { return 256; }
}
