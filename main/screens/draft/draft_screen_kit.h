// What the draft's screens share: the caption of a team row, the team chooser used to
// name a row, and the player card of a pool player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "main/data/player.h"
#include "main/screens/draft/number_entry.h"

namespace vexo {

// The row's team name as its block holds it ("" without a block).
std::string DraftRowName(int row);

// The team chooser with the caption; the chosen team's row, or the chooser's result
// (a menu code or 0x4000) in *code when no team was chosen. The team whose turn it is
// stays the same across it.
std::optional<int> ChooseDraftRow(const std::string& caption, uint32_t* code);

// The player card of a pool player, shown on a scratch team that holds him alone; the
// card's result.
uint32_t ShowPoolPlayerCard(const PlayerRecord& player);

// Reads keys into the entry until a key it does not take (a click, Enter, Escape, a
// command): after each key it takes, changed(entry.number) shows the new number. The key
// that ended the typing is returned.
uint32_t TypeNumber(NumberEntry& entry, void (*changed)(int32_t number));

// Runs a pop-up screen over the screen beneath, which is put back as it was (its
// picture and its copy) when the pop-up closes; the pop-up's result.
uint32_t RunPopupOver(int screen);

// Whether the draft shows points in hundreds.
bool DraftInHundreds();

}  // namespace vexo
