// Polygon submission: the render flags, the choice of routines for a polygon, the vertex
// ring and the deferred colour-keyed and translucent polygons of a span-buffered scene.
#pragma once

#include "soft/pipeline.h"

namespace vexo {

// Picks copier, edge walker, span adjuster and span filler from the capped flags.
void SelectPolygonRoutines(PolygonContext& context);

// Forgets the deferred polygons; run when a scene begins.
void EmptyDeferredPolygons();

// Fills the deferred polygons, the last submitted first, at the end of a span-buffered scene.
void DrawDeferredPolygons();

}  // namespace vexo
