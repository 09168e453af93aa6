/*
 * Backs a player editor: it lists teams and players, turns single fields into shown text and typed
 * numbers into stored values, checks the result and puts it into the team. The entry and step
 * functions change only the player record they are given. StoreEditedPlayer then copies that
 * record into the team's blocks and hands the team to the cache. The checks return 1 for a pass,
 * or show a notice and return 0; storing does not run them, so the caller must. The loaded
 * universe decides how much of an edit reaches the playing block.
 */
#include "main/admin/player_edit.h"

#include <algorithm>
#include <stdexcept>

#include "main/base/paths.h"
#include "main/data/league.h"
#include "main/data/ratings.h"
#include "main/data/record_fields.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

constexpr const char* kImpossible = "HIS STATS MUST BE CHANGED.";
constexpr uint32_t kLargestCount = 0xFFFF;

// Returns the 0 of a refusal, so that a check can show its notice and end in one statement.
int Fail(std::string_view line1, std::string_view line2, std::string_view line3) {
  Ui().ShowNoticeBox(line1, line2, line3, 1);
  return 0;
}

// The word in who must bring its own trailing blank, as "ALLOWED " does, because the text runs
// straight on; for a batter it is empty.
int FailHits(const char* who, const char* side) {
  return Fail(std::string("THE PLAYER HAS ") + who + "AN IMPOSSIBLE", std::string("NUMBER OF HITS VERSUS ") + side + ".",
              kImpossible);
}

// The name checks both DONE checks start with. A last name led by a blank would end the
// batting table of a text export at that player, so it is refused like a missing one.
int CheckLastName(const PlayerRecord& p) {
  if (p.lastName[0] == 0) return Fail("", "Players must have last names.", "");
  if (p.lastName[0] == ' ') return Fail("", "Last names must not begin with a blank.", "");
  return 1;
}

// Extra-base hits against one hand exceed the hits (a batter's or a pitcher's counts).
bool TooManyExtraBaseHits(const SplitPair& doubles, const SplitPair& triples, const SplitPair& homeRuns,
                          const SplitPair& hits, int split) {
  // Equality passes, since every hit may be for extra bases. With 10 hits, 5 doubles, 2 triples
  // and 4 home runs make 11 and are refused.
  return uint32_t{doubles.get(split)} + triples.get(split) + homeRuns.get(split) > hits.get(split);
}

// Takes 64 bits so that a large product is cut to 65535 before it is narrowed, instead of wrapping
// round to a small count.
uint32_t Capped(uint64_t n) { return static_cast<uint32_t>(std::min<uint64_t>(n, kLargestCount)); }

const RecordField& FieldOf(const EditField& f) {
  const RecordField* field = FindRecordField(kPlayerFields, f.name);
  // The editor's tables name only fields of the record: a missing one is a typo.
  if (field == nullptr) throw std::logic_error("no player field " + std::string(f.name));
  return *field;
}

// The stored number without any rate conversion; a value that cannot be read counts as 0. For a
// nibble part the whole byte is read first and then split.
uint32_t RawValue(const PlayerRecord& p, const EditField& f) {
  const int64_t v = ReadFieldValue(&p, FieldOf(f), f.index).value_or(0);
  switch (f.part) {
    case EditPart::kLowNibble: return LowNibble(static_cast<uint8_t>(v));
    case EditPart::kHighNibble: return HighNibble(static_cast<uint8_t>(v));
    case EditPart::kWhole: break;
  }
  return static_cast<uint32_t>(v);
}

