// The daily count-down of rest and injury days of every loaded team's players.
#pragma once

namespace vexo {

// For every team in the TeamCache: each used player's days out go down by one
// (a pitcher's last rest day, 129, goes straight to 0), in every block but the
// rating baseline. Marks the cache changed when any player's days changed.
void DailyRestUpkeep();

}  // namespace vexo
