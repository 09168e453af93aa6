// The widget art of "newart2\": every picture the game loads as its widget skin (menu
// bars of both looks, pull-downs, scroll bars, sliders, rating-bar pieces, markers and
// pressed buttons, with their masks) and the framed-button pieces, each the size the
// drawing code expects of it.
#pragma once

#include <string>

namespace vexo::mkdataroot {

// Picture sizes the drawing code is built around (with the menu bar's height and the
// pull-down's row height of menu_bar.h).
inline constexpr int kPullDownWidth = 232;
inline constexpr int kScrollArrowRows = 15;
inline constexpr int kScrollThumbRows = 22;
inline constexpr int kFramedButtonRows = 15;
inline constexpr int kDoneButtonWidth = 91, kDoneButtonHeight = 15;
inline constexpr int kToggleHeight = 12, kSmallToggleWidth = 40, kWideToggleWidth = 80;

// Writes them into folder + "\newart2\"; false (with a message) when one cannot be written.
bool WriteWidgetArt(const std::string& folder);

}  // namespace vexo::mkdataroot
