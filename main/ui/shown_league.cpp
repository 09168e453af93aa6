#include "main/ui/shown_league.h"

namespace vexo {

uint8_t ShownLeague = 0;

}  // namespace vexo
