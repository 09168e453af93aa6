// Dragging between the controls of a list screen: a press on a source control, held
// while the pointer moves, released over a target control.
#pragma once

#include <cstdint>

namespace vexo {

// Called by list screens for a held button off the menu bar. 1537 when nothing was
// started (right button, or no source control under the pointer). Otherwise tracks the
// drag to the release and returns 1: CurrentControlIndex is then the control under the
// release point (255 for none) and selected holds the source. A drop on a control that
// is not a target is refused: the source and the last target are drawn normally again.
// dragRoles: one role byte per control of the current screen (bit 7 ignored).
uint32_t TrackDragBetweenControls(uint8_t& selected, const uint8_t* dragRoles);

}  // namespace vexo
