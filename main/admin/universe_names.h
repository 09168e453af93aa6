// The six names of a universe that its name forms edit: the universe's name and short
// name and each league's name and short name.
#pragma once

#include <array>
#include <string>

namespace vexo {

inline constexpr int kUniverseNameFields = 6;

// Field f: 0 universe name, 1 its short name, 2 and 3 the first league's, 4 and 5 the
// second league's name and short name.
struct UniverseNameBuffers {
  std::array<std::string, kUniverseNameFields> names;
};

// The longest text of field f: 14 for a name, 3 for a short name.
int UniverseNameFieldLength(int field);

// The loaded universe's six names (as RESTORE and the start of either form take them).
UniverseNameBuffers LoadedUniverseNames();

// DONE of the universe form: the names go into the loaded universe and its leagues
// (cut to their longest texts), which is saved and loaded again. False when the
// universe could not be saved or read back.
bool ApplyUniverseNames(const UniverseNameBuffers& buffers);

}  // namespace vexo
