// The universe name form (screen 75, League > "Edit Baseball Universe"): renames the
// loaded universe and its two leagues. DONE saves the universe and reads it back, then
// leaves with the Main menu's code 5; leaving through the menu bar changes nothing.
#pragma once

#include <cstdint>

namespace vexo {

inline constexpr uint32_t kNamesSaved = 5;  // the Main menu's "Main Menu" entry

void RegisterEditUniverseScreen();

}  // namespace vexo
