/*
 * Converts team and universe files of two earlier editions into present records. Tables of offsets
 * drive the copying: the 1996 edition is read at the target's own offsets, the third edition at
 * offsets of its own, with its 4-bit values packed anew. A team goes header first, then block by
 * block through one of two player converters that share a finishing step, and ends with its team
 * code and role lists being set right. The universe import adds every readable team file of the
 * same edition that lies in its folder.
 */
#include "main/admin/import/older_edition.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "main/admin/import/old_bytes.h"
#include "main/base/paths.h"
#include "main/data/lineups.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

// The header's last run ends here, at 320 + 23, and the player blocks follow without a gap.
constexpr std::size_t kTeam30Header = 343;
constexpr std::size_t kBlock30Size = kPlayersPerBlock * kPlayer30Size;

// A run of bytes taken over as it stands; the 1996 edition has it at the target's own
// offset, the third edition where `third` says.
struct ByteRun {
  uint16_t third;
  uint16_t target;
  uint16_t size;
};

// From the run at 49 on, the target lies one byte further than the third edition. Bytes in no run,
// such as 48 and 61 to 69 of the third edition, are not taken over, and their targets keep their
// initial values.
constexpr ByteRun kHeaderRuns30[] = {
    {0, 0, 15},     {15, 15, 15},   {30, 30, 4},    {34, 34, 9},    {43, 43, 4},    {47, 47, 1},
    {49, 50, 6},    {55, 56, 6},    {70, 71, 18},   {88, 89, 12},   {100, 101, 9},  {109, 110, 2},
    {111, 112, 1},  {112, 113, 5},  {117, 118, 8},  {125, 126, 8},  {133, 134, 1},  {134, 135, 36},
    {170, 171, 36}, {206, 207, 28}, {234, 235, 15}, {249, 250, 71}, {320, 321, 23},
};

// The player's 16-bit statistics (counts of words).
struct WordRun {
  uint16_t third;
  uint16_t target;
  uint16_t words;
};
// Sizes count words, so the first run moves 28 bytes, from 70 to 38. Both editions use this table;
// for the 1996 edition the first column is ignored.
constexpr WordRun kStatisticRuns[] = {
    {70, 38, 14}, {130, 198, 8}, {176, 221, 14}, {34, 68, 1}, {60, 70, 2},  {66, 82, 2},  {98, 86, 10},
    {146, 214, 3}, {156, 259, 5}, {166, 271, 2}, {170, 249, 2}, {174, 275, 1}, {204, 277, 9},
};

// Single bytes of the third edition's player.
constexpr ByteRun kPlayerBytes30[] = {
    {28, 29, 1}, {30, 30, 1}, {53, 34, 1}, {54, 397, 1}, {58, 36, 2}, {126, 106, 1}, {126, 107, 1}, {222, 398, 1},
    {228, 253, 1}, {22, 22, 2}, {24, 24, 2}, {31, 401, 2}, {37, 399, 2},
};

// Where a 4-bit value comes from and where it goes.
enum class From : uint8_t { kLow, kHigh, kWord };  // kWord: the low 4 bits of a u16
enum class To : uint8_t { kLow, kHigh, kByte };
struct NibbleMove {
  uint16_t source;
  From from;
  uint16_t target;
  To to;
};
// A half of a target byte can come from a quite different place than its neighbour: 0x7B at 56 and
// the word 8 at 118 make byte 66 equal 0x87. A source may also serve twice, as the high half of
// 230 does for both halves of 297.
constexpr NibbleMove kNibbles30[] = {
    {56, From::kHigh, 66, To::kLow},   {118, From::kWord, 66, To::kHigh}, {120, From::kWord, 67, To::kLow},
    {122, From::kWord, 67, To::kHigh}, {124, From::kWord, 108, To::kLow}, {128, From::kWord, 108, To::kHigh},
    {152, From::kWord, 220, To::kLow}, {154, From::kWord, 220, To::kHigh}, {223, From::kWord, 254, To::kLow},
    {225, From::kWord, 254, To::kHigh}, {227, From::kLow, 256, To::kHigh}, {230, From::kLow, 298, To::kLow},
    {230, From::kHigh, 297, To::kLow}, {230, From::kHigh, 297, To::kHigh}, {231, From::kLow, 298, To::kHigh},
    {231, From::kHigh, 300, To::kLow}, {232, From::kLow, 300, To::kHigh}, {232, From::kHigh, 257, To::kLow},
    {233, From::kLow, 257, To::kHigh}, {233, From::kHigh, 258, To::kLow}, {234, From::kLow, 258, To::kHigh},
    {234, From::kHigh, 403, To::kByte},
};

