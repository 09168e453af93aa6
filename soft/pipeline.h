// The records that travel through the polygon pipeline: vertices, spans, covered-span
// nodes and the per-polygon context with its chosen routines.
#pragma once

#include "soft/state.h"

#include <cstdint>

namespace vexo {

constexpr int kInterpolantCount = 3;

struct PolygonVertex {
  PolygonVertex* next;  // the ring runs in submission order
  float x, y, z, u, v;
  float w, s, t;  // 1/z, u/z, v/z
  float interpolants[kInterpolantCount];
  uint8_t outcode;
};

struct CoveredSpanNode {
  int32_t x0;  // first covered column
  int32_t x1;  // column after the last covered one
  CoveredSpanNode* next;
};

struct SpanRecord {
  int32_t length;  // 0 once the span buffer hides it
  int32_t row;
  int32_t x;
  uint8_t* destination;
  float start[kInterpolantCount];  // at column x
  float end[kInterpolantCount];    // at column x + length
  CoveredSpanNode* pieces;         // visible pieces, or none for the whole span
};

struct PolygonContext;
using AttributeCopier = void (*)(PolygonVertex& vertex);
using EdgeWalker = void (*)(PolygonVertex* ring, PolygonContext& context);
using SpanAdjuster = void (*)(PolygonContext& context);
using SpanFiller = void (*)(const PolygonContext& context);

struct PolygonContext {
  uint16_t flags;  // capped RenderFlags
  uint8_t colour;
  bool deferred;
  AttributeCopier copier;
  EdgeWalker walker;
  SpanAdjuster adjuster;
  SpanFiller filler;
  SpanRecord* spans;
  int32_t spanCount;
  uintptr_t userWord;  // the TranslucencyTable of translucent fillers
  TextureSlot texture;
  float dwdx, dsdx, dtdx;  // polygon gradients of 1/z, u/z, v/z
};

}  // namespace vexo

namespace vexo {

// The polygon being built and the vertices that clipping adds share one fixed array.
constexpr int kVertexSlots = 100;

struct VertexPool {
  PolygonVertex slots[kVertexSlots];
  int32_t count;

  PolygonVertex* take() { return count < kVertexSlots ? &slots[count++] : nullptr; }
};

}  // namespace vexo
