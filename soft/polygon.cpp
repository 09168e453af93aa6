/*
 * Builds one polygon at a time and turns it into filled spans. SRZ_StartDrawPoly caps the flags
 * and picks the routines and a context, SRZ_AddVertex stores vertices as a closed ring, and
 * SRZ_EndDrawPoly checks them and runs clipping, edge walk, span-buffer clipping, adjusting and
 * filling in that order. The calls share their progress through static variables, so polygons
 * cannot be nested. Colour-keyed and translucent polygons of a span-buffered scene stop short of
 * filling: their contexts and spans wait for DrawDeferredPolygons, and EmptyDeferredPolygons makes
 * the contexts available again.
 */
#include "soft/polygon.h"

#include "soft/clip.h"
#include "soft/edge_walk.h"
#include "soft/render_flags.h"
#include "soft/soft.h"
#include "soft/span_buffer.h"
#include "soft/span_fill_flat.h"
#include "soft/span_fill_textured.h"
#include "soft/span_pool.h"

#include <cmath>
#include <initializer_list>

namespace vexo {

namespace {

constexpr int kDeferredContexts = 500;

VertexPool Vertices;
int32_t SubmittedVertices;  // may exceed the array, which rejects the polygon
PolygonVertex* RingFirst;
PolygonVertex* RingLast;

// Reused by each polygon that is not deferred; such a polygon is filled before SRZ_EndDrawPoly
// returns, so nothing needs the context afterwards.
PolygonContext SharedContext;
PolygonContext DeferredContexts[kDeferredContexts];
int32_t DeferredCount;
PolygonContext* Current;  // none when the polygon is discarded or rejected

void CopyVertexAttributesAffine(PolygonVertex& v) {
  v.interpolants[0] = v.u;
  v.interpolants[1] = v.v;
  v.interpolants[2] = 0.0f;
}

void CopyVertexAttributesInverseZ(PolygonVertex& v) {
  v.interpolants[0] = v.w;
  v.interpolants[1] = v.u;
  v.interpolants[2] = v.v;
}

void CopyVertexAttributesPerspective(PolygonVertex& v) {
  v.interpolants[0] = v.w;
  v.interpolants[1] = v.s;
  v.interpolants[2] = v.t;
}

// (w, u, v) at the span ends become (w, u*w, v*w).
void AdjustSpansMultiply(PolygonContext& context) {
  for (int32_t i = 0; i < context.spanCount; ++i) {
    SpanRecord& span = context.spans[i];
    if (span.length <= 0) continue;
    for (float* ends : {span.start, span.end}) {
      ends[1] *= ends[0];
      ends[2] *= ends[0];
    }
  }
}

// (w, u/z, v/z) at the span ends become exact u and v where the affine fillers read them.
void AdjustSpansDivide(PolygonContext& context) {
  for (int32_t i = 0; i < context.spanCount; ++i) {
    SpanRecord& span = context.spans[i];
    if (span.length <= 0) continue;
    for (float* ends : {span.start, span.end}) {
      // Both quotients are taken before anything is stored, because u overwrites the 1/z that v
      // still has to be divided by.
      float u = ends[1] / ends[0];
      float v = ends[2] / ends[0];
      ends[0] = u;
      ends[1] = v;
    }
  }
}

// Rows of the table are affine, gradient and endpoint, columns are opaque, keyed and translucent.
// Flags 0x0024 give kind 1 and transparency 0x20 >> 4 = 2, hence FillSpansGradientTranslucent. The
// endpoint flag counts only together with perspective, and transparency 3 has no column, so it
// gets no filler.
SpanFiller ChooseTexturedFiller(uint16_t flags) {
  static constexpr SpanFiller kFillers[3][3] = {
      {FillSpansAffineOpaque, FillSpansAffineKeyed, FillSpansAffineTranslucent},
      {FillSpansGradientOpaque, FillSpansGradientKeyed, FillSpansGradientTranslucent},
      {FillSpansEndpointOpaque, FillSpansEndpointKeyed, FillSpansEndpointTranslucent},
  };
  int transparency = (flags & kFlagTransparency) >> 4;
  if (transparency == 3) return nullptr;
  int kind = !(flags & kFlagPerspective) ? 0 : !(flags & kFlagEndpoint) ? 1 : 2;
  return kFillers[kind][transparency];
}

// Two flags decide what is interpolated along the edges and what the filler needs. If both are
// set, (1/z, u/z, v/z) goes through unadjusted. With perspective alone, u and v are walked as they
// are and multiplied by 1/z at the span ends. With perspective interpolants alone, the ends are
// divided back to u and v for an affine filler. With neither, plain u and v are used throughout.
void SelectTexturedRoutines(PolygonContext& context) {
  bool perspectiveInterpolants = context.flags & kFlagPerspectiveInterpolants;
  bool perspective = context.flags & kFlagPerspective;
  if (!perspectiveInterpolants && !perspective) {
    context.copier = CopyVertexAttributesAffine;
    context.walker = WalkEdgesAffine;
    context.adjuster = nullptr;
  } else {
    context.copier = perspectiveInterpolants ? CopyVertexAttributesPerspective : CopyVertexAttributesInverseZ;
    context.walker = WalkEdgesPerspective;
    context.adjuster = !perspectiveInterpolants ? AdjustSpansMultiply : !perspective ? AdjustSpansDivide : nullptr;
  }
  context.filler = (context.flags & kFlagFill) ? ChooseTexturedFiller(context.flags) : nullptr;
}

// Looks at the chosen filler, not at the flags, so a translucent request whose fill bit was masked
// away does not need a table.
bool UsesTranslucencyTable(const PolygonContext& context) {
  return context.filler == FillSpansFlatTranslucent || context.filler == FillSpansAffineTranslucent ||
         context.filler == FillSpansGradientTranslucent || context.filler == FillSpansEndpointTranslucent;
}

bool IsDrawableTexture(int32_t index) {
  if (index < 0 || index >= kTextureCount) return false;
  const TextureSlot& slot = Textures[index];
  return slot.used && slot.texels && slot.width > 0 && slot.height > 0;
}

// A texture's colour-key flag overrides the requested transparency, within the mask.
uint16_t ApplyTextureColourKey(uint16_t flags, int32_t texture) {
  if ((flags & kFlagMode) != kModeTextured || texture < 0 || texture >= kTextureCount) return flags;
  if (Textures[texture].colourKey != 1) return flags;
  // This runs after the flags were capped, so the keyed bit has to be masked here again. If the
  // mask lacks it, the polygon becomes opaque, even when translucency was requested.
  return uint16_t((flags & ~kFlagTransparency) | (RenderMask & kTransparencyKeyed));
}

void ResetVertices() {
  Vertices.count = 0;
  SubmittedVertices = 0;
  RingFirst = RingLast = nullptr;
}

// Interpolants are tested only when a copier wrote them; otherwise the slots may still hold values
// of an earlier polygon. Depth is not tested by itself: the flat background quad passes z = 0,
// which makes w infinite, and is still accepted.
bool SubmittedVerticesAreFinite(const PolygonContext& context) {
  for (int32_t i = 0; i < Vertices.count; ++i) {
    const PolygonVertex& v = Vertices.slots[i];
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
    if (context.copier)
      for (float value : v.interpolants)
        if (!std::isfinite(value)) return false;
  }
  return true;
}

void DrawPolygon(PolygonContext& context) {
  PolygonVertex* ring = RingFirst;
  if (!ClipPolygon(ring, context, Vertices)) return;
  // Marks taken before the edge walk let the spans and pieces of a finished polygon be given back
  // at once. A deferred polygon in a span-buffered scene skips that rewind, since its context
  // still points at them.
  SpanRecord* spanMark = SpanPoolPosition();
  CoveredSpanNode* pieceMark = PiecePoolPosition();
  context.walker(ring, context);
  if (Scene.mode == kSceneSpanBuffered && context.spanCount > 0) ClipPolygonSpans(context);
  if (context.spanCount > 0 && context.adjuster) context.adjuster(context);
  if (Scene.mode == kSceneImmediate || !context.deferred) {
    if (context.filler) context.filler(context);
    SetSpanPoolPosition(spanMark);
    SetPiecePoolPosition(pieceMark);
  }
}

}  // namespace

void SelectPolygonRoutines(PolygonContext& context) {
  switch (context.flags & kFlagMode) {
    case kModeFlat:
      context.copier = nullptr;
      context.walker = WalkEdgesFlat;
      context.adjuster = nullptr;
      // Flat polygons know only two fillers: every transparency value other than translucent,
      // keyed included, is filled as opaque.
      context.filler = !(context.flags & kFlagFill)                                      ? nullptr
                       : (context.flags & kFlagTransparency) == kTransparencyTranslucent ? FillSpansFlatTranslucent
                                                                                         : FillSpansFlatOpaque;
      break;
    case kModeTextured:
      SelectTexturedRoutines(context);
      break;
    default:
      // Without a walker SRZ_EndDrawPoly treats the polygon as not drawable.
      context.copier = nullptr;
      context.walker = nullptr;
      context.adjuster = nullptr;
      context.filler = nullptr;
  }
}

void EmptyDeferredPolygons() { DeferredCount = 0; }

// Only the filling is left to do here, because edge walk, clipping and adjusting ran at
// submission. Polygons that were rejected or clipped away after taking a slot still have a span
// count of 0 and are skipped.
void DrawDeferredPolygons() {
  for (int32_t i = DeferredCount - 1; i >= 0; --i) {
    const PolygonContext& context = DeferredContexts[i];
    if (context.filler && context.spanCount > 0) context.filler(context);
  }
}

}  // namespace vexo

