/*
 * Keeps a descriptor and an art pointer for each screen number, and decodes a control's geometry
 * from its screen's word pool. The slots own nothing, so what they point to must outlive its
 * registration.
 */
#include "main/ui/screen_table.h"

namespace vexo {

namespace {

struct Slot {
  const ScreenDescriptor* descriptor = nullptr;
  const ScreenArt* art = nullptr;
};
Slot screenTable[kScreenCount] = {};

// How many pool words each kind owns; other kinds own none, so reading a control
// never runs past the words its screen gave it.
int PoolWordCount(uint16_t kind) {
  switch (kind) {
    case kControlListRow:
      return 8;
    case kControlBox:
    case kControlButton:
      return 6;
    case kControlToggle:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

bool RegisterScreen(int number, const ScreenDescriptor* descriptor, const ScreenArt* art) {
  if (number < 0 || number >= kScreenCount) return false;
  Slot& slot = screenTable[number];
  // Only a second, different descriptor is refused; a null one passes and empties the slot below,
  // art included.
  if (descriptor != nullptr && slot.descriptor != nullptr && slot.descriptor != descriptor) return false;
  if (descriptor != nullptr && slot.descriptor == descriptor && art == nullptr) return true;  // keeps its art
  slot = {descriptor, descriptor != nullptr ? art : nullptr};
  return true;
}

const ScreenDescriptor* FindScreen(int number) {
  if (number < 0 || number >= kScreenCount) return nullptr;
  return screenTable[number].descriptor;
}

const ScreenArt* FindScreenArt(int number) {
  if (number < 0 || number >= kScreenCount) return nullptr;
  return screenTable[number].art;
}

uint32_t CountControls(const ControlEntry* controls) {
  uint32_t count = 0;
  if (controls == nullptr) return 0;
  while (controls[count].kind != kControlEnd) ++count;
  return count;
}

// The index is not checked, so it must be below CountControls. The word count of the kind decides
// how far reading goes: a toggle stops after left and keeps width and height 0, and only a list
// row reaches the separators.
ControlGeometry ReadControlGeometry(const ScreenDescriptor& screen, uint32_t control) {
  ControlGeometry g;
  const ControlEntry& entry = screen.controls[control];
  g.kind = entry.kind;
  const uint16_t* w = screen.pool + entry.poolIndex;
  int words = PoolWordCount(entry.kind);
  if (words == 0) return g;
  g.style = w[kWordStyle];
  g.top = w[kWordTop];
  g.left = w[kWordLeft];
  if (words == 3) return g;
  g.width = w[kWordWidth];
  g.height = w[kWordHeight];
  g.highlightStyle = w[kWordHighlightStyle];
  if (words == 6) return g;
  g.separatorCount = w[kWordSeparatorCount];
  // The list index counts from the start of the pool, not from the row's own words.
  g.separators = screen.pool + w[kWordSeparatorList];
  return g;
}

}  // namespace vexo
