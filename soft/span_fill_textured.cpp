#include "soft/span_fill.h"

#include "soft/fixed.h"
#include "soft/span_runs.h"

#include <algorithm>

namespace vexo {

namespace {

// Texel at 16.16 coordinates (u, v); both wrap around the texture's power-of-two size.
struct TexelSampler {
  const uint8_t* texels;
  uint32_t widthMask, heightMask;
  uint32_t log2Width;

  explicit TexelSampler(const TextureSlot& texture)
      : texels(texture.texels), widthMask((1u << texture.log2Width) - 1),
        heightMask((1u << texture.log2Height) - 1), log2Width(uint32_t(texture.log2Width)) {}

  uint8_t fetch(uint32_t u, uint32_t v) const {
    uint32_t column = uint32_t(int32_t(u) >> 16) & widthMask;
    uint32_t row = uint32_t(int32_t(v) >> 16) & heightMask;
    return texels[(size_t(row) << log2Width) | column];
  }
};

struct OpaqueTexel {
  void operator()(uint8_t& pixel, uint8_t texel) const { pixel = texel; }
};

struct KeyedTexel {
  uint8_t key;
  void operator()(uint8_t& pixel, uint8_t texel) const {
    if (texel != key) pixel = texel;
  }
};

struct TranslucentTexel {
  const uint8_t* table;
  void operator()(uint8_t& pixel, uint8_t texel) const { pixel = table[texel * 256 + pixel]; }
};

const uint8_t* TableOf(const PolygonContext& context) {
  return reinterpret_cast<const uint8_t*>(context.userWord);
}

// Pixels of one run with linearly stepped coordinates; u and v step separately so that wide
// textures keep every fraction bit.
template <class Op>
inline void SampleRun(uint8_t* out, int32_t count, uint32_t u, uint32_t v, uint32_t du, uint32_t dv,
                      const TexelSampler& sampler, Op op) {
  for (int32_t k = 0; k < count; ++k) {
    op(out[k], sampler.fetch(u, v));
    u += du;
    v += dv;
  }
}

// A piece of a cut span starts where the whole span's stepping would be at its offset, so
// cutting never shifts a texel.
template <class Op>
void FillAffine(const PolygonContext& context, Op op) {
  TexelSampler sampler(context.texture);
  ForEachRun(context, [&](const SpanRecord& span, int32_t offset, int32_t count) {
    float length = float(span.length);
    uint32_t du = ToFixed16((span.end[0] - span.start[0]) / length);
    uint32_t dv = ToFixed16((span.end[1] - span.start[1]) / length);
    uint32_t u = ToFixed16(span.start[0]) + uint32_t(offset) * du;
    uint32_t v = ToFixed16(span.start[1]) + uint32_t(offset) * dv;
    SampleRun(span.destination + offset, count, u, v, du, dv, sampler, op);
  });
}

// Steps of 1/z, u/z and v/z over a group of eight pixels.
struct PerspectiveSteps {
  float dw8, ds8, dt8;
};

PerspectiveSteps StepsOf(float dw, float ds, float dt) { return {dw * 8, ds * 8, dt * 8}; }

// Exact u and v every eight pixels from the span's start, linear in between; a shorter last
// group keeps the eight-pixel step. A piece joins the groups of its whole span, so its pixels
// are those the uncut span would have.
template <class Op>
void PerspectiveSpanRun(const SpanRecord& span, int32_t offset, int32_t count, const PerspectiveSteps& d,
                        const TexelSampler& sampler, Op op) {
  float w = span.start[0], s = span.start[1], t = span.start[2];
  int32_t intoGroup = offset % 8;
  for (int32_t skipped = 0; skipped + 8 <= offset; skipped += 8) w += d.dw8, s += d.ds8, t += d.dt8;
  float u = s / w, v = t / w;
  uint8_t* out = span.destination + offset;
  while (count > 0) {
    float w8 = w + d.dw8, s8 = s + d.ds8, t8 = t + d.dt8;
    float u8 = s8 / w8, v8 = t8 / w8;
    uint32_t du = ToFixed16((u8 - u) / 8), dv = ToFixed16((v8 - v) / 8);
    int32_t n = std::min(count, 8 - intoGroup);
    SampleRun(out, n, ToFixed16(u) + uint32_t(intoGroup) * du, ToFixed16(v) + uint32_t(intoGroup) * dv, du, dv,
              sampler, op);
    out += n;
    count -= n;
    intoGroup = 0;
    w = w8, s = s8, t = t8, u = u8, v = v8;
  }
}

template <class Op>
void FillGradient(const PolygonContext& context, Op op) {
  TexelSampler sampler(context.texture);
  PerspectiveSteps steps = StepsOf(context.dwdx, context.dsdx, context.dtdx);
  ForEachRun(context, [&](const SpanRecord& span, int32_t offset, int32_t count) {
    PerspectiveSpanRun(span, offset, count, steps, sampler, op);
  });
}

template <class Op>
void FillEndpoint(const PolygonContext& context, Op op) {
  TexelSampler sampler(context.texture);
  ForEachRun(context, [&](const SpanRecord& span, int32_t offset, int32_t count) {
    float length = float(span.length);
    PerspectiveSteps steps = StepsOf((span.end[0] - span.start[0]) / length, (span.end[1] - span.start[1]) / length,
                                     (span.end[2] - span.start[2]) / length);
    PerspectiveSpanRun(span, offset, count, steps, sampler, op);
  });
}

}  // namespace

void FillSpansAffineOpaque(const PolygonContext& context) { FillAffine(context, OpaqueTexel{}); }
void FillSpansAffineKeyed(const PolygonContext& context) { FillAffine(context, KeyedTexel{TransparentColour}); }
void FillSpansAffineTranslucent(const PolygonContext& context) {
  FillAffine(context, TranslucentTexel{TableOf(context)});
}

void FillSpansGradientOpaque(const PolygonContext& context) { FillGradient(context, OpaqueTexel{}); }
void FillSpansGradientKeyed(const PolygonContext& context) { FillGradient(context, KeyedTexel{TransparentColour}); }
void FillSpansGradientTranslucent(const PolygonContext& context) {
  FillGradient(context, TranslucentTexel{TableOf(context)});
}

void FillSpansEndpointOpaque(const PolygonContext& context) { FillEndpoint(context, OpaqueTexel{}); }
void FillSpansEndpointKeyed(const PolygonContext& context) { FillEndpoint(context, KeyedTexel{TransparentColour}); }
void FillSpansEndpointTranslucent(const PolygonContext& context) {
  FillEndpoint(context, TranslucentTexel{TableOf(context)});
}

}  // namespace vexo
