// The player record: identity, ratings, statistics and status of one player.
//
// Stored raw inside team files, the free-agent pool, the minors file, draft saves
// and news entries, so the layout is exact: 423 bytes, no gaps, stride 423.
#pragma once

#include <cstddef>
#include <cstdint>

#include "main/base/le.h"
#include "main/data/record_fields.h"

namespace vexo {

// Split argument of the statistics accessors.
enum Split : int { kVsLeft = 0, kVsRight = 1, kBothSplits = 2 };

// Two counters of one statistic: [0] against left-handed opponents, [1] against
// right-handed ones. Split 2 is their sum.
struct SplitPair {
  le16 words[2];

  uint32_t get(int split) const {
    if (split == kBothSplits) return uint32_t{words[0].get()} + words[1].get();
    return words[split].get();
  }
};
static_assert(sizeof(SplitPair) == 4 && alignof(SplitPair) == 1);

enum PositionCode : uint8_t {
  kPitcher = 0,
  kCatcher = 1,
  kFirstBase = 2,
  kSecondBase = 3,
  kThirdBase = 4,
  kShortstop = 5,
  kLeftField = 6,
  kCenterField = 7,
  kRightField = 8,
  kDesignatedHitter = 9,
  kOutfield = 10,
  kInfield = 11,
  kOutfieldInfield = 12,
  kCatcherOutfield = 13,
  kCatcherInfield = 14,
  kCatcherFirstBase = 15,
};

// Nibble codes of pitchTypes.
enum PitchType : uint8_t {
  kFastball = 0,
  kCurveball = 1,
  kChangeup = 2,
  kNoPitch = 3,
  kSlider = 4,
  kScrewball = 5,
  kSinker = 6,
  kSplitFinger = 7,
  kForkBall = 8,
  kKnuckler = 9,
};

// Index into the situation counters.
enum SituationIndex : int {
  kSituationApril = 0,
  kSituationMay = 1,
  kSituationJune = 2,
  kSituationJuly = 3,
  kSituationAugust = 4,
  kSituationSeptember = 5,  // and later
  kSituationLateClose = 6,
  kSituationScoringPosition = 7,
  kSituationHome = 8,        // the other alternative is total minus this
  kSituationSurface = 9,     // park with the surface byte set
  kSituationDayGame = 10,    // night byte clear
  kSituationCount = 11,
};

constexpr int kPlayersPerBlock = 40;
constexpr uint8_t kNoRosterSlot = 255;

struct PlayerRecord {
  // Identity
  char lastName[13];              // byte 12 is always 0
  char firstName[9];              // byte 21 is always 0
  le16 birthYear;
  le16 statsYear;                 // season the statistics of this block describe
  uint8_t height;                 // inches
  le16 weight;                    // pounds
  uint8_t age;
  uint8_t experience;             // seasons
  le16 portraitNumber;            // record in the portrait file
  uint8_t availability;           // month flags, bit 0 April .. bit 4 September, bit 5 stored only
  uint8_t cardNumber;
  uint8_t handedness;             // bit 0 skin, bits 1-2 bats (0 L, 1 R, 2 both), bit 3 throws (0 L, 1 R)
  uint8_t position1;              // primary PositionCode; 0 makes the player a pitcher
  uint8_t position2;              // secondary PositionCode

