// The team record (a team file is exactly one TeamRecord) and team codes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "main/base/le.h"
#include "main/data/player.h"
#include "main/data/record_fields.h"

namespace vexo {

// TeamCode: bits 0..4 the team number 0..29, bit 0x20 the second league.
constexpr uint8_t kSecondLeagueBit = 0x20;
constexpr uint8_t kTeamNumberMask = 0x1F;
constexpr uint8_t kAllStarTeamCode1 = 253;
constexpr uint8_t kAllStarTeamCode2 = 254;
constexpr uint8_t kNoTeamCode = 255;
constexpr int kTeamsPerLeague = 30;
constexpr int kTeamCacheSlots = 60;
constexpr uint8_t kNoTeamSlot = 255;

// Index of a team's four line-ups: 2 x (designated hitter) + pitcher hand.
enum LineupKind : int {
  kVsLeftNoDh = 0,
  kVsRightNoDh = 1,
  kVsLeftDh = 2,
  kVsRightDh = 3,
  kLineupKinds = 4,
};
inline LineupKind LineupKindFor(bool designatedHitter, uint8_t pitcherHand) {
  return static_cast<LineupKind>(2 * (designatedHitter ? 1 : 0) + (pitcherHand & 1));
}

// The manager's strategy settings, one byte 0..100 each.
enum ManagerSetting : int {
  kValueSpeedPower = 0,
  kValueDefenseHitters = 1,
  kValueEnduranceEra = 2,
  kLeaveStartersYank = 3,
  kLeaveStartersPinchHit = 4,
  kPitchAroundChallenge = 5,
  kSacrificeHitAway = 6,
  kSqueezeHitAway = 7,
  kHitAndRunSafe = 8,
  kWalkHimPitchTo = 9,
  kInfieldInNormal = 10,
  kPitchoutThrowStrikes = 11,
  kAggressiveSafe = 12,
  kSteal2ndSafe = 13,
  kSteal3rdSafe = 14,
  kManagerSettings = 15,
};

// General-manager data inside the team header (team header offset 250).
struct GeneralManagerRecord {
  char name[24];                  // the team name by default
  le32 seasonsManaged;
  uint8_t scoutingWeights[11];    // sum to 100
  uint8_t bestSeasonWins;         // 255 while there is none
  uint8_t bestSeasonLosses;
  uint8_t worstSeasonWins;        // 255 while there is none
  uint8_t worstSeasonLosses;
  les32 regularSeasonWins;
  les32 regularSeasonLosses;
  les32 postseasonWins;
  les32 postseasonLosses;
  le16 pennantsWon;               // championship series won
  le16 pennantsLost;
  le16 titlesWon;                 // final series won
  le16 titlesLost;
  les32 score;
};
static_assert(sizeof(GeneralManagerRecord) == 71);
static_assert(offsetof(GeneralManagerRecord, seasonsManaged) == 24);
static_assert(offsetof(GeneralManagerRecord, scoutingWeights) == 28);
static_assert(offsetof(GeneralManagerRecord, bestSeasonWins) == 39);
static_assert(offsetof(GeneralManagerRecord, bestSeasonLosses) == 40);
static_assert(offsetof(GeneralManagerRecord, worstSeasonWins) == 41);
static_assert(offsetof(GeneralManagerRecord, worstSeasonLosses) == 42);
static_assert(offsetof(GeneralManagerRecord, regularSeasonWins) == 43);
static_assert(offsetof(GeneralManagerRecord, regularSeasonLosses) == 47);
static_assert(offsetof(GeneralManagerRecord, postseasonWins) == 51);
static_assert(offsetof(GeneralManagerRecord, postseasonLosses) == 55);
static_assert(offsetof(GeneralManagerRecord, pennantsWon) == 59);
static_assert(offsetof(GeneralManagerRecord, pennantsLost) == 61);
static_assert(offsetof(GeneralManagerRecord, titlesWon) == 63);
static_assert(offsetof(GeneralManagerRecord, titlesLost) == 65);
static_assert(offsetof(GeneralManagerRecord, score) == 67);

struct TeamHeader {
  // Names and codes
  char teamName[15];
  char homeTown[15];
  char abbreviation[4];
  char fileStem[9];               // team file name without extension
  char leagueShortName[4];
  uint8_t teamCode;               // the team's own TeamCode
  uint8_t reserved48;
  uint8_t userManaged;            // 1 the user, 0 the computer general manager

