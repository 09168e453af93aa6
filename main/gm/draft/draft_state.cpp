/*
 * Holds the shared state of the draft and builds everything a draft starts from: the workspace,
 * the player pool, the order of picks, the sorted board and the points cap. A start reads each
 * row's team file, copies its players into the pool and its header into the row's block, then
 * sizes the rounds from the number of players and drafting teams. Most steps read counts left by
 * earlier ones, so the pool comes before the rounds, and the rounds before the cap. The workspace
 * has to be claimed first; the three resets do nothing without it or without a loaded universe.
 */
#include "main/gm/draft/draft_state.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "main/data/random.h"
#include "main/data/team_files.h"
#include "main/data/universe_files.h"
#include "main/gm/draft/draft_points.h"
#include "main/gm/draft/draft_profiles.h"

namespace vexo {

DraftState CurrentDraftState;
// Null until the buffers are claimed and again after they are freed. It points at static storage,
// so nothing is to be deleted through it.
DraftBuffers* DraftWorkspace = nullptr;
// Pool indices in board order; only the first LivePoolSize() entries count.
std::array<int32_t, kDraftPoolCapacity> DraftOrderTable;
std::array<DraftRowCaption, kDraftRows> DraftRowCaptions;
DraftPoolList DraftBoardList;
uint8_t CurrentDraftTeam = 0;

namespace {

// Team numbers within a league go in tens by division: team 23 is place 3 of division 2.
constexpr int kPlacesPerDivision = 10;

// Both league pointers must be set, which DraftRowExists tests before it comes here.
const LeagueRecord& LeagueOfRow(int row) { return row < kTeamsPerLeague ? *FirstLeague : *SecondLeague; }
int TeamNumberOfRow(int row) { return row % kTeamsPerLeague; }

// Copies a text into a fixed field, cut to leave at least one terminating zero.
template <size_t N, size_t M>
void CopyTerminated(char (&destination)[N], const char (&source)[M]) {
  std::memset(destination, 0, N);
  std::memcpy(destination, source, std::min(FieldLength(source), N - 1));
}

int CountDraftingRows() {
  return static_cast<int>(std::count_if(std::begin(CurrentDraftState.participation),
                                        std::end(CurrentDraftState.participation),
                                        [](uint8_t p) { return p != kNotDrafting; }));
}

void ResetRules() {
  DraftState& s = CurrentDraftState;
  s.currentRound = 1;
  s.currentPick = 1;
  s.orderMode = kSameOrder;
  s.noCap = 0;
  s.computerPicksGoOn = 1;
  s.hundredsMode = 1;
  s.bidding = 0;
  s.leagueSaved = 0;
  CopyTerminated(s.universeFolder, CurrentUniverse->universeFolder);
  CopyTerminated(s.universeTitle, CurrentUniverse->universeTitle);
}

// Reads the row's team file into a zeroed scratch record; a file that cannot be read
// leaves it zero (no players, no name).
std::unique_ptr<TeamRecord> ReadRowTeam(int row) {
  auto team = std::make_unique<TeamRecord>();
  const char (&stem)[9] = LeagueOfRow(row).teamFileStems[TeamNumberOfRow(row)];
  const std::string name(stem, std::min<size_t>(FieldLength(stem), 8));
  if (!name.empty()) ReadTeamFile(name, *team);
  return team;
}

// T := the drafting rows; the rounds and last-round picks for the live pool; every
// place empty.
void SizeDraftRounds() {
  DraftState& s = CurrentDraftState;
  s.draftingTeams = static_cast<uint8_t>(CountDraftingRows());
  const int32_t players = LivePoolSize();
  const int teams = s.draftingTeams;
  // Rounds up so that leftover players get a round of their own: 95 players for 10 teams give 10
  // rounds with 5 picks in the last, as long as kMaxDraftRounds allows it. A remainder of 0 means
  // a full last round, and no teams means no rounds rather than a division by zero.
  s.rounds = teams == 0 ? 0 : static_cast<uint8_t>(std::min((players + teams - 1) / teams, kMaxDraftRounds));
  s.lastRoundPicks = teams == 0 ? 0 : static_cast<uint8_t>(players % teams);
  std::memset(s.order, kEmptyOrderPlace, sizeof s.order);
}

bool PlacedAmong(const uint8_t (&round)[kDraftRows], int places, int row) {
  return std::find(round, round + places, row) != round + places;
}

// A row drawn until one drafts and is not yet placed, then a place drawn until an
// empty one, T times. T never exceeds the drafting rows, so every draw loop ends.
void DrawRound(uint8_t (&round)[kDraftRows]) {
  const int teams = CurrentDraftState.draftingTeams;
  for (int i = 0; i < teams; ++i) {
    int row;
    do row = RandomBelow(1000) % kDraftRows;
    while (PlacedAmong(round, teams, row) || CurrentDraftState.participation[row] == kNotDrafting);
    int place;
    do place = RandomBelow(1000) % teams;
    while (round[place] != kEmptyOrderPlace);
    round[place] = static_cast<uint8_t>(row);
  }
}

void FollowRound(const uint8_t (&previous)[kDraftRows], uint8_t (&round)[kDraftRows]) {
  const int teams = CurrentDraftState.draftingTeams;
  switch (CurrentDraftState.orderMode) {
    case kReversedOrder:
      // Each round turns the one before it round, so A B C is followed by C B A and then by A B C
      // again.
      for (int j = 0; j < teams; ++j) round[j] = previous[teams - 1 - j];
      break;
    case kRandomOrder:
      DrawRound(round);
      break;
    default:
      std::copy(previous, previous + teams, round);
      break;
  }
}

}  // namespace

void AllocateDraftBuffers() {
  // One workspace for the whole run, cleared at every claim: the pool is a megabyte,
  // and every universe load claims it for a moment.
  static DraftBuffers workspace;
  std::memset(&workspace, 0, sizeof workspace);
  DraftWorkspace = &workspace;
  for (DraftTeamBlock& block : DraftWorkspace->blocks) {
    auto* header = reinterpret_cast<uint8_t*>(&block.header);
    // Sets the header bytes from nextStarter up to, but not including, benches to 255, where
    // clearing alone would leave 0.
    std::memset(header + offsetof(TeamHeader, nextStarter), 255,
                offsetof(TeamHeader, benches) - offsetof(TeamHeader, nextStarter));
  }
}

// Drops the pointer only; the storage stays, so the player pointers in DraftBoardList still point
// at existing memory.
void FreeDraftBuffers() { DraftWorkspace = nullptr; }

bool DraftRowExists(int row) {
  if (row < 0 || row >= kDraftRows || !FirstLeague || !SecondLeague) return false;
  const int team = TeamNumberOfRow(row);
  const int size = LeagueOfRow(row).divisionTeamCounts[team / kPlacesPerDivision];
  // With 4 teams in division 2, team 23 exists and team 24 does not.
  return team % kPlacesPerDivision < std::min(size, kPlacesPerDivision);
}

// Lays a fixed plan over the roster slots: 0 to 4 are the rotation, 10 to 15 the first six
// reserves, 16 to 24 the batting order and 25 upwards the bench and the other reserves. The slots
// can be filled in before any player is picked.
void SetDefaultDraftSlots(TeamHeader& header) {
  for (int i = 0; i < 5; ++i) header.rotation[i] = static_cast<uint8_t>(i);
  for (int i = 0; i < 6; ++i) header.reserves[i] = static_cast<uint8_t>(10 + i);
  for (int i = 6; i < 15; ++i) header.reserves[i] = static_cast<uint8_t>(25 + i);
  for (int kind = 0; kind < kLineupKinds; ++kind) {
    for (int k = 0; k < 9; ++k) {
      header.battingOrders[kind][k] = static_cast<uint8_t>(16 + k);
      header.fieldPositions[kind][k] = static_cast<uint8_t>(k + 1);
    }
    for (int k = 0; k < 7; ++k) header.benches[kind][k] = static_cast<uint8_t>(25 + k);
  }
  // Without a designated hitter the pitcher (slot 0) bats ninth and slot 24, the
  // designated hitter of the other form, waits on the bench.
  for (int kind : {kVsLeftNoDh, kVsRightNoDh}) {
    header.battingOrders[kind][8] = 0;
    header.fieldPositions[kind][8] = kPitcher;
    header.benches[kind][6] = 24;
  }
  // The last bench place is overwritten in all four lineup kinds, so slot 31 from the loop above
  // remains in the reserves alone.
  for (int kind : {kVsLeftDh, kVsRightDh}) header.benches[kind][6] = kNoRosterSlot;
}

// The caption is filled whatever the flags say. count is the next free pool index and is carried
// from row to row, which keeps the pool without gaps.
void LoadDraftTeamRow(int flags, int row, int32_t& count) {
  std::unique_ptr<TeamRecord> team = ReadRowTeam(row);
  DraftRowCaption& caption = DraftRowCaptions[row];
  std::memcpy(caption.teamName, team->header.teamName, sizeof caption.teamName);
  std::memcpy(caption.colours, team->header.colourSet1, sizeof team->header.colourSet1);
  std::memcpy(caption.colours + sizeof team->header.colourSet1, team->header.colourSet2,
              sizeof team->header.colourSet2);
  if (flags & kLoadBlock) {
    DraftTeamBlock& block = DraftWorkspace->blocks[row];
    block.header = team->header;
    for (les32& pick : block.picks) pick.set(kNoDraftPick);
    SetDefaultDraftSlots(block.header);
  }
  if (flags & kLoadPlayers) {
    for (const PlayerRecord& player : team->historicalBlock().players) {
      // Once the pool is full, further players are passed over and count stays at the capacity.
      if (!IsSlotInUse(player) || count >= kDraftPoolCapacity) continue;
      PlayerRecord& entry = DraftWorkspace->pool[count];
      entry = player;
      entry.draftSourceTeam.set(static_cast<uint16_t>(row));
      entry.daysOut = 0;
      // Starts the order table as plain pool order; the board's order comes later from
      // SortDraftOrderTable.
      DraftOrderTable[count] = count;
      ++count;
    }
  }
}

// Chooses the default part of each row: one that exists is drafted for by the computer and gives
// its players, and one that does not is shut out of both. Earlier choices are overwritten, unlike
// in RebuildDraftPool.
int32_t BuildInitialDraftPool() {
  DraftState& s = CurrentDraftState;
  int32_t count = 0;
  for (int row = 0; row < kDraftRows; ++row) {
    if (!DraftRowExists(row)) {
      s.participation[row] = kNotDrafting;
      s.givesPlayers[row] = 0;
      continue;
    }
    const int league = row / kTeamsPerLeague;
    s.participation[row] = kComputerDrafts;
    s.givesPlayers[row] = 1;
    // The second league's divisions follow the first's, so its division 1 is stored as kDivisions
    // + 1.
    s.divisionOfRow[row] = static_cast<uint8_t>(league * kDivisions + TeamNumberOfRow(row) / kPlacesPerDivision);
    s.designatedHitterOfRow[row] = LeagueOfRow(row).designatedHitter;
    LoadDraftTeamRow(kLoadBlock | kLoadPlayers, row, count);
  }
  s.poolSizeAtStart.set(count);
  s.playersLeft.set(count);
  return count;
}

int32_t RebuildDraftPool() {
  int32_t count = 0;
  for (int row = 0; row < kDraftRows; ++row) {
    // The two choices are independent: a row may draft without giving players, or give players
    // without drafting. The caller has to store the returned count in the state.
    const int flags = (CurrentDraftState.participation[row] != kNotDrafting ? kLoadBlock : 0) |
                      (CurrentDraftState.givesPlayers[row] != 0 ? kLoadPlayers : 0);
    if (flags != 0) LoadDraftTeamRow(flags, row, count);
  }
  return count;
}

void ComputeDefaultPointsCap() {
  DraftState& s = CurrentDraftState;
  int64_t points = 0;
  const int32_t players = LivePoolSize();
  for (int32_t i = 0; i < players; ++i) points += DraftWorkspace->pool[i].salary.get();
  if (s.draftingTeams != 0) points /= s.draftingTeams;
  // Adds a tenth to the average salary total per team, then drops to a whole thousand: 1,234,567
  // over 10 teams is 123,456, then 135,801, then 135,000. The 64-bit sum leaves room for the
  // multiplication.
  points = points * 110 / 100 / 1000 * 1000;
  s.pointsCap.set(static_cast<int32_t>(points));
}

void ValidateDraftProfiles() {
  for (int row = 0; row < kDraftRows; ++row) {
    if (CurrentDraftState.participation[row] == kNotDrafting) continue;
    DraftTeamBlock& block = DraftWorkspace->blocks[row];
    // A profile that fails either test is replaced, not evened out: custom percentages adding up
    // to 99 become preset 0.
    if (block.header.draftSettings[kProfilePresetByte] > kCustomProfile || DraftProfileTotal(block) != 100)
      ApplyDraftProfilePreset(block, 0);
  }
}

void BuildDraftOrder() {
  SizeDraftRounds();
  DraftState& s = CurrentDraftState;
  if (s.rounds == 0) return;
  DrawRound(s.order[0]);
  for (int r = 1; r < s.rounds; ++r) FollowRound(s.order[r - 1], s.order[r]);
  // Cut only after all rounds are built, because a round is derived from the full one before it.
  // With 5 last-round picks, places 5 and up become empty.
  if (s.lastRoundPicks != 0)
    std::fill(std::begin(s.order[s.rounds - 1]) + s.lastRoundPicks, std::end(s.order[s.rounds - 1]),
              kEmptyOrderPlace);
}

void SortDraftOrderTable() {
  const int32_t players = LivePoolSize();
  DraftBoardList.pool.assign(1, nullptr);
  // The list has a null entry in front, so pool record n stands at n + 1. All records are listed,
  // but only the live ones get a row to be sorted.
  for (const PlayerRecord& player : DraftWorkspace->pool) DraftBoardList.pool.push_back(&player);
  DraftBoardList.rows.assign(DraftOrderTable.begin(), DraftOrderTable.begin() + players);
  SortPlayerList(DraftBoardList);
  std::copy(DraftBoardList.rows.begin(), DraftBoardList.rows.end(), DraftOrderTable.begin());
}

namespace {

// The reset shared by a start of the draft and a universe load.
void ResetDraftPoolAndRules() {
  ResetRules();
  BuildInitialDraftPool();
  std::memset(CurrentDraftState.teamBuilt, 0, sizeof CurrentDraftState.teamBuilt);
  // Has to follow the pool build, which fills the blocks with headers from the team files,
  // percentages included.
  ValidateDraftProfiles();
}

}  // namespace

void ResetDraftState() {
  if (!DraftWorkspace || !CurrentUniverse) return;
  ResetDraftPoolAndRules();
  BuildDraftOrder();
  SortDraftOrderTable();
  CalculateRotisseriePoints();
  ComputeDefaultPointsCap();
}

// Leaves every place in the order empty and the table in pool order. The rounds are still sized,
// as the cap needs the number of drafting teams.
void ResetDraftStateWithoutOrder() {
  if (!DraftWorkspace || !CurrentUniverse) return;
  ResetDraftPoolAndRules();
  SizeDraftRounds();
  CalculateRotisseriePoints();
  ComputeDefaultPointsCap();
}

// Starts again with the current rules, participation and points cap, none of which it resets. The
// new player counts must be stored before the order is built and the board sorted, since both read
// them.
void RestartDraft() {
  if (!DraftWorkspace || !CurrentUniverse) return;
  DraftState& s = CurrentDraftState;
  s.currentRound = 1;
  s.currentPick = 1;
  const int32_t players = RebuildDraftPool();
  s.playersLeft.set(players);
  s.poolSizeAtStart.set(players);
  std::memset(s.teamBuilt, 0, sizeof s.teamBuilt);
  BuildDraftOrder();
  ValidateDraftProfiles();
  SortDraftOrderTable();
  CalculateRotisseriePoints();
}

// The clamp keeps loops over the pool and the order table within their arrays, whatever the state
// holds.
int32_t LivePoolSize() { return std::clamp(CurrentDraftState.playersLeft.get(), 0, kDraftPoolCapacity); }

// Takes an index into the pool, not a slot in a block's picks. An index outside the pool gives
// null, which both counts below take as no player.
const PlayerRecord* PickedPlayer(int32_t pick) {
  if (!DraftWorkspace || pick < 0 || pick >= kDraftPoolCapacity) return nullptr;
  return &DraftWorkspace->pool[pick];
}

int CountPitcherPicks(const DraftTeamBlock& block) {
  return static_cast<int>(std::count_if(std::begin(block.picks), std::end(block.picks), [](const les32& pick) {
    const PlayerRecord* player = PickedPlayer(pick.get());
    return player && IsPitcher(*player);
  }));
}

int CountBatterPicks(const DraftTeamBlock& block) {
  return static_cast<int>(std::count_if(std::begin(block.picks), std::end(block.picks), [](const les32& pick) {
    const PlayerRecord* player = PickedPlayer(pick.get());
    return player && !IsPitcher(*player);
  }));
}

// Finds the lowest gap, even when later slots are filled; a full block gives kNoDraftPick.
int32_t FirstFreePickSlot(const DraftTeamBlock& block) {
  for (int32_t slot = 0; slot < kPicksPerTeam; ++slot)
    if (block.picks[slot].get() == kNoDraftPick) return slot;
  return kNoDraftPick;
}

}  // namespace vexo
