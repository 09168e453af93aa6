// Start-up and release, viewports, scenes, the palette copy, textures and the render mask.
#include "soft/clip.h"
#include "soft/polygon.h"
#include "soft/render_flags.h"
#include "soft/soft.h"
#include "soft/span_buffer.h"
#include "soft/span_pool.h"

namespace vexo {

namespace {

// The largest n with 2^n not above size (0 for sizes below 2).
int32_t FloorLog2(int32_t size) {
  // Size 100 gives 6, because 64 fits and 128 does not; 256 gives exactly 8. The shift is done in
  // 64 bits and n stops at 30, enough for any int32_t.
  int32_t n = 0;
  while (n < 30 && (int64_t(1) << (n + 1)) <= size) ++n;
  return n;
}

// The rectangle must lie on the surface and fit the row tables, or drawing would leave it.
bool IsRectOnSurface(const SoftRect& r, const SurfaceDesc& desc) {
  // Right and bottom are inclusive, so a surface 640 wide allows right up to 639. The row limit
  // matters because the edge walker indexes its fixed tables by viewport row.
  return r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom && r.right < desc.width &&
         r.bottom < desc.height && r.bottom - r.top < kMaxViewportRows && desc.pitch >= desc.width;
}

}  // namespace

}  // namespace vexo

using namespace vexo;

