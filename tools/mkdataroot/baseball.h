// The baseball half of the data root: portraits, name lists, parks, the stock
// universe, head-to-head statistics, and the working-seed files (stored schedules and
// the league-records template), all drawn from RandomBelow as seeded by the caller.
#pragma once

#include <string>

namespace vexo::mkdataroot {

// Writes everything into the folder (a host path), which becomes the data root the
// generators read their name lists from. False (with a message) when something could
// not be written.
bool WriteBaseballData(const std::string& folder);

}  // namespace vexo::mkdataroot
