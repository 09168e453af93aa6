// Printing a screen: the texts of its list rows and boxes laid out on a 34-row page of
// 79 characters, appended to a text file or sent raw to the default printer.
//
// Only the current screen can be printed: its descriptor places the cells and its
// CellText handler gives their texts and print alignment. Row 0 is a top margin; the
// first printed row is a header of column titles from the screen's header set.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexo {

inline constexpr int kPrintRows = 34;
inline constexpr int kPrintRowBytes = 80;  // 79 characters and a NUL
inline constexpr int kPrintColumns = 79;

extern char PrintPage[kPrintRows][kPrintRowBytes];

// Controls printed from control 0 on (0 for screens without an entry).
int PrintControlCount(int screen);

// Name not empty: the page is appended to that file of the working folder; empty: it
// goes to the default printer. Then ScreenImage is presented.
void PrintScreenText(int screen, std::string_view destination);
void PrintScreenTextPage(int screen, std::string_view destination);
// Clears nothing: fills the page from the current screen.
void RenderScreenToPage(int screen);
// Every character a space, each row ended by its NUL.
void ClearPrintPage();

}  // namespace vexo