  // Batting counters and ratings
  SplitPair atBats;
  SplitPair hits;
  SplitPair doubles;
  SplitPair triples;
  SplitPair homeRuns;
  SplitPair walks;
  SplitPair strikeouts;
  uint8_t speedPower;             // low nibble speed, high nibble power
  uint8_t buntContact;            // low nibble bunt, high nibble contact
  le16 games;
  le16 runs;
  le16 runsBattedIn;
  le16 sacrificeFlies;
  le16 sacrificeHits;
  le16 buntRateExtra;             // added to the bunt success denominator; never changed
  le16 intentionalWalks;
  le16 stolenBases;
  le16 caughtStealing;
  le16 groundBalls;
  le16 groundBallsPulled;
  le16 groundBallsOpposite;
  le16 flyBallsPulled;
  le16 flyBallsOpposite;
  le16 pinchAtBats;
  le16 pinchHits;
  le16 pinchHomeRuns;
  le16 hitByPitch;                // one total, no split
  le16 groundedIntoDoublePlays;
  uint8_t lateCloseRating;        // whole byte, 1..12
  uint8_t scoringPositionRating;  // whole byte, 1..12
  uint8_t streakDayNight;         // low nibble streak, high nibble day/night
  uint8_t homeAwayTurfGrass;      // low nibble home/away, high nibble turf/grass

  // Batting counters by SituationIndex (8-bit counters wrap)
  le16 situationAtBats[kSituationCount];
  uint8_t situationHits[kSituationCount];
  uint8_t situationDoubles[kSituationCount];
  uint8_t situationTriples[kSituationCount];
  uint8_t situationHomeRuns[kSituationCount];
  uint8_t situationWalks[kSituationCount];
  uint8_t situationStrikeouts[kSituationCount];

  // Fielding: pairs by position, [0] at position1, [1] at position2
  le16 putouts[2];
  le16 assists[2];
  le16 fieldingErrors[2];
  le16 doublePlays[2];
  le16 passedBalls;               // as catcher
  le16 runnersCaughtStealing;     // as catcher
  le16 stealAttemptsAgainst;      // as catcher
  uint8_t armRange;               // low nibble arm, high nibble range

  // Pitching
  SplitPair battersFaced;
  SplitPair hitsAllowed;
  SplitPair doublesAllowed;
  SplitPair triplesAllowed;
  SplitPair walksAllowed;
  SplitPair strikeoutsPitched;
  SplitPair homeRunsAllowed;
  le16 inningsPitched;            // whole innings x 10 + thirds
  le16 earnedRuns;
  uint8_t endurance;              // 1..10
  uint8_t controlVelocity;        // low nibble control, high nibble velocity
  uint8_t pitchTypes[2];          // PitchType nibbles: [0] pitches 1, 2; [1] pitches 3, 4
  uint8_t pitchQualities[2];      // nibbles 1..12, same order as pitchTypes
  le16 gamesPitched;
  le16 wins;
  le16 losses;
  le16 completeGames;
  le16 gamesStarted;
  le16 goodStarts;
  le16 shutouts;
  le16 saves;
  le16 runsAllowed;               // earned or not
  le16 balks;
  le16 wildPitches;
  le16 hitBatsmen;                // one total
  le16 inducedDoublePlays;
  le16 groundBallsInduced;
  le16 groundBallsInducedPulled;
  le16 groundBallsInducedOpposite;
  le16 flyBallsInducedPulled;
  le16 flyBallsInducedOpposite;
  le16 intentionalWalksIssued;
  uint8_t pitchingSituationRatings[3];  // nibbles: late/close, scoring pos; streak, day/night; home/away, turf/grass
  uint8_t pickoffHold;            // low nibble pickoff, high nibble runner holding
  le16 situationBattersFaced[kSituationCount];
  uint8_t situationHitsAllowed[kSituationCount];
  uint8_t situationDoublesAllowed[kSituationCount];
  uint8_t situationTriplesAllowed[kSituationCount];
  uint8_t situationHomeRunsAllowed[kSituationCount];
  uint8_t situationWalksAllowed[kSituationCount];
  uint8_t situationStrikeoutsPitched[kSituationCount];

