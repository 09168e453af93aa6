/*
 * Turns the old family's team and universe files into present records, in two variants. Bytes are
 * copied into packed structs only when their count fits exactly, and a null pointer stands for a
 * file that could not be taken. A universe import converts the universe first, then finds each
 * team's code by its stem in the converted leagues, reads the matching ".V20" file and hands
 * everything to the import writer. A player goes through one field-by-field take-over and is then
 * completed with fixed values and fresh ratings; a team copies that result to its other blocks
 * before its role lists are mended.
 */
#include "main/admin/import/old_records.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "main/admin/import/old_bytes.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/data/colour_presets.h"
#include "main/data/lineups.h"
#include "main/data/pitching_staff.h"
#include "main/data/ratings.h"
#include "main/data/stats.h"
#include "main/season/schedule.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

template <typename Record>
std::unique_ptr<Record> RecordFrom(std::span<const uint8_t> bytes) {
  // The exact size is the only test of the contents: shorter or longer input gives null, not a
  // partly filled record.
  if (bytes.size() != sizeof(Record)) return nullptr;
  auto record = std::make_unique<Record>();
  std::memcpy(record.get(), bytes.data(), sizeof(Record));
  return record;
}

template <typename Record>
std::unique_ptr<Record> ReadRecord(std::string_view path) {
  const auto bytes = ReadImportFile(path, sizeof(Record));
  return bytes ? RecordFrom<Record>(*bytes) : nullptr;
}

// An old text may fill its field to the last byte without a closing zero, so the search for the
// end stops at N; a three-letter abbreviation in a char[3] comes out whole.
template <std::size_t N>
std::string OldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

uint8_t Low(uint8_t b) { return b & 15; }
uint8_t High(uint8_t b) { return b >> 4; }
uint8_t Halves(uint8_t low, uint8_t high) { return static_cast<uint8_t>((low & 15) | (high & 15) << 4); }

// The two overloads let the take-over below treat word and byte statistics alike: the old field's
// type decides whether words are copied or bytes widened. The order of the two splits is kept.
void TakePair(const le16 (&from)[2], SplitPair& to) {
  to.words[0] = from[0];
  to.words[1] = from[1];
}
void TakePair(const uint8_t (&from)[2], SplitPair& to) {
  to.words[0].set(from[0]);
  to.words[1].set(from[1]);
}

// Stops at 65,535, so that a product too large for a 16-bit statistic does not wrap round to a
// small count.
uint16_t Capped(uint64_t value) { return static_cast<uint16_t>(std::min<uint64_t>(value, 65535)); }

// The shares per mille of the old file become counts of the player's balls in play.
void SpreadBattedBallShares(PlayerRecord& p) {
  // The balls in play are counted from the player's own statistics, so these must be filled in
  // first. With 400 balls in play and a grounder share of 450, there are 180 grounders and 220
  // flies; a pulled share of 500 then gives 90 pulled grounders, and a fly share of 300 gives 66.
  // Fractions are dropped. A second run would take the counts for shares.
  const uint64_t b = CountBallsInPlay(p);
  const uint64_t grounders = Capped(p.groundBalls.get() * b / 1000);
  // A share above 1000 makes more grounders than balls in play; the unsigned subtraction would
  // then wrap to a huge number, so flies become 0.
  const uint64_t flies = b > grounders ? b - grounders : 0;
  p.groundBalls.set(static_cast<uint16_t>(grounders));
  p.groundBallsPulled.set(Capped(p.groundBallsPulled.get() * grounders / 1000));
  p.groundBallsOpposite.set(Capped(p.groundBallsOpposite.get() * grounders / 1000));
  p.flyBallsPulled.set(Capped(flies * p.flyBallsPulled.get() / 1000));
  p.flyBallsOpposite.set(Capped(flies * p.flyBallsOpposite.get() / 1000));
}

void SetOldLeagueSlot(LeagueRecord& league, int slot, std::string_view name, std::string_view abbreviation,
                      std::string_view stem, uint8_t covered) {
  PutOldText(league.teamNames[slot], name);
  PutOldText(league.teamAbbreviations[slot], abbreviation);
  PutOldText(league.teamFileStems[slot], stem);
  league.coveredPark[slot] = covered;
}