// Stores a value cut to what its place can hold, so that too large a number becomes the maximum
// and does not lose its upper bits.
void WriteRaw(PlayerRecord& p, const EditField& f, uint32_t value) {
  const RecordField& field = FieldOf(f);
  if (f.part == EditPart::kWhole) {
    // A nibble kind holds up to 15; otherwise the width decides: one byte gives 255, two bytes
    // 65535.
    const uint64_t largest = field.kind == FieldKind::kLowNibble || field.kind == FieldKind::kHighNibble
                                 ? 15
                                 : (uint64_t{1} << (8 * field.width)) - 1;
    WriteFieldValue(&p, field, static_cast<int64_t>(std::min<uint64_t>(value, largest)), f.index);
    return;
  }
  // The byte is read before one half is replaced, because the other half belongs to another value
  // and must survive.
  uint8_t byte = static_cast<uint8_t>(ReadFieldValue(&p, field, f.index).value_or(0));
  const uint8_t nibble = static_cast<uint8_t>(std::min<uint32_t>(value, 15));
  if (f.part == EditPart::kLowNibble) SetLowNibble(byte, nibble);
  else SetHighNibble(byte, nibble);
  WriteFieldValue(&p, field, byte, f.index);
}

// The count a rate or share is taken of.
uint32_t RateBase(const PlayerRecord& p, EditRule rule) {
  // Batted balls form a chain: ground balls are a rate of the balls in play, pulled ground balls a
  // share of the ground balls. The base is counted from the record as it stands, so a changed
  // ground-ball count alters what a share entered later comes to.
  switch (rule) {
    case EditRule::kBallsInPlayRate: return CountBallsInPlay(p);
    case EditRule::kGroundBallShare: return p.groundBalls.get();
    case EditRule::kFlyBallShare: return CountFlyBalls(p);
    case EditRule::kBallsInPlayAllowedRate: return CountBallsInPlayAgainst(p);
    case EditRule::kGroundBallAllowedShare: return p.groundBallsInduced.get();
    case EditRule::kFlyBallAllowedShare: return CountFlyBallsAllowed(p);
    default: return 0;
  }
}

// Relies on the order of EditRule: every rate rule must stand at or after kBallsInPlayRate, and
// every other rule before it.
bool IsRate(EditRule rule) { return rule >= EditRule::kBallsInPlayRate; }

// The rate each batted-ball count is shown as.
struct RateOfField {
  std::string_view name;
  uint32_t (*rate)(const PlayerRecord&);
};
// Matched by field name. A field with a rate rule but no entry here would show its raw count as if
// it were a rate.
constexpr RateOfField kRates[] = {
    {"groundBalls", ComputeGroundBallRate},
    {"groundBallsPulled", ComputePulledGroundBallRate},
    {"groundBallsOpposite", ComputeOppositeFieldGroundBallRate},
    {"flyBallsPulled", ComputePulledFlyBallRate},
    {"flyBallsOpposite", ComputeOppositeFieldFlyBallRate},
    {"groundBallsInduced", ComputeGroundBallRateAllowed},
    {"groundBallsInducedPulled", ComputePulledGroundBallRateAllowed},
    {"groundBallsInducedOpposite", ComputeOppositeFieldGroundBallRateAllowed},
    {"flyBallsInducedPulled", ComputePulledFlyBallRateAllowed},
    {"flyBallsInducedOpposite", ComputeOppositeFieldFlyBallRateAllowed},
};

uint32_t ShownRate(const PlayerRecord& p, const EditField& f) {
  for (const RateOfField& r : kRates)
    if (r.name == f.name) return r.rate(p);
  return RawValue(p, f);
}

std::string Formatted(uint32_t n, unsigned decimals) {
  // Ten digits are the most a 32-bit number needs, which leaves room for a decimal point and the
  // closing zero.
  char text[16] = {};
  if (decimals == 0) FormatUnsigned(n, text);
  else FormatFixedPoint(n, decimals, text);
  return text;
}

// The blocks that take the edited identity and ratings, in the order they are written.
constexpr BlockIndex kRatingBlocks[] = {kCareerBlock, kSeasonBlock, kPlayingBlock, kBaselineBlock};

}  // namespace

// Returns cache slot numbers, not teams, so the list holds only as long as the cache slots keep
// their teams.
std::vector<uint8_t> ListLoadedTeams() {
  std::vector<uint8_t> teams;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot)
    if (CachedTeam(slot) != nullptr) teams.push_back(static_cast<uint8_t>(slot));
  return teams;
}

