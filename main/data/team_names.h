// Team names of TeamCodes, as the league records give them.
#pragma once

#include <cstdint>
#include <string>

namespace vexo {

// The name the league record gives the team of a TeamCode (bit 0x20 the second league),
// bounded by its field; empty for a code that names no league team: only 0..29 and
// 32..61 do (255, the all-star codes and stray bytes in a player record do not).
std::string TeamNameOfCode(uint8_t code);

}  // namespace vexo
