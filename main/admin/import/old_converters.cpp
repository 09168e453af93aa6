/*
 * Converts the fixed-size files of an older edition (team pool, universe, schedules and stadiums)
 * into the present records and writes them under an output folder. Each driver reads a file, hands
 * it to a conversion function that fills a new record or list, writes the result and returns how
 * many files were written. A team, universe or stadium that cannot be read is converted from an
 * all-zero record, while a schedule is skipped. The input and output folders are joined to names
 * as plain text, so they must end with a separator. RunDeveloperConversions covers only the teams
 * and the universe; schedules and stadiums have their own calls.
 */
#include "main/admin/import/old_converters.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "main/admin/import/old_bytes.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/data/colour_presets.h"
#include "main/data/disk_services.h"
#include "main/data/lineups.h"
#include "main/data/pitching_staff.h"
#include "main/data/projection.h"
#include "main/data/stats.h"
#include "main/season/schedule.h"

namespace vexo {

// The order matters: the index gives the league and division as well as the name of both the input
// and the output file. The first league is 0 to 13 and the second starts at 14 ("orioles"); their
// second divisions start at 7 ("harbors") and 21 ("vandals").
const std::array<const char*, kPoolTeams> kPoolTeamStems = {
    "anvils", "badgers", "comets", "drovers", "embers", "falcons", "gales", "harbors", "islers", "jaguars",
    "keepers", "lancers", "mariners", "nomads", "orioles", "pilots", "quakers", "rangers", "sabres", "tigers",
    "union", "vandals", "wardens", "yeomen", "zephyrs", "archers", "barons", "cougars",
};

// The number is padded to two digits, so 7 gives "park07". The buffer has room for three digits; a
// longer number would be cut.
std::string OldParkName(int k) {
  char name[8];
  std::snprintf(name, sizeof name, "park%02d", k);
  return name;
}

namespace {

// The second league's part follows the first without a gap: 80 + 28548 = 28628.
constexpr std::size_t kScheduleLeagueOffsets[2] = {80, 28628};
constexpr std::size_t kScheduleLeagueSize = 28548;
constexpr int kOldScheduleDays = 244;
// The pairs of team indexes fill everything before this table: 244 days of 8 games at 2 bytes each
// make 3904 bytes.
constexpr std::size_t kDoubleheaderTable = 3904;
constexpr std::size_t kNightTable = 4392;

// The pool's batted-ball split, per mille: ground balls of all balls in play, then the
// pulled and the opposite-field share of grounders and of flies.
constexpr uint32_t kGroundShare = 532, kPulledShare = 450, kOppositeShare = 200;

// Built-in monthly climate of every converted park, January first.
constexpr uint8_t kParkClimateB[12] = {30, 32, 45, 58, 68, 78, 84, 82, 74, 62, 48, 35};
constexpr uint16_t kParkClimateA[12] = {40, 40, 50, 55, 60, 60, 65, 65, 60, 55, 45, 40};

std::optional<std::vector<uint8_t>> ReadInput(const std::string& path, std::size_t size) {
  return ReadFileOfSize(path, {size});
}

bool WriteOutput(const std::string& path, const void* bytes, std::size_t size) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  // The error is not looked at here; when the folder could not be made, the result of the write
  // below tells the caller.
  std::filesystem::create_directories(folder, error);
  return WriteRecordFile(path, bytes, size);
}

// Stops at the field's largest value instead of wrapping: 70000 becomes 65535, not 4464.
uint16_t Capped(uint64_t v) { return static_cast<uint16_t>(std::min<uint64_t>(v, 65535)); }

// The team code of pool team k: fourteen a league, seven a division.
uint8_t PoolTeamCode(int k) {
  const int inLeague = k % 14;
  // The second division starts at slot 10, so slots 7 to 9 stay unused. Team 21 is the eighth of
  // its league (7) and gets slot 10 with the second league's bit.
  const int slot = inLeague < 7 ? inLeague : inLeague + 3;
  return static_cast<uint8_t>(slot | (k >= 14 ? kSecondLeagueBit : 0));
}

void ConvertLeagueB(const OldLeagueB& old, LeagueRecord& league, uint8_t designatedHitter) {
  PutOldText(league.leagueName, std::string(old.name, strnlen(old.name, sizeof old.name)));
  for (int i = 0; i < 16; ++i) {
    // The old tables hold eight teams a division, the new ones ten places. Old team 7 stays at 7,
    // old team 8 moves to 10 and old team 15 to 17; the places between stay as they were in the
    // zeroed record.
    const int slot = i < 8 ? i : i + 2;
    // An old text may fill its field without a closing NUL, so the length is bounded by the
    // field's width here and in the fields below.
    PutOldText(league.teamNames[slot], std::string(old.teamNames[i], strnlen(old.teamNames[i], 15)));
    PutOldText(league.teamAbbreviations[slot], std::string(old.abbreviations[i], strnlen(old.abbreviations[i], 3)));
    PutOldText(league.teamFileStems[slot], std::string(old.stems[i], strnlen(old.stems[i], 8)));
    // The four rows of the old standings are home wins, road wins, home losses and road losses, in
    // that order.
    league.homeWins[slot] = old.standings[0][i];
    league.roadWins[slot] = old.standings[1][i];
    league.homeLosses[slot] = old.standings[2][i];
    league.roadLosses[slot] = old.standings[3][i];
    league.teamStreaks[slot] = old.streaks[i];
  }
  league.divisionTeamCounts[0] = old.divisionSizes[0];
  league.divisionTeamCounts[1] = old.divisionSizes[1];
  league.designatedHitter = designatedHitter;
  ClearSchedule(league);
}

}  // namespace