// The historical block decides which slots are in use. A slot without a team gives an empty list.
std::vector<uint8_t> ListTeamPlayers(int teamSlot) {
  std::vector<uint8_t> players;
  const TeamRecord* team = CachedTeam(teamSlot);
  if (team == nullptr) return players;
  for (uint8_t slot = 0; slot < kPlayersPerBlock; ++slot)
    if (IsSlotInUse(team->historicalBlock().players[slot])) players.push_back(slot);
  return players;
}

std::string PickerPlayerText(const PlayerRecord& p) {
  char position[8] = {};
  CopyPositionAbbreviation(p.position1, position);
  std::string text = FieldString(p.firstName) + " " + FieldString(p.lastName) + ", " + position;
  ToUpperCase(text.data());
  return text;
}

// Stops at the first failure, so the user sees one notice at a time. The two hands are tested
// apart, because a total can be possible while one split is not.
int ValidateEditedPlayer(const PlayerRecord& p) {
  if (CheckLastName(p) == 0) return 0;
  if (TooManyExtraBaseHits(p.doubles, p.triples, p.homeRuns, p.hits, kVsLeft)) return FailHits("", "LEFTIES");
  if (TooManyExtraBaseHits(p.doubles, p.triples, p.homeRuns, p.hits, kVsRight)) return FailHits("", "RIGHTIES");
  for (const int split : {kVsLeft, kVsRight}) {
    // A hit and a strikeout each use up an at bat: 30 hits and 20 strikeouts need 50 at bats, and
    // 49 are refused. Walks are left out since they are not at bats.
    if (uint32_t{p.hits.get(split)} + p.strikeouts.get(split) > p.atBats.get(split))
      return Fail("THE PLAYER HAS AN IMPOSSIBLE",
                  split == kVsLeft ? "NUMBER OF AT BATS VERSUS LEFTIES." : "NUMBER OF AT BATS VERSUS RIGHTIES.",
                  kImpossible);
  }
  for (const int split : {kVsLeft, kVsRight}) {
    if (TooManyExtraBaseHits(p.doublesAllowed, p.triplesAllowed, p.homeRunsAllowed, p.hitsAllowed, split))
      return FailHits("ALLOWED ", split == kVsLeft ? "LEFTIES" : "RIGHTIES");
  }
  for (const int split : {kVsLeft, kVsRight}) {
    // Batters faced do include walks, so here they are added to the hits and strikeouts.
    if (uint32_t{p.hitsAllowed.get(split)} + p.walksAllowed.get(split) + p.strikeoutsPitched.get(split) >
        p.battersFaced.get(split))
      return Fail("THE PLAYER HAS FACED AN IMPOSSIBLE",
                  split == kVsLeft ? "NUMBER OF LEFTY BATTERS." : "NUMBER OF RIGHTY BATTERS.", kImpossible);
  }
  return 1;
}

int ValidateSituationLine(const PlayerRecord& p, int situation) {
  if (CheckLastName(p) == 0) return 0;
  // Keeps the index inside the situation arrays; a number out of range checks the nearest
  // situation.
  const int s = std::clamp(situation, 0, kSituationCount - 1);
  if (uint32_t{p.situationDoubles[s]} + p.situationHomeRuns[s] + p.situationTriples[s] > p.situationHits[s])
    return FailHits("", "LEFTIES");
  return 1;
}

// The historical block takes the whole record. The playing block does so only outside a
// general-manager universe; inside one it keeps its own statistics and takes just what
// CopyPlayerRatings copies. A slot out of range changes nothing.
void CommitEditedPlayer(TeamRecord& team, uint8_t slot, PlayerRecord& edited, bool generalManagerUniverse) {
  if (slot >= kPlayersPerBlock) return;
  if (!generalManagerUniverse) team.playingBlock().players[slot] = edited;
  team.historicalBlock().players[slot] = edited;
  for (const BlockIndex block : kRatingBlocks) CopyPlayerRatings(edited, team.blocks[block].players[slot]);
}

