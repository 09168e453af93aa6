// The exchanges of the roster and staff screens: a reserve takes an active player's
// place in the line-ups (batters) or his pitching role (pitchers), and the active
// player goes to the reserve list in his place. Tested without the screens.
#pragma once

#include <cstdint>

#include "main/data/team.h"

namespace vexo {

// An exchange acts only when `upper` is an active player and `lower` a reserve; on a
// team whose active part is not exactly the fifteen batters or ten pitchers the rows
// assume, a pair that does not fit only moves the selection.
bool IsReserveExchange(const TeamRecord& team, uint8_t upper, uint8_t lower);

// Reserve batter `lower` replaces `upper` in every line-up and bench entry of the four
// line-ups, `upper` takes his reserve entry; an "EMPTY" placeholder replaced by a real
// player leaves the team.
void ExchangeRosterBatters(TeamRecord& team, uint8_t upper, uint8_t lower);

// Reserve pitcher `lower` takes the role of `upper` (rotation, long or setup relief,
// closer), `upper` takes the reserve's role and reserve entry; an "EMPTY" placeholder
// replaced by a real player leaves the team.
void ExchangeStaffPitchers(TeamRecord& team, uint8_t upper, uint8_t lower);

}  // namespace vexo
