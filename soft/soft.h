// soft: an 8-bit software rasterizer. It draws flat, textured (affine or perspective),
// colour-keyed and translucent polygons and one-pixel lines into palettized surfaces that
// its caller lends it, optionally through a span buffer that never draws a pixel twice.
// Every function returns 0 on success or one of the small codes below. The library keeps
// all its state in static tables, allocates nothing and is not thread-safe.
#pragma once

#include "soft/surface.h"

#include <cstdint>

// The library is built with hidden symbols; only these functions are exported.
#define SRZ_API __attribute__((visibility("default")))

namespace vexo {

enum SoftResult : int32_t {
  SRZ_OK = 0,
  SRZ_FAILED = 1,  // a surface or palette call failed, no free viewport, span not inserted
  SRZ_TOO_FEW_VERTICES = 5,
  SRZ_NO_SURFACE = 6,
  SRZ_STATIC_POOL_FULL = 9,
  SRZ_TOO_MANY_DEFERRED = 10,
  SRZ_BAD_SCENE_MODE = 13,
  SRZ_SPAN_OUTSIDE = 14,
  SRZ_BAD_VIEWPORT = 16,
  SRZ_NO_TEXTURE_SLOT = 18,
};

struct TextureDescriptor {
  int32_t width;          // a power of two
  int32_t height;         // a power of two
  int32_t colourKey;      // 1 when texels equal to the transparent colour are holes
  const uint8_t* texels;  // width x height palette indexes, row after row; stays the caller's
};

// A viewport rectangle on its surface; right and bottom are inclusive.
struct SoftRect {
  int32_t left, top, right, bottom;
};

// RenderFlags of SRZ_StartDrawPoly.
enum RenderFlag : uint16_t {
  SRZ_SHADE_MASK = 0x0003,
  SRZ_PERSPECTIVE = 0x0004,
  SRZ_ENDPOINT = 0x0008,
  SRZ_TRANSPARENCY_MASK = 0x0030,
  SRZ_COLOUR_KEY = 0x0010,
  SRZ_TRANSLUCENT = 0x0020,
  SRZ_FILL = 0x1000,
  SRZ_PERSPECTIVE_INTERPOLANTS = 0x2000,
  SRZ_MODE_MASK = 0xC000,
  SRZ_FLAT = 0x4000,
  SRZ_TEXTURED = 0x8000,
};

}  // namespace vexo

extern "C" {

SRZ_API int32_t SRZ_Initialize(int32_t unused, vexo::SoftSurface* primary);
SRZ_API int32_t SRZ_Release(void);
SRZ_API int32_t SRZ_GetCaps(void);
SRZ_API int32_t SRZ_GetDisplayModeList(void);
SRZ_API int32_t SRZ_SetDisplayMode(void);
SRZ_API int32_t SRZ_RestoreDisplayMode(void);
SRZ_API int32_t SRZ_CreatePalette(void);
SRZ_API int32_t SRZ_GetPalette(void);
SRZ_API int32_t SRZ_SetPalette(vexo::SoftPalette* palette);
SRZ_API int32_t SRZ_ReleasePalette(void);
SRZ_API int32_t SRZ_CreateTexture(const vexo::TextureDescriptor* descriptor, int32_t* index);
SRZ_API int32_t SRZ_GetTexture(void);
SRZ_API int32_t SRZ_SetTexture(void);
SRZ_API int32_t SRZ_ReleaseTexture(int32_t index);
SRZ_API int32_t SRZ_CreateSurface(void);
SRZ_API int32_t SRZ_GetSurface(void);
SRZ_API int32_t SRZ_SetSurface(void);
SRZ_API int32_t SRZ_ReleaseSurface(void);
SRZ_API int32_t SRZ_CreateViewport(int32_t* index);
SRZ_API int32_t SRZ_GetViewport(void);
SRZ_API int32_t SRZ_SetViewport(int32_t index, vexo::SoftSurface* surface, const vexo::SoftRect* rect);
SRZ_API int32_t SRZ_ReleaseViewport(int32_t index);
SRZ_API int32_t SRZ_BeginScene(int32_t index, int32_t mode);
SRZ_API int32_t SRZ_GetRenderState(void);
SRZ_API int32_t SRZ_SetRenderState(void);
SRZ_API int32_t SRZ_EndScene(void);
SRZ_API int32_t SRZ_DrawMesh(void);
// textureOrColour: a texture index (-1 none) for textured polygons, the colour in its low
// byte for flat ones. userWord: the TranslucencyTable of translucent polygons.
SRZ_API int32_t SRZ_StartDrawPoly(int32_t flags, int32_t textureOrColour, float nx, float ny, float nz,
                                  uintptr_t userWord);
SRZ_API int32_t SRZ_AddVertex(float x, float y, float z, float u, float v, float a, float b, float c);
SRZ_API int32_t SRZ_EndDrawPoly(void);
SRZ_API int32_t SRZ_SetRenderMask(int32_t mask);
SRZ_API int32_t SRZ_GetRenderMask(uint16_t* mask);
SRZ_API int32_t SRZ_AddStaticSpan(int32_t index, int32_t row, int32_t x, int32_t length);
SRZ_API int32_t SRZ_SetTransparentColor(int32_t colour);
SRZ_API int32_t SRZ_UsingHardware(void);
SRZ_API int32_t SRZ_ClearStaticSpans(int32_t index);
SRZ_API int32_t SRZ_ClearTextures(void);
SRZ_API int32_t SRZ_DisableBackground(int32_t index);
SRZ_API int32_t SRZ_DrawLine(float x0, float y0, float x1, float y1, int32_t colour);
// table: 65,536 writable bytes; alpha: the weight of the destination colour.
SRZ_API int32_t SRZ_FillTranslucencyTable(uint8_t* table, float alpha);
SRZ_API int32_t SRZ_SetBackground(int32_t index, int32_t colour);

}  // extern "C"