// The 1996 edition's player fields taken over at their own offsets (names, the hand
// bits and the fourth pitch apart).
constexpr ByteRun kPlayerBytes35[] = {
    {22, 22, 4},   {29, 29, 2},   {34, 34, 1},   {36, 36, 2},   {66, 66, 2},   {106, 106, 3}, {220, 220, 1},
    {253, 253, 2}, {257, 257, 2}, {297, 297, 2}, {300, 300, 1}, {397, 397, 2}, {399, 399, 4}, {403, 403, 1},
    {74, 74, 4},
};

// The value must lie in 0 to 15. The other half of the target byte is kept, so two moves into one
// byte may come in either order; kByte replaces the whole byte.
void PutNibble(uint8_t* player, const NibbleMove& move, uint8_t value) {
  uint8_t& at = player[move.target];
  if (move.to == To::kByte) at = value;
  else if (move.to == To::kLow) at = static_cast<uint8_t>((at & 0xF0) | value);
  else at = static_cast<uint8_t>((at & 0x0F) | value << 4);
}

uint8_t TakeNibble(const OldBytes& source, const NibbleMove& move) {
  if (move.from == From::kLow) return source.Low(move.source);
  if (move.from == From::kHigh) return source.High(move.source);
  // Only the low 4 bits of the word survive: 18 would arrive as 2.
  return source.U16(move.source) & 15;
}

// The words are moved as raw bytes without being interpreted. With ownOffsets the source is laid
// out like the target, otherwise like the third edition.
void CopyWords(const OldBytes& source, uint8_t* player, bool ownOffsets) {
  for (const WordRun& run : kStatisticRuns)
    std::memcpy(player + run.target, source.Data(ownOffsets ? run.target : run.third), 2u * run.words);
}

// What every converted player gets, whichever edition he came from.
void FinishOlderPlayer(PlayerRecord& p, uint8_t league) {
  p.pitchTypes[0] = 0x10;
  // Whatever stood in the low half is replaced by the changeup; the fourth pitch in the high half
  // stays.
  p.pitchTypes[1] = static_cast<uint8_t>((p.pitchTypes[1] & 0xF0) | kChangeup);
  p.reserved406 = league;
  p.homeAwayTurfGrass = 0x77;
  p.statsYear.set(1995);
  p.portraitNumber.set(0);
  p.availability = 63;
  p.playerIndex.set(65535);
  p.battedBallData = 0;
  // This reads position1, so the finishing step has to come after the copied fields in both player
  // converters.
  if (p.position1 == kPitcher) p.pitchingSituationRatings[2] = 0x77;
}

// Cuts a text copied from a file to its field's width minus one.
void Terminate(char* field, std::size_t width) {
  // At most width - 1 characters stay and the rest is zeroed, which also clears leftovers behind
  // the first zero. In a 9-byte field filled to the end, 8 characters remain.
  const std::size_t length = strnlen(field, width - 1);
  std::memset(field + length, 0, width - length);
}
template <std::size_t N>
void Terminate(char (&field)[N]) {
  Terminate(field, N);
}

// The leagues are copied from the file as whole records, so their texts may lack a closing zero
// until this has run.
void TerminateLeagueTexts(LeagueRecord& league) {
  Terminate(league.leagueName);
  Terminate(league.leagueShortName);
  for (int t = 0; t < kTeamsPerLeague; ++t) {
    Terminate(league.teamNames[t]);
    Terminate(league.teamAbbreviations[t]);
    Terminate(league.teamLeagueShortNames[t]);
    Terminate(league.teamFileStems[t]);
  }
}

// Looks at the file's bytes through the present team layout without copying. The size must have
// been checked before, and the reference lasts only as long as those bytes.
const PlayerRecord& Player35(std::span<const uint8_t> file, int block, int slot) {
  const auto& team = *reinterpret_cast<const TeamRecord*>(file.data());
  return team.blocks[block].players[slot];
}

}  // namespace

