/*
 * Reads exported text back into team and universe records and stores them as new files. LineReader
 * hands out lines strictly forward, Fields cuts each one at its TABs, and ReadTeamBlock builds a
 * team from the team line, the role lines and the three tables, so the readers must run in the
 * order the export writes. The first fault throws Refused, which the two Parse functions turn into
 * a refusal with line and field. The Import functions write only after the whole text has been
 * parsed, and a universe goes to disk through one save transaction.
 */
#include "main/admin/import/text_import.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "main/admin/import/text_export.h"
#include "main/admin/import/text_layout.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/ratings.h"
#include "main/data/team_files.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

// Thrown by the parse at the first fault; caught where the parse began.
struct Refused {
  TextRefusal refusal;
};

// Lines and fields count from 1 here; a 0 means that no particular one is to blame, and the notice
// then leaves it out.
[[noreturn]] void Refuse(int line, int column, std::string reason) { throw Refused{{line, column, std::move(reason)}}; }

// Only blanks are stripped, not TABs. Text made of blanks alone gives an empty string.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A field as a spreadsheet may have written it: in double quotes, a quote inside doubled.
std::string Unquoted(std::string_view field) {
  // The field "The ""Old"" Park" in its outer quotes becomes The "Old" Park: the outer pair goes
  // first, then the loop keeps one quote of each doubled pair.
  if (field.starts_with('"')) field.remove_prefix(1);
  if (field.ends_with('"')) field.remove_suffix(1);
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    text += field[i];
    if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
  }
  return text;
}

// One line of the file cut at its TABs: a field ends at the TAB behind it, so an empty
// field or a blank inside a name never shifts the fields that follow.
class Fields {
 public:
  // There is always at least one field, even for an empty line, so Text(0) may be asked for
  // without a check. TABs are cut before quotes are looked at, so a quoted TAB still separates
  // fields.
  Fields(std::string_view line, int number) : number_(number) {
    std::size_t start = 0;
    while (true) {
      const std::size_t tab = line.find('\t', start);
      fields_.push_back(Unquoted(line.substr(start, tab == std::string_view::npos ? tab : tab - start)));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    // Trailing empty fields are the TABs a line ends with, which spreadsheets drop.
    while (fields_.size() > 1 && Trimmed(fields_.back()).empty()) fields_.pop_back();
  }

  int line() const { return number_; }
  std::size_t size() const { return fields_.size(); }
  void Require(std::size_t count) const {
    // Names the first field that is not there: with 7 fields where 9 are needed it reports field
    // 8.
    if (fields_.size() < count) Refuse(number_, static_cast<int>(fields_.size()) + 1, "A FIELD IS MISSING");
  }
  // A row or role line holds exactly its values: one more would shift every value behind it.
  void RequireExactly(std::size_t count) const {
    Require(count);
    if (fields_.size() > count) Refuse(number_, static_cast<int>(count) + 1, "A FIELD TOO MANY");
  }
  // The index is not checked. Callers call Require or RequireExactly before they go beyond field
  // 0.
  const std::string& Text(std::size_t i) const { return fields_[i]; }
  // A word field: blanks around it dropped, cut to the width of its record field.
  std::string Word(std::size_t i, std::size_t width) const { return Trimmed(fields_[i]).substr(0, width - 1); }
  uint64_t Number(std::size_t i, uint64_t most) const {
    const std::string text = Trimmed(fields_[i]);
    // Digits only, so signs and decimal points are refused. The limit of ten digits still admits
    // 4294967295 and keeps std::stoull from overflowing, which would throw something the parse
    // does not catch.
    if (text.empty() || text.size() > 10 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
      Refuse(number_, static_cast<int>(i) + 1, "NOT A NUMBER");
    const uint64_t value = std::stoull(text);
    if (value > most) Refuse(number_, static_cast<int>(i) + 1, "VALUE OUT OF RANGE");
    return value;
  }

 private:
  int number_;
  std::vector<std::string> fields_;
};

// The lines of the file, each without its line end.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : lastLineCut_(!text.empty() && !text.ends_with('\n')) {
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      if (line.ends_with('\r')) line.remove_suffix(1);
      lines_.push_back(line);
      // After a final line end nothing is left and the loop stops, so "A\r\nB\r\n" gives two lines
      // and not a third empty one.
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
  }

