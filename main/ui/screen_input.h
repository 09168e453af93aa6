// Screen input: one ScreenEventCode per poll from the recorded key and mouse state,
// and the hit test of the pointer against the current screen's controls.
//
// A click counts when a button is released over a control (1 left, 570 right); while a
// button is held every poll gives 1537. F1 (the player-info hint) and F7 (music on/off)
// are handled here and never reach a screen; F2..F4 set the statistics view first. Keys
// come in typed order on a screen with text fields, else by code (KeyOrder, input.h).
#pragma once

#include <cstdint>
#include <optional>

#include "main/base/scoped_seam.h"
#include "main/ui/screen_table.h"

namespace vexo {

// 1 when the last hit test found a control under the pointer.
extern uint8_t ControlHitFlag;

uint32_t PollScreenInput();
// 0, or the hit test's result when a button has just been released.
uint32_t PollMouseRelease();
// 1 (left click on a control), 570 (right click on a control) or 0 (no control under
// the pointer); on a hit CurrentControlIndex names the control.
uint32_t HitTestScreenItems();

// Where the pointer hits a control, by the control's kind (inclusive); nothing for a
// kind that takes no clicks.
struct ControlHitArea {
  int left, top, right, bottom;
  bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
std::optional<ControlHitArea> HitAreaOf(const ControlGeometry& geometry);
// The first control of the screen whose hit area holds the point (an earlier control
// covers a later one); nothing when none does.
std::optional<uint32_t> ControlAt(const ScreenDescriptor& screen, int x, int y);

// Music on/off, as F7 and the Opt menu switch it: stops the music when the system
// record says it is on, else starts it. The music module installs its two operations;
// until it does the switch does nothing.
struct MusicSwitches {
  void (*start)() = nullptr;
  void (*stop)() = nullptr;
};
// Returns the switches in place before.
MusicSwitches SetMusicSwitches(MusicSwitches switches);

// Puts switches in for one scope and the previous ones back at its end.
using ScopedMusicSwitches = ScopedSeam<SetMusicSwitches>;
void ToggleMusic();

}  // namespace vexo
