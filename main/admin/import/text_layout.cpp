/*
 * Lays out the columns of the batting, pitching and fielding tables as constant arrays, in which
 * an entry's place is its column's place in a text row. An entry either names a record field, with
 * the value index and nibble it stands for, or names a kind of computed cell. Compile-time checks
 * hold these names, and those of the role lines, against the record field tables, so a misspelt
 * field or an index out of range stops the build. At run time the tables are handed out as spans,
 * and a name taken from them is turned into its field by two lookups that throw on an unknown
 * name.
 */
#include "main/admin/import/text_layout.h"

#include <stdexcept>

namespace vexo {
namespace {

using C = Cell;
using H = Half;

// A column that is exported and read back. The index picks one value of a field that holds
// several: in the split counts 1 is versus right and 0 versus left. The half picks one nibble when
// two values share a byte.
constexpr TextColumn Read(std::string_view header, std::string_view field, uint8_t index = 0, Half half = H::kWhole) {
  return {header, C::kField, field, index, half, true};
}
// A column that is written but not read back, since its value is a constant, is computed from
// other columns, or repeats one that is read elsewhere. Reading it as well would give one value
// two sources.
constexpr TextColumn Shown(std::string_view header, Cell cell, std::string_view field = {}, uint8_t index = 0) {
  return {header, cell, field, index, H::kWhole, false};
}

// Totals such as AB are shown only; the two split columns further right carry the data. With 300
// at bats versus right and 100 versus left the row shows AB 400, and changing that 400 in the text
// changes no record. The "vs R" group comes first although its index is 1.
constexpr TextColumn kBatting[] = {
    {"Name", C::kName, {}, 0, H::kWhole, true},
    {"Team", C::kTeam, {}, 0, H::kWhole, true},
    Read("Year", "statsYear"),
    Read("Pos 1", "position1"),
    Read("Pos 2", "position2"),
    {"Bats", C::kBats, {}, 0, H::kWhole, true},
    {"Throws", C::kThrows, {}, 0, H::kWhole, true},
    Read("G", "games"),
    Shown("AB", C::kBoth, "atBats"),
    Shown("H", C::kBoth, "hits"),
    Shown("D", C::kBoth, "doubles"),
    Shown("T", C::kBoth, "triples"),
    Shown("HR", C::kBoth, "homeRuns"),
    Shown("HR%", C::kZero),
    Read("R", "runs"),
    Read("RBI", "runsBattedIn"),
    Shown("BB", C::kBoth, "walks"),
    Shown("SO", C::kBoth, "strikeouts"),
    Read("SB", "stolenBases"),
    Read("CS", "caughtStealing"),
    Shown("BA", C::kBattingAverage),
    Shown("SA", C::kSlugging),
    Shown("OBA", C::kOnBase),
    Read("GB", "groundBalls"),
    Read("GBP ", "groundBallsPulled"),
    Read("GBO", "groundBallsOpposite"),
    Shown("FB", C::kFlyBalls),
    Read("FBP", "flyBallsPulled"),
    Read("FBO", "flyBallsOpposite"),
    Read("PAB", "pinchAtBats"),
    Read("PH", "pinchHits"),
    Shown("PAve", C::kZero),
    Read("AB vs R", "atBats", 1),
    Read("H vs R", "hits", 1),
    Read("D vs R", "doubles", 1),
    Read("T vs R", "triples", 1),
    Read("HR vs R", "homeRuns", 1),
    Shown("HR% vs R", C::kZero),
    Read("BB vs R", "walks", 1),
    Read("SO vs R", "strikeouts", 1),
    Read("AB vs L", "atBats", 0),
    Read("H vs L", "hits", 0),
    Read("D vs L", "doubles", 0),
    Read("T vs L", "triples", 0),
    Read("HR vs L", "homeRuns", 0),
    Shown("HR% vs L", C::kZero),
    Read("BB vs L", "walks", 0),
    Read("SO vs L", "strikeouts", 0),
    Read("Portrait #", "portraitNumber"),
    Read("Age", "age"),
    Read("Experience", "experience"),
    Read("Height", "height"),
    Read("Weight", "weight"),
    Read("Available", "availability"),
    {"Skin", C::kSkin, {}, 0, H::kWhole, true},
    Read("Speed", "speed"),
    Read("Power", "power"),
    Read("Bunt", "bunt"),
    Read("Contact", "contact"),
    Read("Late&Close", "lateCloseRating"),
    Read("Scor Pos", "scoringPositionRating"),
    Read("Streak", "streak"),
    Read("Day/Night", "dayNight"),
    Read("Home/Away", "homeAway"),
    Read("Turf/Grass", "turfGrass"),
    {"Player Index **", C::kPlayerIndex, "playerIndex", 0, H::kWhole, true},
};

// Pitch types and qualities are packed two to a byte, low nibble first: pitch 1 is the low half of
// byte 0, pitch 2 its high half, pitch 3 the low half of byte 1. Headers such as "H vs R" also
// occur in the batting table but name another field there, so a header identifies a column only
// within its own table.
constexpr TextColumn kPitching[] = {
    {"Name", C::kName, {}, 0, H::kWhole, true},
    {"Team", C::kTeam, {}, 0, H::kWhole, true},
    Shown("Throws", C::kThrows),
    Read("W", "wins"),
    Read("L", "losses"),
    Shown("Pct.", C::kWinPercentage),
    Shown("ERA", C::kEarnedRunAverage),
    Read("Earned Runs", "earnedRuns"),
    Read("G", "gamesPitched"),
    Read("GS", "gamesStarted"),
    Read("CG", "completeGames"),
    Read("SHO", "shutouts"),
    Read("Saves", "saves"),
    Read("IP", "inningsPitched"),
    Read("End", "endurance"),
    Read("Control", "control"),
    Read("Velocity", "velocity"),
    Read("Pitch 1", "pitchTypes", 0, H::kLow),
    Read("Quality 1", "pitchQualities", 0, H::kLow),
    Read("Pitch 2", "pitchTypes", 0, H::kHigh),
    Read("Quality 2", "pitchQualities", 0, H::kHigh),
    Read("Pitch 3", "pitchTypes", 1, H::kLow),
    Read("Quality 3", "pitchQualities", 1, H::kLow),
    Read("Pitch 4", "pitchTypes", 1, H::kHigh),
    Read("Quality 4", "pitchQualities", 1, H::kHigh),
    Shown("FACED", C::kBoth, "battersFaced"),
    Shown("H", C::kBoth, "hitsAllowed"),
    Shown("D", C::kBoth, "doublesAllowed"),
    Shown("T", C::kBoth, "triplesAllowed"),
    Shown("HR", C::kBoth, "homeRunsAllowed"),
    Shown("BB", C::kBoth, "walksAllowed"),
    Shown("SO", C::kBoth, "strikeoutsPitched"),
    Shown("OAV", C::kZero),
    Shown("OSA", C::kZero),
    Shown("OOB", C::kZero),
    Read("Balk", "balks"),
    Read("WP ", "wildPitches"),
    Read("HB", "hitBatsmen"),
    Read("IDP", "inducedDoublePlays"),
    Read("IGB", "groundBallsInduced"),
    Read("IGBP", "groundBallsInducedPulled"),
    Read("IGBO", "groundBallsInducedOpposite"),
    Read("IFBP", "flyBallsInducedPulled"),
    Read("IFBO", "flyBallsInducedOpposite"),
    Read("Faced vs R", "battersFaced", 1),
    Read("H vs R", "hitsAllowed", 1),
    Read("D vs R", "doublesAllowed", 1),
    Read("T vs R", "triplesAllowed", 1),
    Read("HR vs R", "homeRunsAllowed", 1),
    Read("BB vs R", "walksAllowed", 1),
    Read("Ks vs R", "strikeoutsPitched", 1),
    Read("Faced vs L", "battersFaced", 0),
    Read("H vs L", "hitsAllowed", 0),
    Read("D vs L", "doublesAllowed", 0),
    Read("T vs L", "triplesAllowed", 0),
    Read("HR vs L", "homeRunsAllowed", 0),
    Read("BB vs L", "walksAllowed", 0),
    Read("Ks vs L", "strikeoutsPitched", 0),
    Read("Pit Late/Close", "pitchingSituationRatings", 0, H::kLow),
    Read("Pit Scor Pos", "pitchingSituationRatings", 0, H::kHigh),
    Read("Pit Streak", "pitchingSituationRatings", 1, H::kLow),
    Read("Pit Day/Night", "pitchingSituationRatings", 1, H::kHigh),
    Read("Pit Home/Away", "pitchingSituationRatings", 2, H::kLow),
    Read("Pit Turf/Grass", "pitchingSituationRatings", 2, H::kHigh),
};

// Index 0 is the player's first position and index 1 his second. Games are one count for both, so
// both G columns show the same number. Arm and Range come once, after both positions, while
// kFieldingHeader names them after each; that accounts for its two extra names.
constexpr TextColumn kFielding[] = {
    {"Name", C::kName, {}, 0, H::kWhole, true},
    {"Team", C::kTeam, {}, 0, H::kWhole, true},
    Shown("Year", C::kField, "statsYear"),
    Shown("Pos", C::kField, "position1"),
    Shown("G", C::kField, "games"),
    Shown("TC", C::kChances, {}, 0),
    Read("PO", "putouts", 0),
    Read("Assist", "assists", 0),
    Read("DP", "doublePlays", 0),
    Read("E", "fieldingErrors", 0),
    Shown("TCG", C::kChancesPerGame, {}, 0),
    Shown("FAve", C::kFieldingAverage, {}, 0),
    Shown("Pos", C::kField, "position2"),
    Shown("G", C::kField, "games"),
    Shown("TC", C::kChances, {}, 1),
    Read("PO", "putouts", 1),
    Read("Assist", "assists", 1),
    Read("DP", "doublePlays", 1),
    Read("E", "fieldingErrors", 1),
    Shown("TCG", C::kChancesPerGame, {}, 1),
    Shown("FAve", C::kFieldingAverage, {}, 1),
    Read("Arm", "arm"),
    Read("Range", "range"),
};

// The field of that name in a table, or a field of no width.
template <std::size_t N>
constexpr RecordField FindField(const RecordField (&fields)[N], std::string_view name) {
  // A plain loop, so that it can run inside the static_asserts below; the first entry of that name
  // wins.
  for (const RecordField& f : fields)
    if (f.name == name) return f;
  return RecordField{};
}

// Every named field exists, is a number, and holds the value index the column asks for.
template <std::size_t N>
constexpr bool FieldsExist(const TextColumn (&columns)[N]) {
  for (const TextColumn& c : columns) {
    // Computed cells such as Name or BA name no field, so there is nothing to look up.
    if (c.field.empty()) continue;
    const RecordField f = FindField(kPlayerFields, c.field);
    // Index 1 needs a field of at least two values. A kBoth column carries index 0, so that its
    // field has a second value is proved by the "vs R" column naming the same field.
    if (f.width == 0 || f.kind == FieldKind::kText || f.kind == FieldKind::kBlock || c.index >= f.count) return false;
    // A half is one nibble of a single byte, so a wider field cannot be split this way.
    if (c.half != H::kWhole && f.width != 1) return false;
  }
  return true;
}
// The sizes are fixed because the column count is part of the file format: adding or dropping an
// entry stops the build until the number here is changed too.
static_assert(std::size(kBatting) == 66 && FieldsExist(kBatting));
static_assert(std::size(kPitching) == 64 && FieldsExist(kPitching));
static_assert(std::size(kFielding) == 23 && FieldsExist(kFielding));

constexpr bool RoleFieldsExist() {
  for (const RoleLine& r : kRoleLines) {
    const RecordField f = FindField(kTeamHeaderFields, r.field);
    // Role values are single bytes, and the line's last value must lie inside the field:
    // "Bench-vs-Right-DH" starts at 21 and takes 7, so benches needs at least 28 values.
    if (f.width != 1 || r.first + r.count > f.count) return false;
  }
  return true;
}
static_assert(std::size(kRoleLines) == 18 && RoleFieldsExist());

}  // namespace

// The spans view constant arrays that live as long as the program, so a caller may keep them.
std::span<const TextColumn> BattingColumns() { return kBatting; }
std::span<const TextColumn> PitchingColumns() { return kPitching; }
std::span<const TextColumn> FieldingColumns() { return kFielding; }

// Returns a reference, so callers need no null test. An unknown name is a programming error, not
// bad input, and throws.
const RecordField& PlayerField(std::string_view name) {
  const RecordField* field = FindRecordField(kPlayerFields, name);
  if (field == nullptr) throw std::logic_error("no player field named " + std::string(name));
  return *field;
}

const RecordField& TeamHeaderField(std::string_view name) {
  const RecordField* field = FindRecordField(kTeamHeaderFields, name);
  if (field == nullptr) throw std::logic_error("no team header field named " + std::string(name));
  return *field;
}

}  // namespace vexo
