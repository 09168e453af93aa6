// Building a team from the players of a universe: the blank new team, the lists of every
// batter and pitcher of a source universe, copying a listed player's five records into a
// team, the roster check that a team must pass before it is stored, and the saving of a
// new team as a team file of the loaded universe. The team builder and the add-players
// screens share all of it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "main/data/league.h"
#include "main/data/team.h"

namespace vexo {

// A new team keeps its pitchers in slots 0..15 and its batters in 16..39.
inline constexpr int kNewTeamPitcherSlots = 16;
inline constexpr int kNewTeamBatterSlots = kPlayersPerBlock - kNewTeamPitcherSlots;
inline constexpr int kBuilderMinimumBatters = 15;
inline constexpr int kBuilderMinimumPitchers = 10;

// The first-block record of each listed player, as read from his team file, so that
// his team code still names his team in the source universe.
using PlayerSourceList = std::vector<PlayerRecord>;

// The universe players are taken from: the loaded universe (the one being edited) or
// another universe of the hard disk, read from its folder without being loaded, so the
// edited universe stays loaded the whole time.
class RosterSourceState {
 public:
  // Back to the loaded universe, with both lists gone.
  void Reset();
  // Another hard-disk universe; false (source unchanged) when its file cannot be read.
  bool UseFolder(std::string_view folder);
  const std::string& folder() const { return folder_; }  // empty: the loaded universe
  const UniverseRecord* universe() const;

  // The lists, collected at their first use and kept until the source changes.
  const PlayerSourceList& Batters();
  const PlayerSourceList& Pitchers();

  // The team file of the player's team in the source universe, and the first slot whose
  // last and first names equal his (without regard to case); -1 when his team code names
  // no team, or the file cannot be read, or no slot matches.
  int FindPlayer(const PlayerRecord& player, TeamRecord& teamFile) const;

  // Bounds of ValidateAndFinishTeam.
  int minimumBatters = kBuilderMinimumBatters;
  int minimumPitchers = kBuilderMinimumPitchers;

 private:
  bool ReadSourceTeam(std::string_view stem, TeamRecord& team) const;
  PlayerSourceList Collect(bool pitchers) const;

  std::string folder_;
  std::unique_ptr<UniverseRecord> other_;
  PlayerSourceList batters_, pitchers_;
  bool battersListed_ = false, pitchersListed_ = false;
};

// The one source of the builder and the add-players screens.
extern RosterSourceState RosterSources;

// Every byte 0, then the names "NEW TEAM", "HOME TOWN", "NEW", "NEWTEAM", every slot
// empty (team code 255), every roster list 255, scouting weights 30 and manager settings 50.
void InitBlankTeam(TeamRecord& team);

// 1 when the team has at least the source state's minimum batters and pitchers (batters
// are checked first, each refusal a notice and 0). With finish set it also takes colour
// scheme 0, the stadium "FENWAY", and team code, league and division 255. An accepted
// team's line-ups and staff are rebuilt.
int ValidateAndFinishTeam(TeamRecord& team, int finish);

// Ascending position code, equal codes keeping their order.
void SortPlayersByPosition(PlayerSourceList& list);
// Neighbours of equal position code by last name, then first name, without regard to case.
void SortPlayersByNameWithinPosition(PlayerSourceList& list);

// A slot of the team under construction is used when its team code is not 255.
bool IsNewTeamSlotUsed(const TeamRecord& team, int slot);
// Copies the source player's five records into slot row + 16 (a batter) or row (a
// pitcher) and closes up the team; false, the team unchanged, when he is not found.
bool AddSourcePlayerToNewTeam(TeamRecord& team, const PlayerRecord& player, int row);
// Empties batter row (slot row + 16) or pitcher row in all five blocks and closes up.
void RemoveNewTeamBatter(TeamRecord& team, int row);
void RemoveNewTeamPitcher(TeamRecord& team, int row);
// Moves the used slots down over the empty ones, pitchers within 0..15 and batters
// within 16..39, keeping their order.
void CompactNewTeam(TeamRecord& team);

// True when all 64 stem entries of the loaded universe name an existing team file.
bool AllTeamSlotsTaken();
// Gives the team a fresh numeric stem in the first free stem entry of the loaded
// universe and the universe's short name, and writes its team file; false when no entry
// is free or the file cannot be written (nothing then changes). The universe record
// reaches its file with the next universe save.
bool SaveNewTeam(TeamRecord& team);

// The add-players screens' team: any slot may hold a batter or a pitcher, a slot is used
// when its last name is set. The slots of the first 24 used batters and 16 used
// pitchers, in slot order, the rest 255.
std::array<uint8_t, 24> ListTeamBatterSlots(const TeamRecord& team);
std::array<uint8_t, 16> ListTeamPitcherSlots(const TeamRecord& team);
// Copies the source player's five records into the slot (255: the first empty slot,
// which also becomes the first free reserve entry) with the team's own code in every
// block; false when he is not found or the team has no room.
bool AddSourcePlayerToTeam(TeamRecord& team, const PlayerRecord& player, uint8_t slot);

}  // namespace vexo
