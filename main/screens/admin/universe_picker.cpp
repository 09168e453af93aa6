/*
 * Keeps the list behind the universe screen and answers questions about the rows on show. Rows
 * count from the top of the shown page, while the selection is an index into the whole list, so
 * scrolling does not change it. RowEntry does the conversion for the functions that take a row.
 */
#include "main/screens/admin/universe_picker.h"

#include <cctype>

#include "main/base/paths.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

// With firstShown 10, row 3 is entry 13. A row past the page or past the end of the list gives
// null, which the callers treat as an empty row.
const ListedUniverse* RowEntry(const UniversePicker& picker, uint32_t row) {
  const std::size_t entry = picker.list.firstShown + row;
  return row < kPickerRows && entry < picker.universes.size() ? &picker.universes[entry] : nullptr;
}

}  // namespace

void ListPickerUniverses(UniversePicker& picker, uint8_t source) {
  picker.source = source;
  picker.universes = ListUniverses(source);
  picker.selected = kNoUniverseSelected;
  picker.list.Rewind();
}

bool SelectPickerRow(UniversePicker& picker, uint32_t row) {
  const ListedUniverse* entry = RowEntry(picker, row);
  if (entry == nullptr || entry->displayName.empty()) return false;
  picker.selected = static_cast<uint8_t>(picker.list.firstShown + row);
  return true;
}

std::string PickerRowText(const UniversePicker& picker, uint32_t row) {
  const ListedUniverse* entry = RowEntry(picker, row);
  if (entry == nullptr) return "";
  std::string text = entry->displayName;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // characters above 127 can be.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool IsLoadedUniverseRow(const UniversePicker& picker, uint32_t row) {
  const ListedUniverse* entry = RowEntry(picker, row);
  return entry != nullptr && picker.source == kHardDiskSource && CurrentUniverse != nullptr &&
         EqualIgnoringCase(entry->folder, FieldString(CurrentUniverse->universeFolder));
}

const ListedUniverse* SelectedUniverse(const UniversePicker& picker) {
  // With nothing selected the index is 255, which fails this test for lists of up to 255 entries.
  return picker.selected < picker.universes.size() ? &picker.universes[picker.selected] : nullptr;
}

}  // namespace vexo