using namespace vexo;

extern "C" {

SRZ_API int32_t SRZ_StartDrawPoly(int32_t flags, int32_t textureOrColour, float, float, float, uintptr_t userWord) {
  ResetVertices();
  Current = nullptr;
  // Routines are chosen on a local copy first, so a polygon turned away by the checks below uses
  // up no deferred slot.
  PolygonContext candidate{};
  candidate.flags =
      ApplyTextureColourKey(ClampFlagsToRenderMask(uint16_t(flags | kFlagFill), RenderMask), textureOrColour);
  candidate.userWord = userWord;
  SelectPolygonRoutines(candidate);
  // Polygons outside a scene, without their texture or without their table draw nothing.
  if (!Scene.drawing) return SRZ_OK;
  bool textured = (candidate.flags & kFlagMode) == kModeTextured;
  if (textured && !IsDrawableTexture(textureOrColour)) return SRZ_OK;
  if (UsesTranslucencyTable(candidate) && userWord == 0) return SRZ_OK;

  uint16_t transparency = candidate.flags & kFlagTransparency;
  bool deferred = transparency == kTransparencyKeyed || transparency == kTransparencyTranslucent;
  PolygonContext* context = &SharedContext;
  if (deferred) {
    // Current is still null here, so vertices that follow are collected but never drawn.
    if (DeferredCount == kDeferredContexts) return SRZ_TOO_MANY_DEFERRED;
    context = &DeferredContexts[DeferredCount++];
  }
  // A reused context keeps its gradients until this polygon sets them up.
  context->flags = candidate.flags;
  context->colour = uint8_t(textureOrColour);
  context->deferred = deferred;
  context->copier = candidate.copier;
  context->walker = candidate.walker;
  context->adjuster = candidate.adjuster;
  context->filler = candidate.filler;
  context->spans = nullptr;
  context->spanCount = 0;
  context->userWord = userWord;
  // The slot is copied, so a deferred polygon is later filled with the description it had at
  // submission, even if the table entry changes in between.
  if (textured) context->texture = Textures[textureOrColour];
  Current = context;
  return SRZ_OK;
}

SRZ_API int32_t SRZ_AddVertex(float x, float y, float z, float u, float v, float, float, float) {
  ++SubmittedVertices;
  PolygonVertex* vertex = Vertices.take();
  if (!vertex) return SRZ_OK;  // too many vertices: the polygon will be rejected
  vertex->x = x;
  vertex->y = y;
  vertex->z = z;
  vertex->u = u;
  vertex->v = v;
  vertex->w = 1.0f / z;
  vertex->s = u * vertex->w;
  vertex->t = v * vertex->w;
  vertex->outcode = 0;
  // Must follow the computation of w, s and t, which the perspective copiers read.
  if (Current && Current->copier) Current->copier(*vertex);
  if (RingLast)
    RingLast->next = vertex;
  else
    RingFirst = vertex;
  RingLast = vertex;
  // The ring is closed again after each vertex, so it is complete whenever SRZ_EndDrawPoly comes;
  // a single vertex points to itself.
  vertex->next = RingFirst;
  return SRZ_OK;
}

SRZ_API int32_t SRZ_EndDrawPoly(void) {
  if (SubmittedVertices < 3) return SRZ_TOO_FEW_VERTICES;
  PolygonContext* context = Current;
  // The counts differ once a vertex found no free slot. They have to be compared before
  // DrawPolygon, because clipping takes further slots from the same array.
  bool drawable = context && context->walker && Scene.drawing && SubmittedVertices == Vertices.count &&
                  SubmittedVerticesAreFinite(*context);
  if (drawable) DrawPolygon(*context);
  ResetVertices();
  Current = nullptr;
  return SRZ_OK;
}

}  // extern "C"
