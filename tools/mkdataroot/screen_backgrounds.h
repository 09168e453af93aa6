// The background and pop-up pictures of every screen in the screen table, drawn from the
// screens' own descriptors: a calm field, panels where the controls sit (but for those
// the screen leaves bare), the raised look of buttons and toggles (their pressed look is
// widget art), and the labels each screen keeps for its picture. A pop-up gets one panel around its controls and a mask that is
// opaque inside it. The backgrounds of a screen's other views get the same art. Pictures
// no registered screen names are not written; the game then shows the fallback background.
#pragma once

#include <string>
#include <vector>

#include "main/ui/screen_layout.h"
#include "main/ui/screen_table.h"

namespace vexo::mkdataroot {

struct ArtRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Overlaps(const ArtRect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
  bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// What a control covers on the screen: its box, the bar button's 27 rows, a framed
// button's 15, a toggle's picture.
ArtRect ControlArea(const ControlGeometry& g);

// The panel painted for a box or list row, its frame included: the control with its
// margin, kept on the screen so that a box reaching the edge shows its frame there.
ArtRect PanelFrame(const ControlGeometry& g);

// A label as painted: centred on its point (or starting there, anchored left), in a dark font where it lies wholly on a
// text panel and a light, outlined one elsewhere, and in the condensed font when the first choice
// would reach another label or a control other than the one under its centre; moved to
// the right until clear when even that would. Needs the fonts loaded.
struct PlacedLabel {
  int slot = 0;
  ArtRect area;
  std::string text;
};
std::vector<PlacedLabel> PlaceLabels(const std::vector<ControlGeometry>& controls,
                                     const std::vector<ScreenLabel>& labels);

// Writes the pictures into folder + "\newscrns\"; needs the fonts loaded (LoadArtFonts).
bool WriteScreenBackgrounds(const std::string& folder);

}  // namespace vexo::mkdataroot
