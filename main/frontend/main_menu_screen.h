// The main menu (screen 74): six picture buttons on the menu art and the menu bar.
#pragma once

namespace vexo {

void RegisterMainMenuScreen();

}  // namespace vexo
