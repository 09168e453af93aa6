/*
 * Draws a record for each named park from RandomBelow and writes each record's bytes to a file of
 * its own. The draws are taken in a fixed order, and covered parks skip some of them, so adding,
 * moving or dropping one shifts the values that follow, in later parks too. Names, records and
 * file stems are matched by index alone.
 */
#include "tools/mkdataroot/stadiums.h"

#include <string_view>

#include "main/data/random.h"
#include "tools/mkdataroot/output.h"

namespace vexo::mkdataroot {
namespace {

// A name's place decides which stem its park is written under, and the ending DOME makes a park
// covered, so renaming can change climate, wind and surface.
constexpr std::string_view kParkNames[kStadiumCount] = {
    "HARBORVIEW PARK",     "LONE PINE FIELD",     "GRANITE DOME",        "COPPER HILL YARDS",
    "RIVERBEND STADIUM",   "CANAL STREET PARK",   "BAYWIND FIELD",       "LAKEFRONT GROUNDS",
    "SUMMIT FIELD",        "SUNSET RAVINE PARK",  "OLD COLONY GROUNDS",  "PELICAN POINT PARK",
    "PALMETTO FIELD",      "NORTHGATE DOME",      "PRAIRIE DOME",        "MALTHOUSE HILL PARK",
    "MISSION VALLEY FIELD", "EASTSHORE COLISEUM", "BELLEROCHE STADIUM",  "CONFLUENCE FIELD",
    "QUEENSGATE STADIUM",  "FOUNTAIN PARK",       "WILLOW MEADOW PARK",  "LAKESHORE DOME",
    "FOUNDRY FIELD",       "LIBERTY STADIUM",     "IVY LANE PARK",       "KINGSBRIDGE STADIUM",
};

// Fence distances from the left-field line to the right-field line, in feet.
void DrawFences(StadiumRecord& park) {
  // The ranges are 315 to 340, 365 to 390 and 395 to 425, so the fence deepens towards centre.
  const int line = 315 + RandomBelow(26);
  const int gap = 365 + RandomBelow(26);
  const int centre = 395 + RandomBelow(31);
  // The right side lies within 5 feet of the left: a line of 320 with a draw of 0 gives 315, with
  // 10 gives 325. Braces fix the order of the two draws.
  const int fences[5] = {line, gap, centre, gap - 5 + RandomBelow(11), line - 5 + RandomBelow(11)};
  for (int k = 0; k < 5; ++k) park.fenceDistances[k].set(static_cast<uint16_t>(fences[k]));
}

// Degrees by month for the byte table (a northern summer around a mean), and a second
// value per month 0..100 (humidity) for the word table; a covered park keeps both even.
void DrawClimate(StadiumRecord& park) {
  const int warmth = 55 + RandomBelow(16);
  const int humidity = 35 + RandomBelow(41);
  constexpr int kSeasonal[12] = {-25, -22, -14, -6, 3, 11, 15, 13, 6, -3, -13, -21};
  for (int month = 0; month < 12; ++month) {
    // Open parks range from 55 - 25 = 30 to 70 + 15 + 4 = 89, which fits the byte.
    const int degrees = park.covered ? 72 : warmth + kSeasonal[month] + RandomBelow(5);
    const int wet = park.covered ? 45 : humidity + RandomBelow(11) - 5;
    park.monthlyClimateB[month] = static_cast<uint8_t>(degrees);
    park.monthlyClimateA[month].set(static_cast<uint16_t>(wet));
  }
}

StadiumRecord MakeStadium(int index) {
  StadiumRecord park{};
  PutText(park.parkName, kParkNames[index]);
  park.covered = kParkNames[index].ends_with("DOME") ? 1 : 0;
  // A covered park short-circuits the test and uses up no draw here.
  park.parkSurface = park.covered || RandomBelow(100) < 15 ? 1 : 0;  // artificial turf
  DrawFences(park);
  if (!park.covered) {
    park.windX = static_cast<int8_t>(RandomBelow(13) - 6);
    // Runs from -6 to 10, so it leans positive, unlike windX with its even -6 to 6.
    park.windY = static_cast<int8_t>(RandomBelow(17) - 6);
  }
  DrawClimate(park);
  const int capacity = 38000 + 100 * RandomBelow(181);
  park.capacity.set(capacity);
  park.attendanceFactor = static_cast<uint8_t>(50 + RandomBelow(41));
  // Rounded down to whole hundreds: 41300 at 77 percent is 31801, stored as 31800. The largest,
  // 50400, fits 16 bits.
  park.defaultCrowd.set(static_cast<uint16_t>(capacity * park.attendanceFactor / 100 / 100 * 100));
  return park;
}

}  // namespace

std::vector<StadiumRecord> MakeStadiums() {
  std::vector<StadiumRecord> parks;
  for (int index = 0; index < kStadiumCount; ++index) parks.push_back(MakeStadium(index));
  return parks;
}

// Needs at least kStadiumCount parks, as the index is not checked.
bool WriteStadiums(const std::string& folder, const std::vector<StadiumRecord>& parks) {
  if (!MakeFolders(folder, "sdms40")) return false;
  for (int index = 0; index < kStadiumCount; ++index)
    if (!WriteOutputFile(folder + "\\sdms40\\" + std::string(kStadiumStems[index]) + ".cfg", &parks[index],
                         sizeof(StadiumRecord)))
      return false;
  return true;
}

}  // namespace vexo::mkdataroot
