// The uniform preview of the colour editor: a picture of palette indexes (the data
// root's "newart2\tmcol2.dat") drawn through a palette (the working folder's
// "extras40\tmcol2.pal") whose entries 64..67 take a team's second colour set and 74..79 its
// first, so the uniform shows in the team's colours.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "main/data/team.h"

namespace vexo {

// 256 colours of red, green and blue, each 0..63.
using PreviewPalette = std::array<uint8_t, 768>;

inline constexpr int kPreviewLeft = 298, kPreviewTop = 6;
// Pure red (63, 0, 0 in the palette) is left out of the picture.
inline constexpr int kPreviewHeaderSize = 18;

// Reads the working folder's preview palette; false, the palette unchanged, when it
// cannot be read whole.
bool LoadPreviewPalette(PreviewPalette& palette);
// The team's second set into entries 64..67 and its first into 74..79.
void SetPreviewColours(PreviewPalette& palette, const TeamHeader& team);

// Draws a uniform art file's picture (a 12-byte header whose u16 at +2 is the row count
// and at +4 the row length, 6 unused bytes, then the rows of palette indexes) through
// the palette into a 640 x 480 image at (x, y), leaving out the key colour and whatever
// falls outside the image. False, nothing drawn, when the bytes hold no whole picture.
bool DrawUniformArt(std::span<const uint8_t> file, const PreviewPalette& palette, uint16_t* image, int x, int y);

// The team's colours into the palette, then the data root's uniform art into the
// ScreenImage at the preview's place; nothing when the art cannot be read.
void DrawUniformPreview(const TeamHeader& team, PreviewPalette& palette);

}  // namespace vexo
