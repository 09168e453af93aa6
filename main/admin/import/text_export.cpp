/*
 * Turns team and universe records into tab-separated text and writes it to a file. CellText gives
 * the text of one cell, AppendRow joins the cells of a player, and AppendTable walks the slots of
 * a team; FormatTeamText strings three such tables behind the team and role lines, and
 * FormatUniverseText puts the universe and league lines ahead of the teams. The order of lines and
 * fields is a contract with the text import, which reads them by position, so a change here needs
 * the same change there.
 */
#include "main/admin/import/text_export.h"

#include <algorithm>
#include <cctype>

#include "main/admin/import/text_layout.h"
#include "main/base/record_file.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A field that yields no value counts as 0, so a cell is never left empty on that account.
uint32_t FieldValue(const PlayerRecord& p, std::string_view name, uint32_t index = 0) {
  return static_cast<uint32_t>(ReadFieldValue(&p, PlayerField(name), index).value_or(0));
}

uint32_t ChancesAt(const PlayerRecord& p, int position) {
  return uint32_t{p.putouts[position].get()} + p.assists[position].get() + p.fieldingErrors[position].get();
}

// Wins in thousandths of the decisions, rounded down: 12 wins and 4 losses give 12000 / 16 = 750,
// and 2 wins and 1 loss give 666. Without a decision the result is 0, which also avoids a division
// by zero.
uint32_t WinPercentage(const PlayerRecord& p) {
  const uint32_t decisions = uint32_t{p.wins.get()} + p.losses.get();
  return decisions == 0 ? 0 : p.wins.get() * 1000u / decisions;
}

std::string CellText(const TextColumn& c, const PlayerRecord& p, const TeamHeader& team) {
  switch (c.cell) {
    case Cell::kName: return FieldString(p.lastName) + ", " + FieldString(p.firstName);
    case Cell::kTeam: return FieldString(team.teamName);
    case Cell::kBats: return BatsSide(p) == kBatsLeft ? "L" : "R";
    case Cell::kThrows: return ThrowsHand(p) == kThrowsLeft ? "L" : "R";
    case Cell::kSkin: return std::to_string(p.handedness & 1);
    case Cell::kPlayerIndex: return std::to_string(static_cast<uint32_t>(p.playerIndex.get()));
    case Cell::kZero: return "0";
    case Cell::kBoth: return std::to_string(FieldValue(p, c.field, 0) + FieldValue(p, c.field, 1));
    case Cell::kBattingAverage: return std::to_string(ComputeBattingAverage(p, kBothSplits));
    case Cell::kSlugging: return std::to_string(ComputeSluggingAverage(p, kBothSplits));
    case Cell::kOnBase: return std::to_string(ComputeOnBaseAverage(p, kBothSplits));
    // The remainder of 1000 after the ground balls: 550 gives 450. The cap keeps the unsigned
    // subtraction from wrapping, so a stored 1040 gives 0.
    case Cell::kFlyBalls: return std::to_string(1000 - std::min<uint32_t>(p.groundBalls.get(), 1000));
    case Cell::kWinPercentage: return std::to_string(WinPercentage(p));
    case Cell::kEarnedRunAverage: return std::to_string(ComputeEarnedRunAverage(p));
    case Cell::kChances: return std::to_string(ChancesAt(p, c.index));
    case Cell::kChancesPerGame:
      // Whole-number division: 50 chances in 20 games are written as 2.
      return std::to_string(p.games.get() == 0 ? 0 : ChancesAt(p, c.index) / p.games.get());
    case Cell::kFieldingAverage: return std::to_string(ComputeFieldingAverage(p, c.index));
    case Cell::kField: break;
  }
  // Only kField cells arrive here. One byte may hold two values, one in each half: 0x5A is written
  // as 10 for the low half and 5 for the high half.
  const uint32_t value = FieldValue(p, c.field, c.index);
  if (c.half == Half::kLow) return std::to_string(value & 0x0F);
  if (c.half == Half::kHigh) return std::to_string(value >> 4);
  return std::to_string(value);
}

