// Screenshots (F8) and the one spare copy of the background around pop-ups.
#pragma once

#include <cstdint>

namespace vexo {

// Writes ScreenImage as "scrnshot\vqb<n>.tga" in the working folder (a 640 x 480 16-bit
// TGA, bottom row first), n counting from 0 at each start. Nothing is written when the
// folder does not exist; the number goes up all the same.
void SaveScreenshot();
// The number the next screenshot gets.
uint32_t NextScreenshotNumber();
void ResetScreenshotNumber();

// Keeps a copy of BackgroundImage, and puts it back (and drops it). One copy at a time:
// a second save replaces the first; a restore without a copy does nothing.
void SaveBackgroundCopy();
void RestoreBackgroundCopy();

}  // namespace vexo