  bool AtEnd(std::size_t ahead = 0) const { return next_ + ahead >= lines_.size(); }
  // Not checked against the end; ask AtEnd with the same distance first.
  std::string_view Peek(std::size_t ahead = 0) const { return lines_[next_ + ahead]; }
  int PeekNumber() const { return static_cast<int>(next_) + 1; }
  // The next line. A last line without its line end is where a cut file stops: its
  // last value may be cut short.
  Fields Take(std::string_view what) {
    if (AtEnd()) Refuse(static_cast<int>(lines_.size()), 0, std::string("FILE ENDS BEFORE ") + std::string(what));
    ++next_;
    Fields fields(lines_[next_ - 1], static_cast<int>(next_));
    // The position has already moved on, so AtEnd is true here exactly when the line just taken
    // was the last.
    if (lastLineCut_ && AtEnd()) Refuse(fields.line(), static_cast<int>(fields.size()), "THE FILE ENDS INSIDE THIS LINE");
    return fields;
  }
  void SkipEmptyLines() {
    while (!AtEnd() && IsEmpty(Peek())) ++next_;
  }
  static bool IsEmpty(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

 private:
  bool lastLineCut_;
  // These are views into the caller's text, which must outlive the reader.
  std::vector<std::string_view> lines_;
  // Index of the line to be taken next, and so also the number, counted from 1, of the line taken
  // last.
  std::size_t next_ = 0;
};

bool EqualsWord(std::string_view text, std::string_view word, bool anyCase) {
  const std::string trimmed = Trimmed(text);
  return anyCase ? EqualIgnoringCase(trimmed, word) : trimmed == word;
}

// Passes over lines up to the table's header, which must name the table's columns, and
// the empty line behind it.
void FindTableHeader(LineReader& in, std::string_view table, std::size_t columns, bool anyCase) {
  while (!in.AtEnd() && !EqualsWord(Fields(in.Peek(), 0).Text(0), "Name", anyCase)) in.Take(table);
  // When the loop ran to the end of the file without a heading, this Take refuses and names the
  // table.
  const Fields header = in.Take(table);
  if (header.size() != columns) Refuse(header.line(), 0, std::string("NOT THE ") + std::string(table));
  // One empty line is passed over, no more. A second one would end the table before its first row.
  if (!in.AtEnd() && LineReader::IsEmpty(in.Peek())) in.Take(table);
}

// Clears the whole field first, so no rest of an older text remains, and leaves the last byte
// zero: a field of 9 bytes takes at most 8 characters.
void SetText(char* field, std::size_t width, std::string_view text) {
  std::memset(field, 0, width);
  std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}
// Takes the width from the array itself, so it cannot disagree with the field.
template <std::size_t N>
void SetText(char (&field)[N], std::string_view text) {
  SetText(field, N, text);
}

struct PlayerName {
  std::string last, first;
};

// "LAST, FIRST": the last name up to the comma, the first name after it.
PlayerName NameOf(const std::string& field) {
  // Without a comma the whole field is the last name and the first name is empty.
  const std::size_t comma = field.find(',');
  PlayerName name{field.substr(0, comma), comma == std::string::npos ? std::string() : field.substr(comma + 1)};
  // Drops just the one blank that the export writes behind the comma.
  if (name.first.starts_with(' ')) name.first.erase(0, 1);
  // Both parts are cut to what the record can hold. FindByName compares them with stored names, so
  // an uncut long name would no longer match its own player.
  name.last = name.last.substr(0, sizeof PlayerRecord{}.lastName - 1);
  name.first = name.first.substr(0, sizeof PlayerRecord{}.firstName - 1);
  return name;
}

// A table row ends the table when it starts with a blank or holds no last name.
bool EndsTable(const LineReader& in) {
  if (in.AtEnd()) return true;
  const std::string_view line = in.Peek();
  // The name test also ends the table at a line that begins with a TAB or a comma.
  return line.empty() || line.front() == ' ' || NameOf(Fields(line, 0).Text(0)).last.empty();
}

// A line that carries a player: a name and values behind it.
bool IsPlayerRow(std::string_view line) {
  const Fields fields(line, 0);
  // More than two fields are asked for so that a short caption between two tables does not count
  // as a player.
  return fields.size() > 2 && !Trimmed(fields.Text(0)).empty();
}

// A table holds at most 40 rows and ends at an empty line, a row led by a blank or a row
// without a last name. A player row behind that end and before the next table's heading
// would be lost without a word: the file is refused at the line that ended the table.
void RefuseRowsBehindTableEnd(const LineReader& in, bool nextHeadingAnyCase) {
  // Looks ahead without taking a line, so in.Peek() stays the line that ended the table while
  // Peek(k) moves on.
  for (std::size_t k = 0; !in.AtEnd(k); ++k) {
    // The caller passes the same case rule that it uses to find the next heading; with another one
    // the two searches could stop at different lines.
    if (EqualsWord(Fields(in.Peek(k), 0).Text(0), "Name", nextHeadingAnyCase)) return;
    if (!IsPlayerRow(in.Peek(k))) continue;
    const std::string_view end = in.Peek();
    if (LineReader::IsEmpty(end)) Refuse(in.PeekNumber(), 0, "AN EMPTY LINE INSIDE THE TABLE");
    if (end.front() == ' ') Refuse(in.PeekNumber(), 1, "THE ROW BEGINS WITH A BLANK");
    if (NameOf(Fields(end, 0).Text(0)).last.empty()) Refuse(in.PeekNumber(), 1, "THE ROW HAS NO LAST NAME");
    // The line would have been a good row, so only the row limit can have stopped the reading
    // loop.
    Refuse(in.PeekNumber(), 0, "MORE THAN 40 ROWS");
  }
}

constexpr uint32_t kLastPlayerIndex = 1919;
constexpr uint32_t kNoPlayerIndex = 65535;

// The head-to-head index of a row: none for any index past the table, and for a
// pitcher an index whose place among his team's 40 is not a pitcher's.
uint32_t CheckedPlayerIndex(uint64_t value, const PlayerRecord& p) {
  if (value > kLastPlayerIndex) return kNoPlayerIndex;
  // With 40 players to a block, index 95 is place 15 and is kept for a pitcher, while 96 is place
  // 16 and becomes none. The player is judged as stored so far, so columns to the left of the
  // index column can matter.
  if (IsPitcher(p) && value % kPlayersPerBlock > 15) return kNoPlayerIndex;
  return static_cast<uint32_t>(value);
}

void StoreHand(uint8_t& handedness, uint8_t mask, uint8_t right, const std::string& word) {
  // Clears the bits of the mask and then sets the right-hand value unless the word is "L"; any
  // other word, even an empty one, counts as right. With mask 0x06 and right 0x02, 0x0D becomes
  // 0x0B for "R" and 0x09 for "L".
  handedness = static_cast<uint8_t>((handedness & ~mask) | (EqualIgnoringCase(Trimmed(word), "L") ? 0 : right));
}

void StoreColumn(const TextColumn& c, const Fields& row, std::size_t i, PlayerRecord& p, std::string& teamName) {
  switch (c.cell) {
    case Cell::kName: {
      const PlayerName name = NameOf(row.Text(i));
      SetText(p.lastName, name.last);
      SetText(p.firstName, name.first);
      return;
    }
    // The name is only collected here; ReadTeamBlock puts it into the header after the last table,
    // so the last row stored decides.
    case Cell::kTeam: teamName = row.Text(i).substr(0, sizeof TeamHeader{}.teamName - 1); return;
    case Cell::kBats: return StoreHand(p.handedness, 0x06, 0x02, row.Text(i));
    case Cell::kThrows: return StoreHand(p.handedness, 0x08, 0x08, row.Text(i));
    // The limit of 1 keeps the value inside the lowest bit, so the batting and throwing bits stay
    // as they are.
    case Cell::kSkin: p.handedness = static_cast<uint8_t>((p.handedness & ~1) | row.Number(i, 1)); return;
    case Cell::kPlayerIndex:
      // The full 32-bit range is accepted because the export writes the index as unsigned: a
      // stored -1 arrives as 4294967295 and becomes none instead of refusing the file.
      p.playerIndex.set(static_cast<int32_t>(CheckedPlayerIndex(row.Number(i, UINT32_MAX), p)));
      return;
    case Cell::kField: break;
    // Computed cells, such as averages and chances, have no field of their own to go into.
    default: return;
  }
  const RecordField& field = PlayerField(c.field);
  if (c.half == Half::kWhole) {
    // The largest value follows from the width of an unsigned field: 255 for one byte, 65535 for
    // two. Fields of other kinds and the two position fields stop at 15.
    const uint64_t most = field.kind == FieldKind::kUnsigned ? (uint64_t{1} << (8 * field.width)) - 1 : 15;
    const uint64_t limit = c.field == "position1" || c.field == "position2" ? 15 : most;
    WriteFieldValue(&p, field, static_cast<int64_t>(row.Number(i, limit)), c.index);
    return;
  }
  // The byte is read first so that its other half survives. With 0x5A stored, a 3 gives 0x53 as
  // the low half and 0x3A as the high half.
  const auto byte = static_cast<uint8_t>(ReadFieldValue(&p, field, c.index).value_or(0));
  const auto value = static_cast<uint8_t>(row.Number(i, 15));
  const uint8_t merged = c.half == Half::kLow ? (byte & 0xF0) | value : (byte & 0x0F) | (value << 4);
  WriteFieldValue(&p, field, merged, c.index);
}

// Reads one row into the player, storing the columns that are read back.
void StoreRow(std::span<const TextColumn> columns, const Fields& row, PlayerRecord& p, std::string& teamName) {
  // Checked before the first column is stored, so a row of the wrong length changes nothing in the
  // player.
  row.RequireExactly(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i].readBack) StoreColumn(columns[i], row, i, p, teamName);
}

