/*
 * Pins the byte layout of the game record at compile time and owns the one record in play. The
 * asserts tie fields to absolute offsets, so a field that is inserted, resized or moved stops the
 * build instead of silently shifting what goes to disk. At run time a single owner holds the
 * record and a plain global pointer gives access to it: allocation must come before any use of
 * that pointer, and freeing ends it. Writing hands over the struct as it lies in memory, which is
 * why its layout counts.
 */
#include "main/sim/game_record.h"

#include <memory>

#include "main/base/record_file.h"

namespace vexo {

// Offsets of the file layout (absolute, side 0; side 1 adds 9,000).
#define VEXO_AT(field, offset) static_assert(offsetof(GameRecord, field) == (offset))
// Adds the start of the block to the field's place inside it: sides begins at 240 and runs lies 40
// bytes into SideBlock, which gives 280.
#define VEXO_SIDE(field, offset) \
  static_assert(offsetof(GameRecord, sides) + offsetof(SideBlock, field) == (offset))
#define VEXO_STATE(field, offset) \
  static_assert(offsetof(GameRecord, state) + offsetof(GameState, field) == (offset))

VEXO_AT(lineScore.runs, 0);
VEXO_AT(lineScore.hits, 80);
VEXO_AT(lineScore.errors, 160);
VEXO_AT(sides, 240);
// Side 1 starts where side 0 ends, at 240 + 9,000. With this fixed, checking the fields of side 0
// below settles side 1 as well.
static_assert(offsetof(GameRecord, sides) + sizeof(SideBlock) == 9240);
VEXO_AT(scoringHalfCount, 18240);
VEXO_AT(scoringHalfInning, 18241);
VEXO_AT(playLog, 18259);
// The log before it takes 18 halves of 18 entries of 6 bytes, 1,944 in all, and 18,259 + 1,944
// gives this offset.
VEXO_AT(HeadToHeadCache, 20203);
VEXO_AT(scheduleLeague, 20455);
VEXO_AT(noteCategory, 20456);
VEXO_AT(battingOrder, 20458);
VEXO_AT(orderPosition, 20476);
VEXO_AT(state, 20494);

VEXO_SIDE(daysOut, 240);
VEXO_SIDE(runs, 280);
VEXO_SIDE(runsBattedIn, 320);
VEXO_SIDE(sacrificeFlies, 360);
VEXO_SIDE(sacrificeHits, 400);
VEXO_SIDE(reserved440, 440);
VEXO_SIDE(intentionalWalks, 480);
VEXO_SIDE(stolenBases, 520);
VEXO_SIDE(caughtStealing, 560);
// From here to strikeouts a counter is split by hand and takes 80 bytes, 40 slots times 2.
VEXO_SIDE(atBats, 600);
VEXO_SIDE(hits, 680);
VEXO_SIDE(doubles, 760);
VEXO_SIDE(triples, 840);
VEXO_SIDE(homeRuns, 920);
VEXO_SIDE(walks, 1000);
VEXO_SIDE(strikeouts, 1080);
// The situation tables take 440 bytes each, 40 slots times 11, so the next one starts at 1,600.
VEXO_SIDE(situationAtBats, 1160);
VEXO_SIDE(situationHits, 1600);
VEXO_SIDE(situationDoubles, 2040);
VEXO_SIDE(situationTriples, 2480);
VEXO_SIDE(situationHomeRuns, 2920);
VEXO_SIDE(situationWalks, 3360);
VEXO_SIDE(situationStrikeouts, 3800);
VEXO_SIDE(groundBalls, 4240);
VEXO_SIDE(groundBallsPulled, 4280);
VEXO_SIDE(groundBallsOpposite, 4320);
VEXO_SIDE(flyBallsPulled, 4360);
VEXO_SIDE(flyBallsOpposite, 4400);
VEXO_SIDE(hitByPitch, 4440);
VEXO_SIDE(groundedIntoDoublePlays, 4480);
VEXO_SIDE(pinchAtBats, 4520);
VEXO_SIDE(pinchHits, 4560);
VEXO_SIDE(pinchHomeRuns, 4600);
VEXO_SIDE(putouts, 4640);
VEXO_SIDE(assists, 4720);
VEXO_SIDE(fieldingErrors, 4800);
VEXO_SIDE(doublePlays, 4880);
VEXO_SIDE(passedBalls, 4960);
VEXO_SIDE(runnersCaughtStealing, 5000);
VEXO_SIDE(stealAttemptsAgainst, 5040);
VEXO_SIDE(inningsPitched, 5080);
VEXO_SIDE(earnedRuns, 5120);
VEXO_SIDE(runsAllowed, 5160);
VEXO_SIDE(battersFaced, 5200);
VEXO_SIDE(hitsAllowed, 5280);
VEXO_SIDE(doublesAllowed, 5360);
VEXO_SIDE(triplesAllowed, 5440);
VEXO_SIDE(homeRunsAllowed, 5520);
VEXO_SIDE(walksAllowed, 5600);
VEXO_SIDE(strikeoutsPitched, 5680);
VEXO_SIDE(situationBattersFaced, 5760);
VEXO_SIDE(situationHitsAllowed, 6200);
VEXO_SIDE(situationDoublesAllowed, 6640);
VEXO_SIDE(situationTriplesAllowed, 7080);
VEXO_SIDE(situationHomeRunsAllowed, 7520);
VEXO_SIDE(situationWalksAllowed, 7960);
VEXO_SIDE(situationStrikeoutsPitched, 8400);
VEXO_SIDE(intentionalWalksIssued, 8840);
VEXO_SIDE(balks, 8880);
VEXO_SIDE(wildPitches, 8920);
VEXO_SIDE(hitBatsmen, 8960);
VEXO_SIDE(inducedDoublePlays, 9000);
VEXO_SIDE(groundBallsInduced, 9040);
VEXO_SIDE(groundBallsInducedPulled, 9080);
VEXO_SIDE(groundBallsInducedOpposite, 9120);
VEXO_SIDE(flyBallsInducedPulled, 9160);
VEXO_SIDE(flyBallsInducedOpposite, 9200);

// Numbers inside field names of the state count from its start at 20,494: reserved359 lies at
// 20,494 + 359 = 20,853. In SideBlock the number in reserved440 is the absolute offset instead.
VEXO_STATE(benchList, 20494);
VEXO_STATE(starterList, 20538);
VEXO_STATE(longReliefList, 20558);
VEXO_STATE(setupReliefList, 20574);
VEXO_STATE(closer, 20590);
VEXO_STATE(playedFlags, 20592);
VEXO_STATE(boxOrder, 20672);
VEXO_STATE(boxPosition, 20752);
VEXO_STATE(pitcherOfRecord, 20832);
VEXO_STATE(savePitcher, 20834);
VEXO_STATE(startingPitcher, 20836);
VEXO_STATE(saveSituation, 20838);
VEXO_STATE(nightGame, 20840);
VEXO_STATE(doublePlaysTurned, 20841);
VEXO_STATE(pinchGrandSlam, 20843);
VEXO_STATE(inning, 20844);
VEXO_STATE(runs, 20845);
VEXO_STATE(hits, 20847);
VEXO_STATE(errors, 20849);
VEXO_STATE(visitorCode, 20851);
VEXO_STATE(homeCode, 20852);
VEXO_STATE(reserved359, 20853);
VEXO_STATE(reserved362, 20856);
VEXO_STATE(reserved363, 20857);
VEXO_STATE(gameKind, 20858);
// A two-byte value at an odd offset: this holds only while le16 has alignment 1, since padding
// would push the field and all after it.
VEXO_STATE(gameDate, 20859);
VEXO_STATE(gameTime, 20861);
VEXO_STATE(attendance, 20863);
VEXO_STATE(leftOnBase, 20867);
VEXO_STATE(homeTeamStem, 20869);
VEXO_STATE(visitorTeamStem, 20878);
VEXO_STATE(universeName, 20887);
VEXO_STATE(stadiumName, 20902);
VEXO_STATE(designatedHitter, 20911);
VEXO_STATE(reserved418, 20912);
VEXO_STATE(PitcherOutcomeFactors, 20920);
VEXO_STATE(runnerSlots, 20984);
VEXO_STATE(earnedRunSlots, 20996);
VEXO_STATE(outs, 21008);
VEXO_STATE(halfInningCount, 21009);
VEXO_STATE(bases, 21010);
VEXO_STATE(reserved517, 21011);
VEXO_STATE(warmupCount, 21025);
VEXO_STATE(warmupPitcher, 21029);
VEXO_STATE(warmupPitches, 21033);
VEXO_STATE(closingChangeMade, 21113);
VEXO_STATE(orderPlace, 21115);
VEXO_STATE(currentPitcher, 21117);
VEXO_STATE(battingSidePitcher, 21119);
VEXO_STATE(pitchCount, 21120);
VEXO_STATE(stamina, 21122);
VEXO_STATE(earnedRunOuts, 21124);
VEXO_STATE(halfRuns, 21125);
VEXO_STATE(halfHits, 21126);
VEXO_STATE(halfErrors, 21127);
VEXO_STATE(halfWalks, 21128);
VEXO_STATE(reserved635, 21129);
VEXO_STATE(battingSide, 21131);
VEXO_STATE(reserved638, 21132);
VEXO_STATE(windBytes, 21133);
VEXO_STATE(parkSurface, 21135);
VEXO_STATE(climateA, 21136);
VEXO_STATE(climateB, 21137);
VEXO_STATE(crowdSize, 21138);
VEXO_STATE(parkByte, 21140);
VEXO_STATE(ruleOption647, 21141);
VEXO_STATE(ruleOption648, 21142);
VEXO_STATE(injuriesOption, 21143);
VEXO_STATE(ruleOption650, 21144);
VEXO_STATE(ruleOptions651, 21145);
VEXO_STATE(soundLevels, 21147);
VEXO_STATE(option656, 21150);
VEXO_STATE(soundLevel4, 21151);
VEXO_STATE(animationSettings, 21152);
VEXO_STATE(ruleOption661, 21155);
VEXO_STATE(gameOver, 21156);
VEXO_STATE(viewChoice, 21157);
VEXO_STATE(controlSettings, 21158);
// These 1,681 bytes hold the room up to 22,845; a new field carved out of them must shrink the
// array by its own size.
VEXO_STATE(reserved670, 21164);
VEXO_STATE(stadiumDetail, 22845);
VEXO_STATE(playBallOptions, 22850);

#undef VEXO_AT
#undef VEXO_SIDE
#undef VEXO_STATE

namespace {
// The only owner of the record; CurrentGame merely points into it and must not be deleted.
std::unique_ptr<GameRecord> gameStorage;
}  // namespace

GameRecord* CurrentGame = nullptr;

void AllocateGameRecord() {
  // The new record is built before the old one is released. Pointers and references into the old
  // record are dead after this line.
  gameStorage = std::make_unique<GameRecord>();  // value-initialised: all zero
  CurrentGame = gameStorage.get();
}

void FreeGameRecord() {
  gameStorage.reset();
  // Without this the global would go on pointing at released memory.
  CurrentGame = nullptr;
}

bool WriteGameRecordFile(const GameRecord& game, std::string_view path) { return WriteRecordFile(path, game); }

}  // namespace vexo
