// "draft.sav": its layout and size, a save taken up again, and every kind of file that
// is refused leaving the draft in memory as it was.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "gm/draft/draft_fixture.h"
#include "main/base/record_file.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/gm/draft/draft_day.h"
#include "main/gm/draft/draft_save.h"
#include "support/files.h"

namespace vexo::testing {
namespace {

// The drafting rows that MakeDraft sets up, half of them in each block of 30 rows.
constexpr int kRows = 28;

// Copies the value byte by byte because the offset need not be aligned for its type. T decides how
// many bytes are overwritten, so callers name it.
template <typename T>
void Patch(std::vector<uint8_t>& bytes, std::size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Adds a loaded universe to the draft fixture, since a save belongs to a universe and is refused
// under another one. The temporary working folder keeps the save file of one test away from the
// next.
class DraftSaveTest : public DraftStateTest {
 protected:
  void SetUp() override {
    DraftStateTest::SetUp();
    universe_ = std::make_unique<UniverseRecord>();
    SetName(universe_->universeFolder, "classic");
    CurrentUniverse = universe_.get();
  }
  void TearDown() override {
    // The global pointer is cleared while the record it points to still exists; universe_ is
    // released later, with the fixture.
    CurrentUniverse = nullptr;
    DraftStateTest::TearDown();
  }

  // A draft of 28 rows (rows 0..13 and 30..43) over a pool of players, round 3 under
  // way with three players drafted by row 30.
  void MakeDraft(int32_t players) {
    DraftState& s = CurrentDraftState;
    for (int row = 0; row < kDraftRows; ++row)
      s.participation[row] = (row % 30) < kRows / 2 ? kComputerDrafts : kNotDrafting;
    // Has to agree with the participation bytes set above, as the code under test may use either.
    s.draftingTeams = kRows;
    s.rounds = 40;
    s.currentRound = 3;
    s.currentPick = 7;
    s.poolSizeAtStart.set(players);
    s.playersLeft.set(players - 3);
    // Fills the order with a valid row number, so that the range check on loading accepts it.
    std::memset(s.order, 5, sizeof s.order);
    // Copies seven letters without a terminator; the name ends because SetUp zeroed the state.
    std::memcpy(s.universeFolder, "CLASSIC", 7);
    std::memcpy(s.universeTitle, "CLASSIC", 7);
    for (int32_t i = 0; i < players; ++i) {
      // Each player gets a name and price of his own, so a record saved or loaded at the wrong
      // place is noticed.
      DraftWorkspace->pool[i] = Priced(NamedPlayer(("P" + std::to_string(i)).c_str(), i % 3 ? kCatcher : kPitcher),
                                       static_cast<uint16_t>(100 + i));
      DraftOrderTable[i] = i;
    }
    for (DraftTeamBlock& block : DraftWorkspace->blocks)
      for (les32& pick : block.picks) pick.set(kNoDraftPick);
    // Drafted players sit directly above the live pool: of 60, indices 59, 58 and 57 are taken and
    // 0 to 56 are left. Loading checks this, so the picks and playersLeft have to change together.
    for (int k = 0; k < 3; ++k) DraftWorkspace->blocks[30].picks[k].set(players - 1 - k);
  }

  // The draft in memory, to see that a refused file changes nothing of it.
  std::vector<uint8_t> Snapshot() const {
    std::vector<uint8_t> bytes(sizeof CurrentDraftState + sizeof *DraftWorkspace);
    std::memcpy(bytes.data(), &CurrentDraftState, sizeof CurrentDraftState);
    std::memcpy(bytes.data() + sizeof CurrentDraftState, DraftWorkspace, sizeof *DraftWorkspace);
    return bytes;
  }

  // The size of a save with this many team blocks is also the offset at which the next block
  // starts. For 60 players and block 14 that is 7,547 + 423 x 60 + 512 x 14 = 40,095, to which the
  // place of the pick within the block is added.
  static std::size_t PickOffset(int32_t poolSize, int block, int slot) {
    return DraftSaveFileSize(poolSize, block) + offsetof(DraftTeamBlock, picks) + 4 * slot;
  }

  TempWorkingFolder folder_;
  std::unique_ptr<UniverseRecord> universe_;
};

TEST_F(DraftSaveTest, TwentyEightTeamsOf40PlayersSaveTheLayoutsBytes) {
  // The state, the pool and the blocks of the drafting rows follow one another: 7,547 + 423 x
  // 1,120 + 512 x 28 = 495,643.
  EXPECT_EQ(DraftSaveFileSize(1120, 28), 495643u);
  MakeDraft(1120);
  ASSERT_TRUE(WriteDraftSave());
  const std::vector<uint8_t> bytes = ReadBytes(kDraftSaveFile);
  ASSERT_EQ(bytes.size(), 495643u);
  EXPECT_EQ(std::memcmp(bytes.data(), &CurrentDraftState, sizeof(DraftState)), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 7547 + 423 * 5, &DraftWorkspace->pool[5], 423), 0);
  // Row 30 is the 15th drafting row.
  EXPECT_EQ(std::memcmp(bytes.data() + 7547 + 423 * 1120 + 512 * 14, &DraftWorkspace->blocks[30], 512), 0);
}

TEST_F(DraftSaveTest, LoadingReturnsToTheSavedPlaceWithTheSavedPicks) {
  MakeDraft(60);
  ASSERT_TRUE(WriteDraftSave());
  const std::vector<uint8_t> saved = Snapshot();
  CurrentDraftTeam = 30;
  // Player 0 is a pitcher in MakeDraft, which the second value has to match.
  CurrentDraftPick = {0, true};
  // One more pick after the save moves the draft on, so the load has something to undo.
  ASSERT_TRUE(RecordDraftPick());
  AdvanceDraftPick();
  // Wipes the table so that the 57 different entries found after loading must have been written by
  // the load.
  DraftOrderTable.fill(-1);

  ASSERT_EQ(ReadDraftSave(), DraftSaveRead::kLoaded);
  EXPECT_EQ(CurrentDraftState.currentRound, 3);
  EXPECT_EQ(CurrentDraftState.currentPick, 7);
  EXPECT_EQ(CurrentDraftState.playersLeft.get(), 57);
  // Slots 0 to 2 hold the saved picks; the one made after the save was in slot 3 and must be gone.
  EXPECT_EQ(DraftWorkspace->blocks[30].picks[3].get(), kNoDraftPick);
  EXPECT_EQ(std::memcmp(Snapshot().data(), saved.data(), sizeof(DraftState)), 0);
  EXPECT_EQ(std::set<int32_t>(DraftOrderTable.begin(), DraftOrderTable.begin() + 57).size(), 57u);
  EXPECT_EQ(*std::max_element(DraftOrderTable.begin(), DraftOrderTable.begin() + 57), 56);
}

TEST_F(DraftSaveTest, RefusedFilesLeaveTheDraftAsItWas) {
  constexpr int32_t kPool = 60;
  struct Case {
    std::string what;
    std::function<void(std::vector<uint8_t>&)> damage;
    DraftSaveRead expected;
  };
  // The pick cases follow the pool's split: with 57 of 60 players left, a pick must be one of 57
  // to 59. Index 60 is past the pool and index 0 is still to be drafted. Block 14 in the file is
  // row 30, the row that holds picks.
  const std::vector<Case> cases = {
      {"another universe", [](auto& b) { std::memcpy(b.data() + offsetof(DraftState, universeFolder), "OTHER", 6); },
       DraftSaveRead::kOtherUniverse},
      {"a byte short", [](auto& b) { b.pop_back(); }, DraftSaveRead::kDamaged},
      {"a byte over", [](auto& b) { b.push_back(0); }, DraftSaveRead::kDamaged},
      {"shorter than the state", [](auto& b) { b.resize(sizeof(DraftState) - 1); }, DraftSaveRead::kDamaged},
      {"pool beyond its room", [](auto& b) { Patch<int32_t>(b, offsetof(DraftState, poolSizeAtStart), 2401); },
       DraftSaveRead::kDamaged},
      {"more left than there were", [](auto& b) { Patch<int32_t>(b, offsetof(DraftState, playersLeft), kPool + 1); },
       DraftSaveRead::kDamaged},
      {"41 rounds", [](auto& b) { b[offsetof(DraftState, rounds)] = 41; }, DraftSaveRead::kDamaged},
      {"a participation byte of 7", [](auto& b) { b[offsetof(DraftState, participation) + 3] = 7; },
       DraftSaveRead::kDamaged},
      {"a row in the order past 59", [](auto& b) { b[offsetof(DraftState, order) + 10] = 60; },
       DraftSaveRead::kDamaged},
      {"a pick past the pool", [](auto& b) { Patch<int32_t>(b, PickOffset(kPool, 14, 0), kPool); },
       DraftSaveRead::kDamaged},
      {"a pick in the live pool", [](auto& b) { Patch<int32_t>(b, PickOffset(kPool, 14, 5), 0); },
       DraftSaveRead::kDamaged},
      {"a negative pick", [](auto& b) { Patch<int32_t>(b, PickOffset(kPool, 3, 39), -2); }, DraftSaveRead::kDamaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, because the previous one left the current pick at 9.
    MakeDraft(kPool);
    ASSERT_TRUE(WriteDraftSave());
    std::vector<uint8_t> bytes = ReadBytes(kDraftSaveFile);
    c.damage(bytes);
    WriteFile(kDraftSaveFile, bytes);
    CurrentDraftState.currentPick = 9;  // the draft went on after the save
    // Taken after the change, so memory and file differ in the current pick, and a load that
    // copied the state before refusing it would show.
    const std::vector<uint8_t> before = Snapshot();
    EXPECT_EQ(ReadDraftSave(), c.expected);
    EXPECT_TRUE(Snapshot() == before);
  }
  // Having no file at all is reported differently from having a damaged one.
  std::remove(kDraftSaveFile);
  EXPECT_EQ(ReadDraftSave(), DraftSaveRead::kMissing);
}

TEST_F(DraftSaveTest, LengthCountsTheDraftingRowsNotTheStoredCountAndTheFolderAnyCase) {
  MakeDraft(60);
  std::memcpy(CurrentDraftState.universeFolder, "ClAsSiC", 7);
  // 28 rows still take part, so a length worked out from this count would be 25 blocks of 512
  // bytes short.
  CurrentDraftState.draftingTeams = 3;
  ASSERT_TRUE(WriteDraftSave());
  EXPECT_EQ(ReadBytes(kDraftSaveFile).size(), DraftSaveFileSize(60, kRows));
  EXPECT_EQ(ReadDraftSave(), DraftSaveRead::kLoaded);
}

TEST_F(DraftSaveTest, OverwritingKeepsTheOldSaveUntilTheNewOneIsWhole) {
  MakeDraft(60);
  ASSERT_TRUE(WriteDraftSave());
  const std::vector<uint8_t> old = ReadBytes(kDraftSaveFile);
  // The file holds pick 7 and memory now holds 8, which tells the old save from the new one.
  CurrentDraftState.currentPick = 8;
  RecordingUiServices ui;
  ScopedUiServices scoped(ui);

  // Saving over an existing file asks first, so an answer is laid ready before each attempt; No
  // leaves the file alone.
  ui.yesNoAnswers = {kNoAnswer};
  EXPECT_EQ(SaveDraftInProgress(), kDraftStay);
  EXPECT_EQ(ReadBytes(kDraftSaveFile), old);

  {
    // Makes writes fail as on a full disk. The replacement ends with the block, so the last save
    // below can write again.
    ScopedWriteFunction fullDisk([](int, const void*, std::size_t) -> ssize_t {
      errno = ENOSPC;
      return -1;
    });
    ui.yesNoAnswers = {kYesAnswer};
    SaveDraftInProgress();
  }
  // The failed save must not have touched the file: had it been written in place, the old draft
  // would be lost here.
  EXPECT_EQ(ReadBytes(kDraftSaveFile), old);
  ASSERT_FALSE(ui.calls.empty());
  EXPECT_EQ(ui.calls.back().lines[0], "THE DRAFT CANNOT BE SAVED.");

  ui.yesNoAnswers = {kYesAnswer};
  SaveDraftInProgress();
  EXPECT_EQ(ReadBytes(kDraftSaveFile)[offsetof(DraftState, currentPick)], 8);
}

TEST_F(DraftSaveTest, NoticesTellWhyNothingWasLoaded) {
  RecordingUiServices ui;
  ScopedUiServices scoped(ui);
  MakeDraft(60);
  ReadDraftSaveFile();
  ASSERT_EQ(ui.calls.size(), 1u);
  EXPECT_EQ(ui.calls[0].lines[1], "THERE IS NO SAVED DRAFT TO LOAD.");
  // The two zeros overwrite the end of CLASSIC, which MakeDraft left in the field.
  std::memcpy(CurrentDraftState.universeFolder, "OTHER\0\0", 7);
  std::memcpy(CurrentDraftState.universeTitle, "OTHER LEAGUE", 12);
  ASSERT_TRUE(WriteDraftSave());
  // The load asks for confirmation before it reads the file; the notice then names the title
  // stored in the save, not its folder.
  ui.yesNoAnswers = {kYesAnswer};
  LoadDraftInProgress();
  EXPECT_EQ(ui.calls.back().lines[2], "PLEASE LOAD OTHER LEAGUE.");
}

}  // namespace
}  // namespace vexo::testing