// The first match wins, without regard to case, and null means that no player has the name. The
// pointer leads into the span, so callers can work out the player's slot from it.
PlayerRecord* FindByName(std::span<PlayerRecord> players, const PlayerName& name) {
  for (PlayerRecord& p : players)
    if (EqualIgnoringCase(FieldString(p.lastName), name.last) && EqualIgnoringCase(FieldString(p.firstName), name.first))
      return &p;
  return nullptr;
}

uint8_t RoleValueLimit(RoleValues values) { return values == RoleValues::kWeights ? 100 : values == RoleValues::kPositions ? 9 : 39; }

void ReadRoleLines(LineReader& in, TeamHeader& h) {
  for (const RoleLine& role : kRoleLines) {
    const Fields line = in.Take("THE ROLE LINES");
    // The 1 is for the label, whose wording is not checked; the lines are told apart by their
    // order alone.
    line.RequireExactly(1u + role.count);
    const RecordField& field = TeamHeaderField(role.field);
    for (int k = 0; k < role.count; ++k) {
      const uint64_t value = line.Number(1u + k, 255);
      // Besides the limit of its kind a value may be 255, except for a weight. So 10 is refused
      // for a position and 255 is kept, while a weight of 255 is refused.
      if (value > RoleValueLimit(role.values) && (value != 255 || role.values == RoleValues::kWeights))
        Refuse(line.line(), 2 + k, "VALUE OUT OF RANGE");
      WriteFieldValue(&h, field, static_cast<int64_t>(value), role.first + k);
    }
  }
}

