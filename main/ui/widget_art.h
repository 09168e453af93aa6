// Widget art: the small pictures of buttons, bars, pull-downs, scroll bars, sliders and
// markers, loaded once from the data root's "newart2\" and kept for the run.
//
// A picture that cannot be read stays unloaded (TgaImage::Loaded() is false); drawing code
// passes such a picture over.
#pragma once

#include "main/ui/tga.h"

namespace vexo {

enum WidgetPicture {
  // The nine menu pictures that the general manager's look replaces, in this order.
  kBarMiddle, kBarLeftEdge, kBarRightEdge,
  kButtonRightUp, kButtonLeftUp, kButtonMiddleUp,
  kButtonRightDown, kButtonLeftDown, kButtonMiddleDown,
  // Pull-down menu pieces and their masks.
  kPullDownTop, kPullDownTopMask, kPullDownMiddle, kPullDownMiddleMask,
  kPullDownBottom, kPullDownBottomMask, kPullDownHighlight, kPullDownHighlightMask,
  // Vertical scroll bar: body, top and bottom with masks, thumb (opaque).
  kScrollBar, kScrollBarTop, kScrollBarTopMask, kScrollBarBottom, kScrollBarBottomMask,
  kScrollThumb,
  // Horizontal scroll bar.
  kHScrollKnob, kHScrollLeftEnd, kHScrollLeftEndMask, kHScrollRightEnd, kHScrollRightEndMask,
  kHScrollMiddle,
  // Large slider pieces and the slider pointer, with masks.
  kSliderLeftEnd, kSliderLeftEndMask, kSliderSmall, kSliderSmallMask, kSliderMiddle,
  kSliderMiddleMask, kSliderLarge, kSliderLargeMask, kSliderEndSmall, kSliderEndSmallMask,
  kSliderEndMiddle, kSliderEndMiddleMask, kSliderEndLarge, kSliderEndLargeMask, kSliderPointer,
  kSliderPointerMask,
  // Small bar pieces ("smallsli\") with masks.
  kSmallBarLeft, kSmallBarLeftMask, kSmallBar1, kSmallBar1Mask, kSmallBar2, kSmallBar2Mask,
  kSmallBar3, kSmallBar3Mask, kSmallBarRight1, kSmallBarRight1Mask, kSmallBarRight2,
  kSmallBarRight2Mask, kSmallBarRight3, kSmallBarRight3Mask, kSmallPointer, kSmallPointerMask,
  // Markers and buttons.
  kSun, kMoon, kCalendarBox, kCalendarBox2, kTickMark, kTickMarkMask, kSquareButtonDown,
  kPopupRadioButton, kPopupDoneButton,
  kWidgetPictureCount
};

extern TgaImage WidgetArt[kWidgetPictureCount];

// The file of each picture under "newart2\".
extern const char* const WidgetArtFiles[kWidgetPictureCount];

// Loads every picture; once at start-up, after the pixel layout is known.
void LoadWidgetSkin();
// Frees every picture; once at shutdown.
void FreeWidgetSkin();
// Replaces the nine menu pictures by the general manager's look, or back to the normal one.
void SetMenuLook(bool generalManagerLook);

}  // namespace vexo