// Bit 0x10 marks the second league, whose teams start at 32. Above type 1 a league has divisions
// of five, each moved to a multiple of ten: index 5 becomes 10 and index 0x1A becomes 52. For
// types 0 and 1 the second division starts at old index 8, so 8 becomes 10 and 0x18 becomes 42.
uint8_t MapOldTeamIndex(uint8_t index, int type) {
  const bool second = index & 0x10;
  const int t = second ? index & 0x0F : index;
  const int base = second ? t + 32 : t;
  if (type > 1) return static_cast<uint8_t>(t <= 4 ? base : t >= 10 ? base + 10 : base + 5);
  return static_cast<uint8_t>(t >= 8 ? base + 2 : base);
}

// The part must reach at least to the last day's byte of the night table, since no length is
// checked here. The entries come out in order of day, then of game within the day.
std::vector<ScheduleEntry> ConvertOldScheduleLeague(std::span<const uint8_t> part, int type) {
  std::vector<ScheduleEntry> entries;
  for (int day = 0; day < kOldScheduleDays; ++day) {
    for (int game = 0; game < 8; ++game) {
      const std::size_t at = static_cast<std::size_t>(day * 16 + game * 2);
      // Equal bytes mean that the place holds no game, which covers places filled with zeros.
      if (part[at] == part[at + 1]) continue;
      ScheduleEntry entry;
      ClearScheduleEntry(entry);
      entry.day.set(static_cast<uint16_t>(day));
      // The first game of a day has the highest bit, 0x80, and the eighth the lowest, 0x01; both
      // tables are read this way.
      const uint8_t bit = static_cast<uint8_t>(0x80 >> game);
      entry.flags = part[kNightTable + day] & bit ? kNightGame : 0;
      entry.visitor = MapOldTeamIndex(part[at], type);
      entry.home = MapOldTeamIndex(part[at + 1], type);
      // A doubleheader becomes two equal entries. The flags are cleared first, so neither of them
      // is a night game even when the night bit is set.
      if (part[kDoubleheaderTable + day] & bit) {
        entry.flags = 0;
        entries.push_back(entry);
      }
      entries.push_back(entry);
    }
  }
  return entries;
}

void ConvertOldPoolPlayer(const OldPlayer& old, PlayerRecord& p) {
  TakeOverOldPlayer(old, p);
  // The old season year counts from 1870: a season of 123 with an age of 30 gives the birth year
  // 1963 and the statistics year 1993.
  p.birthYear.set(static_cast<uint16_t>(old.seasonYear - old.age + 1870));
  p.statsYear.set(static_cast<uint16_t>(old.seasonYear + 1870));
  // This counts from the new record, so the old player's numbers must have been taken over before.
  const uint32_t b = CountBallsInPlay(p);
  // Flies are the remainder, so rounding loses no ball between the two. With 1000 balls in play
  // there are 532 grounders (239 pulled, 106 opposite) and 468 flies (210 pulled, 93 opposite).
  const uint32_t grounders = b * kGroundShare / 1000, flies = b - grounders;
  p.groundBalls.set(Capped(grounders));
  p.groundBallsPulled.set(Capped(grounders * kPulledShare / 1000));
  p.groundBallsOpposite.set(Capped(grounders * kOppositeShare / 1000));
  p.flyBallsPulled.set(Capped(flies * kPulledShare / 1000));
  p.flyBallsOpposite.set(Capped(flies * kOppositeShare / 1000));
  p.height = 73;
  p.weight.set(190);
  p.generationFactor = 100;
  p.generatedStats = 0;
  p.playerIndex.set(65535);
  p.availability = 63;
}

