// Moving a player's five records (one per team block) in and out of roster slots, and
// keeping a team's line-up, bench, staff and reserve lists in step with such moves.
#pragma once

#include <array>
#include <cstdint>

#include "main/data/team.h"

namespace vexo {

// A roster holds at most 24 batters and 16 pitchers.
constexpr int kMostBatters = 24;
constexpr int kMostPitchers = 16;

// A player's records of the five team blocks.
using PlayerRecords = std::array<PlayerRecord, kBlocksPerTeam>;

// The slot lies in 0..39 and its block-0 record has a last name.
bool HoldsPlayer(const TeamRecord& team, uint8_t slot);
// The first slot whose block-0 last name is empty; 255 on a full roster.
uint8_t FindFreeRosterSlot(const TeamRecord& team);

// Copies the slot's five records out and clears them in the team.
void TakePlayerRecords(TeamRecord& team, uint8_t slot, PlayerRecords& out);
void CopyPlayerRecords(const TeamRecord& team, uint8_t slot, PlayerRecords& out);
void PutPlayerRecords(TeamRecord& team, uint8_t slot, const PlayerRecords& records);
// Sets byte +397 of the slot's five records.
void SetPlayerTeamCode(TeamRecord& team, uint8_t slot, uint8_t code);

// Puts the slot on the first free place of the reserve list; a full list takes no more.
void AddToReserveList(TeamRecord& team, uint8_t slot);
// Takes the slot out of every line-up, bench, staff and reserve list.
void ForgetSlotInTeamLists(TeamRecord& team, uint8_t slot);
// Every list entry naming slot `from` names `to` instead.
void RenumberSlotInTeamLists(TeamRecord& team, uint8_t from, uint8_t to);

}  // namespace vexo
