// The layout of the tab-separated team and universe text files: the fixed lines, the
// role lines and the columns of the three player tables. The export writes from these
// tables and the import reads back by them, so the two can never disagree about where
// a column goes. Every player column names its field in kPlayerFields.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "main/data/player.h"
#include "main/data/record_fields.h"
#include "main/data/team.h"

namespace vexo {

inline constexpr std::string_view kUniverseTitleLine =
    "VEXO DA VERMO 3-96 UNIVERSE DATA  !!!!! DO NOT DELETE THIS LINE IF YOU WANT TO IMPORT BACK INTO GAME";
// The words of the title line that tell a universe file from a team file.
inline constexpr std::string_view kUniverseTitleMark = "VEXO DA VERMO";
inline constexpr std::string_view kTeamLineWarning = "WARNING!!!! EDIT ANY COLUMN MARKED WITH '**' AT YOUR OWN RISK";
inline constexpr std::string_view kMajorsFileMark = "MAJORS FILE";
inline constexpr std::string_view kFieldingCaption = "\t\t\t\t\t\tFor Position 1\t\t\t\t\t\t\t\tFor Position 2";
inline constexpr std::string_view kFieldingHeader =
    "Name\tTeam\tYear \tPos\tG\tTC\tPO\tAssist\tDP\tE\tTCG\tFAve\tArm\tRange \tPos\tG\tTC\tPO\tAssist\tDP\tE\tTCG\tFAve\tArm\tRange";

// What the values of a role line may hold.
enum class RoleValues : uint8_t {
  kRosterSlots,  // 0..39, or 255 for an empty place
  kPositions,    // position codes 0..9, or 255
  kWeights,      // scouting-emphasis weights 0..100
};

// One line of roster roles: its label and the bytes of a team header field it holds.
struct RoleLine {
  std::string_view label;
  std::string_view field;  // in kTeamHeaderFields
  uint8_t first;           // first value of that field
  uint8_t count;
  RoleValues values;
};

inline constexpr RoleLine kRoleLines[] = {
    {"Rotation", "rotation", 0, 5, RoleValues::kRosterSlots},
    {"Long_Relief", "longRelief", 0, 8, RoleValues::kRosterSlots},
    {"Setup_Relief", "setupRelief", 0, 8, RoleValues::kRosterSlots},
    {"Closer", "closer", 0, 1, RoleValues::kRosterSlots},
    {"Lineup-vs-Left-no-DH", "battingOrders", 0, 9, RoleValues::kRosterSlots},
    {"Lineup-vs-Right-no-DH", "battingOrders", 9, 9, RoleValues::kRosterSlots},
    {"Lineup-vs-Left-DH", "battingOrders", 18, 9, RoleValues::kRosterSlots},
    {"Lineup-vs-Right-DH", "battingOrders", 27, 9, RoleValues::kRosterSlots},
    {"Position-vs-Left-no-DH", "fieldPositions", 0, 9, RoleValues::kPositions},
    {"Position-vs-Right-no-DH", "fieldPositions", 9, 9, RoleValues::kPositions},
    {"Position-vs-Left-DH", "fieldPositions", 18, 9, RoleValues::kPositions},
    {"Position-vs-Right-DH", "fieldPositions", 27, 9, RoleValues::kPositions},
    {"Bench-vs-Left-no-DH", "benches", 0, 7, RoleValues::kRosterSlots},
    {"Bench-vs-Right-no-DH", "benches", 7, 7, RoleValues::kRosterSlots},
    {"Bench-vs-Left-DH", "benches", 14, 7, RoleValues::kRosterSlots},
    {"Bench-vs-Right-DH", "benches", 21, 7, RoleValues::kRosterSlots},
    {"Reserves", "reserves", 0, 15, RoleValues::kRosterSlots},
    {"GM-Stuff", "generalManager.scoutingWeights", 0, 11, RoleValues::kWeights},
};

// How a column's value comes about.
enum class Cell : uint8_t {
  kField,            // the player field (or one 4-bit half of one of its bytes)
  kName,             // last name, ", ", first name
  kTeam,             // the team's name
  kBats,             // "L" or "R" from bits 1-2 of handedness
  kThrows,           // "L" or "R" from bit 3
  kSkin,             // bit 0
  kPlayerIndex,      // the head-to-head index, range-tested when read
  kZero,             // always 0
  kBoth,             // the sum of the field's two values
  kBattingAverage,   // per 1000, both splits
  kSlugging,
  kOnBase,
  kFlyBalls,         // 1000 minus the ground-ball share
  kWinPercentage,    // W x 1000 / (W + L)
  kEarnedRunAverage, // x 100
  kChances,          // putouts + assists + errors at position `index`
  kChancesPerGame,
  kFieldingAverage,  // at position `index`
};

enum class Half : uint8_t { kWhole, kLow, kHigh };

struct TextColumn {
  std::string_view header;
  Cell cell;
  std::string_view field = {};  // in kPlayerFields
  uint8_t index = 0;
  Half half = Half::kWhole;
  bool readBack = false;
};

// The column tables; a header's trailing blank is the one the files carry there.
std::span<const TextColumn> BattingColumns();   // 66
std::span<const TextColumn> PitchingColumns();  // 64
std::span<const TextColumn> FieldingColumns();  // 23, under the 25 names of kFieldingHeader

// The field of that name; every name in the tables above exists (checked when built).
const RecordField& PlayerField(std::string_view name);
const RecordField& TeamHeaderField(std::string_view name);

}  // namespace vexo
