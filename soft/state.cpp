/*
 * Holds the one definition of each global the header declares extern.
 */
#include "soft/state.h"

namespace vexo {

ViewportSlot Viewports[kViewportCount];
TextureSlot Textures[kTextureCount];
PaletteEntry PaletteCopy[256];
uint8_t TransparentColour;
uint16_t RenderMask;
SceneState Scene;

}  // namespace vexo
