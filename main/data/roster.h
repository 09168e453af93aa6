// Roster queries: a team's batters and pitchers, the reserve list, roster moves,
// pitcher roles, league team counts and a division's magic number.
//
// A slot is used when the first byte of its block-0 surname is non-zero; a used slot
// whose surname is "EMPTY" (any case) is a placeholder that lists may skip.
#pragma once

#include <cstdint>
#include <span>

#include "main/data/league.h"
#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

constexpr int kReserveEntries = 15;
using RosterList = std::span<uint8_t, kPlayersPerBlock>;

// Pitching roles, numbered beside the position codes 1..15 in roster groups.
enum PitcherRole : uint8_t { kStarterRole = 16, kRelieverRole = 17, kCloserRole = 18 };

// The surname is "EMPTY" in any letter case.
bool IsEmptyPlaceholder(const PlayerRecord& player);
// A used slot that is not an "EMPTY" placeholder.
bool HoldsRealPlayer(const PlayerRecord& player);

// Fill list with 255, then store the slots of the used batters (pitchers), in slot
// order, reserve players last. With skipEmpty "EMPTY" placeholders are left out.
// Returns the number of slots stored.
int ListTeamBatters(const TeamRecord& team, RosterList list, bool skipEmpty);
int ListTeamPitchers(const TeamRecord& team, RosterList list, bool skipEmpty);

// Reorders the first n entries so that players on the reserve list come after the
// others (a fixed exchange order that screens rely on).
void MoveReservePlayersLast(const TeamRecord& team, int n, RosterList list);

uint8_t CountRosterPitchers(const TeamRecord& team);
uint8_t CountRosterBatters(const TeamRecord& team);

bool IsOnReserveList(const TeamRecord& team, uint8_t slot);
// September call-ups: after day 152 up to the last regular-season day.
bool AreRostersExpanded(const UniverseRecord& universe);
// A listed player may be moved unless he is a reserve while rosters are not expanded.
bool CanMovePlayer(const UniverseRecord& universe, const TeamRecord& team, uint8_t slot);

// Puts the pitchers beyond the 10 busiest and the batters beyond the 15 busiest on
// the reserve list, least used last, until its 15 entries are full.
void RebuildReserveList(TeamRecord& team);

// The team's magic number in its division, 0..255; 0 for a team alone in its
// division or a code that names no league team. A season without games per team
// (playoffs only, or a general-manager copy not yet set up) has none: kNoMagicNumber,
// where the formula would give every team 1.
inline constexpr uint8_t kNoMagicNumber = 255;
uint8_t ComputeMagicNumber(const UniverseRecord& universe, uint8_t teamCode);

PitcherRole ClassifyPitcherRole(const PlayerRecord& player);
// Teams of a league: the sum of its three division sizes.
int CountLeagueTeams(const LeagueRecord& league);

// Empties a roster slot in all five blocks and takes it out of the batting orders,
// benches, reserves, rotation, relief lists and closer, so that no list names an empty
// slot; the field position of each removed batting-order entry is cleared with it.
void RemovePlayerFromTeamLists(TeamRecord& team, uint8_t slot);

}  // namespace vexo