void ConvertOldLeague(const OldLeague& old, bool threeDivisions, LeagueRecord& league) {
  PutOldText(league.leagueName, OldText(old.name));
  for (int i = 0; i < 24; ++i) {
    // In the three-division form an unnamed entry is passed over and its slot keeps its initial
    // state; in the other form blank entries are written too.
    if (threeDivisions && old.teamNames[i][0] == 0) continue;
    // Divisions start at slots 0, 10 and 20, while the old list has them packed in eights. In the
    // three-division form entry 8 goes to slot 10, 16 to 20 and 23 to 27; otherwise everything
    // from entry 8 on moves up by 2.
    const int slot = i < 8 ? i : threeDivisions && i >= 16 ? i + 4 : i + 2;
    SetOldLeagueSlot(league, slot, OldText(old.teamNames[i]), OldText(old.abbreviations[i]), OldText(old.stems[i]),
                     old.coveredPark[i]);
  }
  league.designatedHitter = old.designatedHitter;
  std::memcpy(league.divisionTeamCounts, old.divisionSizes, kDivisions);
  ClearSchedule(league);
}

void ConvertOldLeagueB(const OldLeagueB& old, LeagueRecord& league) {
  PutOldText(league.leagueName, OldText(old.name));
  // Two divisions of eight: entries 0 to 7 keep their number and 8 to 15 become slots 10 to 17,
  // the start of the second division. The third division's count is not touched below.
  for (int i = 0; i < 16; ++i)
    SetOldLeagueSlot(league, i < 8 ? i : i + 2, OldText(old.teamNames[i]), OldText(old.abbreviations[i]),
                     OldText(old.stems[i]), old.standings[0][i]);
  league.designatedHitter = old.designatedHitter;
  league.divisionTeamCounts[0] = old.divisionSizes[0];
  league.divisionTeamCounts[1] = old.divisionSizes[1];
  ClearSchedule(league);
}

// The code of the team a league names by that stem in slot j (the last match counts).
uint8_t CodeOfStem(const UniverseRecord& u, std::string_view stem) {
  // The stem must not be empty, or it would match unused slots as well. Within one slot number the
  // second league is tested later and so wins over the first; a stem found in neither gives
  // kNoTeamCode.
  uint8_t code = kNoTeamCode;
  for (int j = 0; j < kTeamsPerLeague; ++j) {
    if (EqualIgnoringCase(FieldString(u.firstLeague.teamFileStems[j]), stem)) code = static_cast<uint8_t>(j);
    if (EqualIgnoringCase(FieldString(u.secondLeague.teamFileStems[j]), stem))
      code = static_cast<uint8_t>(j | kSecondLeagueBit);
  }
  return code;
}

// Each team of the universe's table from its ".V20" file beside the universe file;
// a team file that cannot be read is passed over.
ImportedTeams ReadUniverseTeams(std::string_view path, const UniverseRecord& u, OldVariant variant) {
  // A bare file name has an empty parent path, which is replaced by "." in the listing below.
  fs::path folder = fs::path(path).parent_path();
  ImportedTeams teams;
  for (const auto& entry : u.teamStems) {
    const std::string stem = FieldString(entry);
    if (stem.empty()) continue;
    std::unique_ptr<OldTeam> old;
    std::error_code error;
    // The folder is listed, not opened by a built name, because the comparison ignores case: stem
    // "BOS" also finds "bos.v20" on a host whose file names are case-sensitive. The error code
    // keeps an unreadable folder from throwing; its teams are then simply absent.
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end; !error && it != end;
         it.increment(error))
      if (EqualIgnoringCase(it->path().filename().string(), stem + ".V20")) old = ReadOldTeam(it->path().string());
    if (!old) continue;
    teams.push_back(ConvertOldTeam(*old, CodeOfStem(u, stem), variant));
    // ConvertOldTeam leaves the file stem unset, as it sees only the team record; the stem is
    // known here from the universe's table.
    PutOldText(teams.back()->header.fileStem, stem);
  }
  return teams;
}

