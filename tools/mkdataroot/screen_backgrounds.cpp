/*
 * Turns the screens' descriptors into painted picture files. Controls, labels and plates are
 * gathered by file stem first, so a picture shared by several screens is painted once, with the
 * art of them all. Each gathered entry then gets a canvas of its own, painted from the field up to
 * the text, and is written packed, a pop-up with its mask beside it. Registration must come before
 * gathering, and the fonts must be loaded before a label is measured.
 */
#include "tools/mkdataroot/screen_backgrounds.h"

#include <algorithm>
#include <map>

#include "main/platform/images.h"
#include "main/screens/screens.h"
#include "main/ui/fonts.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_table.h"
#include "tools/mkdataroot/art_style.h"
#include "tools/mkdataroot/output.h"
#include "tools/mkdataroot/widget_art.h"

namespace vexo::mkdataroot {

namespace {

using namespace colours;

constexpr int kPanelMargin = 2;
constexpr int kFrameWidth = 2;  // the dark and gold rings around a panel
constexpr int kPopupMargin = 16;
constexpr int kLabelShiftLimit = 160;  // how far right a crowded label may move

using Rect = ArtRect;

struct PictureArt {
  bool popup = false;
  std::vector<ControlGeometry> controls;
  std::vector<ScreenLabel> labels;
  std::vector<ScreenPlate> tracks;
  std::vector<ScreenPlate> selected;  // painted over the panels they mark
};

// Pictures by file stem: a name that stands at several numbers gets the art of all its
// screens.
using PictureSet = std::map<std::string, PictureArt>;

// The range test must come first, since it guards the table lookup; a number whose entry is an
// empty name has no file to draw.
bool Drawable(int number) {
  return number >= 0 && number < kBackgroundArtCount && BackgroundArtTable[number][0] != '\0';
}

// A plate is painted, and carries labels, like a box control's panel; a track is
// painted on its own under the panels, a selection over the panel it marks.
void AddPlates(const std::vector<ScreenPlate>& plates, PictureArt& art) {
  for (const ScreenPlate& p : plates) {
    if (p.look == PlateLook::kSelected) {
      art.selected.push_back(p);
    } else if (p.look == PlateLook::kTrack) {
      art.tracks.push_back(p);
    } else {
      // As a box the plate also counts in the pop-up's bounds and in label placement, where it can
      // earn a label the dark font. Its coordinates must not be negative, or the unsigned casts
      // would wrap them.
      ControlGeometry g;
      g.kind = kControlBox;
      g.left = static_cast<uint16_t>(p.x), g.top = static_cast<uint16_t>(p.y);
      g.width = static_cast<uint16_t>(p.width), g.height = static_cast<uint16_t>(p.height);
      art.controls.push_back(g);
    }
  }
}

void AddScreen(int screen, const ScreenDescriptor& d, PictureSet& pictures) {
  std::vector<int> backgrounds, popups;
  for (const ControlEntry* p = d.pictures; p != nullptr && p->kind != kControlEnd; ++p)
    (p->kind == kPictureBackground ? backgrounds : popups).push_back(d.pool[p->poolIndex]);
  static const ScreenArt kNoArt;
  const ScreenArt* found = FindScreenArt(screen);
  const ScreenArt& screenArt = found != nullptr ? *found : kNoArt;
  // The pop-up from the screen art is a fallback for a descriptor that names no picture, so this
  // test has to run before the view pictures join the backgrounds.
  if (backgrounds.empty() && popups.empty() && screenArt.popupPicture >= 0) popups.push_back(screenArt.popupPicture);
  backgrounds.insert(backgrounds.end(), screenArt.viewPictures.begin(), screenArt.viewPictures.end());
  // The controls belong to the pop-up when there is one, else to the background.
  const bool popup = !popups.empty();
  const std::vector<ScreenLabel>& labels = screenArt.labels;
  for (int number : popup ? popups : backgrounds) {
    if (!Drawable(number)) continue;
    PictureArt& art = pictures[BackgroundArtTable[number]];
    art.popup = popup;
    for (uint32_t c = 0; c < CountControls(d.controls); ++c)
      if (!screenArt.IsBare(c)) art.controls.push_back(ReadControlGeometry(d, c));
    AddPlates(screenArt.plates, art);
    // Screens sharing a picture may carry the same label; a second copy would collide with the
    // first in PlaceLabels, be pushed aside and show twice. The anchor is not compared.
    for (const ScreenLabel& label : labels)
      if (std::none_of(art.labels.begin(), art.labels.end(), [&](const ScreenLabel& l) {
            return l.x == label.x && l.y == label.y && l.text == label.text;
          }))
        art.labels.push_back(label);
  }
  for (int number : backgrounds)  // a full screen under a pop-up of its own keeps its field
    if (popup && Drawable(number)) pictures.try_emplace(BackgroundArtTable[number]);
}

// Screens are taken in ascending number, so on a shared picture the lower screen's labels come
// first and get first choice of place.
PictureSet CollectPictures() {
  PictureSet pictures;
  for (int screen = 0; screen < kScreenCount; ++screen)
    if (const ScreenDescriptor* d = FindScreen(screen)) AddScreen(screen, *d, pictures);
  return pictures;
}

bool IsPanel(const ControlGeometry& g) { return g.kind == kControlListRow || g.kind == kControlBox; }

// Where the raised look of a button or toggle goes; empty for the bar buttons, which are
// drawn whole from widget art.
Rect RaisedRect(const ControlGeometry& g) {
  if (g.kind == kControlToggle)
    return {g.left, g.top, g.style == 0 ? kSmallToggleWidth : kWideToggleWidth, kToggleHeight};
  // Styles 1 to 3 keep the control's own width and style 4 has a fixed size. The empty result has
  // width 0, which callers test with r.w > 0.
  if (g.kind != kControlButton || g.style == 0 || g.style > 4) return {};
  if (g.style == 4) return {g.left, g.top, kDoneButtonWidth, kDoneButtonHeight};
  return {g.left, g.top, g.width, kFramedButtonRows};
}

// Starts from an inside-out box and grows it over controls and placed labels, since a label may
// have been moved beyond the controls; with nothing to enclose the box stays inside out and the
// result is empty. The margin is then clamped: a control at x 10 would give -6 and gets 4, one at
// y 40 would give 24 and gets 30.
Rect Bounds(const PictureArt& art) {
  int x0 = kImageWidth, y0 = kImageHeight, x1 = 0, y1 = 0;
  auto grow = [&](int x, int y, int w, int h) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + w), y1 = std::max(y1, y + h);
  };
  for (const ControlGeometry& g : art.controls) {
    const Rect r = ControlArea(g);
    grow(r.x, r.y, r.w, r.h);
  }
  for (const PlacedLabel& l : PlaceLabels(art.controls, art.labels)) grow(l.area.x, l.area.y, l.area.w, l.area.h);
  if (x1 <= x0) return {};
  x0 = std::max(x0 - kPopupMargin, 4), y0 = std::max(y0 - kPopupMargin, 30);
  x1 = std::min(x1 + kPopupMargin, kImageWidth - 4), y1 = std::min(y1 + kPopupMargin, kImageHeight - 4);
  return {x0, y0, x1 - x0, y1 - y0};
}

