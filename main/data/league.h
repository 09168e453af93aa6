// The universe file: a header with the season's settings and the two league records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "main/base/le.h"
#include "main/data/record_fields.h"
#include "main/data/team.h"

namespace vexo {

// One game of a league's schedule.
struct ScheduleEntry {
  le16 day;                       // season day; kEmptyScheduleDay ends the schedule
  uint8_t flags;                  // ScheduleFlag bits
  uint8_t visitor;                // TeamCode; 255 none
  uint8_t home;                   // TeamCode; 255 none
  uint8_t visitorRuns;
  uint8_t homeRuns;
  uint8_t visitorHits;
  uint8_t homeHits;
  uint8_t visitorErrors;
  uint8_t homeErrors;
};
// The day takes two bytes and the other nine fields one each, with no padding, so the schedule can
// be stored as one block.
static_assert(sizeof(ScheduleEntry) == 11);
static_assert(offsetof(ScheduleEntry, day) == 0);
static_assert(offsetof(ScheduleEntry, flags) == 2);
static_assert(offsetof(ScheduleEntry, visitor) == 3);
static_assert(offsetof(ScheduleEntry, home) == 4);
static_assert(offsetof(ScheduleEntry, visitorRuns) == 5);
static_assert(offsetof(ScheduleEntry, homeRuns) == 6);
static_assert(offsetof(ScheduleEntry, visitorHits) == 7);
static_assert(offsetof(ScheduleEntry, homeHits) == 8);
static_assert(offsetof(ScheduleEntry, visitorErrors) == 9);
static_assert(offsetof(ScheduleEntry, homeErrors) == 10);

// Bits that combine in ScheduleEntry::flags: a night game that has been played holds 1 + 4 = 5, so
// test a flag with & and set it with |.
enum ScheduleFlag : uint8_t {
  kNightGame = 1,
  kFeaturedGame = 2,  // handed to the action program
  kPlayed = 4,
  kNoteArchived = 8,  // appended to the games-of-note archive
};
// Day 0 is a real day (April 1), so zero-filled entries are not empty ones; a cleared schedule
// needs this value in its days.
constexpr uint16_t kEmptyScheduleDay = 0xFFFF;
// Enough for 30 teams at 162 games, which take 30 x 162 / 2 = 2,430 entries. A change here alters
// the size of both leagues and of the universe record.
constexpr int kScheduleEntries = 2500;

// League rates per plate appearance x 10,000, [pitcher hand][batter side][item].
enum LeagueAverageItem : int {
  kAverageSingles = 0,
  kAverageDoubles = 1,
  kAverageTriples = 2,
  kAverageHomeRuns = 3,
  kAverageWalks = 4,
  kAverageStrikeouts = 5,
  kAverageHomeRunsCopy = 6,
  kAverageBase = 7,  // always 10,000
  kAverageItems = 8,
};
// Each rate is an integer share of 10,000, so 875 means 8.75 per cent of plate appearances. Two
// hands, two sides and eight items of two bytes make the 64 bytes checked below.
struct LeagueAverages {
  le16 rates[2][2][kAverageItems];
};
static_assert(sizeof(LeagueAverages) == 64);

// Each division owns ten team numbers, so three of them account for all 30: team 14 belongs to the
// second division (14 / 10 = 1).
constexpr int kDivisions = 3;
constexpr int kPostseasonSlots = 9;

// One league as it lies in the universe file. The per-team arrays run in parallel: the same team
// number t picks a team's name, park, wins and games behind, so moving a team means moving its
// value in each of them. Fields must keep their order and size, which the assertions below pin
// down.
struct LeagueRecord {
  char leagueName[15];
  char leagueShortName[4];

  // Team t's identity (t = team number 0..29)
  char teamNames[kTeamsPerLeague][15];
  char teamAbbreviations[kTeamsPerLeague][4];
  char teamLeagueShortNames[kTeamsPerLeague][4];
  char teamFileStems[kTeamsPerLeague][9];  // empty: the league has no team t
  les16 teamStreaks[kTeamsPerLeague];

