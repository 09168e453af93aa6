/*
 * Gathers the teams that can stand in a postseason bracket and carries out a drag between that
 * list and the bracket's slots. ListUniverseTeamFiles writes to arrays its caller passes, while
 * DropPlayoffTeam works on the shared PlayoffTeamList, PlayoffDragSource and PlayoffTeamsChoice,
 * so the drag source must be set before a drop. PlayoffBracketEntry turns a slot control into a
 * reference to its bracket byte, through which a drop both empties and fills slots.
 */
#include "main/screens/league/playoff_bracket.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "main/base/paths.h"
#include "main/data/team.h"
#include "main/data/team_files.h"
#include "main/data/universe_files.h"
#include "main/season/new_season.h"

namespace vexo {

PlayoffTeamListRecord PlayoffTeamList;
uint32_t PlayoffTeamCount = 0;
uint8_t PlayoffDragSource = 255;
uint8_t PlayoffDraggedTeam = kNoPlayoffTeam;

namespace {

constexpr uint8_t kNoSource = 255;

// Per league, slot controls in order: the opening series' places 0, 3, 1, 2, the next
// series' 4 and 5, the final's 6; controls 0..3 and 8, 9 and 12 are the first league's.
struct SlotPlace {
  uint8_t league, entry;
};
constexpr SlotPlace kSlotPlaces[kPlayoffSlotCount] = {
    {0, 0}, {0, 3}, {0, 1}, {0, 2}, {1, 0}, {1, 3}, {1, 1}, {1, 2}, {0, 4}, {0, 5}, {1, 4}, {1, 5}, {0, 6}, {1, 6},
};

bool IsSlot(uint32_t control) { return control < kPlayoffSlotCount; }
bool IsListRow(uint32_t control) {
  return control >= kFirstPlayoffListRow && control < kFirstPlayoffListRow + kPlayoffListRows;
}

uint8_t ListedTeam(uint32_t entry) { return entry < kPlayoffListCapacity ? PlayoffTeamList.codes[entry] : kNoPlayoffTeam; }

}  // namespace

uint32_t ListUniverseTeamFiles(uint8_t* codes, uint8_t* numbers) {
  auto team = std::make_unique<TeamRecord>();
  uint32_t count = 0;
  for (const LeagueRecord* league : {FirstLeague, SecondLeague}) {
    const uint8_t leagueBit = league == SecondLeague ? kSecondLeagueBit : 0;
    for (uint8_t t = 0; t < kTeamsPerLeague && count < kPlayoffListCapacity; ++t) {
      const std::optional<std::string> stem = NameFromField(league->teamFileStems[t]);
      // The record is scratch space: reading the file is the test, and a team that fails it takes
      // up no list entry.
      if (!stem || !ReadTeamFile(*stem, *team)) continue;
      // Team 3 of the second league gets code 0x23 here and plain 3 as its number.
      codes[count] = static_cast<uint8_t>(t | leagueBit);
      numbers[count] = t;
      ++count;
    }
  }
  return count;
}

uint8_t& PlayoffBracketEntry(uint32_t slot) {
  const SlotPlace& place = kSlotPlaces[slot];
  return PlayoffTeamsChoice[place.league][place.entry];
}

void DropPlayoffTeam(uint32_t target, uint32_t firstShown) {
  const uint32_t source = PlayoffDragSource;
  if (source == target) {
    PlayoffDragSource = kNoSource;
    return;
  }
  PlayoffDraggedTeam = kNoPlayoffTeam;
  if (IsListRow(source)) {
    PlayoffDraggedTeam = ListedTeam(firstShown + source - kFirstPlayoffListRow);
  } else if (IsSlot(source)) {
    // Emptying the source before the target is written makes a slot-to-slot drag a move, and a
    // release off the slots removes the team.
    PlayoffDraggedTeam = std::exchange(PlayoffBracketEntry(source), kNoPlayoffTeam);
  }
  if (IsSlot(target)) PlayoffBracketEntry(target) = PlayoffDraggedTeam;
}

}  // namespace vexo