void ConvertPlayer30(std::span<const uint8_t> bytes, PlayerRecord& p, uint8_t league) {
  const OldBytes source(bytes);
  p = PlayerRecord{};
  uint8_t* target = RecordBytes(p);
  PutOldText(p.lastName, source.Text(0, 12));
  PutOldText(p.firstName, source.Text(13, 8));
  // Byte 126 appears twice in the table and so fills both 106 and 107 of the target.
  for (const ByteRun& run : kPlayerBytes30) std::memcpy(target + run.target, source.Data(run.third), run.size);
  // Only the low half of byte 56 belongs here; its high half is moved by the nibble table.
  p.handedness = source.U8(56) & 0x0F;
  for (const NibbleMove& move : kNibbles30) PutNibble(target, move, TakeNibble(source, move));
  CopyWords(source, target, false);
  // The third edition has a single count of sacrifices, which is split with the odd one going to
  // the hits: 9 gives 4 flies and 5 hits.
  const uint16_t sacrifices = source.U16(64);
  p.sacrificeFlies.set(sacrifices / 2);
  p.sacrificeHits.set(sacrifices - sacrifices / 2);
  FinishOlderPlayer(p, league);
}

void ConvertPlayer35(const PlayerRecord& s, PlayerRecord& p, uint8_t league) {
  const OldBytes source({reinterpret_cast<const uint8_t*>(&s), sizeof s});
  // The source and target must be different objects: the target is cleared here while the source
  // is still to be read below.
  p = PlayerRecord{};
  uint8_t* target = RecordBytes(p);
  PutOldText(p.lastName, source.Text(0, 12));
  PutOldText(p.firstName, source.Text(13, 8));
  for (const ByteRun& run : kPlayerBytes35) std::memcpy(target + run.target, source.Data(run.target), run.size);
  p.handedness = s.handedness & 0x0F;
  p.pitchTypes[1] = static_cast<uint8_t>(s.pitchTypes[1] & 0xF0);
  CopyWords(source, target, true);
  FinishOlderPlayer(p, league);
}

std::unique_ptr<TeamRecord> ConvertOlderTeam(std::span<const uint8_t> file, Edition edition, uint8_t teamCode) {
  const bool third = edition == Edition::kThird;
  if (file.size() != (third ? kTeam30Size : kTeam35Size)) return nullptr;
  const OldBytes source(file);
  auto team = std::make_unique<TeamRecord>();
  TeamHeader& h = team->header;
  uint8_t* target = RecordBytes(h);
  // The runs bring in raw bytes, so the texts are closed straight afterwards, before any of them
  // is read as a string.
  for (const ByteRun& run : kHeaderRuns30) std::memcpy(target + run.target, source.Data(third ? run.third : run.target), run.size);
  Terminate(h.teamName);
  Terminate(h.homeTown);
  Terminate(h.abbreviation);
  Terminate(h.fileStem);
  Terminate(h.leagueShortName);
  Terminate(reinterpret_cast<char*>(h.reserved101), sizeof h.reserved101);
  Terminate(h.generalManager.name);
  h.teamCode = teamCode;
  h.userManaged = 0;
  PutOldText(h.stadiumStem, "FENWAY");
  // With a real code, both indexes stay as the header copy left them. This must stand before the
  // player loop, which passes the league index on to each player.
  if (teamCode == kNoTeamCode) h.leagueIndex = h.divisionIndex = 255;
  // A manager without a name gets the team's name.
  if (h.generalManager.name[0] == 0) PutOldText(h.generalManager.name, FieldString(h.teamName));
  for (int block = 0; block < kBlocksPerTeam; ++block) {
    for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
      PlayerRecord& p = team->blocks[block].players[slot];
      if (third)
        ConvertPlayer30(source.Sub(kTeam30Header + block * kBlock30Size + slot * kPlayer30Size, kPlayer30Size), p, h.leagueIndex);
      else
        ConvertPlayer35(Player35(file, block, slot), p, h.leagueIndex);
    }
  }
  // The code is set after the loop because the player converters clear their target and do not
  // fill it in.
  SetTeamCodeEverywhere(*team, teamCode);
  // Only the word at byte 24 of the very first player is looked at, an offset the two editions
  // share. Any value below 1990, zero included, has the lineups refreshed; the role lists are
  // mended last, so that they cover both cases.
  const uint16_t firstYear = source.U16(third ? kTeam30Header + 24 : sizeof(TeamHeader) + 24);
  if (firstYear < 1990) RefreshTeamLineups(*team);
  MendRoleLists(*team);
  return team;
}