int ReadTeamLine(LineReader& in, TeamHeader& h, bool single) {
  in.SkipEmptyLines();
  const Fields line = in.Take("A TEAM");
  // At least nine fields, the last of which is the export's warning text and is not read. Fields
  // behind it do no harm.
  line.Require(9);
  SetText(h.teamName, line.Text(0));
  SetText(h.abbreviation, line.Word(1, sizeof h.abbreviation));
  SetText(h.fileStem, line.Word(2, sizeof h.fileStem));
  h.teamCode = static_cast<uint8_t>(line.Number(3, 255));
  SetText(h.leagueShortName, line.Word(4, sizeof h.leagueShortName));
  h.leagueIndex = static_cast<uint8_t>(line.Number(5, 255));
  h.divisionIndex = static_cast<uint8_t>(line.Number(6, 255));
  const int choice = static_cast<int>(line.Number(7, 1));
  // A team imported alone gets no place in a league, whatever the line says, though the numbers on
  // it must still be in range. In a universe, PlaceTeam sets all three anew.
  if (single) h.teamCode = h.leagueIndex = h.divisionIndex = kNoTeamCode;
  return choice;
}

// Touches only the rows that were read; the slots behind them stay as they are.
void RepairAndStamp(PlayerBlock& block, int rows, uint8_t code) {
  for (int k = 0; k < rows; ++k) {
    RepairPlayerRatings(block.players[k]);
    block.players[k].teamCode = code;
  }
}

