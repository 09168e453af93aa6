// The fantasy draft's state: the settings and order record, one block per team row,
// the player pool and the board's order of it, and the operations that set them up
// for the loaded universe (reset, pool, order, cap, profile check, restart).
//
// A team row is league x 30 + team number; it exists while its place in the division
// (team number mod 10) is below the division's size, a size above 10 counting as 10.
// The state record and the blocks are written raw into the draft save file, so their
// layouts are exact.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "main/base/le.h"
#include "main/data/player.h"
#include "main/data/player_sort.h"
#include "main/data/team.h"

namespace vexo {

constexpr int kDraftRows = 60;
constexpr int kMaxDraftRounds = 40;
constexpr int kDraftPoolCapacity = 2400;
constexpr int kPicksPerTeam = 40;
constexpr int kDraftPitcherRoom = 16;  // pitchers a team can draft
constexpr int kDraftBatterRoom = 24;   // other players a team can draft

// Participation byte of a row.
constexpr uint8_t kUserDrafts = 0;
constexpr uint8_t kComputerDrafts = 1;
constexpr uint8_t kNotDrafting = 255;
constexpr uint8_t kEmptyOrderPlace = 255;
constexpr int32_t kNoDraftPick = 0xFFFF;

// Order of the rounds after the first.
enum DraftOrderMode : uint8_t { kSameOrder = 0, kReversedOrder = 1, kRandomOrder = 2 };

struct DraftState {
  uint8_t currentRound;                // from 1; rounds + 1..3 after the last pick
  uint8_t rounds;                      // at most 40
  uint8_t currentPick;                 // from 1
  les32 playersLeft;                   // N: the live pool is 0..N-1
  les32 poolSizeAtStart;
  uint8_t draftingTeams;               // T
  uint8_t participation[kDraftRows];   // kUserDrafts, kComputerDrafts or kNotDrafting
  uint8_t divisionOfRow[kDraftRows];   // league x 3 + division
  uint8_t designatedHitterOfRow[kDraftRows];
  uint8_t teamBuilt[kDraftRows];
  uint8_t givesPlayers[kDraftRows];
  uint8_t order[kMaxDraftRounds][kDraftRows];  // rows by place; a round's picks are its first T places
  uint8_t lastRoundPicks;              // 0 when the last round is full
  uint8_t orderMode;                   // DraftOrderMode
  uint8_t hundredsMode;                // 1: points shown and compared in hundreds
  uint8_t noCap;                       // 1: no points cap
  les32 pointsCap;
  uint8_t computerPicksGoOn;           // 1: computer picks do not wait for OK
  uint8_t bidding;
  uint8_t leagueSaved;
  char universeFolder[9];
  char universeTitle[15];
};
static_assert(alignof(DraftState) == 1);
static_assert(sizeof(DraftState) == 2747);
static_assert(offsetof(DraftState, rounds) == 1);
static_assert(offsetof(DraftState, currentPick) == 2);
static_assert(offsetof(DraftState, playersLeft) == 3);
static_assert(offsetof(DraftState, poolSizeAtStart) == 7);
static_assert(offsetof(DraftState, draftingTeams) == 11);
static_assert(offsetof(DraftState, participation) == 12);
static_assert(offsetof(DraftState, divisionOfRow) == 72);
static_assert(offsetof(DraftState, designatedHitterOfRow) == 132);
static_assert(offsetof(DraftState, teamBuilt) == 192);
static_assert(offsetof(DraftState, givesPlayers) == 252);
static_assert(offsetof(DraftState, order) == 312);
static_assert(offsetof(DraftState, lastRoundPicks) == 2712);
static_assert(offsetof(DraftState, orderMode) == 2713);
static_assert(offsetof(DraftState, hundredsMode) == 2714);
static_assert(offsetof(DraftState, noCap) == 2715);
static_assert(offsetof(DraftState, pointsCap) == 2716);
static_assert(offsetof(DraftState, computerPicksGoOn) == 2720);
static_assert(offsetof(DraftState, bidding) == 2721);
static_assert(offsetof(DraftState, leagueSaved) == 2722);
static_assert(offsetof(DraftState, universeFolder) == 2723);
static_assert(offsetof(DraftState, universeTitle) == 2732);

// One team row of the draft: its header (with the draft's default slots and its
// profile in draftSettings) and its picks, pool indices in the order drafted.
struct DraftTeamBlock {
  TeamHeader header;
  les32 picks[kPicksPerTeam];          // kNoDraftPick: empty
  uint8_t reserved[8];
};
static_assert(alignof(DraftTeamBlock) == 1);
static_assert(sizeof(DraftTeamBlock) == 512);
static_assert(offsetof(DraftTeamBlock, picks) == 344);
static_assert(offsetof(DraftTeamBlock, reserved) == 504);

// What the draft works in while it runs (and a universe load for a moment).
struct DraftBuffers {
  DraftTeamBlock blocks[kDraftRows];
  PlayerRecord pool[kDraftPoolCapacity];  // salary: rotisserie points; draftSourceTeam: row
};

// Caption of a row, kept when its team file is read.
struct DraftRowCaption {
  char teamName[15];
  uint8_t colours[30];
};

extern DraftState CurrentDraftState;
extern DraftBuffers* DraftWorkspace;  // nullptr while not allocated
// The live pool's indices in the order the draft board lists them (entries 0..N-1).
extern std::array<int32_t, kDraftPoolCapacity> DraftOrderTable;
extern std::array<DraftRowCaption, kDraftRows> DraftRowCaptions;
// The draft board's kind, filters and sort column, by which the order table is sorted.
extern DraftPoolList DraftBoardList;
// The row whose turn it is.
extern uint8_t CurrentDraftTeam;

// Makes the blocks (zero, with the header's roster roles and line-ups 255) and the pool
// available as DraftWorkspace, cleared; FreeDraftBuffers withdraws them.
void AllocateDraftBuffers();
void FreeDraftBuffers();

// Whether the row exists in the loaded universe's alignment.
bool DraftRowExists(int row);

// The draft's default slots of a block header: rotation, reserves, the four batting
// orders, position lists and benches of a team whose pitchers fill slots 0..15 and
// its other players 16..39.
void SetDefaultDraftSlots(TeamHeader& header);

// Reads the row's team file. kLoadBlock: the header into the row's block, picks
// emptied, default slots; kLoadPlayers: every named historical player appended to the
// pool at count (which grows), with the order table following the pool.
enum DraftRowLoad : int { kLoadBlock = 1, kLoadPlayers = 2 };
void LoadDraftTeamRow(int flags, int row, int32_t& count);

// Every existing row drafts, computer-managed, and gives its players; returns N.
int32_t BuildInitialDraftPool();
// Reloads the rows by their participation and pool bytes; returns N.
int32_t RebuildDraftPool();

// 110 % of the average drafting team's share of the live pool's points, down to a
// multiple of 1,000.
void ComputeDefaultPointsCap();
// Gives preset profile 0 to every drafting row whose profile is not sound.
void ValidateDraftProfiles();
// Rounds, last-round picks and the order of every round, round 1 drawn at random.
void BuildDraftOrder();
// Sorts the live entries of the order table by the board's settings.
void SortDraftOrderTable();

// The state's defaults for the loaded universe, as every start of the draft makes
// them: a fresh pool of all teams, the order drawn, the points and the cap computed.
void ResetDraftState();
// The same without drawing: the order stays empty (every start of the draft draws it
// anew), so a universe load changes nothing a seeded run depends on.
void ResetDraftStateWithoutOrder();
// Back to the first pick with the current participants and rules; the cap stays.
void RestartDraft();

// Picks of a block by the position of the picked pool player, and its first empty pick
// (kNoDraftPick when all 40 are used).
int CountPitcherPicks(const DraftTeamBlock& block);
int CountBatterPicks(const DraftTeamBlock& block);
int32_t FirstFreePickSlot(const DraftTeamBlock& block);

// N, the live pool's size, within the pool's capacity.
int32_t LivePoolSize();

// The pool player a pick names; nullptr for an empty pick or one outside the pool.
const PlayerRecord* PickedPlayer(int32_t pick);

}  // namespace vexo
