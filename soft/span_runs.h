// The walk over a polygon's spans that every filler shares: whole spans, or the visible
// pieces of a cut span with their offset from the span's start.
#pragma once

#include "soft/pipeline.h"

namespace vexo {

// run(span, offset, count) for every stretch of pixels to write, left to right.
template <class Run>
void ForEachRun(const PolygonContext& context, Run&& run) {
  for (int32_t i = 0; i < context.spanCount; ++i) {
    const SpanRecord& span = context.spans[i];
    if (span.length <= 0) continue;
    if (!span.pieces) {
      run(span, 0, span.length);
      continue;
    }
    for (const CoveredSpanNode* piece = span.pieces; piece; piece = piece->next)
      if (piece->x1 > piece->x0) run(span, piece->x0 - span.x, piece->x1 - piece->x0);
  }
}

}  // namespace vexo
