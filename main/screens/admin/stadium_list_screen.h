// The pop-up list "Select a Stadium" of the older editions' parks (screen 88), which the
// panorama viewer's NEW STADIUM opens.
#pragma once

#include <cstdint>
#include <string>

namespace vexo {

// Runs the pop-up; on 256 the chosen park's stem is in `stem`. The screen's result.
uint32_t ChooseStadiumFile(std::string& stem);

// Defines screen 88 and gives it to the panorama viewer.
void RegisterStadiumListScreen();

}  // namespace vexo
