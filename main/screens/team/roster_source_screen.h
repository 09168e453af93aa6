// The list screens that fill a team from the players of a source universe: the team's
// rows on the left, every batter or pitcher of the source on the right; a source player
// dropped on a team row is copied in, a team row dragged out is emptied. The team
// builder's screens (58, 59) and the add-players screens (76, 77) are four forms of it.
#pragma once

#include <cstdint>

#include "main/data/team.h"
#include "main/ui/screen_layout.h"

namespace vexo {

struct RosterSourceForm {
  int screen = 0;
  uint16_t picture = 0;
  bool pitchers = false;
  bool builder = false;  // the builder's split team (pitchers 0..15, batters 16..39)
  int teamLeft = 0, sourceLeft = 0, rowWidth = 0, barX = 0, barTop = 0;
  uint16_t teamSeparators[4] = {}, sourceSeparators[4] = {};
  const char* otherScreenLabel = "";  // leaves with 256
  const char* finishLabel = "";       // DONE or RESTORE
  // The finishing button: a LeavingCode (0x4000 stays).
  uint32_t (*finish)() = nullptr;
  // Select New Team(s) (262); null ignores it.
  uint32_t (*changeTeam)() = nullptr;
};

inline constexpr uint32_t kSourceRows = 24;

// The team the screens edit; null shows an empty team.
extern TeamRecord* RosterSourceTeam;

uint32_t RosterSourceTeamRows(const RosterSourceForm& form);
// Controls: team rows, source rows, then the other-screen, finish and NEW SOURCE buttons.
uint32_t RosterSourceOtherButton(const RosterSourceForm& form);
uint32_t RosterSourceFinishButton(const RosterSourceForm& form);
uint32_t RosterSourceNewSourceButton(const RosterSourceForm& form);

// The team slot a team row shows; 255 for an empty row.
uint8_t TeamSlotOfRow(const RosterSourceForm& form, uint32_t row);

void LayOutRosterSourceScreen(const RosterSourceForm& form, ScreenLayout& layout);
void RosterSourceInit(const RosterSourceForm& form);
void RosterSourceCellText(const RosterSourceForm& form, uint32_t control, uint32_t cell, CellAttributes& a, char* text);
uint32_t RosterSourceEvent(const RosterSourceForm& form, uint32_t code);
// The whole screen again (mode as RedrawScreen), the source list at its top when asked.
void RedrawRosterSourceScreen(const RosterSourceForm& form, int mode, bool reset);

}  // namespace vexo