// The index must lie in 0 to 27, as it picks the stem without a check. The team's name comes from
// the old file but its stem from the table.
TeamRecord ConvertPoolTeam(const OldTeam& old, int k) {
  TeamRecord team{};
  TeamHeader& h = team.header;
  PutOldText(h.teamName, std::string(old.name, strnlen(old.name, 15)));
  PutOldText(h.abbreviation, std::string(old.abbreviation, strnlen(old.abbreviation, 3)));
  PutOldText(h.fileStem, kPoolTeamStems[static_cast<std::size_t>(k)]);
  PutOldText(h.stadiumStem, "FENWAY");
  ApplyColourPresetA(h, 0);
  ApplyColourPresetB(h, 0);
  std::fill(std::begin(h.generalManager.scoutingWeights), std::end(h.generalManager.scoutingWeights), 20);
  h.leagueIndex = k >= 14 ? 1 : 0;
  h.divisionIndex = (k >= 14 ? k >= 21 : k >= 7) ? 1 : 0;
  h.teamCode = PoolTeamCode(k);
  h.recentResults.set(0xFFFF);
  h.lastGameDay.set(old.lastGameDay);
  std::memcpy(h.draftSettings, old.managerBlock, sizeof h.draftSettings);
  std::fill(std::begin(h.managerSettings), std::end(h.managerSettings), 50);
  for (int i = 0; i < kPlayersPerBlock; ++i) {
    // An empty last name marks an unused slot, which stays zero in all five blocks.
    if (old.players[i].lastName[0] == 0) continue;
    PlayerRecord& p = team.historicalBlock().players[i];
    ConvertOldPoolPlayer(old.players[i], p);
    p.teamCode = h.teamCode;
    RecalculateRatingsFromStats(p, team.baselineBlock().players[i]);
    CopyPlayerRatings(p, team.seasonBlock().players[i]);
    CopyPlayerRatings(p, team.baselineBlock().players[i]);
    // The career and playing blocks take whole copies, so these come after the team code and the
    // ratings step; a change made to the historical player later would not reach them.
    team.careerBlock().players[i] = p;
    team.playingBlock().players[i] = p;
  }
  std::memcpy(h.reserves, old.reserves, sizeof h.reserves);
  std::memcpy(h.rotation, old.rotation, sizeof h.rotation);
  std::memcpy(h.battingOrders, old.battingOrders, sizeof h.battingOrders);
  std::memcpy(h.fieldPositions, old.fieldPositions, sizeof h.fieldPositions);
  std::memcpy(h.benches, old.benches, sizeof h.benches);
  // The lists above were copied byte for byte from the old file, so they are checked before the
  // bullpen and the lineups build on them. The players must be in place by now, as new lists are
  // made from them.
  MendRoleLists(team);
  AutoBuildBullpen(team);
  ConvertLineupsForDesignatedHitter(team);
  return team;
}

UniverseRecord ConvertOldUniverseB(const OldUniverseB& old) {
  UniverseRecord u{};
  const std::string name(old.displayName, strnlen(old.displayName, sizeof old.displayName));
  // The folder name is fixed because the file is written under the same name; the old display name
  // lives on as the title only.
  SetNameField(u.universeFolder, kConvertedUniverseName);
  SetNameField(u.universeTitle, name);
  PutOldText(u.universeShortName, std::string(old.shortName, strnlen(old.shortName, sizeof old.shortName)));
  for (int i = 0; i < kUniverseTeamStems; ++i) PutOldText(u.teamStems[i], std::string(old.stems[i], strnlen(old.stems[i], 8)));
  u.generalManagerMode = 0;
  u.firstManagerYear.set(1995);
  u.year.set(1995);
  u.leagueCount = old.leagueCount;
  // The old sizes run through both leagues: the first two belong to the first league, the last two
  // to the second. A third division keeps size 0 from the zeroed record.
  u.divisionSizes1[0] = old.divisionSizes[0];
  u.divisionSizes1[1] = old.divisionSizes[1];
  u.divisionSizes2[0] = old.divisionSizes[2];
  u.divisionSizes2[1] = old.divisionSizes[3];
  u.firstDay.set(old.firstDay);
  u.lastRegularDay.set(old.lastRegularDay);
  // The division series is set ten days before the old postseason day, but not before day 0: 200
  // gives 190 and 4 gives 0. Without the test a small day would wrap round in the unsigned field.
  u.divisionSeriesDay.set(static_cast<uint16_t>(old.postseasonDay >= 10 ? old.postseasonDay - 10 : 0));
  u.championshipSeriesDay.set(old.postseasonDay);
  u.finalSeriesMark.set(old.finalSeriesDay);
  u.divisionSeriesLength = u.championshipSeriesLength = old.seriesLength;
  u.finalSeriesLength = old.finalSeriesLength;
  u.allStarDay.set(old.allStarDay);
  // The first league plays with the designated hitter and the second without; this is set here and
  // not read from the old file.
  ConvertLeagueB(old.leagues[0], u.firstLeague, 1);
  ConvertLeagueB(old.leagues[1], u.secondLeague, 0);
  u.firstLeague.leagueAverages = old.averages[0];
  u.secondLeague.leagueAverages = old.averages[1];
  return u;
}

