// Exports of the interface that this software implementation does not need: display modes,
// palettes, surfaces and textures belong to the caller, render state lives in the flags.
#include "soft/soft.h"

extern "C" {

SRZ_API int32_t SRZ_GetCaps(void) { return 0; }
SRZ_API int32_t SRZ_GetDisplayModeList(void) { return 0; }
SRZ_API int32_t SRZ_SetDisplayMode(void) { return 0; }
SRZ_API int32_t SRZ_RestoreDisplayMode(void) { return 0; }
SRZ_API int32_t SRZ_CreatePalette(void) { return 0; }
SRZ_API int32_t SRZ_GetPalette(void) { return 0; }
SRZ_API int32_t SRZ_ReleasePalette(void) { return 0; }
SRZ_API int32_t SRZ_GetTexture(void) { return 0; }
SRZ_API int32_t SRZ_SetTexture(void) { return 0; }
SRZ_API int32_t SRZ_CreateSurface(void) { return 0; }
SRZ_API int32_t SRZ_GetSurface(void) { return 0; }
SRZ_API int32_t SRZ_SetSurface(void) { return 0; }
SRZ_API int32_t SRZ_ReleaseSurface(void) { return 0; }
SRZ_API int32_t SRZ_GetViewport(void) { return 0; }
SRZ_API int32_t SRZ_GetRenderState(void) { return 0; }
SRZ_API int32_t SRZ_SetRenderState(void) { return 0; }
SRZ_API int32_t SRZ_DrawMesh(void) { return 0; }

}  // extern "C"
