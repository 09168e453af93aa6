// The textured span fillers: they colour a polygon's spans, or only the visible pieces the
// span buffer left of them, with texels fetched with wrap-around in both directions;
// colour-keyed ones leave pixels whose texel is the transparent colour; translucent ones
// write table[source * 256 + pixel] with the polygon's TranslucencyTable.
#pragma once

#include "soft/pipeline.h"

namespace vexo {

// u, v in interpolants 0 and 1, stepped linearly along the span.
void FillSpansAffineOpaque(const PolygonContext& context);
void FillSpansAffineKeyed(const PolygonContext& context);
void FillSpansAffineTranslucent(const PolygonContext& context);

// 1/z, u/z, v/z from the span start and the polygon gradients; one division per 8 pixels.
void FillSpansGradientOpaque(const PolygonContext& context);
void FillSpansGradientKeyed(const PolygonContext& context);
void FillSpansGradientTranslucent(const PolygonContext& context);

// As the gradient fillers, with the steps taken from each span's two ends.
void FillSpansEndpointOpaque(const PolygonContext& context);
void FillSpansEndpointKeyed(const PolygonContext& context);
void FillSpansEndpointTranslucent(const PolygonContext& context);

}  // namespace vexo
