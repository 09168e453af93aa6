// The first-name and last-name lists that generated players take their names from.
//
// The lists live under "NAMES40\" in the data root: "firstm.txt" (male first names,
// 9-byte entries), "firstf.txt" (female first names, 9 bytes) and one of "last1.txt"
// .. "last5.txt" (last names, 14 bytes), chosen at random each time they are opened.
// Each entry is a NUL-terminated name within its fixed-size slot.
#pragma once

#include <string_view>

namespace vexo {

enum NameListSlot : int {
  kMaleFirstNames = 0,
  kFemaleFirstNames = 1,
  kLastNames = 2,
  kNameListSlots = 3,
};

// Loads the three lists; a file that cannot be read leaves its list empty, and so does
// one of more than 32,768 names or anything but a regular file. Draws one
// RandomBelow(5) for the choice of the last-name file.
void OpenNameLists();

// Releases every loaded list; harmless when nothing is loaded.
void CloseNameLists();

// Number of names in a list; 0 when it is not loaded.
int CountNames(NameListSlot slot);

// Name number index of a list, bounded by its entry size; empty when the list does
// not hold that entry.
std::string_view NameAt(NameListSlot slot, int index);

}  // namespace vexo