// The work players go into every block of the team; the historical block keeps only
// their ratings when the file carried the simulated season.
void DistributePlayers(TeamRecord& team, const PlayerBlock& work, int rows, int choice) {
  // Taken from the header, so the team line must have been read by now.
  const uint8_t code = team.header.teamCode;
  if (choice == kHistoricalStatistics) {
    team.historicalBlock() = work;
    RepairAndStamp(team.historicalBlock(), rows, code);
    // Runs after the repair, so the season block receives the repaired ratings. Its statistics are
    // not filled from the file.
    for (int k = 0; k < rows; ++k) CopyPlayerRatings(team.historicalBlock().players[k], team.seasonBlock().players[k]);
  } else {
    team.seasonBlock() = work;
    RepairAndStamp(team.seasonBlock(), rows, code);
    team.historicalBlock() = work;
    RepairAndStamp(team.historicalBlock(), rows, code);
  }
  // Each copy brings the unrepaired work players again, so each block is repaired and stamped for
  // itself.
  for (PlayerBlock* block : {&team.playingBlock(), &team.careerBlock(), &team.baselineBlock()}) {
    *block = work;
    RepairAndStamp(*block, rows, code);
  }
}

// Reads one whole team and leaves the reader behind its last fielding row. The batting table
// creates the players, and the other two tables only add to players found by name, so batting has
// to come first. With single set, the team keeps no league or division place.
std::unique_ptr<TeamRecord> ReadTeamBlock(LineReader& in, bool single) {
  auto team = std::make_unique<TeamRecord>();
  auto work = std::make_unique<PlayerBlock>();
  const int choice = ReadTeamLine(in, team->header, single);
  ReadRoleLines(in, team->header);
  std::string teamName = FieldString(team->header.teamName);

  FindTableHeader(in, "BATTING TABLE", BattingColumns().size(), false);
  int rows = 0;
  int battingLines[kPlayersPerBlock] = {};
  for (; rows < kPlayersPerBlock && !EndsTable(in); ++rows) {
    PlayerRecord& p = work->players[rows];
    // Kept so that a pitcher without a pitching row can be reported at his batting row, which by
    // then has long been passed.
    battingLines[rows] = in.PeekNumber();
    StoreRow(BattingColumns(), in.Take("THE ROW"), p, teamName);
    p.battedBallData = 1;
  }
  RefuseRowsBehindTableEnd(in, true);
  // Covers only the rows read, so that a search by name never lands on an empty slot.
  const std::span<PlayerRecord> players(work->players, static_cast<std::size_t>(rows));

  FindTableHeader(in, "PITCHING TABLE", PitchingColumns().size(), true);
  // Indexed by the player's slot in the batting table, not by the pitching row.
  bool pitched[kPlayersPerBlock] = {};
  for (int k = 0; k < kPlayersPerBlock && !EndsTable(in); ++k) {
    const Fields row = in.Take("THE ROW");
    // The length is checked even for a row whose name matches no player; such a row is then passed
    // over.
    row.RequireExactly(PitchingColumns().size());
    if (PlayerRecord* p = FindByName(players, NameOf(row.Text(0)))) {
      StoreRow(PitchingColumns(), row, *p, teamName);
      pitched[p - players.data()] = true;
    }
  }
  RefuseRowsBehindTableEnd(in, false);
  // Every row of a name goes to the first player of that name.
  for (int k = 0; k < rows; ++k) {
    const PlayerRecord& p = players[k];
    // The search always finds someone, since the name comes from the players themselves. Two
    // pitchers of the same name therefore need only one pitching row between them.
    const PlayerRecord& first = *FindByName(players, {FieldString(p.lastName), FieldString(p.firstName)});
    if (IsPitcher(p) && !pitched[&first - players.data()]) Refuse(battingLines[k], 1, "THE PITCHER HAS NO PITCHING ROW");
  }

  FindTableHeader(in, "FIELDING TABLE", 25, false);
  int fielded = 0;
  // One fielding row is expected for each batting row. Rows are counted whether or not their name
  // is found.
  for (; fielded < rows && !EndsTable(in); ++fielded) {
    const Fields row = in.Take("THE ROW");
    row.RequireExactly(FieldingColumns().size());
    if (PlayerRecord* p = FindByName(players, NameOf(row.Text(0)))) StoreRow(FieldingColumns(), row, *p, teamName);
  }
  // The last table of a block is where a cut-off file ends: a missing row is lost data.
  if (fielded < rows) Refuse(in.AtEnd() ? in.PeekNumber() - 1 : in.PeekNumber(), 0, "FIELDING ROWS MISSING");

  SetText(team->header.teamName, teamName);
  DistributePlayers(*team, *work, rows, choice);
  return team;
}

