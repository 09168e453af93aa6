// The two 8-bit sprite sets ("anms40\misc.ani", "anms40\misc2.ani" in the working folder).
//
// A set file holds a 16-bit frame count, then per frame a 12-byte header (byte 1 colour
// key, bytes 2..3 rows, bytes 4..5 bytes per row) and its pixels. Frames of all sets share
// one table of at most 500; frame k of set s is SpriteFrameTable[SpriteSetFirstFrame[s] + k].
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vexo {

inline constexpr int kSpriteFrameLimit = 500;
inline constexpr int kSpriteSetSlots = 2;
inline constexpr int kSpriteFrameHeaderSize = 12;

// Each frame: its 12-byte header followed by rows x bytes-per-row pixels.
extern std::array<std::vector<uint8_t>, kSpriteFrameLimit> SpriteFrameTable;
extern int SpriteFrameCount;
extern int SpriteSetFirstFrame[kSpriteSetSlots];

// Appends the frames of set file `nameNumber` (0 misc.ani, 1 misc2.ani) to the table and
// records where they start for `setSlot`. A missing file loads nothing; loading stops at a
// frame cut short by the end of the file and at the table's 500th frame.
void LoadAnimationFrames(int nameNumber, int setSlot);
// Appends the frames of a set file's bytes, as LoadAnimationFrames does with the file.
void AddSpriteFrames(std::span<const uint8_t> file, int setSlot);
// Set 0 into slot 0 and set 1 into slot 1; at start-up after the fonts.
void LoadSpriteSets();
// Frees every frame; the count goes back to 0.
void FreeSprites();

}  // namespace vexo