// The bytes are read at fixed offsets up to 1286 without a check, so the caller must pass a buffer
// of the full old size.
StadiumRecord ConvertOldStadium(std::span<const uint8_t> bytes, int k) {
  const OldBytes old(bytes);
  StadiumRecord park{};
  PutOldText(park.parkName, sizeof park.parkName, old.Text(0, 30));
  park.covered = old.U8(31);
  // The outer two of the five fence distances lie together in the old file, the middle three at
  // its far end, from 1281 to 1286.
  park.fenceDistances[0].set(old.U16(47));
  park.fenceDistances[4].set(old.U16(49));
  for (int f = 0; f < 3; ++f) park.fenceDistances[1 + f].set(old.U16(1281 + 2 * static_cast<std::size_t>(f)));
  // Two separate stretches of the old file are joined into one run of 540 bytes.
  std::memcpy(park.parkData83, old.Data(339), 400);
  std::memcpy(park.parkData83 + 400, old.Data(1141), 140);
  park.defaultCrowd.set(old.U16(1139));
  std::memcpy(park.monthlyClimateB, kParkClimateB, sizeof kParkClimateB);
  for (int m = 0; m < 12; ++m) park.monthlyClimateA[m].set(kParkClimateA[m]);
  // These values come from the park's number alone, so a rerun gives the same ones. Park 13 gets
  // wind 1 and 0, attendance factor 68 and capacity 44500. Wind stays within -2 to 2 and -1 to 1,
  // the factor within 55 to 84.
  park.windX = static_cast<int8_t>(k % 5 - 2);
  park.windY = static_cast<int8_t>(k % 3 - 1);
  park.attendanceFactor = static_cast<uint8_t>(55 + k % 30);
  park.capacity.set(38000 + 500 * (k % 20));
  uint8_t* record = RecordBytes(park);
  // These go in by byte offset, so a change to the layout of StadiumRecord would put them into
  // other fields.
  PutU16(record + 1034, 600);
  PutU16(record + 1036, 600);
  PutU16(record + 1038, 50);
  return park;
}

int ConvertOldTeamPool(const std::string& in, const std::string& out) {
  int written = 0;
  for (int k = 0; k < kPoolTeams; ++k) {
    const std::string stem = kPoolTeamStems[static_cast<std::size_t>(k)];
    std::unique_ptr<OldTeam> old = ReadOldTeam(in + stem + ".old");
    if (!old) {
      AppendDebugLog("convert team pool");
      // The team is still written, with its stem, league and division but no players, so the count
      // includes teams whose old file could not be read.
      old = std::make_unique<OldTeam>();
    }
    const TeamRecord team = ConvertPoolTeam(*old, k);
    std::printf("team league, division (New/Old): %d, %d \n", team.header.leagueIndex, team.header.divisionIndex);
    written += WriteOutput(out + "teams40/1993/" + stem + ".t30", &team, sizeof team) ? 1 : 0;
  }
  return written;
}

