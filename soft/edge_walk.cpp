#include "soft/edge_walk.h"

#include "soft/fixed.h"
#include "soft/span_pool.h"

#include <cmath>

namespace vexo {

namespace {

// Right boundary of each row and the interpolants there, written by the rising edges of the
// polygon being walked and read by its falling edges.
int32_t RightColumn[kMaxViewportRows];
float RightValues[kInterpolantCount][kMaxViewportRows];

// Integer stepping of an edge's column: whole step plus an error term in 1/65536 of dy.
struct EdgeStepper {
  int32_t column, error, step, errorStep, limit;
};

EdgeStepper SetUpEdge(const PolygonVertex& top, const PolygonVertex& bottom, int32_t firstRow, int32_t rowCount,
                      int32_t columnLimit) {
  double dy = double(bottom.y) - top.y;
  double dx = double(bottom.x) - top.x;
  double r = 1.0 / dy;
  EdgeStepper edge{};
  // column = ceil(x - 2^-16 / dy) at the first row.
  double q = (dy * (double(top.x) + 1.0) + (firstRow - double(top.y)) * dx - 1.0 / 65536.0) * r;
  edge.column = FloorClamped(q, 0, columnLimit);
  edge.limit = FloorClamped(dy * 65536.0, 0, INT32_MAX);
  edge.error = FloorClamped((q - edge.column) * dy * 65536.0, 0, edge.limit);
  if (rowCount < 2) return edge;  // a one-row edge never steps
  double slope = std::fabs(dx) * r;
  int32_t whole = FloorClamped(slope, 0, columnLimit);
  int32_t fraction = FloorClamped((slope - whole) * dy * 65536.0, 0, edge.limit);
  if (dx >= 0) {
    edge.step = whole;
    edge.errorStep = fraction;
  } else if (fraction == 0) {
    edge.step = -whole;
  } else {
    edge.step = -whole - 1;
    edge.errorStep = edge.limit - fraction;
  }
  return edge;
}

// Returns false when the span pool is full.
template <int N>
bool WalkEdge(const PolygonVertex& a, const PolygonVertex& b, SpanRecord*& out, SpanRecord* limit) {
  bool rising = a.y > b.y;
  const PolygonVertex& top = rising ? b : a;
  const PolygonVertex& bottom = rising ? a : b;
  int32_t firstRow = int32_t(std::ceil(top.y));
  int32_t endRow = int32_t(std::ceil(bottom.y));
  if (endRow <= firstRow) return true;

  // Columns stay inside the viewport even where the tolerance of an edge that is almost
  // horizontal reaches far to the left.
  int32_t columnLimit = Scene.width > 0 ? Scene.width - 1 : 0;
  EdgeStepper edge = SetUpEdge(top, bottom, firstRow, endRow - firstRow, columnLimit);
  float values[N > 0 ? N : 1], steps[N > 0 ? N : 1];
  float r = 1.0f / (bottom.y - top.y);
  for (int i = 0; i < N; ++i) {
    steps[i] = (bottom.interpolants[i] - top.interpolants[i]) * r;
    values[i] = top.interpolants[i] + steps[i] * (float(firstRow) - top.y);
    if (!std::isfinite(values[i])) values[i] = top.interpolants[i];
  }

  uint8_t* const origin = Scene.origin;
  const ptrdiff_t pitch = Scene.pitch;
  for (int32_t row = firstRow; row < endRow; ++row) {
    if (rising) {
      RightColumn[row] = edge.column;
      for (int i = 0; i < N; ++i) RightValues[i][row] = values[i];
    } else {
      int32_t length = RightColumn[row] - edge.column;
      if (length > 0) {
        if (out == limit) return false;
        SpanRecord& span = *out++;
        span.length = length;
        span.row = row;
        span.x = edge.column;
        span.destination = origin + row * pitch + edge.column;
        for (int i = 0; i < N; ++i) {
          span.start[i] = values[i];
          span.end[i] = RightValues[i][row];
        }
        span.pieces = nullptr;
      }
    }
    edge.column += edge.step;
    edge.error += edge.errorStep;
    if (edge.error >= edge.limit) {
      edge.column += 1;
      edge.error -= edge.limit;
    }
    for (int i = 0; i < N; ++i) values[i] += steps[i];
  }
  return true;
}

template <int N>
void WalkEdges(PolygonVertex* ring, PolygonContext& context) {
  PolygonVertex* bottom = ring;
  for (PolygonVertex* v = ring->next; v != ring; v = v->next)
    if (v->y > bottom->y) bottom = v;
  SpanRecord* first = SpanPoolPosition();
  SpanRecord* limit = first + SpanPoolRoom();
  context.spans = first;
  context.spanCount = 0;

  SpanRecord* out = first;
  PolygonVertex* a = bottom;
  do {
    // A polygon whose spans do not all fit in the pool is dropped whole.
    if (!WalkEdge<N>(*a, *a->next, out, limit)) return;
    a = a->next;
  } while (a != bottom);
  context.spanCount = int32_t(out - first);
  SetSpanPoolPosition(out);
}

}  // namespace

void WalkEdgesFlat(PolygonVertex* ring, PolygonContext& context) { WalkEdges<0>(ring, context); }
void WalkEdgesAffine(PolygonVertex* ring, PolygonContext& context) { WalkEdges<2>(ring, context); }
void WalkEdgesPerspective(PolygonVertex* ring, PolygonContext& context) { WalkEdges<3>(ring, context); }

}  // namespace vexo
