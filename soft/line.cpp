// One-pixel lines: clipped to the clip rectangle end point by end point, then stepped with
// integer error terms. Both end points are drawn; the span buffer is neither read nor changed.
#include "soft/clip.h"
#include "soft/soft.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace vexo {

namespace {

struct LinePoint {
  double x, y;
};

uint8_t OutcodeOf(const LinePoint& p) {
  const ClipRect& c = Scene.clip;
  return uint8_t((p.x < c.xmin ? kClipLeft : 0) | (p.x > c.xmax ? kClipRight : 0) | (p.y < c.ymin ? kClipTop : 0) |
                 (p.y > c.ymax ? kClipBottom : 0));
}

// Moves `p` onto the clip edge along the line towards `other`.
void MoveOntoEdge(LinePoint& p, const LinePoint& other, uint8_t bit) {
  const ClipRect& c = Scene.clip;
  if (bit == kClipLeft || bit == kClipRight) {
    double e = bit == kClipLeft ? c.xmin : c.xmax;
    p = {e, p.y + (e - p.x) * (other.y - p.y) / (other.x - p.x)};
  } else {
    double e = bit == kClipTop ? c.ymin : c.ymax;
    p = {p.x + (e - p.y) * (other.x - p.x) / (other.y - p.y), e};
  }
}

// Clips both end points into the rectangle; false when the line misses it.
bool ClipLine(LinePoint (&p)[2]) {
  uint8_t code[2] = {OutcodeOf(p[0]), OutcodeOf(p[1])};
  if (code[0] & code[1]) return false;
  for (uint8_t bit : {kClipLeft, kClipRight, kClipTop, kClipBottom}) {
    for (int i = 0; i < 2; ++i) {
      if (!(code[i] & bit)) continue;
      MoveOntoEdge(p[i], p[1 - i], bit);
      if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return false;
      code[i] = OutcodeOf(p[i]);
      if (code[0] & code[1]) return false;
    }
  }
  return true;
}

void DrawLineSteps(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) {
  int32_t dx = x1 - x0, dy = y1 - y0;
  bool yMajor = std::abs(dy) > std::abs(dx) || (std::abs(dy) == std::abs(dx) && (dx < 0) == (dy < 0));
  if ((yMajor && dy < 0) || (!yMajor && dx < 0)) {
    std::swap(x0, x1);
    std::swap(y0, y1);
    dx = -dx;
    dy = -dy;
  }
  uint8_t* pixel = Scene.origin + ptrdiff_t(y0) * Scene.pitch + x0;
  ptrdiff_t major = yMajor ? Scene.pitch : 1;
  ptrdiff_t minor = yMajor ? (dx < 0 ? -1 : 1) : (dy < 0 ? -Scene.pitch : Scene.pitch);
  int32_t along = yMajor ? dy : dx;
  int32_t across = std::abs(yMajor ? dx : dy);
  int32_t error = 2 * across - along;
  for (int32_t n = along + 1; n > 0; --n) {
    *pixel = colour;
    if (error > 0) {
      error += 2 * (across - along);
      pixel += minor;
    } else {
      error += 2 * across;
    }
    pixel += major;
  }
}

// Truncated toward zero and kept on the viewport: rounding in the clip may leave an end
// point a hair outside the rectangle.
int32_t PixelCoordinate(double value, int32_t size) {
  return std::clamp(int32_t(std::trunc(value)), 0, std::max(size - 1, 0));
}

}  // namespace

}  // namespace vexo

using namespace vexo;

extern "C" SRZ_API int32_t SRZ_DrawLine(float x0, float y0, float x1, float y1, int32_t colour) {
  if (!Scene.drawing || Scene.width <= 0 || Scene.height <= 0) return SRZ_OK;
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return SRZ_OK;
  LinePoint p[2] = {{x0, y0}, {x1, y1}};
  if (!ClipLine(p)) return SRZ_OK;
  DrawLineSteps(PixelCoordinate(p[0].x, Scene.width), PixelCoordinate(p[0].y, Scene.height),
                PixelCoordinate(p[1].x, Scene.width), PixelCoordinate(p[1].y, Scene.height), uint8_t(colour));
  return SRZ_OK;
}
