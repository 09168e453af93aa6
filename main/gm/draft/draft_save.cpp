/*
 * Turns the draft in memory into one flat run of bytes and back, and puts the questions and
 * notices of the save and load menu entries around that. Writer and reader must agree on the
 * layout: state, order entries, pool records, then the blocks of the drafting rows with no gaps.
 * The reader works on local copies until every check has passed, and only then overwrites the
 * shared state and workspace. Its last step rebuilds the board's order from what it loaded.
 */
#include "main/gm/draft/draft_save.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/disk_services.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/gm/draft/draft_day.h"
#include "main/gm/draft/draft_state.h"

namespace vexo {

namespace {

constexpr std::size_t kOrderBytes = kSavedOrderEntries * sizeof(int32_t);
constexpr std::size_t kFixedBytes = sizeof(DraftState) + kOrderBytes;
// Pins the file layout: 1,200 entries of 4 bytes make 4,800, which leaves 2,747 for DraftState. A
// change to the size of either part stops the build here.
static_assert(kFixedBytes == 7547);

int DraftingRows(const DraftState& s) {
  return static_cast<int>(std::count_if(std::begin(s.participation), std::end(s.participation),
                                        [](uint8_t p) { return p != kNotDrafting; }));
}

template <typename T>
void Append(std::vector<uint8_t>& bytes, const T& value) {
  const auto* raw = reinterpret_cast<const uint8_t*>(&value);
  bytes.insert(bytes.end(), raw, raw + sizeof value);
}

// The folder field holds at most 8 characters of a folder name, so a longer name is
// matched by its first 8.
bool SameUniverse(const DraftState& saved) {
  if (!CurrentUniverse) return false;
  const std::string folder = FieldString(CurrentUniverse->universeFolder).substr(0, sizeof saved.universeFolder - 1);
  return EqualIgnoringCase(FieldString(saved.universeFolder), folder);
}

// Later steps rely on these limits: the pool copy needs the starting size within capacity, and the
// pick check and the order table need the players left to be no more than that. The round may
// stand up to three past the last, so a draft of 20 rounds is accepted at round 23.
bool SoundCounts(const DraftState& s) {
  const int32_t started = s.poolSizeAtStart.get(), left = s.playersLeft.get();
  return s.rounds <= kMaxDraftRounds && s.draftingTeams <= kDraftRows && s.lastRoundPicks <= kDraftRows &&
         s.currentRound >= 1 && s.currentRound <= s.rounds + 3 && s.currentPick >= 1 && s.currentPick <= kDraftRows &&
         started >= 0 && started <= kDraftPoolCapacity && left >= 0 && left <= started;
}

bool SoundRows(const DraftState& s) {
  for (int row = 0; row < kDraftRows; ++row) {
    const uint8_t p = s.participation[row];
    if (p != kUserDrafts && p != kComputerDrafts && p != kNotDrafting) return false;
    // Divisions are numbered through both leagues, hence twice kDivisions. A row that does not
    // draft may hold any value here.
    if (p != kNotDrafting && s.divisionOfRow[row] >= 2 * kDivisions) return false;
  }
  const uint8_t* place = &s.order[0][0];
  return std::all_of(place, place + sizeof s.order, [](uint8_t row) { return row == kEmptyOrderPlace || row < kDraftRows; });
}

// A pick is empty or names a drafted player: above the live pool, within the pool saved.
bool SoundPicks(const DraftTeamBlock& block, const DraftState& s) {
  // With 1,000 players at the start and 990 left, a pick must be 990 to 999 or the empty mark.
  return std::all_of(std::begin(block.picks), std::end(block.picks), [&](const les32& pick) {
    const int32_t index = pick.get();
    return index == kNoDraftPick || (index >= s.playersLeft.get() && index < s.poolSizeAtStart.get());
  });
}

// True once the draft has moved on from round 1, pick 1.
bool BeginsDraft() { return CurrentDraftState.currentRound != 1 || CurrentDraftState.currentPick != 1; }

}  // namespace

// With 0 rows this is also the offset of the first team block: 430,547 bytes for a pool of 1,000.
std::size_t DraftSaveFileSize(int32_t poolSize, int draftingRows) {
  return kFixedBytes + sizeof(PlayerRecord) * static_cast<std::size_t>(poolSize) +
         sizeof(DraftTeamBlock) * static_cast<std::size_t>(draftingRows);
}

bool WriteDraftSave() {
  if (!DraftWorkspace) return false;
  const DraftState& s = CurrentDraftState;
  const int32_t pool = std::clamp(s.poolSizeAtStart.get(), 0, kDraftPoolCapacity);
  std::vector<uint8_t> bytes;
  bytes.reserve(DraftSaveFileSize(pool, DraftingRows(s)));
  Append(bytes, s);
  for (int i = 0; i < kSavedOrderEntries; ++i) {
    les32 entry;
    entry.set(DraftOrderTable[i]);
    Append(bytes, entry);
  }
  for (int32_t i = 0; i < pool; ++i) Append(bytes, DraftWorkspace->pool[i]);
  // Rows that do not draft leave no gap, so a block's row can be found again only by walking the
  // saved participation bytes in the same order.
  for (int row = 0; row < kDraftRows; ++row)
    if (s.participation[row] != kNotDrafting) Append(bytes, DraftWorkspace->blocks[row]);
  return WriteRecordFile(kDraftSaveFile, bytes.data(), bytes.size());
}

DraftSaveRead ReadDraftSave(std::string* savedTitle) {
  const std::optional<std::vector<uint8_t>> file = ReadWholeFile(kDraftSaveFile);
  if (!file) return DraftSaveRead::kMissing;
  const std::vector<uint8_t>& bytes = *file;
  if (bytes.size() < sizeof(DraftState)) return DraftSaveRead::kDamaged;
  DraftState saved;
  std::memcpy(&saved, bytes.data(), sizeof saved);
  // Checked before the counts and the length, so a save from another universe is reported as such
  // even if the rest of it is unsound.
  if (!SameUniverse(saved)) {
    if (savedTitle) *savedTitle = FieldString(saved.universeTitle);
    return DraftSaveRead::kOtherUniverse;
  }
  if (!DraftWorkspace || !SoundCounts(saved) || !SoundRows(saved)) return DraftSaveRead::kDamaged;
  const int32_t pool = saved.poolSizeAtStart.get();
  const int rows = DraftingRows(saved);
  // The exact length keeps every copy below inside the buffer.
  if (bytes.size() != DraftSaveFileSize(pool, rows)) return DraftSaveRead::kDamaged;
  const uint8_t* blocks = bytes.data() + DraftSaveFileSize(pool, 0);
  for (int k = 0; k < rows; ++k) {
    DraftTeamBlock block;
    std::memcpy(&block, blocks + k * sizeof block, sizeof block);
    if (!SoundPicks(block, saved)) return DraftSaveRead::kDamaged;
  }

  // Nothing below can turn the save down. The state and the pool must be in place before the sort,
  // which reads the number of players left and the pool records.
  CurrentDraftState = saved;
  std::memcpy(DraftWorkspace->pool, bytes.data() + kFixedBytes, sizeof(PlayerRecord) * pool);
  // k counts drafting rows only: if rows 0 and 3 draft, the second block goes to row 3. The blocks
  // of other rows keep what they held.
  for (int row = 0, k = 0; row < kDraftRows; ++row)
    if (saved.participation[row] != kNotDrafting)
      std::memcpy(&DraftWorkspace->blocks[row], blocks + k++ * sizeof(DraftTeamBlock), sizeof(DraftTeamBlock));
  // The file keeps only part of the order table: the board's order is made again from
  // the live pool.
  std::iota(DraftOrderTable.begin(), DraftOrderTable.begin() + saved.playersLeft.get(), 0);
  SortDraftOrderTable();
  return DraftSaveRead::kLoaded;
}

int SaveDraftInProgress() {
  if (FileExists(kDraftSaveFile) && Ui().ShowYesNoBox("DO YOU WANT TO", "OVERWRITE THE CURRENT", "SAVE?", 0) != kYesAnswer)
    return kDraftStay;
  const DraftState& s = CurrentDraftState;
  // The same clamp and row count as the writer uses, so the space asked for matches the bytes
  // written.
  const std::size_t size = DraftSaveFileSize(std::clamp(s.poolSizeAtStart.get(), 0, kDraftPoolCapacity), DraftingRows(s));
  if (CheckDiskSpace(static_cast<uint32_t>(size)) != 1) {
    Ui().ShowNoticeBox("NOT ENOUGH DISK SPACE IS", "AVAILABLE TO SAVE THE DRAFT.", "APPROXIMATELY 200K IS NEEDED.", 1);
    return kDraftStay;
  }
  if (!WriteDraftSave())
    Ui().ShowNoticeBox("THE DRAFT CANNOT BE SAVED.", DescribeFileFailure(LastFileFailure()), "", 1);
  return kDraftStay;
}

int LoadDraftInProgress() {
  // The question is skipped at the very first pick, and also when leagueSaved is set.
  if (BeginsDraft() && CurrentDraftState.leagueSaved == 0) {
    const int answer = Ui().ShowYesNoBox("ARE YOU SURE YOU", "WANT TO LOAD OVER", "THE CURRENT DRAFT?", 0);
    if (answer == kNoAnswer) return kDraftStay;
    // An answer that is neither yes nor no goes back to the menu as its code, and nothing is
    // loaded.
    if (answer != kYesAnswer) return answer;
  }
  return ReadDraftSaveFile();
}

int ReadDraftSaveFile() {
  std::string savedTitle;
  switch (ReadDraftSave(&savedTitle)) {
    case DraftSaveRead::kLoaded: break;
    case DraftSaveRead::kMissing: Ui().ShowNoticeBox("", "THERE IS NO SAVED DRAFT TO LOAD.", "", 1); break;
    case DraftSaveRead::kOtherUniverse:
      Ui().ShowNoticeBox("THE CURRENT UNIVERSE IS NOT ", "COMPATIBLE WITH THE SAVED DRAFT.",
                         "PLEASE LOAD " + savedTitle + ".", 1);
      break;
    case DraftSaveRead::kDamaged: Ui().ShowNoticeBox("THE SAVED DRAFT IS DAMAGED", "AND CANNOT BE LOADED.", "", 1); break;
  }
  return kDraftStay;
}

}  // namespace vexo
