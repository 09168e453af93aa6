// The universe creation form (screen 39, League > "Create Baseball Universe"): six
// names and either a blank universe or a copy of a universe picked from the hard disk
// or the data disc. DONE makes the universe in the next free numbered folder and leaves
// with the code of League > "Load/Erase Universe", so that the user can load it.
#pragma once

#include <cstdint>

#include "main/screens/admin/create_universe_form.h"

namespace vexo {

inline constexpr uint32_t kBlankTickBox = 6;
inline constexpr uint32_t kSourceTickBox = 7;
inline constexpr uint32_t kSourceNameBox = 8;
inline constexpr uint32_t kCreateDone = 9;
inline constexpr uint32_t kSourceLabel = 10;
inline constexpr uint32_t kBlankLabel = 11;
inline constexpr uint32_t kCreateControlCount = 12;

inline constexpr uint32_t kUniverseCreated = 0x10;  // League > "Load/Erase Universe"

// The form while the screen runs (for its tests).
extern NewUniverseForm CreationForm;

void RegisterCreateUniverseScreen();

}  // namespace vexo
