// The universe list (screen 42): the universes of the hard disk or of the data disc,
// one to pick or, on the hard disk, to erase. PickUniverse runs it for the menu entries
// that load a universe, for universe creation and for the screens that take their
// teams from another universe.
#pragma once

#include <cstdint>

#include "main/screens/admin/universe_picker.h"

namespace vexo {

inline constexpr uint32_t kFirstPickerRow = 0;
inline constexpr uint32_t kDiscButton = 10;
inline constexpr uint32_t kHardDiskButton = 11;
inline constexpr uint32_t kLoadButton = 12;
inline constexpr uint32_t kPickerCancel = 13;
inline constexpr uint32_t kEraseButton = 14;
inline constexpr uint32_t kPickerControlCount = 15;

// The list's state, kept between runs of the screen.
extern UniversePicker Picker;

// Runs the list. A pick gives its folder and display name (15 bytes each, zero-filled)
// and its source (0 hard disk, 1 disc) and returns 0x4000; CANCEL, or "load" with
// nothing selected, gives source 255 and 0x4000 with the names untouched; a menu
// choice made on the screen is returned with source 255.
uint32_t PickUniverse(char* folder, char* display, uint8_t* source);

// Puts the screen into the table.
void RegisterUniverseSelectionScreen();

}  // namespace vexo
