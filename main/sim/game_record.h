// The game record: everything about one game, from set-up to final line.
//
// It is a file format shared with the action program ("game.40", saved games,
// box-score archives), so its layout is binding as a whole, reserved ranges
// included. Sides are 0 visitors, 1 home; players are roster slots 0..39, 255
// none. Counters are bytes and wrap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "main/base/le.h"

namespace vexo {

inline constexpr int kNoPlayer = 255;

// Running totals: element 0 is the current total, element i the total at the
// end of inning i (1..39).
struct LineScore {
  uint8_t runs[2][40];
  uint8_t hits[2][40];
  uint8_t errors[2][40];
};
static_assert(sizeof(LineScore) == 240);

// Per-player counters of one side. [40][2] arrays are indexed by slot and
// hand, [40][11] by slot and SituationIndex.
struct SideBlock {
  uint8_t daysOut[40];
  uint8_t runs[40];
  uint8_t runsBattedIn[40];
  uint8_t sacrificeFlies[40];
  uint8_t sacrificeHits[40];
  uint8_t reserved440[40];
  uint8_t intentionalWalks[40];
  uint8_t stolenBases[40];
  uint8_t caughtStealing[40];
  uint8_t atBats[40][2];
  uint8_t hits[40][2];
  uint8_t doubles[40][2];
  uint8_t triples[40][2];
  uint8_t homeRuns[40][2];
  uint8_t walks[40][2];
  uint8_t strikeouts[40][2];
  uint8_t situationAtBats[40][11];
  uint8_t situationHits[40][11];
  uint8_t situationDoubles[40][11];
  uint8_t situationTriples[40][11];
  uint8_t situationHomeRuns[40][11];
  uint8_t situationWalks[40][11];
  uint8_t situationStrikeouts[40][11];
  uint8_t groundBalls[40];
  uint8_t groundBallsPulled[40];
  uint8_t groundBallsOpposite[40];
  uint8_t flyBallsPulled[40];
  uint8_t flyBallsOpposite[40];
  uint8_t hitByPitch[40];
  uint8_t groundedIntoDoublePlays[40];
  uint8_t pinchAtBats[40];
  uint8_t pinchHits[40];
  uint8_t pinchHomeRuns[40];
  uint8_t putouts[40][2];
  uint8_t assists[40][2];
  uint8_t fieldingErrors[40][2];
  uint8_t doublePlays[40][2];
  uint8_t passedBalls[40];
  uint8_t runnersCaughtStealing[40];
  uint8_t stealAttemptsAgainst[40];
  uint8_t inningsPitched[40];
  uint8_t earnedRuns[40];
  uint8_t runsAllowed[40];
  uint8_t battersFaced[40][2];
  uint8_t hitsAllowed[40][2];
  uint8_t doublesAllowed[40][2];
  uint8_t triplesAllowed[40][2];
  uint8_t homeRunsAllowed[40][2];
  uint8_t walksAllowed[40][2];
  uint8_t strikeoutsPitched[40][2];
  uint8_t situationBattersFaced[40][11];
  uint8_t situationHitsAllowed[40][11];
  uint8_t situationDoublesAllowed[40][11];
  uint8_t situationTriplesAllowed[40][11];
  uint8_t situationHomeRunsAllowed[40][11];
  uint8_t situationWalksAllowed[40][11];
  uint8_t situationStrikeoutsPitched[40][11];
  uint8_t intentionalWalksIssued[40];
  uint8_t balks[40];
  uint8_t wildPitches[40];
  uint8_t hitBatsmen[40];
  uint8_t inducedDoublePlays[40];
  uint8_t groundBallsInduced[40];
  uint8_t groundBallsInducedPulled[40];
  uint8_t groundBallsInducedOpposite[40];
  uint8_t flyBallsInducedPulled[40];
  uint8_t flyBallsInducedOpposite[40];
};
static_assert(sizeof(SideBlock) == 9000);

// One play of a scoring half-inning; see AppendPlayLogEntry for the bytes.
struct PlayLogEntry {
  uint8_t sideAndPitcher;   // bit 0 batting side, bits 1..7 pitcher slot
  uint8_t outsAndBatter;    // bits 0..1 outs after the play, bits 2..7 batter slot
  uint8_t event;            // PlayEventCode
  uint8_t runners[3];       // first, second, third: slot in bits 0..5, advance in 6..7; 255 empty
};
static_assert(sizeof(PlayLogEntry) == 6);

inline constexpr int kLogHalfInnings = 18;
inline constexpr int kLogEntriesPerHalf = 18;

// One runner place: roster slot, reserved, pitcher charged with him.
struct RunnerSlot {
  uint8_t player;
  uint8_t reserved;
  uint8_t chargedPitcher;
};
static_assert(sizeof(RunnerSlot) == 3);

// Running state, options and lists of the game (record offset 20,494).
struct GameState {
  uint8_t benchList[2][22];
  uint8_t starterList[2][10];
  uint8_t longReliefList[2][8];
  uint8_t setupReliefList[2][8];
  uint8_t closer[2];
  uint8_t playedFlags[2][40];
  uint8_t boxOrder[2][40];
  uint8_t boxPosition[2][40];
  uint8_t pitcherOfRecord[2];
  uint8_t savePitcher[2];
  uint8_t startingPitcher[2];
  uint8_t saveSituation[2];
  uint8_t nightGame;
  uint8_t doublePlaysTurned[2];
  uint8_t pinchGrandSlam;
  uint8_t inning;
  uint8_t runs[2];
  uint8_t hits[2];
  uint8_t errors[2];
  uint8_t visitorCode;
  uint8_t homeCode;
  uint8_t reserved359[3];
  uint8_t reserved362;
  uint8_t reserved363;
  uint8_t gameKind;
  le16 gameDate;
  le16 gameTime;
  les32 attendance;
  uint8_t leftOnBase[2];
  char homeTeamStem[9];
  char visitorTeamStem[9];
  char universeName[15];
  char stadiumName[9];
  uint8_t designatedHitter;
  uint8_t reserved418[8];
  le16 PitcherOutcomeFactors[2][2][8];
  RunnerSlot runnerSlots[4];
  RunnerSlot earnedRunSlots[4];
  uint8_t outs;
  uint8_t halfInningCount;
  uint8_t bases;
  uint8_t reserved517[14];
  uint8_t warmupCount[2][2];
  uint8_t warmupPitcher[2][2];
  uint8_t warmupPitches[2][40];
  uint8_t closingChangeMade[2];
  uint8_t orderPlace[2];
  uint8_t currentPitcher[2];
  uint8_t battingSidePitcher;
  uint8_t pitchCount[2];
  uint8_t stamina[2];
  uint8_t earnedRunOuts;
  uint8_t halfRuns;
  uint8_t halfHits;
  uint8_t halfErrors;
  uint8_t halfWalks;
  uint8_t reserved635[2];
  uint8_t battingSide;
  uint8_t reserved638;
  uint8_t windBytes[2];
  uint8_t parkSurface;
  uint8_t climateA;
  uint8_t climateB;
  le16 crowdSize;
  uint8_t parkByte;
  uint8_t ruleOption647;
  uint8_t ruleOption648;
  uint8_t injuriesOption;
  uint8_t ruleOption650;
  uint8_t ruleOptions651[2];
  uint8_t soundLevels[3];
  uint8_t option656;
  uint8_t soundLevel4;
  uint8_t animationSettings[3];
  uint8_t ruleOption661;
  uint8_t gameOver;
  uint8_t viewChoice;
  uint8_t controlSettings[6];
  uint8_t reserved670[1681];
  uint8_t stadiumDetail[5];
  uint8_t playBallOptions[4];
};
static_assert(sizeof(GameState) == 2360);

struct GameRecord {
  LineScore lineScore;
  SideBlock sides[2];
  uint8_t scoringHalfCount;
  uint8_t scoringHalfInning[kLogHalfInnings];
  PlayLogEntry playLog[kLogHalfInnings][kLogEntriesPerHalf];
  le16 HeadToHeadCache[2][9][7];
  uint8_t scheduleLeague;
  le16 noteCategory;
  uint8_t battingOrder[2][9];
  uint8_t orderPosition[2][9];
  GameState state;
};

inline constexpr std::size_t kGameRecordSize = 22854;
static_assert(sizeof(GameRecord) == kGameRecordSize);
static_assert(alignof(GameRecord) == 1);

// The game being built or played; created zeroed by AllocateGameRecord.
extern GameRecord* CurrentGame;

// Replaces CurrentGame with a fresh record of zero bytes.
void AllocateGameRecord();
// Frees CurrentGame (after the game has been folded in or archived).
void FreeGameRecord();

// Writes the whole record to a file (a temporary file renamed over it once
// complete), as "game.40" is written. False when it could not be written whole.
bool WriteGameRecordFile(const GameRecord& game, std::string_view path);

}  // namespace vexo
