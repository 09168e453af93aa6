/*
 * Colours the runs that ForEachRun yields for a polygon, either with one byte value or through a
 * table row chosen once by the polygon's colour.
 */
#include "soft/span_fill_flat.h"

#include "soft/span_runs.h"

#include <cstring>

namespace vexo {

void FillSpansFlatOpaque(const PolygonContext& context) {
  uint8_t colour = context.colour;
  ForEachRun(context, [colour](const SpanRecord& span, int32_t offset, int32_t count) {
    std::memset(span.destination + offset, colour, size_t(count));
  });
}

void FillSpansFlatTranslucent(const PolygonContext& context) {
  // Colour 3 starts at byte 768; the old pixel then picks within those 256 bytes.
  const uint8_t* row = reinterpret_cast<const uint8_t*>(context.userWord) + context.colour * 256;
  ForEachRun(context, [row](const SpanRecord& span, int32_t offset, int32_t count) {
    uint8_t* pixel = span.destination + offset;
    for (int32_t k = 0; k < count; ++k) pixel[k] = row[pixel[k]];
  });
}

}  // namespace vexo