void PaintPopupPanel(Canvas& c, const Rect& r) {
  c.RoundRect(r.x, r.y, r.w, r.h, 10, kGold);
  c.RoundRect(r.x + 2, r.y + 2, r.w - 4, r.h - 4, 8, kNight);
  c.RoundRect(r.x + 3, r.y + 3, r.w - 6, r.h - 6, 7, kNavy);
  // The mask repeats the outermost shape, radius included, so that the gold edge is opaque right
  // up to its corners.
  c.MaskRoundRect(r.x, r.y, r.w, r.h, 10, 255);
}

// Inside the panel's rings.
Rect PanelFill(const ControlGeometry& g) {
  // Shrinking the clamped frame, not growing the control, keeps the rings on the screen at an
  // edge. A control at x 100, 200 wide, has its frame from 96, 208 wide, and its fill from 98, 204
  // wide; one at x 0 has its fill from 2.
  const Rect f = PanelFrame(g);
  return {f.x + kFrameWidth, f.y + kFrameWidth, f.w - 2 * kFrameWidth, f.h - 2 * kFrameWidth};
}

// All frames go down before the first fill. Fills reach 2 pixels past their controls, so those of
// touching list rows run together and cover the rings between them; painting row by row would
// leave each later ring across the fill before it.
void PaintControls(Canvas& c, const PictureArt& art) {
  for (const ScreenPlate& t : art.tracks) PaintTrack(c, t.x, t.y, t.width, t.height);
  for (const ControlGeometry& g : art.controls)
    if (const Rect r = PanelFill(g); IsPanel(g)) PaintPanelFrame(c, r.x, r.y, r.w, r.h, 0);
  for (const ControlGeometry& g : art.controls)
    if (const Rect r = PanelFill(g); IsPanel(g)) PaintPanelFill(c, r.x, r.y, r.w, r.h, 0);
  for (const ScreenPlate& p : art.selected) PaintPressedButton(c, p.x, p.y, p.width, p.height);
  for (const ControlGeometry& g : art.controls)
    if (const Rect r = RaisedRect(g); r.w > 0) PaintRaisedButton(c, r.x, r.y, r.w, r.h);
}

