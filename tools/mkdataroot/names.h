// The name lists of "NAMES40\" that generated players take their names from: male and
// female first names in 9-byte entries (8 letters at most) and five surname lists in
// 14-byte entries (11 letters at most, so that the generator's "*" still fits the
// player record). Surnames are made up from syllables, so every seed has its own.
#pragma once

#include <string>

namespace vexo::mkdataroot {

// Writes "NAMES40\firstm.txt", "firstf.txt" and "last1.txt" .. "last5.txt" under the
// folder; draws the surnames from RandomBelow.
bool WriteNameLists(const std::string& folder);

// A male first name of the list, and a made-up surname, drawn from RandomBelow; for
// the holders of the league records.
std::string DrawFirstName();
std::string DrawSurname();

}  // namespace vexo::mkdataroot
