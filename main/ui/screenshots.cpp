/*
 * Writes the 16-bit screen image to numbered TGA files through EncodeTgaFile, and holds one copy
 * of the background pixels between a save and a restore.
 */
#include "main/ui/screenshots.h"

#include <span>
#include <string>
#include <vector>

#include "main/base/record_file.h"
#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/ui/tga.h"

namespace vexo {

namespace {

uint32_t screenshotNumber = 0;  // wider than a byte, so names never repeat within a run
std::vector<uint16_t> backgroundCopy;

}  // namespace

void SaveScreenshot() {
  // Ten digits of the largest uint32_t and the closing NUL fit in these 12 bytes.
  char number[12];
  FormatUnsigned(screenshotNumber++, number);
  const std::vector<uint8_t> file =
      EncodeTgaFile(std::span<const uint16_t>(ScreenImage, kImagePixels), kImageWidth, kImageHeight);
  WriteRecordFile(std::string("scrnshot\\vqb") + number + ".tga", file.data(), file.size());
}

uint32_t NextScreenshotNumber() { return screenshotNumber; }
void ResetScreenshotNumber() { screenshotNumber = 0; }

void SaveBackgroundCopy() { backgroundCopy.assign(BackgroundImage, BackgroundImage + kImagePixels); }

void RestoreBackgroundCopy() {
  if (backgroundCopy.empty()) return;
  CopyBytes(BackgroundImage, backgroundCopy.data(), kImageBytes);
  // Emptying the vector is what marks the copy as used, so a second restore returns at the test
  // above.
  backgroundCopy = {};
}

}  // namespace vexo
