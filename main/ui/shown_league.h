// The league that the league screens and the divisional alignment show: 0 the first,
// 1 the second. One value for the whole run, so that a screen opens on the league the
// user last looked at on any of them.
#pragma once

#include <cstdint>

namespace vexo {

extern uint8_t ShownLeague;

}  // namespace vexo
