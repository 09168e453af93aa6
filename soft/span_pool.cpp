/*
 * A fixed array with a top pointer; setting an earlier position releases everything above it
 * without touching the records.
 */
#include "soft/span_pool.h"

namespace vexo {

namespace {
alignas(32) SpanRecord Pool[kSpanPoolSize];
SpanRecord* Top = Pool;
}  // namespace

SpanRecord* SpanPoolPosition() { return Top; }
int32_t SpanPoolRoom() { return int32_t(Pool + kSpanPoolSize - Top); }
void SetSpanPoolPosition(SpanRecord* position) { Top = position; }
void EmptySpanPool() { Top = Pool; }

}  // namespace vexo