// The place in the loaded universe is settled before the file is read, so a refusal there costs no
// conversion. A team imported alone gets kNoTeamCode, which puts it in no league or division.
ImportOutcome ImportOldTeam(std::string_view path, OldVariant variant) {
  const SingleTeamEntry entry = FindSingleTeamEntry(path);
  if (entry.index < 0) return entry.refusal;
  const std::unique_ptr<OldTeam> old = ReadOldTeam(path);
  if (!old) return Refusal(path, "", "THE FILE CANNOT BE READ");
  const std::unique_ptr<TeamRecord> team = ConvertOldTeam(*old, kNoTeamCode, variant);
  // Only the historical block changes here, empty slots included. The career and playing copies
  // were made inside ConvertOldTeam, so they keep the statistics year 1995.
  for (PlayerRecord& p : team->historicalBlock().players) {
    p.statsYear.set(1994);
    p.portraitNumber.set(0);
  }
  return WriteImportedTeam(path, *team, entry.index);
}

ImportOutcome WriteOldUniverse(std::string_view path, std::unique_ptr<UniverseRecord> u, const char (&name)[8],
                               OldVariant variant) {
  // The teams need the finished league records, since their codes come from the stems stored
  // there. The two values below are set here and not in the universe converters, so a caller that
  // uses those alone must not count on them.
  ImportedTeams teams = ReadUniverseTeams(path, *u, variant);
  u->statsYear.set(1994);
  u->generalManagerMode = 0;
  return WriteImportedUniverse(path, *u, teams, OldText(name));
}

}  // namespace

std::unique_ptr<OldTeam> OldTeamFrom(std::span<const uint8_t> bytes) { return RecordFrom<OldTeam>(bytes); }
std::unique_ptr<OldUniverse> OldUniverseFrom(std::span<const uint8_t> bytes) { return RecordFrom<OldUniverse>(bytes); }
std::unique_ptr<OldUniverseB> OldUniverseBFrom(std::span<const uint8_t> bytes) { return RecordFrom<OldUniverseB>(bytes); }
std::unique_ptr<OldTeam> ReadOldTeam(std::string_view path) { return ReadRecord<OldTeam>(path); }
std::unique_ptr<OldUniverse> ReadOldUniverse(std::string_view path) { return ReadRecord<OldUniverse>(path); }
std::unique_ptr<OldUniverseB> ReadOldUniverseB(std::string_view path) { return ReadRecord<OldUniverseB>(path); }

