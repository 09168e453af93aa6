// Every screen folder's registration function, called once so that the screen table
// holds every screen built so far, and what the table does not say about a screen's
// art. The generator draws the backgrounds of what it finds there; the tests of the
// generated art walk the same table.
#pragma once

#include <map>
#include <vector>

#include "main/frontend/screens.h"
#include "main/screens/league/league_screens.h"
#include "main/ui/dialogs.h"
#include "main/ui/help.h"

namespace vexo::mkdataroot {

inline void RegisterAllScreens() {
  RegisterFrontendScreens();
  RegisterDialogScreens();
  RegisterHelpScreen();
  RegisterLeagueScreens();
}

// The pop-up picture of a screen that draws it in Init without naming it in its picture
// list; -1 for every other screen.
inline int UnlistedPopupPicture(int screen) {
  static const std::map<int, int> popups = {{kYesNoScreen, 11}, {kGmNameScreen, 47}, {kPrintOptionsScreen, 76},
                                            {2, 3},  {5, 3},   {79, 107}, {81, 107}, {23, 79}};
  auto found = popups.find(screen);
  return found == popups.end() ? -1 : found->second;
}

// The texts painted into a screen's picture, centred on their points: the screen
// folders' own, and those of the framework's pop-ups, which have no layout to carry them.
inline std::vector<ScreenLabel> ScreenLabels(int screen) {
  static const std::map<int, std::vector<ScreenLabel>> framework = {
      {kGmNameScreen, {{215, 169, "TEAM"}, {215, 194, "MANAGER"}}},
      {kPrintOptionsScreen, {{225, 175, "PRINTER"}, {205, 206, "FILE"}}},
      {kFileNameScreen, {{175, 104, "FILE NAME"}}},
  };
  std::vector<ScreenLabel> labels = FrontendScreenLabels(screen);
  const std::vector<ScreenLabel>& league = LeagueScreenLabels(screen);
  labels.insert(labels.end(), league.begin(), league.end());
  if (auto own = framework.find(screen); own != framework.end())
    labels.insert(labels.end(), own->second.begin(), own->second.end());
  return labels;
}

// The plates and slider tracks painted into a screen's picture (only the front end's
// screens declare any).
inline const std::vector<ScreenPlate>& ScreenPlates(int screen) { return FrontendScreenPlates(screen); }

}  // namespace vexo::mkdataroot
