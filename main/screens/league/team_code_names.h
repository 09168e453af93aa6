// Team names of TeamCodes, as the league screens show them.
#pragma once

#include <cstdint>
#include <string>

namespace vexo {

// The name the league record gives the team of a TeamCode (bit 0x20 the second league),
// bounded by its field; empty for a code that names no team (255 among them).
std::string TeamNameOfCode(uint8_t code);

}  // namespace vexo
