// The import of one ballpark of the other product's disc into a new numbered stadium of
// the older editions' folders in the working folder ("sdms35", "extras35", "scrns35").
// Sources lie under the data root; a source that does not open is passed over.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexo {

struct OlderBallpark {
  const char* displayName;
  const char* stem;
};
extern const std::array<OlderBallpark, 16> OlderBallparkTable;

// The first of 0..254 whose "sdms35\" + n + ".cfg" does not exist; 255 when none is free.
int FindNewOlderStadiumNumber();

// Makes "sdms35", its "hires" and "lores", and "scrns35" where missing.
bool CreateOlderStadiumFolders();

// True when the park of that stem is on the disc ("sdms30\" + stem + ".cfg").
bool OlderStadiumFileExists(std::string_view stem);

// Copies the park of that stem into stadium number n (n.cfg naming its view pictures
// n + "BP" and n + "PB", the wall, model, lores picture and animation files, the
// palette and the two view pictures). Returns n, or -1 when nothing could be imported
// (unfit stem, no free number, no record of the park); 0x4000 when the disk is full.
int ImportOlderStadium(std::string_view stem);

// The whole import after the choice of a park: asks for the other disc, imports, and
// asks for the game's disc again while the other one is still in.
void ImportChosenOlderStadium(int chosen);

}  // namespace vexo