// The name slot of the league's j-th team: its division's block of ten.
int NameSlot(int j, const uint8_t (&sizes)[kDivisions]) {
  // With division sizes 7, 7 and 6, team 8 goes to 8 + 10 - 7 = 11, the second place of the second
  // block, and team 14 to 20, the first place of the third. The limit of ten teams to a division
  // keeps the blocks apart.
  if (j < sizes[0]) return j;
  if (j < sizes[0] + sizes[1]) return j + 10 - sizes[0];
  return j + 20 - sizes[0] - sizes[1];
}

// Puts team i of the file into its league place and keeps the universe's tables of
// names, stems and short names in step with it.
void PlaceTeam(UniverseRecord& u, TeamRecord& team, int i, const std::string& stem) {
  // Teams are counted through the file with the first league ahead: when it has 14 teams, team 15
  // is number 1 of the second league, counted from 0.
  const int firstLeagueTeams = u.divisionSizes1[0] + u.divisionSizes1[1] + u.divisionSizes1[2];
  const bool second = i >= firstLeagueTeams;
  LeagueRecord& league = second ? u.secondLeague : u.firstLeague;
  const int slot = NameSlot(second ? i - firstLeagueTeams : i, second ? u.divisionSizes2 : u.divisionSizes1);
  TeamHeader& h = team.header;
  SetText(h.fileStem, stem);
  h.teamCode = static_cast<uint8_t>(slot | (second ? kSecondLeagueBit : 0));
  h.leagueIndex = second ? 1 : 0;
  h.divisionIndex = static_cast<uint8_t>(slot / 10);
  // Must follow the new team code, since the players still carry the code from the team line.
  StampTeamCodeOnPlayers(team);
  // This table goes by the order in the file, while the league's tables below go by the place in
  // the blocks of ten.
  SetText(u.teamStems[i], stem);
  SetText(league.teamFileStems[slot], stem);
  std::memcpy(league.teamNames[slot], h.teamName, sizeof h.teamName);
  std::memcpy(league.teamLeagueShortNames[slot], h.leagueShortName, sizeof h.leagueShortName);
}

void ReadLeagueLine(LineReader& in, LeagueRecord& league, const uint8_t (&sizes)[kDivisions]) {
  const Fields line = in.Take("THE LEAGUE LINES");
  const std::size_t teams = std::size_t{sizes[0]} + sizes[1] + sizes[2];
  // A name pair, a stem and an abbreviation for each team, and the division sizes: 14 teams need 2
  // + 28 + 3 = 33 fields. The sizes come from the universe line, which must be read first.
  line.Require(2 + 2 * teams + kDivisions);
  SetText(league.leagueName, line.Text(0));
  SetText(league.leagueShortName, line.Word(1, sizeof league.leagueShortName));
  std::size_t f = 2;
  for (int d = 0; d < kDivisions; ++d) {
    for (int k = 0; k < sizes[d]; ++k, f += 2) {
      SetText(league.teamFileStems[10 * d + k], line.Word(f, sizeof league.teamFileStems[0]));
      SetText(league.teamAbbreviations[10 * d + k], line.Word(f + 1, sizeof league.teamAbbreviations[0]));
    }
  }
  for (int d = 0; d < kDivisions; ++d, ++f) {
    league.divisionTeamCounts[d] = static_cast<uint8_t>(line.Number(f, 255));
    // The sizes stand in the file twice. A difference would mean that the stems above were dealt
    // to the wrong divisions.
    if (league.divisionTeamCounts[d] != sizes[d]) Refuse(line.line(), static_cast<int>(f) + 1, "DIVISION SIZES DISAGREE");
  }
}