  // Standings counters of the season
  les16 streak;                   // n > 0 won the last n, n < 0 lost the last -n
  le16 recentResults;             // bit 0 the latest game (1 win); bit 14 short record
  les16 gamesBehind;              // games behind x 10
  uint8_t homeWins;
  uint8_t roadWins;
  uint8_t homeLosses;
  uint8_t roadLosses;
  uint8_t leagueIndex;            // 0 first, 1 second league
  uint8_t divisionIndex;          // 0..2

  // Park and colours
  char stadiumStem[9];            // empty plays as "FENWAY"
  uint8_t colourSet1[18];
  uint8_t colourSet2[12];
  uint8_t reserved101[9];
  le16 lastGameDay;

  // Roster roles: roster slots 0..39, 255 empty
  uint8_t nextStarter;            // index into rotation
  uint8_t rotation[5];
  uint8_t longRelief[8];
  uint8_t setupRelief[8];
  uint8_t closer;
  uint8_t battingOrders[kLineupKinds][9];
  uint8_t fieldPositions[kLineupKinds][9];  // PositionCode of each batting-order entry
  uint8_t benches[kLineupKinds][7];
  uint8_t reserves[15];

  GeneralManagerRecord generalManager;
  uint8_t draftSettings[8];       // seven priority percentages and a profile code
  uint8_t managerSettings[kManagerSettings];  // 0..100, default 50
};

static_assert(sizeof(TeamHeader) == 344);
static_assert(offsetof(TeamHeader, teamName) == 0);
static_assert(offsetof(TeamHeader, homeTown) == 15);
static_assert(offsetof(TeamHeader, abbreviation) == 30);
static_assert(offsetof(TeamHeader, fileStem) == 34);
static_assert(offsetof(TeamHeader, leagueShortName) == 43);
static_assert(offsetof(TeamHeader, teamCode) == 47);
static_assert(offsetof(TeamHeader, reserved48) == 48);
static_assert(offsetof(TeamHeader, userManaged) == 49);
static_assert(offsetof(TeamHeader, streak) == 50);
static_assert(offsetof(TeamHeader, recentResults) == 52);
static_assert(offsetof(TeamHeader, gamesBehind) == 54);
static_assert(offsetof(TeamHeader, homeWins) == 56);
static_assert(offsetof(TeamHeader, roadWins) == 57);
static_assert(offsetof(TeamHeader, homeLosses) == 58);
static_assert(offsetof(TeamHeader, roadLosses) == 59);
static_assert(offsetof(TeamHeader, leagueIndex) == 60);
static_assert(offsetof(TeamHeader, divisionIndex) == 61);
static_assert(offsetof(TeamHeader, stadiumStem) == 62);
static_assert(offsetof(TeamHeader, colourSet1) == 71);
static_assert(offsetof(TeamHeader, colourSet2) == 89);
static_assert(offsetof(TeamHeader, reserved101) == 101);
static_assert(offsetof(TeamHeader, lastGameDay) == 110);
static_assert(offsetof(TeamHeader, nextStarter) == 112);
static_assert(offsetof(TeamHeader, rotation) == 113);
static_assert(offsetof(TeamHeader, longRelief) == 118);
static_assert(offsetof(TeamHeader, setupRelief) == 126);
static_assert(offsetof(TeamHeader, closer) == 134);
static_assert(offsetof(TeamHeader, battingOrders) == 135);
static_assert(offsetof(TeamHeader, fieldPositions) == 171);
static_assert(offsetof(TeamHeader, benches) == 207);
static_assert(offsetof(TeamHeader, reserves) == 235);
static_assert(offsetof(TeamHeader, generalManager) == 250);
static_assert(offsetof(TeamHeader, draftSettings) == 321);
static_assert(offsetof(TeamHeader, managerSettings) == 329);

// The team header's fields by name (the players are read through kPlayerFields).
inline constexpr RecordField kTeamHeaderFields[] = {
    VEXO_RECORD_FIELD(TeamHeader, teamName, kText),
    VEXO_RECORD_FIELD(TeamHeader, homeTown, kText),
    VEXO_RECORD_FIELD(TeamHeader, abbreviation, kText),
    VEXO_RECORD_FIELD(TeamHeader, fileStem, kText),
    VEXO_RECORD_FIELD(TeamHeader, leagueShortName, kText),
    VEXO_RECORD_FIELD(TeamHeader, teamCode, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, reserved48, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, userManaged, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, streak, kSigned),
    VEXO_RECORD_FIELD(TeamHeader, recentResults, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, gamesBehind, kSigned),
    VEXO_RECORD_FIELD(TeamHeader, homeWins, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, roadWins, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, homeLosses, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, roadLosses, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, leagueIndex, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, divisionIndex, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, stadiumStem, kText),
    VEXO_RECORD_FIELD(TeamHeader, colourSet1, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, colourSet2, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, reserved101, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, lastGameDay, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, nextStarter, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, rotation, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, longRelief, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, setupRelief, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, closer, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, battingOrders, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, fieldPositions, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, benches, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, reserves, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.name, kText),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.seasonsManaged, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.scoutingWeights, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.bestSeasonWins, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.bestSeasonLosses, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.worstSeasonWins, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.worstSeasonLosses, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.regularSeasonWins, kSigned),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.regularSeasonLosses, kSigned),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.postseasonWins, kSigned),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.postseasonLosses, kSigned),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.pennantsWon, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.pennantsLost, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.titlesWon, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.titlesLost, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, generalManager.score, kSigned),
    VEXO_RECORD_FIELD(TeamHeader, draftSettings, kUnsigned),
    VEXO_RECORD_FIELD(TeamHeader, managerSettings, kUnsigned),
};
static_assert(RecordFieldsCover(kTeamHeaderFields, sizeof(TeamHeader)));

