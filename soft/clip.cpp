#include "soft/clip.h"

#include "soft/render_flags.h"

#include <cmath>

namespace vexo {

namespace {

struct OutcodeSummary {
  uint8_t all;  // AND over the ring
  uint8_t any;  // OR over the ring
};

OutcodeSummary SummariseOutcodes(PolygonVertex* ring, const ClipRect& clip) {
  OutcodeSummary summary{0xF, 0};
  PolygonVertex* vertex = ring;
  do {
    vertex->outcode = ComputeOutcode(vertex->x, vertex->y, clip);
    summary.all &= vertex->outcode;
    summary.any |= vertex->outcode;
    vertex = vertex->next;
  } while (vertex != ring);
  return summary;
}

bool IsVerticalEdge(uint8_t bit) { return bit == kClipLeft || bit == kClipRight; }

// The point where the edge from p to q crosses the clip edge.
void IntersectClipEdge(uint8_t bit, const PolygonVertex& p, const PolygonVertex& q, float edge, PolygonVertex& out) {
  float t;
  if (IsVerticalEdge(bit)) {
    t = (edge - p.x) / (q.x - p.x);
    out.x = edge;
    out.y = p.y + (q.y - p.y) * t;
  } else {
    t = (edge - p.y) / (q.y - p.y);
    out.y = edge;
    out.x = p.x + (q.x - p.x) * t;
  }
  for (int i = 0; i < kInterpolantCount; ++i)
    out.interpolants[i] = p.interpolants[i] + (q.interpolants[i] - p.interpolants[i]) * t;
  out.outcode = ComputeOutcode(out.x, out.y, Scene.clip);
}

// Links a fresh vertex after `last`; false when the vertex array is full.
bool Emit(VertexPool& pool, PolygonVertex*& first, PolygonVertex*& last, PolygonVertex*& slot) {
  slot = pool.take();
  if (!slot) return false;
  if (last)
    last->next = slot;
  else
    first = slot;
  last = slot;
  return true;
}

// One Sutherland-Hodgman step. Returns the new ring, or none when nothing is left or the
// vertex array cannot hold it.
PolygonVertex* ClipRingAgainstEdge(PolygonVertex* ring, uint8_t bit, float edge, VertexPool& pool) {
  PolygonVertex* first = nullptr;
  PolygonVertex* last = nullptr;
  PolygonVertex* p = ring;
  do {
    PolygonVertex* q = p->next;
    bool pInside = !(p->outcode & bit);
    bool qInside = !(q->outcode & bit);
    PolygonVertex* slot;
    if (pInside != qInside) {
      if (!Emit(pool, first, last, slot)) return nullptr;
      IntersectClipEdge(bit, *p, *q, edge, *slot);
    }
    if (qInside) {
      if (!Emit(pool, first, last, slot)) return nullptr;
      *slot = *q;
    }
    p = q;
  } while (p != ring);
  if (last) last->next = first;
  return first;
}

bool RingIsFinite(PolygonVertex* ring) {
  PolygonVertex* vertex = ring;
  do {
    if (!std::isfinite(vertex->x) || !std::isfinite(vertex->y)) return false;
    vertex = vertex->next;
  } while (vertex != ring);
  return true;
}

bool IsTexturedMode(uint16_t flags) {
  uint16_t mode = flags & kFlagMode;
  return mode == kModeTextured || mode == kModeTexturedOther;
}

// The first three vertices normally; when they lie on one line, the next triple of the fan
// that spans a plane.
void SetupGradientsFromRing(PolygonContext& context, PolygonVertex* ring) {
  PolygonVertex* v0 = ring;
  for (PolygonVertex* v1 = ring->next; v1->next != ring; v1 = v1->next) {
    PolygonVertex* v2 = v1->next;
    float d = (v0->y - v2->y) * (v1->x - v2->x) - (v0->x - v2->x) * (v1->y - v2->y);
    if (d != 0.0f) {
      SetupGradients(context, *v0, *v1, *v2);
      return;
    }
  }
  context.dwdx = context.dsdx = context.dtdx = 0.0f;
}

}  // namespace

void SetClipRect(float xmin, float ymin, float xmax, float ymax) { Scene.clip = {xmin, ymin, xmax, ymax}; }

uint8_t ComputeOutcode(float x, float y, const ClipRect& clip) {
  uint8_t code = 0;
  if (x < clip.xmin) code |= kClipLeft;
  if (x > clip.xmax) code |= kClipRight;
  if (y < clip.ymin) code |= kClipTop;
  if (y > clip.ymax) code |= kClipBottom;
  return code;
}

void SetupGradients(PolygonContext& context, const PolygonVertex& v0, const PolygonVertex& v1,
                    const PolygonVertex& v2) {
  float dy0 = v0.y - v2.y, dy1 = v1.y - v2.y;
  float dx0 = v0.x - v2.x, dx1 = v1.x - v2.x;
  float r = 1.0f / (dy0 * dx1 - dx0 * dy1);
  auto gradient = [&](float f0, float f1, float f2) { return (dy0 * (f1 - f2) - dy1 * (f0 - f2)) * r; };
  context.dwdx = gradient(v0.w, v1.w, v2.w);
  context.dsdx = gradient(v0.s, v1.s, v2.s);
  context.dtdx = gradient(v0.t, v1.t, v2.t);
}

int ClipPolygon(PolygonVertex*& ring, PolygonContext& context, VertexPool& pool) {
  const ClipRect& clip = Scene.clip;
  OutcodeSummary summary = SummariseOutcodes(ring, clip);
  if (summary.all) return 0;
  if (IsTexturedMode(context.flags)) SetupGradientsFromRing(context, ring);
  if (!summary.any) return 1;

  static constexpr uint8_t kOrder[] = {kClipLeft, kClipRight, kClipTop, kClipBottom};
  for (uint8_t bit : kOrder) {
    if (!(summary.any & bit)) continue;
    float edge = bit == kClipLeft ? clip.xmin : bit == kClipRight ? clip.xmax : bit == kClipTop ? clip.ymin : clip.ymax;
    ring = ClipRingAgainstEdge(ring, bit, edge, pool);
    if (!ring) return 0;
    summary = SummariseOutcodes(ring, clip);
    if (summary.all) return 0;
    // Intersections of huge coordinates can overflow; such a ring cannot be walked.
    if (!summary.any) return RingIsFinite(ring) ? 1 : 0;
  }
  return 0;  // an edge came back outside through rounding after its own step
}

}  // namespace vexo