int ReadUniverseLine(LineReader& in, UniverseRecord& u) {
  const Fields line = in.Take("THE UNIVERSE LINE");
  // Five fields and six division sizes. The second field, the folder word, is not read, because
  // the folder is chosen when the universe is written.
  line.Require(11);
  SetNameField(u.universeTitle, line.Word(0, sizeof u.universeTitle));
  const int teams = static_cast<int>(line.Number(2, 255));
  SetText(u.universeShortName, line.Word(3, sizeof u.universeShortName));
  u.leagueCount = static_cast<uint8_t>(line.Number(4, 2));
  int sum = 0;
  for (int d = 0; d < 2 * kDivisions; ++d) {
    // At most ten, because the league tables keep ten places for each division.
    const auto size = static_cast<uint8_t>(line.Number(5 + d, 10));
    (d < kDivisions ? u.divisionSizes1[d] : u.divisionSizes2[d - kDivisions]) = size;
    sum += size;
  }
  if (teams != sum) Refuse(line.line(), 3, "TEAM COUNT DISAGREES");
  return teams;
}

}  // namespace

std::string ImportNoticeName(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // A long name keeps 17 characters and gets three dots, so the result is never longer than 20.
  return name.size() > 20 ? name.substr(0, 17) + "..." : name;
}

namespace {

bool StemTaken(const std::vector<std::string>& stems, std::string_view stem) {
  return std::any_of(stems.begin(), stems.end(), [stem](const std::string& s) { return EqualIgnoringCase(s, stem); });
}

}  // namespace

std::vector<std::string> ChooseTeamFileStems(const std::vector<std::unique_ptr<TeamRecord>>& teams,
                                             const std::vector<std::string>& reserved) {
  std::vector<std::string> wanted, chosen;
  for (const auto& team : teams) wanted.push_back(FieldString(team->header.fileStem));
  for (const std::string& stem : wanted) {
    // A team keeps its own stem when it is fit as a file name and no earlier team has it; case
    // does not count.
    if (IsValidFileName(stem) && !StemTaken(chosen, stem)) {
      chosen.push_back(stem);
      continue;
    }
    int n = 0;
    // A number wanted by any team is avoided too, so that a later team can keep it. Stems "OWLS",
    // "owls" and "0" become "OWLS", "1" and "0".
    while (StemTaken(wanted, std::to_string(n)) || StemTaken(chosen, std::to_string(n)) ||
           StemTaken(reserved, std::to_string(n)))
      ++n;
    chosen.push_back(std::to_string(n));
  }
  return chosen;
}

ImportOutcome Refusal(std::string_view path, std::string line2, std::string line3) {
  ImportOutcome outcome;
  outcome.notice[0] = "CANNOT IMPORT " + ImportNoticeName(path);
  outcome.notice[1] = std::move(line2);
  outcome.notice[2] = std::move(line3);
  return outcome;
}

ImportOutcome WriteFailure(std::string_view path, const FileFailure& failure) {
  std::string reason = DescribeFileFailure(failure);
  for (char& c : reason) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return Refusal(path, "A FILE COULD NOT BE WRITTEN:", reason.substr(0, 40));
}

namespace {

ImportOutcome Refusal(std::string_view path, const TextRefusal& r) {
  std::string where = r.line > 0 ? "LINE " + std::to_string(r.line) : "";
  if (r.column > 0) where += ", FIELD " + std::to_string(r.column);
  // The qualified name is needed: inside this namespace the plain name finds only the function
  // being defined, which hides the one with three texts.
  return vexo::Refusal(path, where, r.reason);
}

// The new folder of a universe import, inside the open save: its own name when fit and
// free, else the next number.
std::optional<std::string> MakeImportFolder(std::string_view wanted) {
  const std::string name(wanted);
  if (IsValidFileName(name) && !UniverseFolderExists(name) && CreateFolder("teams40") &&
      CreateFolderInSave("teams40\\" + name))
    return name;
  return MakeNextUniverseFolder();
}

std::optional<std::string> ReadImportText(std::string_view path) {
  const auto bytes = ReadFileUpTo(path, kLargestImportText);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}


}  // namespace

ParsedTeams ParseTeamText(std::string_view text) {
  ParsedTeams parsed;
  try {
    LineReader in(text);
    // Reads one team block; whatever follows it in the text is not looked at.
    parsed.teams.push_back(ReadTeamBlock(in, true));
  } catch (const Refused& refused) {
    // Together with the refusal the caller gets an empty list, never a team read in part.
    parsed.teams.clear();
    parsed.refusal = refused.refusal;
  }
  return parsed;
}

