/*
 * Runs a whole drag inside one blocking call, from the press to the release of every button. Each
 * control's part comes from the role table, and the pointer state is shared through the input
 * globals: HitTestScreenItems has to run before ControlHitFlag and CurrentControlIndex are read,
 * and CurrentControlIndex also carries the release point back to the caller.
 */
#include "main/ui/drag_tracking.h"

#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/window.h"
#include "main/ui/controls.h"
#include "main/ui/hooks.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_runner.h"

namespace vexo {

namespace {

constexpr uint32_t kNothingStarted = 1537;
constexpr int kCursorUnchanged = 6;

uint8_t RoleOf(const uint8_t* roles, uint32_t control) {
  // The range check comes before the table read, so a control index past the screen's controls
  // counts as kDragNone.
  if (CurrentScreenDescriptor == nullptr ||
      control >= CountControls(CurrentScreenDescriptor->controls)) {
    return kDragNone;
  }
  return roles[control] & 0x7F;
}

bool IsSource(uint8_t role) { return role == kDragSource || role == kDragBoth; }
bool IsTarget(uint8_t role) { return role == kDragTarget || role == kDragBoth; }

// Follows the pointer until every button is up; returns the last target passed over.
uint32_t FollowPointer(const uint8_t* roles) {
  uint32_t dropTarget = kNoControl;
  while (MouseButtonFlags != 0 && !QuitMessagePosted()) {
    PumpMessages();
    PollCursorPosition();
    HitTestScreenItems();
    if (ControlHitFlag == 0) {
      CurrentControlIndex = kNoControl;
      dropTarget = kNoControl;
    } else if (IsTarget(RoleOf(roles, CurrentControlIndex))) {
      dropTarget = CurrentControlIndex;
    }
    InputIdleHook();
    IdleSleep();
  }
  return dropTarget;
}

}  // namespace

uint32_t TrackDragBetweenControls(uint8_t& selected, const uint8_t* dragRoles) {
  if (MouseButtonFlags & kRightButton) return kNothingStarted;
  HitTestScreenItems();
  if (ControlHitFlag == 0 || !IsSource(RoleOf(dragRoles, CurrentControlIndex)))
    return kNothingStarted;
  uint32_t source = CurrentControlIndex;
  // The earlier selection is redrawn first, because the next line overwrites its index.
  if (selected != kNoControl) DrawControl(selected);
  selected = static_cast<uint8_t>(source);
  PointerStateHook(1);
  SetCursorShape(kCursorHand);
  PresentScreenImage(0);
  uint32_t dropTarget = FollowPointer(dragRoles);
  SetCursorShape(kCursorArrow);
  PreviousMouseButtons = 0;
  MousePressesUnseen = 0;
  // The control under the release point decides, not dropTarget. Passing over target 5 and
  // releasing on plain control 7 is refused, and 5 is redrawn with the source. A kDragBoth source
  // released over itself is accepted.
  bool accepted =
      CurrentControlIndex != kNoControl && IsTarget(RoleOf(dragRoles, CurrentControlIndex));
  if (!accepted) {
    if (dropTarget != kNoControl) DrawControl(dropTarget);
    DrawControl(selected);
    PresentScreenImage(0);
  }
  PointerStateHook(0);
  SetCursorShape(kCursorUnchanged);
  return 1;
}

}  // namespace vexo