  // Alignment
  uint8_t designatedHitter;                // 1 plays with a designated hitter
  uint8_t divisionTeamCounts[kDivisions];  // teams 0..9, 10..19, 20..29 form the divisions
  uint8_t coveredPark[kTeamsPerLeague];    // non-zero: never rained out
  // 255 marks the gap because 0 is a valid value, so zero-filling would not empty a division.
  uint8_t divisionOrders[kDivisions][10];  // standings order; 255 empty place

  // Standings
  uint8_t homeWins[kTeamsPerLeague];
  // Home and road are kept apart, so a team's wins are homeWins[t] + roadWins[t]. Each count is
  // one byte and holds up to 255.
  uint8_t roadWins[kTeamsPerLeague];
  uint8_t homeLosses[kTeamsPerLeague];
  uint8_t roadLosses[kTeamsPerLeague];

  // Postseason: slots 0..3 division-series seeds, 4/5 championship pair, 6 pennant
  // winner; first league only: 7 final-series opponent, 8 champion
  uint8_t postseasonSlots[kPostseasonSlots];
  // Indexed by postseason slot like the array above, not by team number.
  uint8_t seriesWins[kPostseasonSlots];
  uint8_t seriesLosses[kPostseasonSlots];

  // Tenths keep half games whole: 3.5 games behind is stored as 35.
  les16 teamGamesBehind[kTeamsPerLeague];  // x 10
  le16 teamRecentResults[kTeamsPerLeague];
  LeagueAverages leagueAverages;
  // Entries must stay in day order with no empty entry between games, since the first
  // kEmptyScheduleDay ends the schedule.
  ScheduleEntry schedule[kScheduleEntries];  // by day; empty entries form the tail
};

// The schedule starts at 1,434 and takes 2,500 x 11 = 27,500 bytes, which gives 28,934.
static_assert(sizeof(LeagueRecord) == 28934);
// The size alone would not notice two fields that trade places, so each offset is pinned too.
static_assert(offsetof(LeagueRecord, leagueName) == 0);
static_assert(offsetof(LeagueRecord, leagueShortName) == 15);
static_assert(offsetof(LeagueRecord, teamNames) == 19);
static_assert(offsetof(LeagueRecord, teamAbbreviations) == 469);
static_assert(offsetof(LeagueRecord, teamLeagueShortNames) == 589);
static_assert(offsetof(LeagueRecord, teamFileStems) == 709);
// An odd offset: les16 must need no alignment, or padding would push the later fields back.
static_assert(offsetof(LeagueRecord, teamStreaks) == 979);
static_assert(offsetof(LeagueRecord, designatedHitter) == 1039);
static_assert(offsetof(LeagueRecord, divisionTeamCounts) == 1040);
static_assert(offsetof(LeagueRecord, coveredPark) == 1043);
static_assert(offsetof(LeagueRecord, divisionOrders) == 1073);
static_assert(offsetof(LeagueRecord, homeWins) == 1103);
static_assert(offsetof(LeagueRecord, roadWins) == 1133);
static_assert(offsetof(LeagueRecord, homeLosses) == 1163);
static_assert(offsetof(LeagueRecord, roadLosses) == 1193);
static_assert(offsetof(LeagueRecord, postseasonSlots) == 1223);
static_assert(offsetof(LeagueRecord, seriesWins) == 1232);
static_assert(offsetof(LeagueRecord, seriesLosses) == 1241);
static_assert(offsetof(LeagueRecord, teamGamesBehind) == 1250);
static_assert(offsetof(LeagueRecord, teamRecentResults) == 1310);
static_assert(offsetof(LeagueRecord, leagueAverages) == 1370);
static_assert(offsetof(LeagueRecord, schedule) == 1434);

// The league record's fields by name; a per-team field holds one value per team number.
inline constexpr RecordField kLeagueFields[] = {
    VEXO_RECORD_FIELD(LeagueRecord, leagueName, kText),
    VEXO_RECORD_FIELD(LeagueRecord, leagueShortName, kText),
    VEXO_RECORD_FIELD(LeagueRecord, teamNames, kText),
    VEXO_RECORD_FIELD(LeagueRecord, teamAbbreviations, kText),
    VEXO_RECORD_FIELD(LeagueRecord, teamLeagueShortNames, kText),
    VEXO_RECORD_FIELD(LeagueRecord, teamFileStems, kText),
    VEXO_RECORD_FIELD(LeagueRecord, teamStreaks, kSigned),
    VEXO_RECORD_FIELD(LeagueRecord, designatedHitter, kUnsigned),
    VEXO_RECORD_FIELD(LeagueRecord, divisionTeamCounts, kUnsigned),
    VEXO_RECORD_FIELD(LeagueRecord, coveredPark, kUnsigned),
    VEXO_RECORD_FIELD(LeagueRecord, divisionOrders, kUnsigned),
    VEXO_RECORD_FIELD(LeagueRecord, homeWins, kUnsigned),
    VEXO_RECORD_FIELD(LeagueRecord, roadWins, kUnsigned),
    VEXO_RECORD_FIELD(LeagueRecord, homeLosses, kUnsigned),
    VEXO_RECORD_FIELD(LeagueRecord, roadLosses, kUnsigned),
    VEXO_RECORD_FIELD(LeagueRecord, postseasonSlots, kUnsigned),
    VEXO_RECORD_FIELD(LeagueRecord, seriesWins, kUnsigned),
    VEXO_RECORD_FIELD(LeagueRecord, seriesLosses, kUnsigned),
    VEXO_RECORD_FIELD(LeagueRecord, teamGamesBehind, kSigned),
    VEXO_RECORD_FIELD(LeagueRecord, teamRecentResults, kUnsigned),
    VEXO_RECORD_FIELD(LeagueRecord, leagueAverages.rates, kUnsigned),
    VEXO_RECORD_FIELD(LeagueRecord, schedule, kBlock),
};
// The table must account for the record's full size, so a field added to the struct needs a line
// there too.
static_assert(RecordFieldsCover(kLeagueFields, sizeof(LeagueRecord)));

// The numbers are stored in UniverseRecord::seasonType, so saved universes rely on them: an
// existing type must keep its value.
enum SeasonType : uint8_t {
  kSeason162Games = 0,
  kSeason81Games = 1,
  kSeasonRoundRobin = 2,
  kSeasonGenerated = 3,
  kSeasonPlayoffsOnly = 4,
  kSeason162Interleague = 5,
};

// 64 stems of 9 bytes take 576, which puts currentDay at 37 + 576 = 613.
constexpr int kUniverseTeamStems = 64;

// The whole universe in one block: a 652-byte header followed by both leagues. The second league's
// space is there even when leagueCount is 1, so its presence in memory says nothing about whether
// it is played. The season's day fields share one count, which lets them be compared and
// subtracted directly.
struct UniverseRecord {
  // Identity
  char universeFolder[15];        // folder under "teams40\" and stem of its files
  char universeTitle[15];
  char universeShortName[4];
  uint8_t generalManagerMode;     // 1 the general-manager challenge runs
  uint8_t minorsRefreshed;
  uint8_t allStarScheduled;
  char teamStems[kUniverseTeamStems][9];  // prepared stems for new teams

