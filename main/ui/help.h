// The help viewer (screen 27): the help text "extras40\help.txt" of the working folder,
// 19 lines at a time with a scroll bar, opened at the topic of the screen that asked.
//
// The text is the index (73 lines) followed by 70 topics of fixed lengths; line L of
// the index links to topic L + 1. The first line shown lives in the first shared list
// scroll state.
#pragma once

#include <array>
#include <cstdint>

#include "main/data/screen_numbers.h"

namespace vexo {

inline constexpr int kHelpTopicCount = 71;  // the index and 70 topics

// Entry i: the first line of topic i + 1 (entry 70 is the end of the text).
std::array<uint32_t, kHelpTopicCount> HelpTopicStarts();
// The first line shown for a calling screen: its topic, or 0 (the index).
uint32_t HelpStartLine(int screen);

// 0x4000 when left with DONE (the caller redraws itself), or the LeavingCode of a menu
// choice made inside the help.
uint32_t ShowHelp(int screen);

// Puts screen 27 into the screen table.
void RegisterHelpScreen();

}  // namespace vexo