void AppendHeader(std::string& out, std::span<const TextColumn> columns) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) out += '\t';
    out += columns[i].header;
  }
  // The second line end makes an empty line under the heading, which the import passes over once
  // before it looks for rows.
  out += kLineEnd;
  out += kLineEnd;
}

void AppendRow(std::string& out, std::span<const TextColumn> columns, const PlayerRecord& p, const TeamHeader& team) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) out += '\t';
    out += CellText(columns[i], p, team);
  }
  out += kLineEnd;
}

// Rows of every slot that has a player in the historical block (pitchers only when
// asked), taken from the chosen block.
void AppendTable(std::string& out, std::span<const TextColumn> columns, const TeamRecord& team, int choice,
                 bool pitchersOnly) {
  const PlayerBlock& rows = choice == kSeasonStatistics ? team.seasonBlock() : team.historicalBlock();
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    // The same block decides about the slots in every table, so the batting and fielding tables
    // list the same players in the same order whichever block the values come from.
    const PlayerRecord& decisive = team.historicalBlock().players[slot];
    if (!IsSlotInUse(decisive) || (pitchersOnly && !IsPitcher(decisive))) continue;
    AppendRow(out, columns, rows.players[slot], team.header);
  }
  // The last row already has its line end, so these two give empty lines. The first of them is
  // what ends the table for the import.
  out += kLineEnd;
  out += kLineEnd;
}

void AppendTeamLine(std::string& out, const TeamHeader& h, int choice) {
  // ReadTeamLine takes these fields by position; the statistics choice is the eighth and tells it
  // which block the rows belong to.
  const std::string fields[] = {FieldString(h.teamName),       FieldString(h.abbreviation),         FieldString(h.fileStem),
                                std::to_string(h.teamCode), FieldString(h.leagueShortName),    std::to_string(h.leagueIndex),
                                std::to_string(h.divisionIndex), std::to_string(choice), std::string(kTeamLineWarning)};
  for (const std::string& field : fields) out += field + '\t';
  out += kLineEnd;
}

void AppendRoleLines(std::string& out, const TeamHeader& h) {
  // The import walks the same kRoleLines and expects exactly the label and role.count values on
  // each line, so both sides follow a change of that table together.
  for (const RoleLine& role : kRoleLines) {
    out += role.label;
    out += '\t';
    const RecordField& field = TeamHeaderField(role.field);
    for (int k = 0; k < role.count; ++k)
      out += std::to_string(ReadFieldValue(&h, field, role.first + k).value_or(0)) + '\t';
    out += kLineEnd;
  }
}

// The non-blank characters among the first `take` of a NUL-bounded name.
std::string NonBlankPrefix(const char* name, std::size_t width, std::size_t take) {
  std::string word;
  for (std::size_t i = 0; i < std::min(width, take) && name[i] != '\0'; ++i)
    if (name[i] != ' ') word += name[i];
  return word;
}

void AppendLeagueLine(std::string& out, const LeagueRecord& league, std::span<const TeamRecord* const> slots,
                      int firstSlot) {
  out += FieldString(league.leagueName) + '\t' + FieldString(league.leagueShortName);
  for (int t = 0; t < kTeamsPerLeague; ++t) {
    const std::size_t slot = static_cast<std::size_t>(firstSlot + t);
    // Empty places are left out without a gap. The import finds the places again from the division
    // sizes, not from the position on the line.
    if (slot >= slots.size() || slots[slot] == nullptr) continue;
    out += '\t' + FieldString(league.teamFileStems[t]) + '\t' + FieldString(league.teamAbbreviations[t]);
  }
  for (uint8_t size : league.divisionTeamCounts) out += '\t' + std::to_string(size);
  out += kLineEnd;
}