  // Season
  le16 currentDay;                // 0 = April 1
  le16 targetDay;                 // "Play League Games" plays up to here
  // Kept apart from year: QualifiesForLeaders looks up a historical season's length by this one,
  // while DrawInductionYear counts from year.
  le16 statsYear;                 // season of the historical block
  le16 firstManagerYear;
  le16 year;
  uint8_t headToHeadOn;
  uint8_t situationalMode;        // 0, 1 or 2
  uint8_t leagueCount;            // 1 or 2
  uint8_t divisionSizes1[kDivisions];
  uint8_t divisionSizes2[kDivisions];
  uint8_t seasonType;             // SeasonType
  // Outside a round robin the leader rules read 0 as 162 games; in one they multiply this by the
  // league's team count and halve the product.
  uint8_t gamesPerTeam;
  le16 firstDay;
  // The share of the season played runs from firstDay to here and is 100 per cent from this day
  // on: with 3 and 183, day 93 gives 90 x 100 / 180 = 50.
  le16 lastRegularDay;
  le16 divisionSeriesDay;
  le16 championshipSeriesDay;
  le16 finalSeriesMark;           // the final series starts the day after
  uint8_t divisionSeriesLength;
  uint8_t championshipSeriesLength;
  uint8_t finalSeriesLength;
  le16 allStarDay;
  // Holds the leagues at offset 652 (649 + 3); dropping it would shift both.
  uint8_t reserved649[3];