// The five parallel player blocks of a team.
enum BlockIndex : int {
  kHistoricalBlock = 0,  // last completed season; statistics view 0
  kSeasonBlock = 1,      // season being played; view 1
  kCareerBlock = 2,      // career totals; view 2
  kBaselineBlock = 3,    // rating baseline each season is regenerated from
  kPlayingBlock = 4,     // what the simulation plays with; live daysOut/careerEnded
  kBlocksPerTeam = 5,
};

struct TeamRecord {
  TeamHeader header;
  PlayerBlock blocks[kBlocksPerTeam];

  PlayerBlock& historicalBlock() { return blocks[kHistoricalBlock]; }
  PlayerBlock& seasonBlock() { return blocks[kSeasonBlock]; }
  PlayerBlock& careerBlock() { return blocks[kCareerBlock]; }
  PlayerBlock& baselineBlock() { return blocks[kBaselineBlock]; }
  PlayerBlock& playingBlock() { return blocks[kPlayingBlock]; }
  const PlayerBlock& historicalBlock() const { return blocks[kHistoricalBlock]; }
  const PlayerBlock& seasonBlock() const { return blocks[kSeasonBlock]; }
  const PlayerBlock& careerBlock() const { return blocks[kCareerBlock]; }
  const PlayerBlock& baselineBlock() const { return blocks[kBaselineBlock]; }
  const PlayerBlock& playingBlock() const { return blocks[kPlayingBlock]; }
};

static_assert(sizeof(TeamRecord) == 84944);
static_assert(offsetof(TeamRecord, header) == 0);
static_assert(offsetof(TeamRecord, blocks) == 344);
static_assert(offsetof(TeamRecord, blocks) + kSeasonBlock * sizeof(PlayerBlock) == 17264);
static_assert(offsetof(TeamRecord, blocks) + kCareerBlock * sizeof(PlayerBlock) == 34184);
static_assert(offsetof(TeamRecord, blocks) + kBaselineBlock * sizeof(PlayerBlock) == 51104);
static_assert(offsetof(TeamRecord, blocks) + kPlayingBlock * sizeof(PlayerBlock) == 68024);

// TeamCache slot of a raw TeamCode: first-league codes 0..29 give 0..29, second-league
// codes 32..61 give 30..59; every other code (all-star teams, none, unused numbers)
// gives kNoTeamSlot, so no caller can index past the cache.
uint8_t TeamSlotFromCodeByte(uint8_t code);
// The TeamCode of a cache slot 0..59 (second-league slots plus 2); kNoTeamCode outside.
uint8_t TeamCodeOfSlot(int slot);
// The slot of a team from its header's teamCode.
uint8_t TeamSlotFromCode(const TeamHeader& team);
inline uint8_t TeamSlotFromCode(const TeamRecord& team) { return TeamSlotFromCode(team.header); }

// Writes the header's teamCode into every used player of all five blocks.
void StampTeamCodeOnPlayers(TeamRecord& team);

}  // namespace vexo
