// What the universe name form (screen 75) and the drafted league's name form (screen
// 138) share: six name fields, DONE and RESTORE over their own picture. Each screen
// file defines its screen with these handlers and says what DONE does.
#pragma once

#include <array>
#include <cstdint>

#include "main/admin/universe_names.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kNameFieldControls = 6;  // controls 0..5: the fields of UniverseNameBuffers
inline constexpr uint32_t kNameFormDone = 6;
inline constexpr uint32_t kNameFormRestore = 7;
inline constexpr uint32_t kNameFormControlCount = 8;

struct NameFormScreen {
  int number = 0;
  uint16_t picture = 0;
  // DONE with the names typed; returns the screen's leaving code.
  uint32_t (*done)(const UniverseNameBuffers& names) = nullptr;
};

// Init of either screen: the fields filled from the loaded universe, nothing selected.
void StartNameForm(const NameFormScreen& screen);
void NameFormCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t NameFormEvent(uint32_t code);

// The names the fields hold now.
UniverseNameBuffers NameFormNames();

void LayOutNameForm(ScreenLayout& layout, uint16_t picture);
// The six fields alone, as controls 0..5, in three rows at the given tops.
void LayOutNameFields(ScreenLayout& layout, const std::array<int, 3>& tops);

}  // namespace vexo