void AppendUniverseLine(std::string& out, const UniverseRecord& u) {
  int teams = 0;
  // The total is summed from the division sizes because the import adds up the sizes on this line
  // and refuses the file when the two disagree.
  for (int d = 0; d < kDivisions; ++d) teams += u.divisionSizes1[d] + u.divisionSizes2[d];
  out += UniverseNameWord(u.universeTitle, sizeof u.universeTitle) + '\t' +
         UniverseNameWord(u.universeFolder, sizeof u.universeFolder) + '\t' + std::to_string(teams) + '\t' +
         FieldString(u.universeShortName) + '\t' + std::to_string(u.leagueCount);
  for (uint8_t size : u.divisionSizes1) out += '\t' + std::to_string(size);
  for (uint8_t size : u.divisionSizes2) out += '\t' + std::to_string(size);
  out += '\t';
  out += kMajorsFileMark;
  out += kLineEnd;
}

bool WriteText(std::string_view stem, const std::string& text) {
  return WriteRecordFile(std::string(stem) + ".txt", text.data(), text.size());
}

}  // namespace

std::string FormatTeamText(const TeamRecord& team, int statisticsChoice) {
  // Any value but the season choice becomes historical, so the team line carries 0 or 1, the only
  // values the import accepts there.
  const int choice = statisticsChoice == kSeasonStatistics ? kSeasonStatistics : kHistoricalStatistics;
  std::string out;
  AppendTeamLine(out, team.header, choice);
  AppendRoleLines(out, team.header);
  AppendHeader(out, BattingColumns());
  AppendTable(out, BattingColumns(), team, choice, false);
  AppendHeader(out, PitchingColumns());
  AppendTable(out, PitchingColumns(), team, choice, true);
  out += kFieldingCaption;
  out += kLineEnd;
  out += kFieldingHeader;
  out += kLineEnd;
  out += kLineEnd;
  AppendTable(out, FieldingColumns(), team, choice, false);
  return out;
}

std::string FormatUniverseText(const UniverseRecord& universe, std::span<const TeamRecord* const> slots,
                               int statisticsChoice) {
  std::string out(kUniverseTitleLine);
  out += kLineEnd;
  AppendUniverseLine(out, universe);
  AppendLeagueLine(out, universe.firstLeague, slots, 0);
  AppendLeagueLine(out, universe.secondLeague, slots, kTeamsPerLeague);
  // Teams follow in slot order, the first league before the second. The import assigns league and
  // division by counting teams in this order.
  for (const TeamRecord* team : slots)
    if (team != nullptr) out += FormatTeamText(*team, statisticsChoice);
  return out;
}

// "Iron Valley" gives "IronVX": the first six characters are "Iron V", and the blank among them is
// dropped, not replaced by a later letter.
std::string UniverseNameWord(const char* name, std::size_t width) { return NonBlankPrefix(name, width, 6) + "X"; }

std::string DefaultTeamExportName(const TeamHeader& team) {
  return NonBlankPrefix(team.teamName, sizeof team.teamName, 5) + "XXX";
}

std::string DefaultUniverseExportName(const UniverseRecord& universe) {
  return (NonBlankPrefix(universe.universeTitle, sizeof universe.universeTitle, 5) + "XXX").substr(0, 8);
}

std::string ExportFileStem(std::string_view typed, std::string_view fallback) {
  std::string stem;
  for (char c : typed) {
    // The character functions need a value in the range of unsigned char; a negative char would be
    // undefined behaviour. As an example of the whole loop, "My Team 2025!" gives "myteam20".
    const auto u = static_cast<unsigned char>(c);
    if (stem.size() < 8 && (std::isalnum(u) != 0 || c == '_' || c == '-'))
      stem += static_cast<char>(std::tolower(u));
  }
  return stem.empty() ? std::string(fallback) : stem;
}

bool WriteTeamTextFile(const TeamRecord& team, std::string_view stem, int statisticsChoice) {
  return WriteText(stem, FormatTeamText(team, statisticsChoice));
}

bool WriteUniverseTextFile(std::string_view stem, int statisticsChoice) {
  const TeamRecord* slots[kTeamCacheSlots];
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) slots[slot] = CachedTeam(slot);
  // CurrentUniverse is dereferenced without a test, so a universe must be loaded before this is
  // called.
  return WriteText(stem, FormatUniverseText(*CurrentUniverse, slots, statisticsChoice));
}

}  // namespace vexo