  LeagueRecord firstLeague;       // team codes with bit 0x20 clear
  LeagueRecord secondLeague;      // team codes with bit 0x20 set
};

// 652 header bytes and two leagues of 28,934 each.
static_assert(sizeof(UniverseRecord) == 58520);
static_assert(offsetof(UniverseRecord, universeFolder) == 0);
static_assert(offsetof(UniverseRecord, universeTitle) == 15);
static_assert(offsetof(UniverseRecord, universeShortName) == 30);
static_assert(offsetof(UniverseRecord, generalManagerMode) == 34);
static_assert(offsetof(UniverseRecord, minorsRefreshed) == 35);
static_assert(offsetof(UniverseRecord, allStarScheduled) == 36);
static_assert(offsetof(UniverseRecord, teamStems) == 37);
static_assert(offsetof(UniverseRecord, currentDay) == 613);
static_assert(offsetof(UniverseRecord, targetDay) == 615);
static_assert(offsetof(UniverseRecord, statsYear) == 617);
static_assert(offsetof(UniverseRecord, firstManagerYear) == 619);
static_assert(offsetof(UniverseRecord, year) == 621);
static_assert(offsetof(UniverseRecord, headToHeadOn) == 623);
static_assert(offsetof(UniverseRecord, situationalMode) == 624);
static_assert(offsetof(UniverseRecord, leagueCount) == 625);
static_assert(offsetof(UniverseRecord, divisionSizes1) == 626);
static_assert(offsetof(UniverseRecord, divisionSizes2) == 629);
static_assert(offsetof(UniverseRecord, seasonType) == 632);
static_assert(offsetof(UniverseRecord, gamesPerTeam) == 633);
static_assert(offsetof(UniverseRecord, firstDay) == 634);
static_assert(offsetof(UniverseRecord, lastRegularDay) == 636);
static_assert(offsetof(UniverseRecord, divisionSeriesDay) == 638);
static_assert(offsetof(UniverseRecord, championshipSeriesDay) == 640);
static_assert(offsetof(UniverseRecord, finalSeriesMark) == 642);
static_assert(offsetof(UniverseRecord, divisionSeriesLength) == 644);
static_assert(offsetof(UniverseRecord, championshipSeriesLength) == 645);
static_assert(offsetof(UniverseRecord, finalSeriesLength) == 646);
static_assert(offsetof(UniverseRecord, allStarDay) == 647);
static_assert(offsetof(UniverseRecord, reserved649) == 649);
static_assert(offsetof(UniverseRecord, firstLeague) == 652);
static_assert(offsetof(UniverseRecord, secondLeague) == 29586);

// The universe header's fields by name; each league is read through kLeagueFields.
inline constexpr RecordField kUniverseFields[] = {
    VEXO_RECORD_FIELD(UniverseRecord, universeFolder, kText),
    VEXO_RECORD_FIELD(UniverseRecord, universeTitle, kText),
    VEXO_RECORD_FIELD(UniverseRecord, universeShortName, kText),
    VEXO_RECORD_FIELD(UniverseRecord, generalManagerMode, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, minorsRefreshed, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, allStarScheduled, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, teamStems, kText),
    VEXO_RECORD_FIELD(UniverseRecord, currentDay, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, targetDay, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, statsYear, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, firstManagerYear, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, year, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, headToHeadOn, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, situationalMode, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, leagueCount, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, divisionSizes1, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, divisionSizes2, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, seasonType, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, gamesPerTeam, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, firstDay, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, lastRegularDay, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, divisionSeriesDay, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, championshipSeriesDay, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, finalSeriesMark, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, divisionSeriesLength, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, championshipSeriesLength, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, finalSeriesLength, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, allStarDay, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, reserved649, kUnsigned),
    VEXO_RECORD_FIELD(UniverseRecord, firstLeague, kBlock),
    VEXO_RECORD_FIELD(UniverseRecord, secondLeague, kBlock),
};
// The leagues are listed as blocks so that their bytes count here; their own fields are found
// through kLeagueFields.
static_assert(RecordFieldsCover(kUniverseFields, sizeof(UniverseRecord)));

// Size of the universe header in front of the two leagues.
constexpr size_t kUniverseHeaderSize = offsetof(UniverseRecord, firstLeague);

}  // namespace vexo