void ClearEmptyReservePlayers(TeamRecord& team) {
  for (uint8_t slot = 0; slot < kPlayersPerBlock; ++slot) {
    const PlayerRecord& historical = team.historicalBlock().players[slot];
    if (!EqualIgnoringCase(FieldString(historical.lastName), "EMPTY")) continue;
    // A player named EMPTY is cleared only when his slot is among the reserves; one who holds only
    // other roles keeps his name.
    if (std::find(std::begin(team.header.reserves), std::end(team.header.reserves), slot) ==
        std::end(team.header.reserves))
      continue;
    // An empty last name is enough, so the rest of the record stays. All blocks are cleared
    // together to keep them in step.
    for (PlayerBlock& block : team.blocks) block.players[slot].lastName[0] = 0;
  }
}

bool InGeneralManagerUniverse() { return CurrentUniverse != nullptr && CurrentUniverse->generalManagerMode != 0; }

// The order matters: ratings are recomputed before the commit, which copies them into the blocks,
// and empty reserves are cleared before the team goes to the cache, so that the stored team has
// both changes. The result is that of the cache store.
bool StoreEditedPlayer(TeamRecord& team, uint8_t slot, PlayerRecord& edited, bool recalculate) {
  if (recalculate) RecomputePlayerRatings(edited);
  CommitEditedPlayer(team, slot, edited, InGeneralManagerUniverse());
  TeamCache.changed = true;
  ClearEmptyReservePlayers(team);
  return StoreTeamInCache(team);
}

uint8_t AskRecalculateRatings() {
  // A general-manager universe is never asked and keeps the ratings as entered.
  if (InGeneralManagerUniverse()) return 0;
  return Ui().ShowYesNoBox("DO YOU WANT TO RECALCULATE", "THE PLAYER'S RATINGS BASED", "ON HIS NEW STATISTICS?", 0) ==
                 kYesAnswer
             ? 1
             : 0;
}

uint32_t EditFieldValue(const PlayerRecord& p, const EditField& f) {
  return IsRate(f.rule) ? ShownRate(p, f) : RawValue(p, f);
}

std::string EditFieldText(const PlayerRecord& p, const EditField& f) {
  if (IsRate(f.rule)) return Formatted(ShownRate(p, f), 3);
  // Innings are stored with the outs as last digit, so one decimal is shown: 1852 stands for
  // 185.2.
  return Formatted(RawValue(p, f), f.rule == EditRule::kInnings ? 1 : 0);
}

// Turns a typed number into the stored one. Returns true only when a portrait number was too high
// and was replaced by 0, so that the caller can tell.
bool StoreFieldEntry(PlayerRecord& p, const EditField& f, int32_t entered) {
  uint32_t value = static_cast<uint32_t>(std::max(entered, 0));
  // A limit of 0 means none. For a rate the limit applies to the typed rate, before it becomes a
  // count.
  if (f.limit != 0) value = std::min<uint32_t>(value, f.limit);
  switch (f.rule) {
    case EditRule::kPortrait:
      if (value > kLastPortrait) {
        WriteRaw(p, f, 0);
        return true;
      }
      break;
    case EditRule::kInnings:
      // The last digit counts outs and can be at most 2: 1857 becomes 1852.
      if (value % 10 > 2) value = value - value % 10 + 2;
      break;
    case EditRule::kSituationCount: value = std::min<uint32_t>(value, 255); break;
    case EditRule::kPlain: break;
    // Rates are typed per 1000 but stored as counts: 300 of 450 balls in play gives 135. The
    // division rounds down, so 500 of 7 stores 3 and the rate shown afterwards can differ from the
    // one typed. A base of 0 stores 0.
    default: value = Capped(uint64_t{value} * RateBase(p, f.rule) / 1000); break;
  }
  WriteRaw(p, f, value);
  return false;
}