void TakeOverOldPlayer(const OldPlayer& o, PlayerRecord& p) {
  // Clearing first means that a field with no source below keeps its initial value and nothing of
  // an earlier player survives.
  p = PlayerRecord{};
  PutOldText(p.lastName, OldText(o.lastName));
  PutOldText(p.firstName, OldText(o.firstName));
  p.age = o.age;
  p.experience = o.experience;
  p.games.set(o.games);
  // The old record has one count of games; for a pitcher it also serves as games pitched. The old
  // byte is tested because position1 is not yet set at this point.
  if (Low(o.positions) == kPitcher) p.gamesPitched.set(o.games);
  p.daysOut = o.daysOut;
  p.salary = o.salary;
  p.handedness = o.handedSpeed & 0x0F;
  // The ratings sit two to a byte in both formats but are paired differently. With handedSpeed
  // 0x7B and powerBunt 0x38, handedness is 0x0B, speed 7 and power 8, which gives speedPower 0x87;
  // the 3 left over is the bunt rating and goes into the low half of the next byte.
  p.speedPower = Halves(High(o.handedSpeed), Low(o.powerBunt));
  p.buntContact = Halves(High(o.powerBunt), Low(o.contactStreak));
  p.streakDayNight = Halves(High(o.contactStreak), High(o.situational));
  p.lateCloseRating = p.scoringPositionRating = Low(o.situational);
  p.position1 = Low(o.positions);
  p.position2 = High(o.positions);
  p.runs.set(o.runs);
  // One old total is divided between two statistics. The odd one goes to the hits: 7 becomes 3
  // flies and 4 hits, so the sum is kept.
  p.sacrificeFlies.set(o.sacrifices / 2);
  p.sacrificeHits.set(o.sacrifices - o.sacrifices / 2);
  p.stolenBases.set(o.stolenBases);
  p.caughtStealing.set(o.caughtStealing);
  TakePair(o.atBats, p.atBats);
  TakePair(o.hits, p.hits);
  TakePair(o.doubles, p.doubles);
  TakePair(o.triples, p.triples);
  TakePair(o.homeRuns, p.homeRuns);
  TakePair(o.walks, p.walks);
  TakePair(o.strikeouts, p.strikeouts);
  // Each home run drives in at least the batter, so a smaller total is raised to the home runs of
  // both splits: 40 runs batted in with 45 home runs become 45. The home runs must therefore be
  // taken over before this.
  p.runsBattedIn.set(static_cast<uint16_t>(std::max<uint32_t>(o.runsBattedIn, p.homeRuns.get(kBothSplits))));
  le16* shares[] = {&p.groundBalls, &p.groundBallsPulled, &p.groundBallsOpposite, &p.flyBallsPulled, &p.flyBallsOpposite};
  // These are still shares per mille, in the old array's order. They become counts only in
  // SpreadBattedBallShares, so a caller that stops after this method holds shares in these fields.
  for (int k = 0; k < 5; ++k) *shares[k] = o.battedBallShares[k];
  p.pinchAtBats.set(o.pinch[0]);
  p.pinchHits.set(o.pinch[1]);
  p.pinchHomeRuns.set(o.pinch[2]);
  for (int k = 0; k < 2; ++k) {
    p.putouts[k] = o.putouts[k];
    p.assists[k] = o.assists[k];
    p.fieldingErrors[k].set(o.fieldingErrors[k]);
    p.doublePlays[k].set(o.doublePlays[k]);
  }
  p.passedBalls.set(o.passedBalls);
  p.runnersCaughtStealing = o.runnersCaughtStealing;
  p.stealAttemptsAgainst = o.stealAttemptsAgainst;
  p.armRange = o.armRange;
  // The order of the pointers must follow the order of the old bytes, as they are paired by index
  // alone.
  le16* pitching[] = {&p.wins, &p.losses, &p.completeGames, &p.gamesStarted, &p.shutouts, &p.saves};
  for (int k = 0; k < 6; ++k) pitching[k]->set(o.pitching[k]);
  p.inningsPitched = o.innings;
  p.earnedRuns = o.earnedRuns;
  p.runsAllowed = o.runsAllowed;
  TakePair(o.battersFaced, p.battersFaced);
  TakePair(o.hitsAllowed, p.hitsAllowed);
  TakePair(o.doublesAllowed, p.doublesAllowed);
  TakePair(o.triplesAllowed, p.triplesAllowed);
  TakePair(o.walksAllowed, p.walksAllowed);
  TakePair(o.strikeoutsPitched, p.strikeoutsPitched);
  TakePair(o.homeRunsAllowed, p.homeRunsAllowed);
  p.balks.set(o.balks);
  p.wildPitches.set(o.wildPitches);
  p.gamesInARow = o.gamesInARow;
  p.controlVelocity = o.controlVelocity;
  // The fourth pitch moves to the high half and the low half is left zero, so that
  // ConvertOldPlayer can add the changeup for variant A without disturbing it.
  p.pitchTypes[1] = static_cast<uint8_t>(Low(o.pitchEndurance) << 4);
  p.endurance = High(o.pitchEndurance);
  const uint8_t* r = o.pitchRatings;
  // The five bytes are read as halves, low before high. The high half of the first fills both
  // halves of one rating: r[0] = 0x52 and r[1] = 0x73 give 0x32 here, 0x55 in the next line and 7
  // as the low half of pickoffHold. The high half of r[4] is not used.
  p.pitchingSituationRatings[1] = Halves(Low(r[0]), Low(r[1]));
  p.pitchingSituationRatings[0] = Halves(High(r[0]), High(r[0]));
  p.pickoffHold = Halves(High(r[1]), Low(r[2]));
  p.pitchQualities[0] = Halves(High(r[2]), Low(r[3]));
  p.pitchQualities[1] = Halves(High(r[3]), Low(r[4]));
}

