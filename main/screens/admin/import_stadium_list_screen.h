// The older stadium import's pick list "Select a Stadium" (screen 89) over the other
// product's sixteen ballparks, and the import that follows a choice. No menu or screen
// starts it.
#pragma once

#include <cstdint>

namespace vexo {

// What RunOlderStadiumImport answers once a park was chosen, whatever the import did.
inline constexpr uint32_t kOlderStadiumChosen = 5;

// Runs the pick list; after a choice imports the park between the two discs' prompts
// and answers kOlderStadiumChosen, else the pick list's result.
uint32_t RunOlderStadiumImport();

// Defines screen 89.
void RegisterImportStadiumListScreen();

}  // namespace vexo
