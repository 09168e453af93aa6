#include "main/screens/gm/value_bars.h"

#include <algorithm>

#include "main/ui/widget_drawing.h"

namespace vexo {

namespace {

constexpr int kMostUnits = 100;

// Unit u counted from 0: (u - 4) a multiple of 10 takes the third picture, a multiple
// of 5 the second, any other the first.
WidgetPicture PieceOf(int u, WidgetPicture plain, WidgetPicture fifth, WidgetPicture tenth) {
  if ((u - 4) % 10 == 0) return tenth;
  if ((u - 4) % 5 == 0) return fifth;
  return plain;
}

}  // namespace

std::vector<WidgetPicture> ValueBarPieces(int value) {
  if (value == 0) return {};
  const int units = std::clamp(value, 0, kMostUnits);
  std::vector<WidgetPicture> pieces{kSmallBarLeft};
  for (int u = 0; u < units; ++u) pieces.push_back(PieceOf(u, kSmallBar1, kSmallBar2, kSmallBar3));
  pieces.push_back(PieceOf(units, kSmallBarRight1, kSmallBarRight2, kSmallBarRight3));
  return pieces;
}

void DrawValueBar(int value, int x, int y) {
  const std::vector<WidgetPicture> pieces = ValueBarPieces(value);
  if (pieces.empty()) return;
  int penX = x + 5, penY = y + 4;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const WidgetPicture piece = pieces[i];
    if (i + 1 == pieces.size()) {
      penX -= 1;
      penY -= 3;
    }
    BlendPicture(WidgetArt[piece], WidgetArt[piece + 1], penX, penY);  // each mask follows its picture
    if (i == 0) {
      penX += WidgetArt[piece].Width() - 3;
      penY += 1;
    } else {
      penX += WidgetArt[piece].Width();
    }
  }
}

void RestoreBarBackground(int x, int y) { RestoreRect(x, y, kValueBarAreaWidth, kValueBarAreaHeight); }

}  // namespace vexo
