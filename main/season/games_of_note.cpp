/*
 * Draws a finished game's crowd and decides whether the game is kept. ArchiveGameOfNote asks
 * GameOfNoteCategory for the first matching category, stores it in CurrentGame and appends the
 * record to the season archive. Attendance must be set in the record beforehand if the archived
 * copy is to carry it.
 */
#include "main/season/games_of_note.h"

#include <algorithm>
#include <string_view>

#include "main/data/random.h"
#include "main/data/stadium_files.h"
#include "main/data/system.h"
#include "main/data/universe_files.h"
#include "main/season/box_archive.h"
#include "main/sim/game_setup.h"

namespace vexo {

namespace {

int Pair(const uint8_t (&counts)[40][2], int slot) { return counts[slot][0] + counts[slot][1]; }

// Some player slot of either side satisfies the test.
template <typename Test>
bool AnyPlayer(const GameRecord& game, Test test) {
  for (const SideBlock& side : game.sides)
    for (int k = 0; k < kPlayersPerBlock; ++k)
      if (test(side, k)) return true;
  return false;
}

// A side held to `hits` hits (or runs) by the other side's starter, still pitching.
bool HeldByStarter(const GameState& s, const uint8_t (&counts)[2], int most) {
  // The indexes cross: side 1's count belongs to the pitcher of side 0. The count must equal most
  // exactly, so a no-hitter does not also pass as a one-hitter.
  return (counts[1] == most && s.startingPitcher[0] == s.currentPitcher[0]) ||
         (counts[0] == most && s.startingPitcher[1] == s.currentPitcher[1]);
}

bool Qualifies(const GameRecord& g, int category) {
  const GameState& s = g.state;
  switch (category) {
    case 1:
      return AnyPlayer(g, [](const SideBlock& b, int k) {
        // The hits beyond the extra-base hits are singles: one double, one triple and one homer
        // need a fourth hit, as 4 > 3 passes and 3 > 3 does not.
        const int d = Pair(b.doubles, k), t = Pair(b.triples, k), h = Pair(b.homeRuns, k);
        return d >= 1 && t >= 1 && h >= 1 && Pair(b.hits, k) > d + t + h;
      });
    case 2: return AnyPlayer(g, [](const SideBlock& b, int k) { return Pair(b.hits, k) >= 5; });
    case 3: return AnyPlayer(g, [](const SideBlock& b, int k) { return Pair(b.homeRuns, k) >= 3; });
    case 4: return AnyPlayer(g, [](const SideBlock& b, int k) { return b.stolenBases[k] >= 4; });
    case 5: return AnyPlayer(g, [](const SideBlock& b, int k) { return b.runs[k] >= 5; });
    case 6: return s.pinchGrandSlam != 0;
    case 7: return HeldByStarter(s, s.hits, 0);
    case 8: return HeldByStarter(s, s.hits, 1);
    case 9: return AnyPlayer(g, [](const SideBlock& b, int k) { return Pair(b.strikeoutsPitched, k) >= 14; });
    case 10: return s.inning >= 10 && HeldByStarter(s, s.runs, 0);
    case 11: return s.inning >= 15;
    case 12: return s.runs[0] >= 20 || s.runs[1] >= 20;
    case 13: {
      const uint8_t watched = CurrentSystemRecord ? CurrentSystemRecord->watchedTeam : kNoTeamCode;
      return s.homeCode == watched || s.visitorCode == watched;
    }
    // The last category has no condition, so when switched on it takes whatever game the lower
    // ones left.
    default: return true;
  }
}

}  // namespace

int32_t ComputeAttendance(const GameRecord& game) {
  // Also the answer when the park is not found, so it is drawn before the lookup.
  int32_t crowd = RandomBelow(45000);
  const GameState& s = game.state;
  // The length is bounded because a name may fill its field without a terminator.
  const uint8_t park = FindStadiumIndex(std::string_view(s.stadiumName, strnlen(s.stadiumName, sizeof s.stadiumName)));
  if (park >= kStadiumTableSlots || !LoadedStadiums[park]) return crowd;
  const uint32_t capacity = static_cast<uint32_t>(LoadedStadiums[park]->capacity.get());
  const uint32_t factor = LoadedStadiums[park]->attendanceFactor;
  // Big games nearly fill the park: a capacity of 40000 gives a range from 36000 to 40000 with
  // 38000 in the middle.
  if (s.gameKind == kPostseasonGame || s.gameKind == kAllStarGame) {
    const uint32_t low = capacity * 90 / 100;
    crowd = RandomTriangular(static_cast<int32_t>(low), static_cast<int32_t>((capacity + low) / 2),
                             static_cast<int32_t>(capacity));
  } else {
    // With capacity 40000 and factor 80 the three values are 16000, 32000 and 40000.
    crowd = RandomSkewed(static_cast<int32_t>(capacity * factor / 200), static_cast<int32_t>(capacity * factor / 100),
                         static_cast<int32_t>(capacity), 8, 8);
  }
  return std::min(crowd, static_cast<int32_t>(capacity));
}

uint16_t GameOfNoteCategory(const GameRecord& game) {
  // Tested before the user's choices, so a postseason game is kept whatever is switched on.
  if (game.state.gameKind == kPostseasonGame) return kPostseasonNoteCategory;
  if (!CurrentSystemRecord) return 0;
  // Lower numbers win when several categories fit; the choices array counts from 0, the categories
  // from 1.
  for (int category = 1; category <= kGamesOfNoteCategories; ++category)
    if (CurrentSystemRecord->gamesOfNoteChoices[category - 1] != 0 && Qualifies(game, category))
      return static_cast<uint16_t>(category);
  return 0;
}

uint16_t GameOfNoteCategory() { return GameOfNoteCategory(*CurrentGame); }

int ArchiveGameOfNote() {
  const uint16_t category = GameOfNoteCategory();
  if (category == 0) return 0;
  if (CountArchivedGames(0) >= kArchiveRecordLimit) return 0;
  // Stored before the append, which writes the record as it stands.
  CurrentGame->noteCategory.set(category);
  return AppendGameToArchive(*CurrentGame, 0) ? 1 : 0;
}

}  // namespace vexo
