// Clipping of a polygon's vertex ring against the scene's clip rectangle (Sutherland-Hodgman,
// one edge at a time) and the set-up of the texture gradients the perspective fillers use.
#pragma once

#include "soft/pipeline.h"

namespace vexo {

enum ClipBit : uint8_t { kClipLeft = 1, kClipRight = 2, kClipTop = 4, kClipBottom = 8 };

void SetClipRect(float xmin, float ymin, float xmax, float ymax);

// Outcode of a point; a point exactly on an edge is inside.
uint8_t ComputeOutcode(float x, float y, const ClipRect& clip);

// Clips the ring in place (it may start at a new vertex afterwards), taking new vertices
// from the pool. Returns 0 when nothing remains to draw (or the pool ran out), 1 otherwise.
// Textured polygons get their gradients from the ring as submitted.
int ClipPolygon(PolygonVertex*& ring, PolygonContext& context, VertexPool& pool);

// Plane gradients of 1/z, u/z and v/z along x through three vertices.
void SetupGradients(PolygonContext& context, const PolygonVertex& v0, const PolygonVertex& v1, const PolygonVertex& v2);

}  // namespace vexo
