// The player card: a pop-up of seven pages (three batting, three pitching, fielding)
// showing one player of a team over the screen that opened it. The card reads the team,
// never writes it.
#pragma once

#include <cstdint>

#include "main/data/team.h"

namespace vexo {

// The team and slot the card pages show (the player editor shows the same).
extern TeamRecord* PlayerPageTeam;
extern uint8_t PlayerPageIndex;
// The pop-up picture of the page shown.
extern uint8_t PopupPictureIndex;
// 1 shows the playing copy instead of the block of the statistics view.
extern uint8_t CardShowsPlayingCopy;
// The situations pages 103 and 106 show; each starts at 0 when its page opens.
extern uint32_t BattingCardSituation;
extern uint32_t PitchingCardSituation;

// Shows the card of `slot` (0..39), on the pitching page for a pitcher, else on the
// batting page. 0x4000 when closed with DONE (the caller redraws itself), else the menu
// code the user chose. The statistics view chosen on the card ends with it.
uint32_t ShowPlayerCard(TeamRecord& team, uint8_t slot);

void RegisterPlayerCardPages();

}  // namespace vexo
