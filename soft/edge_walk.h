// Scan conversion of a clipped convex ring into one span per covered row. Vertices must run
// counter-clockwise on screen (y down); clockwise rings give no spans, which culls back faces.
// A row y belongs to an edge when top.y <= y < bottom.y; a pixel whose column equals the
// edge's x belongs to a left boundary, not to a right one.
#pragma once

#include "soft/pipeline.h"

namespace vexo {

void WalkEdgesFlat(PolygonVertex* ring, PolygonContext& context);         // no interpolants
void WalkEdgesAffine(PolygonVertex* ring, PolygonContext& context);       // interpolants 0, 1
void WalkEdgesPerspective(PolygonVertex* ring, PolygonContext& context);  // interpolants 0, 1, 2

}  // namespace vexo
