/*
 * Supplies the shared team lists with this screen's two columns, USER and COMP, which read and
 * write the participation byte of a row, so a tick in one column clears the other.
 */
#include "main/screens/draft/team_general_manager_screen.h"

#include "main/data/screen_numbers.h"
#include "main/gm/draft/draft_state.h"
#include "main/screens/draft/draft_team_lists.h"
#include "main/ui/screen_layout.h"

namespace vexo {

namespace {

constexpr uint16_t kPicture = 220;  // "dsetgms"

bool Ticked(int row, int column) {
  return CurrentDraftState.participation[row] == (column == 0 ? kUserDrafts : kComputerDrafts);
}

// A row that does not draft is left alone.
void Toggle(int row, int column) {
  uint8_t& p = CurrentDraftState.participation[row];
  if (p != kNotDrafting) p = column == 0 ? kUserDrafts : kComputerDrafts;
}

constexpr TeamListsKind kManagers{kTeamGeneralManagerScreen, kPicture, "USER", "COMP", Ticked, Toggle};

void ManagersInit() { StartTeamLists(kManagers); }

uint32_t ManagersEvent(uint32_t code) {
  const uint32_t result = TeamListsEvent(code);
  // A result without the kKeepScreen bit closes the screen; until then the copy has to stay, as
  // RESTORE needs it.
  if ((result & kKeepScreen) == 0) ReleaseTeamListsCopy();
  return result;
}

}  // namespace

void RegisterTeamGeneralManagerScreen() {
  DefineScreen(
      kTeamGeneralManagerScreen, [](ScreenLayout& layout) { LayOutTeamLists(layout, kManagers); }, ManagersInit,
      TeamListsCellText, ManagersEvent);
}

}  // namespace vexo
