// The saved draft "draft.sav" in the working folder: the state record, the first 1,200
// entries of the board's order table, the pool records up to the pool's size at the
// start, and the block of every drafting row in row order. One file; it belongs to the
// universe it was made in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vexo {

inline constexpr const char* kDraftSaveFile = "draft.sav";
inline constexpr int kSavedOrderEntries = 1200;

// 7,547 + 423 x pool size + 512 x drafting rows.
std::size_t DraftSaveFileSize(int32_t poolSize, int draftingRows);

// Writes the draft in memory whole through the atomic writer; false (the old file
// unchanged) when it could not be written.
bool WriteDraftSave();

enum class DraftSaveRead { kLoaded, kMissing, kOtherUniverse, kDamaged };

// Reads "draft.sav" and checks it whole (counts within their limits, the exact length,
// picks within the pool, participation and order bytes) before it replaces the draft in
// memory; anything but kLoaded leaves the draft as it was. After loading the order
// table holds the live pool once, sorted for the board. A save of another universe
// gives that universe's display name in savedTitle.
DraftSaveRead ReadDraftSave(std::string* savedTitle = nullptr);

// Main > "Save Draft in Progress": asks before an existing save is replaced, tells
// when the disk is full or the file cannot be written; kDraftStay.
int SaveDraftInProgress();
// Main > "Load Draft in Progress": asks before a draft under way is replaced, tells why
// a save cannot be loaded; kDraftStay or the menu code the question was left with.
int LoadDraftInProgress();
// The load with its notices; kDraftStay.
int ReadDraftSaveFile();

}  // namespace vexo