ParsedUniverse ParseUniverseText(std::string_view text) {
  ParsedUniverse parsed;
  try {
    LineReader in(text);
    const Fields title = in.Take("THE TITLE LINE");
    if (title.Text(0).find(kUniverseTitleMark) == std::string::npos) Refuse(1, 0, "NOT A UNIVERSE FILE");
    auto universe = std::make_unique<UniverseRecord>();
    // The universe line supplies the division sizes for both league lines and the number of team
    // blocks, so it has to be read before them.
    const int teams = ReadUniverseLine(in, *universe);
    ReadLeagueLine(in, universe->firstLeague, universe->divisionSizes1);
    ReadLeagueLine(in, universe->secondLeague, universe->divisionSizes2);
    for (int i = 0; i < teams; ++i) parsed.teams.push_back(ReadTeamBlock(in, false));
    // Stems are chosen only when all teams are read, because the choice weighs the stems that
    // every team asks for.
    const std::vector<std::string> stems = ChooseTeamFileStems(parsed.teams);
    for (int i = 0; i < teams; ++i) PlaceTeam(*universe, *parsed.teams[i], i, stems[i]);
    universe->statsYear.set(1994);
    universe->generalManagerMode = 0;
    // Handed over last, so a refusal on the way never leaves a universe in the result and the
    // handler has only the teams to clear.
    parsed.universe = std::move(universe);
  } catch (const Refused& refused) {
    parsed.teams.clear();
    parsed.refusal = refused.refusal;
  }
  return parsed;
}

ImportOutcome ImportTeamText(std::string_view path) {
  // A loaded universe is needed because the free file stem is searched for in it.
  if (CurrentUniverse == nullptr) return Refusal(path, "", "NO UNIVERSE IS LOADED");
  const std::optional<std::string> text = ReadImportText(path);
  if (!text) return Refusal(path, "", "THE FILE CANNOT BE READ");
  ParsedTeams parsed = ParseTeamText(*text);
  if (parsed.refusal) return Refusal(path, *parsed.refusal);
  TeamRecord& team = *parsed.teams.front();
  const std::string stem = FindFreeTeamFileStem(*CurrentUniverse);
  // The header must carry the new stem before the write, or the stored team would name another
  // file than its own.
  SetText(team.header.fileStem, stem);
  if (!WriteTeamFileAs(team, stem)) return WriteFailure(path, LastFileFailure());
  ImportOutcome outcome;
  outcome.imported = true;
  outcome.written.push_back(TeamFilePath(stem).value_or(stem));
  return outcome;
}

ImportOutcome ImportUniverseText(std::string_view path) {
  // Unlike the team import, this does not ask for a loaded universe, since the text brings its
  // own.
  const std::optional<std::string> text = ReadImportText(path);
  if (!text) return Refusal(path, "", "THE FILE CANNOT BE READ");
  ParsedUniverse parsed = ParseUniverseText(*text);
  if (parsed.refusal) return Refusal(path, *parsed.refusal);
  return WriteUniverseIntoNewFolder(path, *parsed.universe, parsed.teams, "");
}

ImportOutcome WriteUniverseIntoNewFolder(std::string_view path, UniverseRecord& universe,
                                         const std::vector<std::unique_ptr<TeamRecord>>& teams,
                                         std::string_view wantedFolder) {
  // Opened before the folder is made, so that folder and files belong to the same save. Every
  // return before Commit leaves the save uncommitted.
  SaveTransaction save;
  const std::optional<std::string> folder = MakeImportFolder(wantedFolder);
  if (!folder) return Refusal(path, "THERE IS NO FREE", "UNIVERSE FOLDER");
  // Set before WriteUniverseRecord, which is given the record and no path.
  SetNameField(universe.universeFolder, *folder);
  const std::string prefix = "teams40\\" + *folder + "\\";
  ImportOutcome outcome;
  for (const auto& team : teams) {
    outcome.written.push_back(prefix + FieldString(team->header.fileStem) + ".t40");
    WriteRecordFile(outcome.written.back(), *team);
  }
  outcome.written.push_back(prefix + *folder + ".m40");
  WriteUniverseRecord(universe);
  // The writes above are not checked one by one; a failure among them is reported here for the
  // whole save.
  if (!save.Commit()) return WriteFailure(path, save.failure());
  outcome.imported = true;
  return outcome;
}

}  // namespace vexo
