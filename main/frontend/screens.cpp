#include "main/frontend/screens.h"

#include <map>

namespace vexo {
namespace {

std::map<int, const ScreenLayout*>& Layouts() {
  static std::map<int, const ScreenLayout*> layouts;
  return layouts;
}

}  // namespace

void AddScreenLayout(int screen, const ScreenLayout& layout) { Layouts()[screen] = &layout; }

void RegisterFrontendScreens() {
  RegisterMainMenuScreen();
  RegisterTeamChooserScreens();
  RegisterOptionPages();
  RegisterLineupExchangeScreen();
  RegisterRemoteGameScreen();
  RegisterHeadToHeadScreen();
  RegisterGameLineupScreens();
  RegisterGamePitchersScreen();
}

const std::vector<ScreenLabel>& FrontendScreenLabels(int screen) {
  static const std::vector<ScreenLabel> none;
  auto found = Layouts().find(screen);
  return found == Layouts().end() ? none : found->second->Labels();
}

const std::vector<ScreenPlate>& FrontendScreenPlates(int screen) {
  static const std::vector<ScreenPlate> none;
  auto found = Layouts().find(screen);
  return found == Layouts().end() ? none : found->second->Plates();
}

}  // namespace vexo
