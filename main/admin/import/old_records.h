// The old family of files: team records of 11,735 bytes (143-byte players) and their
// universes, of 59,771 bytes (teams beside them as ".V20" files) or of 58,917 bytes
// (variant B). One reader per format serves both the imports and the developer
// converters; only the fields that either reads are named.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "main/admin/import/import_output.h"
#include "main/base/le.h"
#include "main/data/league.h"
#include "main/data/team.h"

namespace vexo {

struct OldPlayer {
  char lastName[12];
  char firstName[8];
  uint8_t age;
  uint8_t seasonYear;        // minus 1870
  uint8_t experience;
  uint8_t games;
  uint8_t daysOut;
  le16 salary;
  uint8_t reserved27[2];
  uint8_t handedSpeed;       // bit 0 skin, bits 1-2 bats, bit 3 throws, high half speed
  uint8_t reserved30;
  uint8_t positions;         // low half first, high half second position
  uint8_t runs;
  uint8_t runsBattedIn;
  uint8_t sacrifices;
  uint8_t stolenBases;
  uint8_t caughtStealing;
  le16 atBats[2];
  le16 hits[2];
  le16 doubles[2];
  uint8_t triples[2];
  uint8_t homeRuns[2];
  le16 walks[2];
  le16 strikeouts[2];
  le16 battedBallShares[5];  // per mille: ground balls, then their pulled, opposite, fly pulled, opposite
  uint8_t pinch[3];          // at-bats, hits, home runs
  uint8_t powerBunt;         // low power, high bunt
  uint8_t contactStreak;     // low contact, high streak
  uint8_t situational;       // low late/close and scoring position, high day/night
  le16 putouts[2];
  le16 assists[2];
  uint8_t fieldingErrors[2];
  uint8_t doublePlays[2];
  uint8_t passedBalls;
  le16 runnersCaughtStealing;
  le16 stealAttemptsAgainst;
  uint8_t armRange;
  uint8_t pitching[6];       // wins, losses, complete games, starts, shutouts, saves
  le16 innings;
  le16 earnedRuns;
  le16 runsAllowed;
  le16 battersFaced[2];
  le16 hitsAllowed[2];
  le16 doublesAllowed[2];
  uint8_t triplesAllowed[2];
  le16 walksAllowed[2];
  le16 strikeoutsPitched[2];
  uint8_t homeRunsAllowed[2];
  uint8_t balks;
  uint8_t wildPitches;
  uint8_t gamesInARow;
  uint8_t controlVelocity;
  uint8_t pitchEndurance;    // low fourth pitch, high endurance
  uint8_t pitchRatings[5];
  uint8_t reserved141[2];
};
static_assert(sizeof(OldPlayer) == 143 && alignof(OldPlayer) == 1);
static_assert(offsetof(OldPlayer, age) == 20 && offsetof(OldPlayer, salary) == 25);
static_assert(offsetof(OldPlayer, handedSpeed) == 29 && offsetof(OldPlayer, positions) == 31);
static_assert(offsetof(OldPlayer, atBats) == 37 && offsetof(OldPlayer, triples) == 49);
static_assert(offsetof(OldPlayer, walks) == 53 && offsetof(OldPlayer, battedBallShares) == 61);
static_assert(offsetof(OldPlayer, pinch) == 71 && offsetof(OldPlayer, powerBunt) == 74);
static_assert(offsetof(OldPlayer, putouts) == 77 && offsetof(OldPlayer, fieldingErrors) == 85);
static_assert(offsetof(OldPlayer, passedBalls) == 89 && offsetof(OldPlayer, armRange) == 94);
static_assert(offsetof(OldPlayer, pitching) == 95 && offsetof(OldPlayer, innings) == 101);
static_assert(offsetof(OldPlayer, battersFaced) == 107 && offsetof(OldPlayer, triplesAllowed) == 119);
static_assert(offsetof(OldPlayer, walksAllowed) == 121 && offsetof(OldPlayer, homeRunsAllowed) == 129);
static_assert(offsetof(OldPlayer, balks) == 131 && offsetof(OldPlayer, pitchRatings) == 136);

struct OldTeam {
  char name[16];
  char abbreviation[3];
  uint8_t reserved19[89];
  uint8_t lastGameDay;       // taken by the team-pool converter
  uint8_t reserved109[2];
  uint8_t rotation[5];
  uint8_t reserved116[6];
  uint8_t battingOrders[kLineupKinds][9];
  uint8_t fieldPositions[kLineupKinds][9];
  uint8_t benches[kLineupKinds][7];
  uint8_t reserves[15];
  uint8_t managerBlock[23];  // 8 bytes as they stand, then the 15 settings
  uint8_t reserved260[35];
  OldPlayer players[kPlayersPerBlock];
  uint8_t reserved6015[5720];
};
static_assert(sizeof(OldTeam) == 11735 && alignof(OldTeam) == 1);
static_assert(offsetof(OldTeam, abbreviation) == 16 && offsetof(OldTeam, lastGameDay) == 108);
static_assert(offsetof(OldTeam, rotation) == 111 && offsetof(OldTeam, battingOrders) == 122);
static_assert(offsetof(OldTeam, fieldPositions) == 158 && offsetof(OldTeam, benches) == 194);
static_assert(offsetof(OldTeam, reserves) == 222 && offsetof(OldTeam, managerBlock) == 237);
static_assert(offsetof(OldTeam, players) == 295);

struct OldLeague {
  char name[15];
  char teamNames[24][16];
  char abbreviations[24][3];
  char stems[24][8];
  uint8_t designatedHitter;
  uint8_t divisionSizes[3];
  uint8_t coveredPark[24];
  uint8_t reserved691[28860];
};
static_assert(sizeof(OldLeague) == 29551 && offsetof(OldLeague, abbreviations) == 399);
static_assert(offsetof(OldLeague, stems) == 471 && offsetof(OldLeague, designatedHitter) == 663);
static_assert(offsetof(OldLeague, coveredPark) == 667);

struct OldUniverse {
  char displayName[8];
  char shortName[2];
  char stems[64][8];
  uint8_t reserved522[2];
  uint8_t leagueCount;
  uint8_t leagueForm;        // 3: three divisions of up to 8 teams
  uint8_t divisionSizes[6];
  uint8_t reserved532[9];
  OldLeague leagues[2];
  LeagueAverages averages[2];
};
static_assert(sizeof(OldUniverse) == 59771 && offsetof(OldUniverse, leagueCount) == 524);
static_assert(offsetof(OldUniverse, leagues) == 541 && offsetof(OldUniverse, averages) == 59643);

struct OldLeagueB {
  char name[15];
  char teamNames[16][16];
  char abbreviations[16][3];
  char stems[16][8];
  uint8_t designatedHitter;
  uint8_t divisionSizes[2];
  uint8_t standings[4][16];  // the first also says which parks are covered
  les16 streaks[16];
  uint8_t reserved546[28580];
};
static_assert(sizeof(OldLeagueB) == 29126 && offsetof(OldLeagueB, abbreviations) == 271);
static_assert(offsetof(OldLeagueB, stems) == 319 && offsetof(OldLeagueB, designatedHitter) == 447);
static_assert(offsetof(OldLeagueB, standings) == 450 && offsetof(OldLeagueB, streaks) == 514);

struct OldUniverseB {
  char displayName[8];
  char shortName[2];
  char stems[64][8];
  uint8_t reserved522[2];
  uint8_t leagueCount;
  uint8_t reserved525;
  uint8_t divisionSizes[4];  // two divisions a league
  uint8_t firstDay;
  uint8_t lastRegularDay;
  uint8_t postseasonDay;
  uint8_t finalSeriesDay;
  uint8_t seriesLength;
  uint8_t finalSeriesLength;
  uint8_t allStarDay;
  OldLeagueB leagues[2];
  LeagueAverages averages[2];
};
static_assert(sizeof(OldUniverseB) == 58917 && offsetof(OldUniverseB, divisionSizes) == 526);
static_assert(offsetof(OldUniverseB, firstDay) == 530 && offsetof(OldUniverseB, allStarDay) == 536);
static_assert(offsetof(OldUniverseB, leagues) == 537 && offsetof(OldUniverseB, averages) == 58789);

// The readers: the whole file when it has exactly the record's size.
std::unique_ptr<OldTeam> ReadOldTeam(std::string_view path);
std::unique_ptr<OldUniverse> ReadOldUniverse(std::string_view path);
std::unique_ptr<OldUniverseB> ReadOldUniverseB(std::string_view path);
// The same over bytes in memory (nothing for another size).
std::unique_ptr<OldTeam> OldTeamFrom(std::span<const uint8_t> bytes);
std::unique_ptr<OldUniverse> OldUniverseFrom(std::span<const uint8_t> bytes);
std::unique_ptr<OldUniverseB> OldUniverseBFrom(std::span<const uint8_t> bytes);

// The two converters of this family differ only in the scouting weights and in the
// second and third pitch types.
enum class OldVariant : uint8_t { kA, kB };

// The fields of the old player's table into a cleared present player (no further step).
void TakeOverOldPlayer(const OldPlayer& old, PlayerRecord& player);
// A whole old player: the table, pitch types, batted balls spread from their shares,
// the fixed values and the ratings recomputed from the statistics.
void ConvertOldPlayer(const OldPlayer& old, PlayerRecord& player, uint8_t teamCode, OldVariant variant);
// A team with that code (255: in no league), its role lists sound.
std::unique_ptr<TeamRecord> ConvertOldTeam(const OldTeam& old, uint8_t teamCode, OldVariant variant);
// The universe records (folder name still empty, leagues' schedules empty).
std::unique_ptr<UniverseRecord> ConvertOldUniverseRecord(const OldUniverse& old);
std::unique_ptr<UniverseRecord> ConvertOldUniverseRecordB(const OldUniverseB& old);

// The imports: a team into the loaded universe; a universe with its ".V20" teams.
ImportOutcome ImportOldTeamRecord(std::string_view path);
ImportOutcome ImportOldTeamRecordB(std::string_view path);
ImportOutcome ImportOldUniverse(std::string_view path);
ImportOutcome ImportOldUniverseB(std::string_view path);

}  // namespace vexo
