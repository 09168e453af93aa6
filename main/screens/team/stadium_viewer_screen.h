// The panorama viewer of the older editions' parks (screen 15): a 640 x 424 window onto a
// park's 2,216 x 936 panorama, moved by clicking, with NEW STADIUM for another park. No
// menu or screen opens it; it belongs to the older editions' 8-bit display.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexo {

inline constexpr int kPanoramaWidth = 2216, kPanoramaHeight = 936;
inline constexpr int kPanoramaWindowWidth = 640, kPanoramaWindowHeight = 424, kPanoramaWindowTop = 27;

struct Panorama {
  std::vector<uint8_t> pixels;      // empty when the panorama could not be read
  std::array<uint8_t, 768> palette{};  // 256 colours, components 0..63
  int x = 0, y = 0;                 // the window's corner in the panorama
};

// Reads "sdms35\hires\" + stem + ".sdm" (the data root's, else the working folder's) and
// its palette "extras35\" + stem + ".pal" the same way; an unreadable file leaves the
// panorama empty or the palette black.
Panorama LoadPanorama(const std::string& stem);
// Moves the window so that the pointer's point comes to its middle, kept on the panorama.
void RecentrePanorama(Panorama& panorama, int pointerY, int pointerX);
// Copies the window through the palette into the 640 x 480 image at (0, 27).
void DrawPanoramaWindow(const Panorama& panorama, uint16_t* image);

// Shows the panoramas from the stem's on while NEW STADIUM chooses another; 0x4000 for
// DONE, else the code the viewer was left with.
uint32_t ViewStadiumPanorama(std::string stem);

// The stadium list pop-up that NEW STADIUM opens (256 with the chosen stem, else a
// code); installed by the pop-up's screen, 0x4000 until then.
extern uint32_t (*ChooseStadiumFileHook)(std::string& stem);

void RegisterStadiumViewerScreen();

}  // namespace vexo
