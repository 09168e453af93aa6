// The span pool: a stack of SpanRecords for one scene. Polygons drawn at once give their
// spans back; deferred polygons keep theirs until the scene ends.
#pragma once

#include "soft/pipeline.h"

namespace vexo {

constexpr int kSpanPoolSize = 15000;

SpanRecord* SpanPoolPosition();
int32_t SpanPoolRoom();
void SetSpanPoolPosition(SpanRecord* position);
void EmptySpanPool();

}  // namespace vexo
