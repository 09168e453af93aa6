// The player editor's rules, apart from its screens: the checks an edited player must
// pass, the commit of the edited player into the five blocks of his team, the emptying of
// placeholder reserves, and how an entry or a step on an editor page changes the player.
// Every field is reached by its name in the player record's field table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

inline constexpr uint8_t kNoEditorTeam = 255;
inline constexpr uint16_t kLastPortrait = 727;

// The picker's lists: the TeamCache slots that hold a team, in slot order, and the
// player slots of a team whose historical last name is not empty.
std::vector<uint8_t> ListLoadedTeams();
std::vector<uint8_t> ListTeamPlayers(int teamSlot);
// A player's row of the picker: "FIRST LAST, POS", upper-cased.
std::string PickerPlayerText(const PlayerRecord& player);

// 1 when the player passes the whole-season checks, else the first failure's notice is
// shown and 0.
int ValidateEditedPlayer(const PlayerRecord& player);
// The check of the batting situations page: the last name, then the line of the
// situation shown (0..10).
int ValidateSituationLine(const PlayerRecord& player, int situation);

// Writes the edited player into slot `slot` of the team: outside a general-manager
// universe the whole record over the playing copy; always over the historical block; then
// his identity and ratings into the career, season, playing and baseline blocks, which
// keep their statistics.
void CommitEditedPlayer(TeamRecord& team, uint8_t slot, PlayerRecord& edited, bool generalManagerUniverse);

// Empties, in all five blocks, every reserve-listed player whose historical last name is
// "EMPTY" in any case. The reserve list stays as it is.
void ClearEmptyReservePlayers(TeamRecord& team);

// What DONE does once the check passed: the ratings recomputed when asked, the commit,
// the cache marked changed, the placeholder reserves emptied and the team stored in its
// cache slot. False when the cache refused the team.
bool StoreEditedPlayer(TeamRecord& team, uint8_t slot, PlayerRecord& edited, bool recalculate);

bool InGeneralManagerUniverse();
// Asks whether the ratings follow the new statistics: 1 for yes. A general-manager
// universe is not asked and keeps its ratings (0).
uint8_t AskRecalculateRatings();

// One value an editor page enters: a field of the player record by name, which of its
// values, the nibble of that byte where the field holds two ratings per byte, and how an
// entry is stored.
enum class EditPart : uint8_t { kWhole, kLowNibble, kHighNibble };
enum class EditRule : uint8_t {
  kPlain,
  kPortrait,        // above 727 becomes 0 and the entry starts again
  kInnings,         // whole innings x 10 plus thirds: a last digit above 2 becomes 2
  kSituationCount,  // a one-byte count: at most 255
  kBallsInPlayRate,        // a rate per thousand of the balls in play
  kGroundBallShare,        // a share per thousand of the ground balls
  kFlyBallShare,           // a share per thousand of the fly balls
  kBallsInPlayAllowedRate,
  kGroundBallAllowedShare,
  kFlyBallAllowedShare,
};
struct EditField {
  std::string_view name;
  uint32_t index = 0;
  EditPart part = EditPart::kWhole;
  uint8_t digits = 4;
  uint8_t limit = 0;  // at most this; 0: the digits and the field's width only
  EditRule rule = EditRule::kPlain;
};

// The value the field holds (for a rate, the rate the counts give).
uint32_t EditFieldValue(const PlayerRecord& player, const EditField& field);
// Its text: innings with one decimal, rates with three, other values as numbers.
std::string EditFieldText(const PlayerRecord& player, const EditField& field);
// Stores an entered value by the field's rule. True when the entry must start again
// (a portrait number past the last portrait).
bool StoreFieldEntry(PlayerRecord& player, const EditField& field, int32_t value);

// The steps and toggles of the pages.
void StepPortrait(PlayerRecord& player);        // after 727 comes 0
void StepBats(PlayerRecord& player);            // L, R, S, L
void ToggleThrows(PlayerRecord& player);
void StepPosition(PlayerRecord& player);        // 1..9, 1; a pitcher stays a pitcher
void StepSecondPosition(PlayerRecord& player);  // 1..15, 1; 0 stays
// Pitch k (0..3): the first only for a pitcher, through 0..9; the others through 0..10.
void StepPitchType(PlayerRecord& player, int k);
void ToggleAvailability(PlayerRecord& player, int bit);
uint8_t PitchTypeOf(const PlayerRecord& player, int k);
// The pitch rules the pitching page applies when it shows them: type 3 (no name) becomes
// 4, a position player has no pitches 2..4 (type 11), a quality 2..4 above 12 becomes 1.
void NormalizePitches(PlayerRecord& player);

}  // namespace vexo
