#include "soft/span_fill_textured.h"

#include "soft/fixed.h"
#include "soft/span_runs.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vexo {

namespace {

// Texel at 16.16 coordinates (u, v); both wrap around the texture's power-of-two size.
struct TexelSampler {
  const uint8_t* texels;
  uint32_t widthMask, heightMask;
  uint32_t log2Width;

  explicit TexelSampler(const TextureSlot& texture)
      : texels(texture.texels),
        widthMask((1u << texture.log2Width) - 1),
        heightMask((1u << texture.log2Height) - 1),
        log2Width(uint32_t(texture.log2Width)) {}

  uint32_t indexOf(uint32_t u, uint32_t v) const {
    uint32_t column = uint32_t(int32_t(u) >> 16) & widthMask;
    uint32_t row = uint32_t(int32_t(v) >> 16) & heightMask;
    return (row << log2Width) | column;
  }
};

// Pixel rules, one pixel at a time or four at once (texels packed little-endian in a word).
struct OpaqueTexel {
  void operator()(uint8_t& pixel, uint8_t texel) const { pixel = texel; }
  void four(uint8_t* pixels, uint32_t texels) const { std::memcpy(pixels, &texels, 4); }
};

struct KeyedTexel {
  uint8_t key;
  void operator()(uint8_t& pixel, uint8_t texel) const {
    if (texel != key) pixel = texel;
  }
  void four(uint8_t* pixels, uint32_t texels) const {
    for (int i = 0; i < 4; ++i) (*this)(pixels[i], uint8_t(texels >> (8 * i)));
  }
};

struct TranslucentTexel {
  const uint8_t* table;
  void operator()(uint8_t& pixel, uint8_t texel) const { pixel = table[texel * 256 + pixel]; }
  void four(uint8_t* pixels, uint32_t texels) const {
    for (int i = 0; i < 4; ++i) (*this)(pixels[i], uint8_t(texels >> (8 * i)));
  }
};

const uint8_t* TableOf(const PolygonContext& context) { return reinterpret_cast<const uint8_t*>(context.userWord); }

#if defined(__SSE2__)
// Texel indexes of four consecutive pixels per step, computed in vector registers; u and v
// step separately so that wide textures keep every fraction bit.
class FourIndexes {
 public:
  FourIndexes(uint32_t u, uint32_t v, uint32_t du, uint32_t dv, const TexelSampler& sampler)
      : u_(_mm_setr_epi32(int32_t(u), int32_t(u + du), int32_t(u + 2 * du), int32_t(u + 3 * du))),
        v_(_mm_setr_epi32(int32_t(v), int32_t(v + dv), int32_t(v + 2 * dv), int32_t(v + 3 * dv))),
        du4_(_mm_set1_epi32(int32_t(4 * du))),
        dv4_(_mm_set1_epi32(int32_t(4 * dv))),
        widthMask_(_mm_set1_epi32(int32_t(sampler.widthMask))),
        heightMask_(_mm_set1_epi32(int32_t(sampler.heightMask))),
        shift_(_mm_cvtsi32_si128(int32_t(sampler.log2Width))) {}

  // The four texels packed little-endian, and a step to the next four pixels.
  uint32_t next(const uint8_t* texels) {
    __m128i column = _mm_and_si128(_mm_srai_epi32(u_, 16), widthMask_);
    __m128i row = _mm_sll_epi32(_mm_and_si128(_mm_srai_epi32(v_, 16), heightMask_), shift_);
    __m128i index = _mm_or_si128(row, column);
    u_ = _mm_add_epi32(u_, du4_);
    v_ = _mm_add_epi32(v_, dv4_);
    uint32_t a = uint32_t(_mm_cvtsi128_si32(index));
    uint32_t b = uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(index, 4)));
    uint32_t c = uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(index, 8)));
    uint32_t d = uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(index, 12)));
    return uint32_t(texels[a]) | uint32_t(texels[b]) << 8 | uint32_t(texels[c]) << 16 | uint32_t(texels[d]) << 24;
  }

 private:
  __m128i u_, v_, du4_, dv4_, widthMask_, heightMask_, shift_;
};
#endif

// Pixels of one run with linearly stepped coordinates: most four at a time, the rest singly.
// The sampler comes by value: pixel stores may alias anything a reference would reach, which
// would force a reload of every field after each store.
template <class Op>
inline void SampleRun(uint8_t* out, int32_t count, uint32_t u, uint32_t v, uint32_t du, uint32_t dv,
                      TexelSampler sampler, Op op) {
  int32_t k = 0;
#if defined(__SSE2__)
  if (count >= 4) {
    FourIndexes indexes(u, v, du, dv, sampler);
    for (; k + 4 <= count; k += 4) op.four(out + k, indexes.next(sampler.texels));
    u += uint32_t(k) * du;
    v += uint32_t(k) * dv;
  }
#endif
  for (; k < count; ++k) {
    op(out[k], sampler.texels[sampler.indexOf(u, v)]);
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
    float reciprocal = 1.0f / float(span.length);
    uint32_t du = ToFixed16((span.end[0] - span.start[0]) * reciprocal);
    uint32_t dv = ToFixed16((span.end[1] - span.start[1]) * reciprocal);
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
void PerspectiveSpanRun(const SpanRecord& span, int32_t offset, int32_t count, PerspectiveSteps d, TexelSampler sampler,
                        Op op) {
  float w = span.start[0], s = span.start[1], t = span.start[2];
  int32_t intoGroup = offset % 8;
  for (int32_t skipped = 0; skipped + 8 <= offset; skipped += 8) w += d.dw8, s += d.ds8, t += d.dt8;
  float r = 1.0f / w;
  float u = s * r, v = t * r;
  uint8_t* out = span.destination + offset;
  while (count > 0) {
    float w8 = w + d.dw8, s8 = s + d.ds8, t8 = t + d.dt8;
    float r8 = 1.0f / w8;  // one division per group
    float u8 = s8 * r8, v8 = t8 * r8;
    uint32_t du = ToFixed16((u8 - u) / 8), dv = ToFixed16((v8 - v) / 8);
    int32_t n = std::min(count, 8 - intoGroup);
    SampleRun(out, n, ToFixed16(u) + uint32_t(intoGroup) * du, ToFixed16(v) + uint32_t(intoGroup) * dv, du, dv, sampler,
              op);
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
    float reciprocal = 1.0f / float(span.length);
    PerspectiveSteps steps =
        StepsOf((span.end[0] - span.start[0]) * reciprocal, (span.end[1] - span.start[1]) * reciprocal,
                (span.end[2] - span.start[2]) * reciprocal);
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