void ConvertOldPlayer(const OldPlayer& old, PlayerRecord& p, uint8_t teamCode, OldVariant variant) {
  TakeOverOldPlayer(old, p);
  // The season is stored as years since 1870: a value of 123 means 1993, and at age 30 the birth
  // year is 1963.
  p.birthYear.set(static_cast<uint16_t>(old.seasonYear + 1870 - old.age));
  p.statsYear.set(1995);
  if (variant == OldVariant::kA) {
    p.pitchTypes[0] = 0x10;
    p.pitchTypes[1] = static_cast<uint8_t>(p.pitchTypes[1] | kChangeup);
  }
  // The shares must become counts before the ratings are worked out from the statistics. The
  // values that follow are the same for every old player, apart from the team code.
  SpreadBattedBallShares(p);
  p.generationFactor = 100;
  p.generatedStats = 0;
  p.height = 73;
  p.weight.set(190);
  p.teamCode = teamCode;
  p.playerIndex.set(65535);
  p.battedBallData = 0;
  p.availability = 63;
  // The repair comes second so that it works on the recomputed ratings.
  RecomputePlayerRatings(p);
  RepairPlayerRatings(p);
}

std::unique_ptr<TeamRecord> ConvertOldTeam(const OldTeam& old, uint8_t teamCode, OldVariant variant) {
  auto team = std::make_unique<TeamRecord>();
  TeamHeader& h = team->header;
  h.teamCode = teamCode;
  if (teamCode == kNoTeamCode) {
    h.leagueIndex = h.divisionIndex = 255;
  } else {
    h.leagueIndex = teamCode & kSecondLeagueBit ? 1 : 0;
    const int number = teamCode & kTeamNumberMask;
    // This follows the slot layout of the leagues, ten numbers to a division: slot 12 of the
    // second league gives league 1, division 1. The mask removes the league bit before the
    // comparison.
    h.divisionIndex = static_cast<uint8_t>(number < 10 ? 0 : number < 20 ? 1 : 2);
  }
  if (variant == OldVariant::kA) h.generalManager.scoutingWeights[0] = 100;
  else std::fill(std::begin(h.generalManager.scoutingWeights), std::end(h.generalManager.scoutingWeights), 30);
  PutOldText(h.teamName, OldText(old.name));
  PutOldText(h.abbreviation, OldText(old.abbreviation));
  PutOldText(h.stadiumStem, "FENWAY");
  ApplyColourPresetA(h, 0);
  ApplyColourPresetB(h, 0);
  std::memcpy(h.draftSettings, old.managerBlock, sizeof h.draftSettings);
  // The scale is turned round: an old 30 becomes 70 and 0 becomes 100. Values over 100 are cut to
  // 100 first, giving 0, since the subtraction would otherwise go negative and wrap in the byte.
  for (int k = 0; k < kManagerSettings; ++k)
    h.managerSettings[k] = static_cast<uint8_t>(100 - std::min<uint8_t>(old.managerBlock[8 + k], 100));
  for (int i = 0; i < kPlayersPerBlock; ++i) {
    // An empty last name marks a free slot, which stays as constructed in all the blocks, so slot
    // numbers do not shift.
    if (old.players[i].lastName[0] == 0) continue;
    PlayerRecord& p = team->historicalBlock().players[i];
    ConvertOldPlayer(old.players[i], p, teamCode, variant);
    // The season block receives ratings only, while the career and playing blocks take the whole
    // record. The historical player must be complete before any of these copies.
    CopyPlayerRatings(p, team->seasonBlock().players[i]);
    team->careerBlock().players[i] = p;
    team->playingBlock().players[i] = p;
  }
  // The lists are copied unchecked, with lengths taken from the target fields. They are mended
  // once the players are in place, and only then is a bullpen built, for which nothing is taken
  // from the old record.
  std::memcpy(h.reserves, old.reserves, sizeof h.reserves);
  std::memcpy(h.rotation, old.rotation, sizeof h.rotation);
  std::memcpy(h.battingOrders, old.battingOrders, sizeof h.battingOrders);
  std::memcpy(h.fieldPositions, old.fieldPositions, sizeof h.fieldPositions);
  std::memcpy(h.benches, old.benches, sizeof h.benches);
  MendRoleLists(*team);
  AutoBuildBullpen(*team);
  ConvertLineupsForDesignatedHitter(*team);
  return team;
}

