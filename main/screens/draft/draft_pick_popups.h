// The pick pop-ups (screens 117 for a batter, 118 for a pitcher): the player picked,
// suggested or chosen for the team whose turn it is, with OK, ACCEPT and CANCEL as the
// kind of pick and the rules ask.
#pragma once

#include <cstdint>

namespace vexo {

// Controls of screen 117; those of 118 are one less from the buttons on.
inline constexpr uint32_t kPickCaption = 0;
inline constexpr uint32_t kBatterPickOk = 12;
inline constexpr uint32_t kPitcherPickOk = 11;

void RegisterDraftPickPopups();

// The pick pop-up for CurrentDraftPick: mode 0 a computer pick, 1 a suggestion, 2 the
// user's choice. 257 ACCEPT, 258 CANCEL, 256 OK, 263 a computer pick shown without
// waiting, or a menu code.
inline constexpr int kComputerPickShown = 0;
inline constexpr int kSuggestedPick = 1;
inline constexpr int kUsersChoice = 2;
uint32_t ShowDraftPickPopup(int mode);

}  // namespace vexo