void StepPortrait(PlayerRecord& p) {
  const uint16_t n = p.portraitNumber.get();
  p.portraitNumber.set(n >= kLastPortrait ? 0 : static_cast<uint16_t>(n + 1));
}

void StepBats(PlayerRecord& p) {
  const uint8_t next = static_cast<uint8_t>((BatsSide(p) + 1) % 3);
  // Only bits 1 and 2 hold the batting side; the mask keeps the others, among them the throwing
  // hand in bit 3. With next at 2, 0x0A becomes 0x0C.
  p.handedness = static_cast<uint8_t>((p.handedness & ~0x06) | (next << 1));
}

void ToggleThrows(PlayerRecord& p) { p.handedness ^= 0x08; }

void StepPosition(PlayerRecord& p) {
  // A pitcher stays a pitcher; the others run from 1 to the designated hitter and back to 1.
  if (p.position1 == kPitcher) return;
  p.position1 = static_cast<uint8_t>(p.position1 >= kDesignatedHitter ? 1 : p.position1 + 1);
}

void StepSecondPosition(PlayerRecord& p) {
  // A player without a second position is not given one here, and one who has it cannot step down
  // to none.
  if (p.position2 == 0) return;
  p.position2 = static_cast<uint8_t>(p.position2 >= kCatcherFirstBase ? 1 : p.position2 + 1);
}

// Here k counts from 0 and must be 0 to 3. Even pitches lie in the low nibble, odd ones in the
// high: k 3 is the high half of byte 1.
uint8_t PitchTypeOf(const PlayerRecord& p, int k) {
  const uint8_t byte = p.pitchTypes[k / 2];
  return k % 2 == 0 ? LowNibble(byte) : HighNibble(byte);
}

namespace {

void SetPitchType(PlayerRecord& p, int k, uint8_t type) {
  if (k % 2 == 0) SetLowNibble(p.pitchTypes[k / 2], type);
  else SetHighNibble(p.pitchTypes[k / 2], type);
}

// Marks pitches 1 to 3 of a player who is no pitcher. Stepping ends at 10 and so does not produce
// it; a pitch that holds it steps to 0.
constexpr uint8_t kNoSecondPitch = 11;
constexpr uint8_t kHighestQuality = 12;

}  // namespace

void StepPitchType(PlayerRecord& p, int k) {
  if (k < 0 || k > 3) return;
  if (k == 0 && !IsPitcher(p)) return;
  // The first pitch has its own last type, and the others end at 10. A value at or beyond the end
  // wraps to 0.
  const uint8_t last = k == 0 ? kKnuckler : 10;
  const uint8_t type = PitchTypeOf(p, k);
  SetPitchType(p, k, type >= last ? 0 : static_cast<uint8_t>(type + 1));
}

// The mask keeps the shift within the byte, so bit 9 flips bit 1.
void ToggleAvailability(PlayerRecord& p, int bit) { p.availability ^= static_cast<uint8_t>(1u << (bit & 7)); }

void NormalizePitches(PlayerRecord& p) {
  for (int k = 0; k < 4; ++k) {
    // This runs before the next test, so a non-pitcher's later pitches end as kNoSecondPitch and
    // only his first can keep the slider.
    if (PitchTypeOf(p, k) == kNoPitch) SetPitchType(p, k, kSlider);
    if (k > 0 && !IsPitcher(p)) SetPitchType(p, k, kNoSecondPitch);
  }
  // The first pitch's quality is left as it is. For the others a nibble of 13 to 15 becomes 1,
  // while 0 to 12 stay.
  for (int k = 1; k < 4; ++k) {
    uint8_t& byte = p.pitchQualities[k / 2];
    const uint8_t q = k % 2 == 0 ? LowNibble(byte) : HighNibble(byte);
    if (q <= kHighestQuality) continue;
    if (k % 2 == 0) SetLowNibble(byte, 1);
    else SetHighNibble(byte, 1);
  }
}

}  // namespace vexo