std::unique_ptr<UniverseRecord> ConvertOldUniverseRecord(const OldUniverse& old) {
  auto universe = std::make_unique<UniverseRecord>();
  UniverseRecord& u = *universe;
  PutOldText(u.universeTitle, OldText(old.displayName));
  PutOldText(u.universeShortName, OldText(old.shortName));
  // Gaps in the stem table are closed: with entries 0 and 2 in use, the stems land in 0 and 1.
  // Team codes do not suffer, because they are looked up by stem in the leagues and not by
  // position here.
  int packed = 0;
  for (const auto& stem : old.stems)
    if (stem[0] != 0) PutOldText(u.teamStems[packed++], OldText(stem));
  u.leagueCount = old.leagueCount;
  std::memcpy(u.divisionSizes1, old.divisionSizes, kDivisions);
  std::memcpy(u.divisionSizes2, old.divisionSizes + kDivisions, kDivisions);
  u.firstManagerYear.set(1995);
  u.year.set(1995);
  const bool threeDivisions = old.leagueForm == 3;
  ConvertOldLeague(old.leagues[0], threeDivisions, u.firstLeague);
  ConvertOldLeague(old.leagues[1], threeDivisions, u.secondLeague);
  u.firstLeague.leagueAverages = old.averages[0];
  u.secondLeague.leagueAverages = old.averages[1];
  return universe;
}

std::unique_ptr<UniverseRecord> ConvertOldUniverseRecordB(const OldUniverseB& old) {
  auto universe = std::make_unique<UniverseRecord>();
  UniverseRecord& u = *universe;
  PutOldText(u.universeTitle, OldText(old.displayName));
  PutOldText(u.universeShortName, OldText(old.shortName));
  // Unlike the other form, the stems keep their positions and gaps; ReadUniverseTeams passes over
  // the empty ones.
  for (int i = 0; i < kUniverseTeamStems; ++i) PutOldText(u.teamStems[i], OldText(old.stems[i]));
  u.leagueCount = old.leagueCount;
  // The four old sizes are two for each league, so the third division of both keeps its initial
  // size.
  u.divisionSizes1[0] = old.divisionSizes[0];
  u.divisionSizes1[1] = old.divisionSizes[1];
  u.divisionSizes2[0] = old.divisionSizes[2];
  u.divisionSizes2[1] = old.divisionSizes[3];
  u.firstManagerYear.set(1995);
  u.year.set(1995);
  ConvertOldLeagueB(old.leagues[0], u.firstLeague);
  ConvertOldLeagueB(old.leagues[1], u.secondLeague);
  u.firstLeague.leagueAverages = old.averages[0];
  u.secondLeague.leagueAverages = old.averages[1];
  return universe;
}

ImportOutcome ImportOldTeamRecord(std::string_view path) { return ImportOldTeam(path, OldVariant::kA); }
ImportOutcome ImportOldTeamRecordB(std::string_view path) { return ImportOldTeam(path, OldVariant::kB); }

ImportOutcome ImportOldUniverse(std::string_view path) {
  const std::unique_ptr<OldUniverse> old = ReadOldUniverse(path);
  if (!old) return Refusal(path, "", "THE FILE CANNOT BE READ");
  // The name is passed as a reference into the old record, which therefore has to live until the
  // call returns.
  return WriteOldUniverse(path, ConvertOldUniverseRecord(*old), old->displayName, OldVariant::kA);
}

ImportOutcome ImportOldUniverseB(std::string_view path) {
  const std::unique_ptr<OldUniverseB> old = ReadOldUniverseB(path);
  if (!old) return Refusal(path, "", "THE FILE CANNOT BE READ");
  return WriteOldUniverse(path, ConvertOldUniverseRecordB(*old), old->displayName, OldVariant::kB);
}

}  // namespace vexo