void PrintUniverseComparison(const UniverseRecord& u, const OldUniverseB& old) {
  // The new record has three divisions a league and the old one two; a converted universe should
  // show equal totals.
  const int teamsA = u.divisionSizes1[0] + u.divisionSizes1[1] + u.divisionSizes1[2];
  const int teamsN = u.divisionSizes2[0] + u.divisionSizes2[1] + u.divisionSizes2[2];
  std::printf("Starting Date (New/Old): %d,%d \n", u.firstDay.get(), old.firstDay);
  std::printf("End of regular Season: %d,%d \n", u.lastRegularDay.get(), old.lastRegularDay);
  std::printf("Name (New/Old): %s,%s \n", FieldString(u.universeTitle).c_str(),
              std::string(old.displayName, strnlen(old.displayName, 8)).c_str());
  // An empty short name prints as a space, so that no NUL character gets into the output.
  std::printf("Abbr: %c,%c \n", u.universeShortName[0] ? u.universeShortName[0] : ' ', old.shortName[0] ? old.shortName[0] : ' ');
  std::printf("Games (New/Old): %d,%d \n", u.gamesPerTeam, 0);
  std::printf("nleagues: %d,%d \n", u.leagueCount, old.leagueCount);
  std::printf("nteamsa: (New/Old) %d,%d \n", teamsA, old.divisionSizes[0] + old.divisionSizes[1]);
  std::printf("nteamsn: %d,%d \n", teamsN, old.divisionSizes[2] + old.divisionSizes[3]);
  std::printf("playoffs1: (New/Old) %d \n", u.divisionSeriesDay.get());
  std::printf("playoffs2: %d \n", u.championshipSeriesDay.get());
  std::printf("worldseries (New/Old): %d,%d \n", u.finalSeriesMark.get(), old.finalSeriesDay);
  std::printf("series length: %d,%d \n", u.divisionSeriesLength, old.seriesLength);
  std::printf("all star game: %d,%d \n", u.allStarDay.get(), old.allStarDay);
}

int ConvertOldUniverse(const std::string& in, const std::string& out) {
  std::unique_ptr<OldUniverseB> old = ReadOldUniverseB(in + std::string(kOldUniverseFile));
  // An unreadable universe is replaced by an all-zero one and still written, so a result of 1 does
  // not show that the old file was read.
  if (!old) old = std::make_unique<OldUniverseB>();
  const UniverseRecord u = ConvertOldUniverseB(*old);
  PrintUniverseComparison(u, *old);
  const std::string name(kConvertedUniverseName);
  return WriteOutput(out + "teams40/" + name + "/" + name + ".m40", &u, sizeof u) ? 1 : 0;
}

int ConvertOldSchedules(const std::string& in, const std::string& out) {
  int written = 0;
  for (int type = 0; type < 3; ++type) {
    // The type is both the number in the file names and the rule by which MapOldTeamIndex places
    // the teams. A type without a readable file writes neither of its two schedules.
    const std::string source = in + "sched" + std::to_string(type) + ".old";
    const auto bytes = ReadInput(source, kOldScheduleSize);
    if (!bytes) {
      std::printf("schedule %s: not read\n", source.c_str());
      continue;
    }
    for (int league = 0; league < 2; ++league) {
      const std::vector<ScheduleEntry> entries =
          ConvertOldScheduleLeague(std::span(*bytes).subspan(kScheduleLeagueOffsets[league], kScheduleLeagueSize), type);
      // The name follows the output folder directly: type 0 gives "0A.SCH" for the first league
      // and "0N.SCH" for the second.
      const std::string target = out + std::to_string(type) + (league == 0 ? "A" : "N") + ".SCH";
      std::printf("schedule %s: %zu games\n", target.c_str(), entries.size());
      // The file holds the bare entries without a count, so its length alone tells how many games
      // there are.
      written += WriteOutput(target, entries.data(), entries.size() * sizeof(ScheduleEntry)) ? 1 : 0;
    }
  }
  return written;
}

int ConvertOldStadiums(const std::string& in, const std::string& out) {
  int written = 0;
  for (int k = 0; k < kOldParks; ++k) {
    const std::string name = OldParkName(k);
    const auto bytes = ReadInput(in + name + ".old", kOldStadiumSize);
    // A missing park becomes zero bytes: it is written with an empty name and no fence distances,
    // but with the climate, wind and capacity set by the conversion.
    std::vector<uint8_t> old = bytes.value_or(std::vector<uint8_t>(kOldStadiumSize, 0));
    const StadiumRecord park = ConvertOldStadium(old, k);
    std::printf("park %s: %s\n", name.c_str(), FieldString(park.parkName).c_str());
    written += WriteOutput(out + "sdms30/" + name + ".cfg", &park, sizeof park) ? 1 : 0;
  }
  return written;
}

int RunDeveloperConversions(const std::string& in, const std::string& out) {
  // C++ does not fix which of the two calls runs first; neither reads what the other writes, so
  // only the order of the printed lines can differ.
  return ConvertOldTeamPool(in, out) + ConvertOldUniverse(in, out);
}

}  // namespace vexo
