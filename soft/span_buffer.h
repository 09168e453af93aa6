// The span buffer of span-buffered scenes: per row a sorted list of covered column intervals
// (static spans of the viewport plus the opaque polygons drawn so far). Spans are cut against
// it before filling, so no pixel is drawn twice and static regions are never drawn.
#pragma once

#include "soft/pipeline.h"

namespace vexo {

enum CoverResult : int { kCoverVisible = 0, kCoverHidden = 1, kCoverPartial = 2, kCoverPoolFull = 3 };

// Cuts [x0, x1) of a row against the frame list; with `insert` also records it as covered.
// Partial visibility hands back the visible pieces in order.
int ClipCoveredSpan(int32_t x0, int32_t x1, int32_t row, CoveredSpanNode** pieces, bool insert);

// Cuts the polygon's spans; polygons that are not deferred record theirs as covered.
void ClipPolygonSpans(PolygonContext& context);

// Starts a scene's covered lists from the viewport's static spans and empties the pools.
void BeginFrameSpans(int32_t viewport);

// The visible-piece pool is a stack too: a polygon drawn at once gives its pieces back.
CoveredSpanNode* PiecePoolPosition();
void SetPiecePoolPosition(CoveredSpanNode* position);

// Fills what is still uncovered with the viewport's background colour, when it has one.
void DrawBackgroundQuad();

void ClearStaticSpanLists(int32_t viewport);

}  // namespace vexo