std::unique_ptr<UniverseRecord> ConvertOlderUniverse(std::span<const uint8_t> file, Edition edition) {
  const bool third = edition == Edition::kThird;
  if (file.size() != (third ? kUniverse30Size : kUniverse35Size)) return nullptr;
  // The first bytes are absent from the table because the title's width differs, 24 against 15,
  // and it is copied as text below. The 576 bytes are the team stems. Both leagues go over whole,
  // 28,934 bytes apart in either edition.
  constexpr ByteRun kRuns[] = {
      {24, 30, 4},    {28, 34, 3},   {31, 37, 576}, {607, 613, 10}, {617, 625, 1},
      {618, 626, 6},  {624, 632, 2}, {626, 634, 10}, {636, 644, 3}, {639, 647, 2},
      {641, 649, 3},  {644, 652, sizeof(LeagueRecord)}, {29578, 29586, sizeof(LeagueRecord)},
  };
  const OldBytes source(file);
  auto universe = std::make_unique<UniverseRecord>();
  UniverseRecord& u = *universe;
  uint8_t* target = RecordBytes(u);
  for (const ByteRun& run : kRuns) std::memcpy(target + run.target, source.Data(third ? run.third : run.target), run.size);
  PutOldText(u.universeTitle, source.Text(0, third ? 24 : 15));
  Terminate(u.universeShortName);
  for (auto& stem : u.teamStems) Terminate(stem);
  TerminateLeagueTexts(u.firstLeague);
  TerminateLeagueTexts(u.secondLeague);
  u.headToHeadOn = 0;
  u.situationalMode = 0;
  return universe;
}

// Uses the same widths as the title in ConvertOlderUniverse and checks no size itself, so the
// caller must pass a file of the right length.
std::string OlderUniverseName(std::span<const uint8_t> file, Edition edition) {
  return OldBytes(file).Text(0, edition == Edition::kThird ? 24 : 15);
}

namespace {

ImportOutcome ImportOlderTeam(std::string_view path, Edition edition) {
  const SingleTeamEntry entry = FindSingleTeamEntry(path);
  if (entry.index < 0) return entry.refusal;
  // The size asked for must stay the one ConvertOlderTeam tests, as its result is used below
  // without a check for null.
  const auto bytes = ReadImportFile(path, edition == Edition::kThird ? kTeam30Size : kTeam35Size);
  if (!bytes) return Refusal(path, "", "THE FILE CANNOT BE READ");
  const std::unique_ptr<TeamRecord> team = ConvertOlderTeam(*bytes, edition, kNoTeamCode);
  return WriteImportedTeam(path, *team, entry.index);
}

// The edition's team files in the folder of the universe file, in name order.
std::vector<std::string> TeamFilesBeside(std::string_view path, Edition edition) {
  const std::string extension = edition == Edition::kThird ? ".t30" : ".t35";
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  std::vector<std::string> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // The length test leaves out a file called just ".t30"; the extension matches in any case.
    if (name.size() > 4 && EqualIgnoringCase(name.substr(name.size() - 4), extension)) files.push_back(it->path().string());
  }
  // A folder is listed in no fixed order; sorting makes repeated imports take the teams in the
  // same sequence.
  std::sort(files.begin(), files.end());
  return files;
}

ImportOutcome ImportOlderUniverse(std::string_view path, Edition edition) {
  const auto bytes = ReadImportFile(path, edition == Edition::kThird ? kUniverse30Size : kUniverse35Size);
  if (!bytes) return Refusal(path, "", "THE FILE CANNOT BE READ");
  const std::unique_ptr<UniverseRecord> universe = ConvertOlderUniverse(*bytes, edition);
  ImportedTeams teams;
  // Teams are taken by extension alone and not matched against the universe's stems. A file that
  // cannot be read is passed over.
  for (const std::string& file : TeamFilesBeside(path, edition)) {
    const auto team = ReadImportFile(file, edition == Edition::kThird ? kTeam30Size : kTeam35Size);
    // Byte 47 of the header holds the team's code, at the same offset in both editions.
    if (team) teams.push_back(ConvertOlderTeam(*team, edition, (*team)[47]));
  }
  return WriteImportedUniverse(path, *universe, teams, OlderUniverseName(*bytes, edition));
}

}  // namespace

ImportOutcome ImportTeam30(std::string_view path) { return ImportOlderTeam(path, Edition::kThird); }
ImportOutcome ImportTeam35(std::string_view path) { return ImportOlderTeam(path, Edition::k1996); }
ImportOutcome ImportUniverse30(std::string_view path) { return ImportOlderUniverse(path, Edition::kThird); }
ImportOutcome ImportUniverse35(std::string_view path) { return ImportOlderUniverse(path, Edition::k1996); }

}  // namespace vexo