Canvas DrawPicture(const PictureArt& art) {
  Canvas c(kImageWidth, kImageHeight);
  PaintField(c);
  if (art.popup) {
    if (const Rect r = Bounds(art); r.w > 0) PaintPopupPanel(c, r);
  } else {
    c.MaskRect(0, 0, kImageWidth, kImageHeight, 255);
  }
  PaintControls(c, art);
  // Placement depends only on the controls and labels, so this second run gives the same areas
  // that Bounds sized the pop-up panel for.
  for (const PlacedLabel& l : PlaceLabels(art.controls, art.labels)) c.Text(l.text, l.area.x, l.area.y, l.slot);
  return c;
}

}  // namespace

ArtRect ControlArea(const ControlGeometry& g) {
  if (const Rect r = RaisedRect(g); r.w > 0) return r;
  // A bar button is drawn inset in its box, 3 pixels at each side and 2 at the top: a width of 40
  // covers 34, and one below 6 covers nothing.
  if (g.kind == kControlButton) return {g.left + 3, g.top + 2, std::max(g.width - 6, 0), 27};
  return {g.left, g.top, g.width, g.height};
}

ArtRect PanelFrame(const ControlGeometry& g) {
  const int outside = kPanelMargin + kFrameWidth;
  const int x0 = std::max(g.left - outside, 0), y0 = std::max(g.top - outside, 0);
  const int x1 = std::min(g.left + g.width + outside, kImageWidth);
  const int y1 = std::min(g.top + g.height + outside, kImageHeight);
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// Labels are placed greedily in list order: each avoids those before it and is not moved again, so
// reordering the list can change the picture.
std::vector<PlacedLabel> PlaceLabels(const std::vector<ControlGeometry>& controls,
                                     const std::vector<ScreenLabel>& labels) {
  std::vector<PlacedLabel> placed;
  for (const ScreenLabel& l : labels) {
    // The dark font only where the whole label stays on the panel under it.
    auto areaIn = [&](int slot) {
      const int w = TextWidth(l.text, slot), h = TextHeight(slot);
      const int x = l.anchor == LabelAnchor::kLeft ? l.x : l.anchor == LabelAnchor::kRight ? l.x - w : l.x - w / 2;
      return Rect{x, l.y - h / 2, w, h};
    };
    // The panel test and the named control both use the dark font's size, whichever font is chosen
    // in the end.
    const Rect dark = areaIn(kBlackSlot);
    // The control a label names lies under its centre; it may cover that one.
    const int namedX = dark.x + dark.w / 2, namedY = l.y;
    // The tolerance equals the margin by which a panel's fill normally extends past its control,
    // so a label may use that strip too.
    const bool onPanel = std::any_of(controls.begin(), controls.end(), [&](const ControlGeometry& g) {
      const Rect panel = ControlArea(g);
      return IsPanel(g) && dark.x >= panel.x - kPanelMargin && dark.x + dark.w <= panel.x + panel.w + kPanelMargin &&
             dark.y >= panel.y - kPanelMargin && dark.y + dark.h <= panel.y + panel.h + kPanelMargin;
    });
    // The named point stays fixed while the label shifts, so the control under it remains exempt;
    // labels already placed have no such exemption.
    auto clear = [&](const Rect& r) {
      for (const PlacedLabel& p : placed)
        if (p.area.Overlaps(r)) return false;
      for (const ControlGeometry& g : controls)
        if (!ControlArea(g).Contains(namedX, namedY) && ControlArea(g).Overlaps(r)) return false;
      return true;
    };
    PlacedLabel label{onPanel ? kBlackSlot : kScreenTextSlot, {}, l.text};
    // When neither font is clear, the loop ends with the condensed one, and the shift below starts
    // from there.
    for (int slot : {label.slot, static_cast<int>(kSmallTeamSlot)}) {
      label.slot = slot;
      label.area = areaIn(slot);
      if (clear(label.area)) break;
    }
    // A label ending at its box moves away from it, any other towards the right.
    const int step = l.anchor == LabelAnchor::kRight ? -2 : 2;
    // At most 80 steps of 2 pixels: a label that finds no room stays 160 pixels from its point,
    // overlap or not.
    for (int shift = 0; shift < kLabelShiftLimit && !clear(label.area); shift += 2) label.area.x += step;
    placed.push_back(label);
  }
  return placed;
}

bool WriteScreenBackgrounds(const std::string& folder) {
  if (!MakeFolders(folder, "newscrns")) return false;
  RegisterAllScreens();
  const std::string screens = folder + "\\newscrns\\";
  // The first failed write ends the run and leaves the pictures already written in place.
  for (const auto& [stem, art] : CollectPictures()) {
    const Canvas picture = DrawPicture(art);
    if (!WritePacked(screens + stem + ".cmp", picture)) return false;
    if (art.popup && !WriteMask(screens + stem + "a.tga", picture)) return false;
  }
  return true;
}

}  // namespace vexo::mkdataroot
