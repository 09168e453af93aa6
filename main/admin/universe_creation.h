// Making a new universe folder: a copy of a hard-disk or disc universe under new
// names, or a blank universe that holds only its names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "main/data/league.h"

namespace vexo {

// The size of a universe file and 64 team files: checked before a creation.
inline constexpr uint32_t kNewUniverseSpace = 5494936;

// The creation choice of the form: a blank universe, or a copy of the picked source.
enum class CreationChoice : uint8_t { kFromSource = 0, kBlank = 1 };

// The checks of DONE, each failure told in a waiting notice: room on the disk, a
// universe name (+15), a picked source when the choice asks for one.
bool CheckNewUniverse(const UniverseRecord& names, CreationChoice choice, std::string_view sourceFolder);

// Makes the universe whose names the record holds (+15, +30, +652, +667, +29586,
// +29601): its statistics year becomes the loaded universe's, it goes into the next
// free numbered folder and its folder name into +0. With a source folder every file of
// the source is copied and the source's universe file (current or older form) takes
// the new names; without one the blank record is written. The new folder's name, or
// nothing after a notice when the source's universe file cannot be read, no folder
// number is free or a file cannot be copied or written (the notice names it); no folder
// or file is left then, nor after a kill.
std::optional<std::string> CreateUniverse(UniverseRecord& names, std::string_view sourceFolder, uint8_t source);

}  // namespace vexo
