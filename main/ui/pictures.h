// Screen pictures by number: backgrounds, pop-ups, choice pictures and 8-bit overlays.
//
// Pictures lie in the data root's "newscrns\" (packed, ".cmp"), with "a.tga" masks beside
// them; overlays in "ovrlys40\". A background or pop-up is used only when it is a 640 x 480
// 16-bit picture, a mask only when it is an 8-bit picture of its picture's size.
#pragma once

#include <optional>
#include <span>

#include "main/ui/tga.h"

namespace vexo {

inline constexpr int kBackgroundArtCount = 251;
// File stems by picture number; empty for the unused numbers 85 to 97.
extern const char* const BackgroundArtTable[kBackgroundArtCount];

// Loads picture `number` into ScreenImage and BackgroundImage; "newscrns\bkgrnd.cmp"
// when it cannot be read; black when that cannot be read either.
void LoadBackgroundImage(int number);
// The names screens call to reload their picture before a full redraw.
void LoadScreenImage(int number);
void LoadScreenImageDuplicate(int number);
void LoadScreenImageByIndex(int number);

// Puts pop-up `number` (with the background's fallback) into BackgroundImage and returns
// its mask ("a.tga" beside it, else "newscrns\batpop2a.tga"). Nothing, and no image
// changed, when no usable picture and mask are found.
std::optional<TgaImage> LoadPopupImage(int number);
// Blends pop-up `number` over ScreenImage through its mask; BackgroundImage then holds
// the pop-up's own picture for redraws inside it.
void DrawPopupImage(int number);

// Draws "chose31.tga" .. "chose33.tga" (which 0..2) at (x, y) of ScreenImage, through its
// mask or opaque.
void DrawChoiceImage(int x, int y, int which, bool withAlpha);

// Draws the 8-bit overlay of picture `number` from "ovrlys40\" with its top-left at
// (x, y) of a 640 x 480 image. The display has no palette, so each byte is shown as a grey
// level; bytes equal to the overlay's colour key are not drawn. An overlay with more
// pixels than the image is not drawn.
void DrawOverlay(int number, int y, int x, uint16_t* image);
void DrawOverlayFromFile(int number, int y, int x, uint16_t* image);
// Draws an overlay from the bytes of its file.
void DrawOverlayBytes(std::span<const uint8_t> file, int y, int x, uint16_t* image);

}  // namespace vexo
