/*
 * Runs the art and media writers in a fixed order and stops at the first one that fails, so the
 * later outputs are then not written. The fonts are loaded just for the three picture writers and
 * freed before the remaining ones run.
 */
#include "tools/mkdataroot/art.h"

#include "main/ui/fonts.h"
#include "tools/mkdataroot/canvas.h"
#include "tools/mkdataroot/fixed_pictures.h"
#include "tools/mkdataroot/help_text.h"
#include "tools/mkdataroot/music.h"
#include "tools/mkdataroot/output.h"
#include "tools/mkdataroot/screen_backgrounds.h"
#include "tools/mkdataroot/uniform_art.h"
#include "tools/mkdataroot/videos.h"
#include "tools/mkdataroot/widget_art.h"

namespace vexo::mkdataroot {

bool WriteAnnouncerFiles(const std::string& folder) {
  for (const char* voice : {"kem", "hobb", "lud"}) {
    const std::string relative = std::string("working-seed\\snds40\\") + voice;
    if (!MakeFolders(folder, relative) ||
        !WriteOutputFile(folder + "\\" + relative + "\\" + voice + "8.all", nullptr, 0))
      return false;
  }
  return true;
}

bool WriteArtAndMedia(const std::string& folder) {
  LoadArtFonts(folder);
  const bool pictures = WriteWidgetArt(folder) && WriteFixedPictures(folder) && WriteScreenBackgrounds(folder);
  // Freed before the result is looked at, so a failed picture writer does not leave the fonts
  // loaded.
  FreeFonts();
  return pictures && WriteHelpText(folder) && WriteAnnouncerFiles(folder) && WriteMusic(folder) &&
         WriteVideos(folder) && WriteUniformArt(folder);
}

}  // namespace vexo::mkdataroot
