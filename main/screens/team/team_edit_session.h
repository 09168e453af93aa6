// What the Manager screens that edit the WorkingTeam share: the pitcher hand the line-up
// screens show, the whole-team copy that RESTORE puts back, storing the team when the
// screen is left and choosing another team, and the statistics block the rows show.
#pragma once

#include <cstdint>
#include <memory>

#include "main/base/scoped_seam.h"
#include "main/data/team.h"
#include "main/ui/screen_table.h"

namespace vexo {

// 0 the line-ups against left-handed pitchers, 1 against right-handed ones; kept for the
// whole run.
extern uint32_t PitcherHandShown;
// The hand shown, any value but 0 and 1 taken as 0 (and stored so).
uint8_t ShownPitcherHand();
// The WorkingTeam's line-up of its designated-hitter rule for the shown hand.
LineupKind ShownLineupForm();

// The copy RESTORE puts back, taken on entry and at each team change.
class TeamRestoreCopy {
 public:
  void Take();
  // The WorkingTeam as it was when the copy was taken; nothing without a copy.
  void Restore() const;
  void Release() { copy_.reset(); }

 private:
  std::unique_ptr<TeamRecord> copy_;
};

// A leaving code (no 0x4000 bit) first stores the WorkingTeam through the store step
// (after rewriting its other designated-hitter line-ups from the shown ones when asked)
// and releases the copy; every code is returned as it came.
uint32_t LeaveTeamScreen(uint32_t code, bool convertLineups, TeamRestoreCopy& copy);

// Where a left team screen puts the WorkingTeam: the team cache, unless a fantasy draft
// has put its own step in place (its teams live in the draft, not in the cache).
using TeamStoreStep = void (*)(const TeamRecord& team);
// Installs the step (nullptr: the team cache again); returns the one in place before.
TeamStoreStep SetTeamStoreStep(TeamStoreStep step);
// Puts a step in for one scope and the previous one back at its end.
using ScopedTeamStoreStep = ScopedSeam<SetTeamStoreStep>;

// The menus of the line-up and staff screens: every Manager entry, every Opt entry but
// head-to-head and the view shown, printing included.
void SetTeamScreenMenuMasks();

// An edit made: the cached teams are written when the team cache is saved.
void MarkTeamCacheChanged();

// "Select New Team(s)": another team becomes the WorkingTeam, the copy is taken again and
// redraw runs; a result that chose no team is returned (0x4000 after a redraw).
uint32_t ChangeWorkingTeam(TeamRestoreCopy& copy, void (*redraw)());

// The WorkingTeam's name in capitals, as a title cell shows it.
void CopyWorkingTeamTitle(char* text);
// The line-up screens' title: the name in capitals and the mark of the hand shown.
void CopyLineupTitle(char* text);
// The caption of the button that switches to the other hand's line-ups.
const char* HandSwitchCaption();
// The buttons of the batting order and starting defense: the one to the other screen
// (its caption given), the hand switch, ADVISE and RESTORE; `button` counts from 0.
void LineupButtonText(const char* otherScreen, uint32_t button, CellAttributes& attributes, char* text);
// Their title cell: the line-up title in the team's slot.
void LineupTitleText(CellAttributes& attributes, char* text);

// A row's player the user may move (a roster slot the universe lets change places).
bool CanMoveRowPlayer(uint8_t player);
// The card of a row's player (nothing for an empty row); after it the screen is redrawn
// unless the card ended in another code, which is returned.
uint32_t ShowRowPlayerCard(uint8_t player, void (*redraw)());

// The record a row shows for the statistics view: the simulated season, the career (in a
// general-manager universe only) or the historical block.
const PlayerRecord& ShownStatistics(const TeamRecord& team, uint8_t slot);

}  // namespace vexo
