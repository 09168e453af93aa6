// The flat span fillers: they colour a polygon's spans, or only the visible pieces the span
// buffer left of them, in one colour; the translucent one writes table[source * 256 + pixel]
// with the polygon's TranslucencyTable.
#pragma once

#include "soft/pipeline.h"

namespace vexo {

void FillSpansFlatOpaque(const PolygonContext& context);
void FillSpansFlatTranslucent(const PolygonContext& context);

}  // namespace vexo
