// What the universe list (screen 42) shows and keeps: the universes of one source, the
// selected entry and the first shown row. Kept for the whole run; every start of the
// list and every change of source lists afresh.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "main/admin/universe_selection.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

inline constexpr uint32_t kPickerRows = 10;
inline constexpr uint8_t kNoUniverseSelected = 255;

struct UniversePicker {
  uint8_t source = kHardDiskSource;
  std::vector<ListedUniverse> universes;
  uint8_t selected = kNoUniverseSelected;
  ListScrollState list;  // the selection is drawn from `selected`, not the list's highlight
};

// Lists the source's universes with nothing selected and the first row at the top.
void ListPickerUniverses(UniversePicker& picker, uint8_t source);

// Row of the shown page: its entry becomes the selection when it holds a universe
// (an empty row keeps the selection). True when it did.
bool SelectPickerRow(UniversePicker& picker, uint32_t row);

// The row's display name, upper-cased; empty past the list's end.
std::string PickerRowText(const UniversePicker& picker, uint32_t row);

// True for the hard-disk row of the loaded universe (its folder, in any letter case).
bool IsLoadedUniverseRow(const UniversePicker& picker, uint32_t row);

// The selected entry, or null.
const ListedUniverse* SelectedUniverse(const UniversePicker& picker);

}  // namespace vexo