extern "C" {

// Marks every slot free without touching the surfaces or textures they referred to, so indexes
// handed out earlier no longer count as reserved. Without a primary surface or a palette on it,
// PaletteCopy keeps its contents.
SRZ_API int32_t SRZ_Initialize(int32_t, SoftSurface* primary) {
  for (ViewportSlot& slot : Viewports) slot.used = false;
  for (TextureSlot& slot : Textures) slot.used = false;
  if (primary) {
    if (SoftPalette* palette = primary->palette()) SRZ_SetPalette(palette);
  }
  TransparentColour = 0;
  EmptySpanPool();
  RenderMask = kDefaultRenderMask;
  return SRZ_OK;
}

SRZ_API int32_t SRZ_Release(void) {
  for (int32_t i = 0; i < kViewportCount; ++i) SRZ_ReleaseViewport(i);
  return SRZ_ClearTextures();
}

SRZ_API int32_t SRZ_SetPalette(SoftPalette* palette) {
  if (!palette || !palette->readEntries(PaletteCopy)) return SRZ_FAILED;
  return SRZ_OK;
}

SRZ_API int32_t SRZ_CreateTexture(const TextureDescriptor* descriptor, int32_t* index) {
  if (!descriptor || !index) return SRZ_FAILED;
  // The lowest free slot wins, so an index released earlier can soon name a different texture.
  // When all slots are taken, the caller's index is left unwritten.
  for (int32_t i = 0; i < kTextureCount; ++i) {
    TextureSlot& slot = Textures[i];
    if (slot.used) continue;
    *index = i;
    slot.width = descriptor->width;
    slot.height = descriptor->height;
    slot.colourKey = descriptor->colourKey;
    slot.texels = descriptor->texels;
    // Sizes that are not powers of two round down: a width of 100 is stored with log2 6, which
    // stands for 64.
    slot.log2Width = FloorLog2(slot.width);
    slot.log2Height = FloorLog2(slot.height);
    slot.uScale = slot.vScale = 1.0f;
    slot.used = true;
    return SRZ_OK;
  }
  return SRZ_NO_TEXTURE_SLOT;
}

// Only the flag is cleared; the slot's other fields stay until the slot is reused. An index out of
// range is ignored and still reports SRZ_OK.
SRZ_API int32_t SRZ_ReleaseTexture(int32_t index) {
  if (index >= 0 && index < kTextureCount) Textures[index].used = false;
  return SRZ_OK;
}

SRZ_API int32_t SRZ_ClearTextures(void) {
  for (int32_t i = 0; i < kTextureCount; ++i) SRZ_ReleaseTexture(i);
  return SRZ_OK;
}

// This only reserves a slot. SRZ_SetViewport has to give it a surface and a size before a scene
// can begin on it.
SRZ_API int32_t SRZ_CreateViewport(int32_t* index) {
  if (!index) return SRZ_FAILED;
  for (int32_t i = 0; i < kViewportCount; ++i) {
    if (Viewports[i].used) continue;
    Viewports[i].used = true;
    *index = i;
    return SRZ_OK;
  }
  return SRZ_FAILED;
}

SRZ_API int32_t SRZ_SetViewport(int32_t index, SoftSurface* surface, const SoftRect* rect) {
  if (!surface) return SRZ_NO_SURFACE;
  if (!IsViewportIndex(index)) return SRZ_BAD_VIEWPORT;
  ViewportSlot& slot = Viewports[index];
  slot.surface = surface;
  slot.width = slot.height = 0;  // no size until the surface has described itself
  SurfaceDesc desc;
  if (!surface->describe(desc)) return SRZ_FAILED;
  // Without a rectangle the whole surface is used: 640x480 becomes 0, 0, 639, 479, and the + 1
  // below turns that back into 640 and 480.
  SoftRect r = rect ? *rect : SoftRect{0, 0, desc.width - 1, desc.height - 1};
  if (!IsRectOnSurface(r, desc)) return SRZ_FAILED;
  slot.surfaceMemory = desc.memory;
  slot.pitch = desc.pitch;
  slot.left = r.left;
  slot.top = r.top;
  slot.right = r.right;
  slot.bottom = r.bottom;
  slot.width = r.right - r.left + 1;
  slot.height = r.bottom - r.top + 1;
  ClearStaticSpanLists(index);
  return SRZ_OK;
}

SRZ_API int32_t SRZ_ReleaseViewport(int32_t index) {
  if (!IsViewportIndex(index)) return SRZ_BAD_VIEWPORT;
  Viewports[index].surface = nullptr;
  Viewports[index].used = false;
  return SRZ_OK;
}

SRZ_API int32_t SRZ_BeginScene(int32_t index, int32_t mode) {
  if (!IsViewportIndex(index) || !Viewports[index].surface) return SRZ_BAD_VIEWPORT;
  const ViewportSlot& slot = Viewports[index];
  uint8_t* pixels = nullptr;
  int32_t pitch = 0;
  Scene.viewport = index;
  if (!slot.surface->lock(pixels, pitch)) return SRZ_FAILED;
  // Recorded as soon as the lock succeeds, because SRZ_EndScene finds the surface to unlock
  // through this field, even when the mode is then refused.
  Scene.lockedSurface = slot.surface;
  Scene.unlockMemory = slot.surfaceMemory;
  // The lock's pitch is the one that holds while the surface is locked.
  Scene.origin = pixels + ptrdiff_t(slot.top) * pitch + slot.left;
  Scene.pitch = pitch;
  Scene.width = slot.width;
  Scene.height = slot.height;
  Scene.mode = mode;
  // The clip limits are the last pixel's coordinates, not the size: a width of 640 clips at 639,
  // and a point exactly on the limit counts as inside.
  SetClipRect(0.0f, 0.0f, float(slot.width - 1), float(slot.height - 1));
  EmptyDeferredPolygons();
  if (mode == kSceneSpanBuffered)
    BeginFrameSpans(index);
  else if (mode != kSceneImmediate)
    return SRZ_BAD_SCENE_MODE;
  EmptySpanPool();
  Scene.drawing = true;
  return SRZ_OK;
}

SRZ_API int32_t SRZ_EndScene(void) {
  if (!Scene.lockedSurface) return SRZ_FAILED;
  // Span-buffered scenes do their deferred drawing here, and it must finish before the unlock
  // because Scene.origin points into the locked pixels. If SRZ_BeginScene refused the mode,
  // drawing is false and only the unlock remains.
  if (Scene.drawing && Scene.mode == kSceneSpanBuffered) {
    DrawBackgroundQuad();
    DrawDeferredPolygons();
  }
  Scene.drawing = false;
  SoftSurface* surface = Scene.lockedSurface;
  // Cleared before unlocking, so a second call fails at the top instead of unlocking twice,
  // whatever unlock returns.
  Scene.lockedSurface = nullptr;
  return surface->unlock(Scene.unlockMemory) ? SRZ_OK : SRZ_FAILED;
}

SRZ_API int32_t SRZ_SetRenderMask(int32_t mask) {
  // Only the low 16 bits are kept: 0x12345 is stored as 0x2345.
  RenderMask = uint16_t(mask);
  return SRZ_OK;
}

SRZ_API int32_t SRZ_GetRenderMask(uint16_t* mask) {
  if (!mask) return SRZ_FAILED;
  *mask = RenderMask;
  return SRZ_OK;
}

SRZ_API int32_t SRZ_SetTransparentColor(int32_t colour) {
  // Reduced to a palette index of 8 bits, so 300 becomes 44.
  TransparentColour = uint8_t(colour);
  return SRZ_OK;
}

SRZ_API int32_t SRZ_UsingHardware(void) { return SRZ_OK; }

}  // extern "C"