  // Status and bookkeeping
  les32 playerIndex;              // row in the head-to-head statistics; 0xFFFF none
  uint8_t battedBallData;         // 0 none, 1 profile and situational ratings, 2 also counters
  uint8_t daysOut;                // 1..127 days out; 128 + n owes n rest days after pitching
  uint8_t generatedStats;         // 1 when the statistics were generated
  uint8_t generationFactor;
  uint8_t teamCode;               // TeamCode of the holding team; 255 free agent
  uint8_t gamesInARow;
  le16 salary;                    // fantasy draft salary
  le16 creationDigit;
  uint8_t careerEnded;            // 1 after a career-ending injury
  le16 draftSourceTeam;           // team index 0..59 a drafted player came from
  uint8_t reserved406;
  uint8_t reserved407[16];
};

static_assert(alignof(PlayerRecord) == 1);
static_assert(sizeof(PlayerRecord) == 423);
static_assert(offsetof(PlayerRecord, lastName) == 0);
static_assert(offsetof(PlayerRecord, firstName) == 13);
static_assert(offsetof(PlayerRecord, birthYear) == 22);
static_assert(offsetof(PlayerRecord, statsYear) == 24);
static_assert(offsetof(PlayerRecord, height) == 26);
static_assert(offsetof(PlayerRecord, weight) == 27);
static_assert(offsetof(PlayerRecord, age) == 29);
static_assert(offsetof(PlayerRecord, experience) == 30);
static_assert(offsetof(PlayerRecord, portraitNumber) == 31);
static_assert(offsetof(PlayerRecord, availability) == 33);
static_assert(offsetof(PlayerRecord, cardNumber) == 34);
static_assert(offsetof(PlayerRecord, handedness) == 35);
static_assert(offsetof(PlayerRecord, position1) == 36);
static_assert(offsetof(PlayerRecord, position2) == 37);
static_assert(offsetof(PlayerRecord, atBats) == 38);
static_assert(offsetof(PlayerRecord, hits) == 42);
static_assert(offsetof(PlayerRecord, doubles) == 46);
static_assert(offsetof(PlayerRecord, triples) == 50);
static_assert(offsetof(PlayerRecord, homeRuns) == 54);
static_assert(offsetof(PlayerRecord, walks) == 58);
static_assert(offsetof(PlayerRecord, strikeouts) == 62);
static_assert(offsetof(PlayerRecord, speedPower) == 66);
static_assert(offsetof(PlayerRecord, buntContact) == 67);
static_assert(offsetof(PlayerRecord, games) == 68);
static_assert(offsetof(PlayerRecord, runs) == 70);
static_assert(offsetof(PlayerRecord, runsBattedIn) == 72);
static_assert(offsetof(PlayerRecord, sacrificeFlies) == 74);
static_assert(offsetof(PlayerRecord, sacrificeHits) == 76);
static_assert(offsetof(PlayerRecord, buntRateExtra) == 78);
static_assert(offsetof(PlayerRecord, intentionalWalks) == 80);
static_assert(offsetof(PlayerRecord, stolenBases) == 82);
static_assert(offsetof(PlayerRecord, caughtStealing) == 84);
static_assert(offsetof(PlayerRecord, groundBalls) == 86);
static_assert(offsetof(PlayerRecord, groundBallsPulled) == 88);
static_assert(offsetof(PlayerRecord, groundBallsOpposite) == 90);
static_assert(offsetof(PlayerRecord, flyBallsPulled) == 92);
static_assert(offsetof(PlayerRecord, flyBallsOpposite) == 94);
static_assert(offsetof(PlayerRecord, pinchAtBats) == 96);
static_assert(offsetof(PlayerRecord, pinchHits) == 98);
static_assert(offsetof(PlayerRecord, pinchHomeRuns) == 100);
static_assert(offsetof(PlayerRecord, hitByPitch) == 102);
static_assert(offsetof(PlayerRecord, groundedIntoDoublePlays) == 104);
static_assert(offsetof(PlayerRecord, lateCloseRating) == 106);
static_assert(offsetof(PlayerRecord, scoringPositionRating) == 107);
static_assert(offsetof(PlayerRecord, streakDayNight) == 108);
static_assert(offsetof(PlayerRecord, homeAwayTurfGrass) == 109);
static_assert(offsetof(PlayerRecord, situationAtBats) == 110);
static_assert(offsetof(PlayerRecord, situationHits) == 132);
static_assert(offsetof(PlayerRecord, situationDoubles) == 143);
static_assert(offsetof(PlayerRecord, situationTriples) == 154);
static_assert(offsetof(PlayerRecord, situationHomeRuns) == 165);
static_assert(offsetof(PlayerRecord, situationWalks) == 176);
static_assert(offsetof(PlayerRecord, situationStrikeouts) == 187);
static_assert(offsetof(PlayerRecord, putouts) == 198);
static_assert(offsetof(PlayerRecord, assists) == 202);
static_assert(offsetof(PlayerRecord, fieldingErrors) == 206);
static_assert(offsetof(PlayerRecord, doublePlays) == 210);
static_assert(offsetof(PlayerRecord, passedBalls) == 214);
static_assert(offsetof(PlayerRecord, runnersCaughtStealing) == 216);
static_assert(offsetof(PlayerRecord, stealAttemptsAgainst) == 218);
static_assert(offsetof(PlayerRecord, armRange) == 220);
static_assert(offsetof(PlayerRecord, battersFaced) == 221);
static_assert(offsetof(PlayerRecord, hitsAllowed) == 225);
static_assert(offsetof(PlayerRecord, doublesAllowed) == 229);
static_assert(offsetof(PlayerRecord, triplesAllowed) == 233);
static_assert(offsetof(PlayerRecord, walksAllowed) == 237);
static_assert(offsetof(PlayerRecord, strikeoutsPitched) == 241);
static_assert(offsetof(PlayerRecord, homeRunsAllowed) == 245);
static_assert(offsetof(PlayerRecord, inningsPitched) == 249);
static_assert(offsetof(PlayerRecord, earnedRuns) == 251);
static_assert(offsetof(PlayerRecord, endurance) == 253);
static_assert(offsetof(PlayerRecord, controlVelocity) == 254);
static_assert(offsetof(PlayerRecord, pitchTypes) == 255);
static_assert(offsetof(PlayerRecord, pitchQualities) == 257);
static_assert(offsetof(PlayerRecord, gamesPitched) == 259);
static_assert(offsetof(PlayerRecord, wins) == 261);
static_assert(offsetof(PlayerRecord, losses) == 263);
static_assert(offsetof(PlayerRecord, completeGames) == 265);
static_assert(offsetof(PlayerRecord, gamesStarted) == 267);
static_assert(offsetof(PlayerRecord, goodStarts) == 269);
static_assert(offsetof(PlayerRecord, shutouts) == 271);
static_assert(offsetof(PlayerRecord, saves) == 273);
static_assert(offsetof(PlayerRecord, runsAllowed) == 275);
static_assert(offsetof(PlayerRecord, balks) == 277);
static_assert(offsetof(PlayerRecord, wildPitches) == 279);
static_assert(offsetof(PlayerRecord, hitBatsmen) == 281);
static_assert(offsetof(PlayerRecord, inducedDoublePlays) == 283);
static_assert(offsetof(PlayerRecord, groundBallsInduced) == 285);
static_assert(offsetof(PlayerRecord, groundBallsInducedPulled) == 287);
static_assert(offsetof(PlayerRecord, groundBallsInducedOpposite) == 289);
static_assert(offsetof(PlayerRecord, flyBallsInducedPulled) == 291);
static_assert(offsetof(PlayerRecord, flyBallsInducedOpposite) == 293);
static_assert(offsetof(PlayerRecord, intentionalWalksIssued) == 295);
static_assert(offsetof(PlayerRecord, pitchingSituationRatings) == 297);
static_assert(offsetof(PlayerRecord, pickoffHold) == 300);
static_assert(offsetof(PlayerRecord, situationBattersFaced) == 301);
static_assert(offsetof(PlayerRecord, situationHitsAllowed) == 323);
static_assert(offsetof(PlayerRecord, situationDoublesAllowed) == 334);
static_assert(offsetof(PlayerRecord, situationTriplesAllowed) == 345);
static_assert(offsetof(PlayerRecord, situationHomeRunsAllowed) == 356);
static_assert(offsetof(PlayerRecord, situationWalksAllowed) == 367);
static_assert(offsetof(PlayerRecord, situationStrikeoutsPitched) == 378);
static_assert(offsetof(PlayerRecord, playerIndex) == 389);
static_assert(offsetof(PlayerRecord, battedBallData) == 393);
static_assert(offsetof(PlayerRecord, daysOut) == 394);
static_assert(offsetof(PlayerRecord, generatedStats) == 395);
static_assert(offsetof(PlayerRecord, generationFactor) == 396);
static_assert(offsetof(PlayerRecord, teamCode) == 397);
static_assert(offsetof(PlayerRecord, gamesInARow) == 398);
static_assert(offsetof(PlayerRecord, salary) == 399);
static_assert(offsetof(PlayerRecord, creationDigit) == 401);
static_assert(offsetof(PlayerRecord, careerEnded) == 403);
static_assert(offsetof(PlayerRecord, draftSourceTeam) == 404);
static_assert(offsetof(PlayerRecord, reserved406) == 406);
static_assert(offsetof(PlayerRecord, reserved407) == 407);

// The player record's fields by name; a split statistic holds [0] against left-handers, [1] against
// right-handers, a situation counter one value per SituationIndex.
inline constexpr RecordField kPlayerFields[] = {
    VEXO_RECORD_FIELD(PlayerRecord, lastName, kText),
    VEXO_RECORD_FIELD(PlayerRecord, firstName, kText),
    VEXO_RECORD_FIELD(PlayerRecord, birthYear, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, statsYear, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, height, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, weight, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, age, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, experience, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, portraitNumber, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, availability, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, cardNumber, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, handedness, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, position1, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, position2, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, atBats, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, hits, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, doubles, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, triples, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, homeRuns, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, walks, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, strikeouts, kUnsigned),
    VEXO_RECORD_NIBBLES(PlayerRecord, speedPower, "speed", "power"),
    VEXO_RECORD_NIBBLES(PlayerRecord, buntContact, "bunt", "contact"),
    VEXO_RECORD_FIELD(PlayerRecord, games, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, runs, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, runsBattedIn, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, sacrificeFlies, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, sacrificeHits, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, buntRateExtra, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, intentionalWalks, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, stolenBases, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, caughtStealing, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, groundBalls, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, groundBallsPulled, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, groundBallsOpposite, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, flyBallsPulled, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, flyBallsOpposite, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, pinchAtBats, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, pinchHits, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, pinchHomeRuns, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, hitByPitch, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, groundedIntoDoublePlays, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, lateCloseRating, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, scoringPositionRating, kUnsigned),
    VEXO_RECORD_NIBBLES(PlayerRecord, streakDayNight, "streak", "dayNight"),
    VEXO_RECORD_NIBBLES(PlayerRecord, homeAwayTurfGrass, "homeAway", "turfGrass"),
    VEXO_RECORD_FIELD(PlayerRecord, situationAtBats, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, situationHits, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, situationDoubles, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, situationTriples, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, situationHomeRuns, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, situationWalks, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, situationStrikeouts, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, putouts, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, assists, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, fieldingErrors, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, doublePlays, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, passedBalls, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, runnersCaughtStealing, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, stealAttemptsAgainst, kUnsigned),
    VEXO_RECORD_NIBBLES(PlayerRecord, armRange, "arm", "range"),
    VEXO_RECORD_FIELD(PlayerRecord, battersFaced, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, hitsAllowed, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, doublesAllowed, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, triplesAllowed, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, walksAllowed, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, strikeoutsPitched, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, homeRunsAllowed, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, inningsPitched, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, earnedRuns, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, endurance, kUnsigned),
    VEXO_RECORD_NIBBLES(PlayerRecord, controlVelocity, "control", "velocity"),
    VEXO_RECORD_FIELD(PlayerRecord, pitchTypes, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, pitchQualities, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, gamesPitched, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, wins, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, losses, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, completeGames, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, gamesStarted, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, goodStarts, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, shutouts, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, saves, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, runsAllowed, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, balks, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, wildPitches, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, hitBatsmen, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, inducedDoublePlays, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, groundBallsInduced, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, groundBallsInducedPulled, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, groundBallsInducedOpposite, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, flyBallsInducedPulled, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, flyBallsInducedOpposite, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, intentionalWalksIssued, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, pitchingSituationRatings, kUnsigned),
    VEXO_RECORD_NIBBLES(PlayerRecord, pickoffHold, "pickoff", "hold"),
    VEXO_RECORD_FIELD(PlayerRecord, situationBattersFaced, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, situationHitsAllowed, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, situationDoublesAllowed, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, situationTriplesAllowed, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, situationHomeRunsAllowed, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, situationWalksAllowed, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, situationStrikeoutsPitched, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, playerIndex, kSigned),
    VEXO_RECORD_FIELD(PlayerRecord, battedBallData, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, daysOut, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, generatedStats, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, generationFactor, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, teamCode, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, gamesInARow, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, salary, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, creationDigit, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, careerEnded, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, draftSourceTeam, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, reserved406, kUnsigned),
    VEXO_RECORD_FIELD(PlayerRecord, reserved407, kUnsigned),
};
static_assert(RecordFieldsCover(kPlayerFields, sizeof(PlayerRecord)));

// The 40 players of one team in one of its five views; slot i is the same player
// in every block of a team.
struct PlayerBlock {
  PlayerRecord players[kPlayersPerBlock];
};
static_assert(sizeof(PlayerBlock) == 16920);

// Nibble ratings: two 4-bit values per byte.
inline uint8_t LowNibble(uint8_t byte) { return byte & 0x0F; }
inline uint8_t HighNibble(uint8_t byte) { return byte >> 4; }
inline void SetLowNibble(uint8_t& byte, uint8_t value) { byte = (byte & 0xF0) | (value & 0x0F); }
inline void SetHighNibble(uint8_t& byte, uint8_t value) { byte = (byte & 0x0F) | ((value & 0x0F) << 4); }

enum BattingSide : uint8_t { kBatsLeft = 0, kBatsRight = 1, kBatsBoth = 2 };
enum ThrowingHand : uint8_t { kThrowsLeft = 0, kThrowsRight = 1 };

// The side he bats from: 0 left, 1 right, 2 both. The two bits can also hold 3, which
// no stored player carries but a damaged file can; it reads as a switch hitter, as the
// second bit alone means "both sides". The stored byte is left as it is.
inline uint8_t BatsSide(const PlayerRecord& p) {
  const uint8_t bats = (p.handedness >> 1) & 3;
  return bats < kBatsBoth ? bats : static_cast<uint8_t>(kBatsBoth);
}
inline uint8_t ThrowsHand(const PlayerRecord& p) { return (p.handedness >> 3) & 1; }

// A slot is in use when its surname is not empty.
inline bool IsSlotInUse(const PlayerRecord& p) { return p.lastName[0] != 0; }
inline bool IsPitcher(const PlayerRecord& p) { return p.position1 == kPitcher; }

// Copies identity, ratings and status from source into destination and leaves the
// destination's statistics alone. Terminates the source's names inside their fields
// first, so an over-long name is cut in both records.
void CopyPlayerRatings(PlayerRecord& source, PlayerRecord& destination);

}  // namespace vexo
