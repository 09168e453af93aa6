/*
 * Keeps a game's stadium name, wind, climate and crowd inside GameRecord and steps them up or down
 * for a caller. Speed and direction of the wind are not stored: they are worked out from two
 * signed components each time. A change therefore reads both, alters one, builds a new vector with
 * BuildWind, lets CorrectWind bring its whole-number length to the wanted speed, and writes it
 * back through SetWind. The trivia lookup at the end is separate and touches no game.
 */
#include "main/screens/team/stadium_conditions.h"

#include <algorithm>
#include <cstring>
#include <cstddef>

#include "main/base/paths.h"
#include "main/platform/pixels.h"
#include "main/admin/stadium_assignment.h"

namespace vexo {

// These fix the byte positions in the record; a field added or resized ahead of them stops the
// build instead of shifting the data unnoticed.
static_assert(offsetof(GameRecord, state.stadiumName) == 20902);
static_assert(offsetof(GameRecord, state.windBytes) == 21133);
static_assert(offsetof(GameRecord, state.climateA) == 21136);  // from the byte table
static_assert(offsetof(GameRecord, state.climateB) == 21137);  // from the word table
static_assert(offsetof(GameRecord, state.crowdSize) == 21138);  // the park value

namespace {

constexpr int kByteClimateMaximum = 110, kWordClimateMaximum = 100;
constexpr int kParkValueStep = 100, kParkValueMaximum = 50000;
// Enough steps for any speed up to 127; the correction never needs more.
constexpr int kCorrectionSteps = 512;

// The record holds plain bytes, so the sign must be restored on reading: byte 255 is -1. The
// reference lets SetWind write through the same view.
int8_t& WindX(GameRecord& game) { return reinterpret_cast<int8_t&>(game.state.windBytes[0]); }
int8_t& WindY(GameRecord& game) { return reinterpret_cast<int8_t&>(game.state.windBytes[1]); }
int Sign(int v) { return v < 0 ? -1 : 1; }

// The vector of direction c at speed d, a zero component of a diagonal made 1 with the
// diagonal's sign.
void BuildWind(int c, int d, int& x, int& y) {
  // Directions run clockwise in eighths from 0, straight out along positive y, with positive x to
  // the right. A diagonal gets about 0.707 of the speed on both axes, cut toward zero: speed 10
  // gives 7 and 7. The default case is direction 7, so callers must not pass the calm code.
  const int g = d * 707 / 1000, h = d * -707 / 1000;
  switch (c) {
    case 0: x = 0, y = d; return;
    case 2: x = d, y = 0; return;
    case 4: x = 0, y = -d; return;
    case 6: x = -d, y = 0; return;
    case 1: x = g, y = g; break;
    case 3: x = g, y = -g; break;
    case 5: x = h, y = h; break;
    default: x = h, y = -h; break;
  }
  // At speed 1 the share is 707 / 1000 = 0. Left at zero, the diagonal would be lost, so direction
  // 3 becomes 1, -1.
  const int sx = c == 1 || c == 3 ? 1 : -1, sy = c == 1 || c == 7 ? 1 : -1;
  if (x == 0) x = sx;
  if (y == 0) y = sy;
}

// Each non-zero component grows away from 0 in turn, each step taken back when it
// carries the distance past d, until the test holds.
template <typename Done>
void CorrectWind(int d, int& x, int& y, Done done) {
  // The step limit also ends the loop when neither component can grow without passing d, as the
  // vector then stops changing.
  for (int step = 0; step < kCorrectionSteps && !done(IntegerDistance(x, y)); ++step) {
    for (int* v : {&x, &y}) {
      // A zero component is skipped so that a straight wind stays straight. The test is repeated
      // here because growing x may already have reached the speed, and y must then be left alone.
      if (*v == 0 || done(IntegerDistance(x, y))) continue;
      *v += Sign(*v);
      // Sign still gives the same direction after the step, since the step went away from 0, so
      // this undoes it exactly.
      if (IntegerDistance(x, y) > d) *v -= Sign(*v);
    }
  }
}

// Both values must fit a signed byte.
void SetWind(GameRecord& game, int x, int y) {
  WindX(game) = static_cast<int8_t>(x);
  WindY(game) = static_cast<int8_t>(y);
}

// Fictional facts of the parks of each home city, two lines a fact.
constexpr const char* kTrivia[74] = {
    "THE LEFT FIELD WALL WAS PAINTED GREEN ONLY AFTER", "THE GROUNDSKEEPER LOST A BET ON OPENING DAY.",
    "A SEAGULL ONCE SAT ON THE FOUL POLE FOR NINE", "STRAIGHT INNINGS AND WAS NAMED HONORARY UMPIRE.",
    "THE HOME DUGOUT HAS A SQUEAKY STEP THAT EVERY", "ROOKIE IS TOLD NEVER TO FIX.",
    "THE ORGAN PLAYER KNOWS FOUR HUNDRED SONGS BUT", "FANS ASK FOR THE SAME THREE EVERY NIGHT.",
    "THE IVY ON THE OUTFIELD WALL IS TRIMMED BY HAND", "WITH A PAIR OF KITCHEN SCISSORS.",
    "THE SCOREBOARD IS STILL TURNED BY A CREW OF", "FOUR WHO NEVER MISS A PITCH.",
    "ROOFTOP FANS ACROSS THE STREET KEEP THEIR OWN", "BOX SCORE AND SEND IT TO THE CLUB EACH YEAR.",
    "THE TRAIN BEHIND LEFT FIELD BLOWS ITS WHISTLE", "AFTER EVERY HOME TEAM HOME RUN.",
    "THE FOUNTAINS IN RIGHT FIELD ARE SWITCHED ON", "FOR EVERY STRIKEOUT BY THE HOME PITCHER.",
    "A BALL BOY ONCE CAUGHT A FOUL BALL IN HIS CAP", "AND WAS SIGNED TO A TRYOUT THE NEXT DAY.",
    "THE PARKING LOTS ARE NAMED AFTER THE FIVE", "STARTERS OF THE FIRST SEASON.",
    "THE SUNSET BEHIND THE BLEACHERS MAKES FLY BALLS", "VANISH FOR TEN MINUTES IN JUNE.",
    "THE STEAMBOAT HORN SOUNDS WHEN THE HOME TEAM", "TAKES THE LEAD.",
    "THE BULLPENS FACE EACH OTHER SO THE RELIEVERS", "CAN TRADE INSULTS ALL GAME.",
    "THE WIND OFF THE BAY HAS TURNED MORE HOME RUNS", "INTO OUTS THAN ANY CENTER FIELDER.",
    "THE FIRST INDOOR GAME HERE WAS DELAYED WHEN A", "PIGEON FLEW INTO THE LIGHTS.",
    "THE ROOF FABRIC IS SO LIGHT THAT POP FLIES ARE", "HARD TO FIND AGAINST IT.",
    "THE SLIDE IN THE LEFT FIELD STANDS IS RIDDEN BY", "THE MASCOT AFTER EVERY HOME RUN.",
    "THE FOUL TERRITORY IS SO WIDE THAT CATCHERS", "RUN HALF A MILE IN A DOUBLEHEADER.",
    "THE WARNING TRACK WAS MADE FROM RED CLAY DUG", "ON THE SITE OF THE OLD BALLPARK.",
    "THE HALO ABOVE THE SCOREBOARD LIGHTS UP AFTER", "EVERY WIN.",
    "THE OUTFIELD GRASS IS CUT IN THE SHAPE OF A", "SAILBOAT ON OPENING DAY.",
    "THE STADIUM WAS BUILT FOR ANOTHER SPORT AND THE", "OUTFIELD SEATS STILL FACE THE WRONG WAY.",
    "THE MONUMENTS BEYOND CENTER FIELD WERE ONCE IN", "PLAY, AND ONE STILL HAS A BALL MARK.",
    "THE SHORT RIGHT FIELD PORCH HAS BEEN MEASURED", "BY EVERY VISITING MANAGER WITH A TAPE.",
    "THE ARCH OUTSIDE CAN BE SEEN FROM THE UPPER DECK", "BEHIND HOME PLATE.",
    "THE HOME RUN APPLE RISES FROM A HAT THAT HAS", "BEEN REPAINTED ELEVEN TIMES.",
    "SUMMER NIGHTS HERE ARE SO WARM THAT THE BALL", "SEEMS TO CARRY AN EXTRA ROW.",
    "THE RETRACTABLE ROOF TAKES TWENTY MINUTES TO", "CLOSE AND NEVER BEFORE A RAIN DELAY.",
    "THE CHEESESTEAK STAND BEHIND THE PLATE OUTSELLS", "THE HOT DOG STANDS TWO TO ONE.",
    "THE RIVER BEYOND THE OUTFIELD HAS SWALLOWED", "MORE BALLS THAN ANY GLOVE IN TOWN.",
    "THE EXPLODING SCOREBOARD WAS REPAIRED WITH PARTS", "OF AN OLD PINBALL MACHINE.",
    "THE WAREHOUSE BEYOND RIGHT FIELD IS OLDER THAN", "THE FRANCHISE ITSELF.",
    "A TEAL SEAT IN THE UPPER DECK MARKS THE LONGEST", "HOME RUN EVER HIT HERE.",
    "THE FIRST PITCH HERE WAS THROWN BY A FERRY", "CAPTAIN WHO NEVER SAW A GAME BEFORE.",
    "THE DRUMMER IN THE BLEACHERS HAS NOT MISSED A", "HOME GAME IN TWENTY YEARS.",
    "THE THIN AIR MAKES THE BALLS SO LIVELY THAT", "THEY ARE KEPT IN A HUMID ROOM.",
};

// The field first is an index into kTrivia, and a fact takes two lines, so a city's facts fill 2 *
// variants entries. BOSTON has 0 to 5 and DETROIT starts at 6; the last entry, 72 with one fact,
// ends the table of 74. Adding a fact in the middle means moving every later first.
struct CityTrivia {
  const char* city;
  int first;
  int variants;  // 1, 2 (odd random word: the second) or 3 (random word mod 3)
};
constexpr CityTrivia kCities[] = {
    {"BOSTON", 0, 3},      {"DETROIT", 6, 1},       {"CHICAGO (N)", 8, 3},    {"HOUSTON", 14, 1},
    {"KANSAS CITY", 16, 2}, {"LOS ANGELES", 20, 2},  {"PITTSBURGH", 24, 2},    {"SAN FRANCISCO", 28, 1},
    {"MINNESOTA", 30, 2},  {"MILWAUKEE", 34, 1},    {"OAKLAND", 36, 1},       {"ATLANTA", 38, 1},
    {"CALIFORNIA", 40, 1}, {"SAN DIEGO", 42, 1},    {"MONTREAL", 44, 1},      {"NEW YORK (A)", 46, 2},
    {"ST. LOUIS", 50, 1},  {"NEW YORK (N)", 52, 1}, {"TEXAS", 54, 1},         {"TORONTO", 56, 1},
    {"PHILADELPHIA", 58, 1}, {"CINCINNATI", 60, 1}, {"CHICAGO (A)", 62, 1},   {"BALTIMORE", 64, 1},
    {"FLORIDA", 66, 1},    {"SEATTLE", 68, 1},      {"CLEVELAND", 70, 1},     {"COLORADO", 72, 1},
};

}  // namespace

// Replaces wind, climate and crowd but leaves the stadium name, which SetGameStadium sets.
void CopyStadiumIntoGame(const StadiumRecord& park, GameRecord& game) {
  SetWind(game, park.windX, park.windY);
  game.state.climateB = AverageStadiumClimateA(park);
  game.state.climateA = AverageStadiumClimateB(park);
  game.state.crowdSize = park.defaultCrowd;
}

// The whole field is cleared first, so a shorter name leaves nothing of a longer one behind. At
// most size - 1 characters are copied, which keeps a closing zero; a longer stem is cut.
void SetGameStadium(GameRecord& game, std::string_view stem) {
  std::memset(game.state.stadiumName, 0, sizeof game.state.stadiumName);
  std::memcpy(game.state.stadiumName, stem.data(), std::min(stem.size(), sizeof game.state.stadiumName - 1));
}

int WindSpeed(const GameRecord& game) {
  return IntegerDistance(static_cast<int8_t>(game.state.windBytes[0]), static_cast<int8_t>(game.state.windBytes[1]));
}

int WindDirection(const GameRecord& game) {
  return DirectionCode(static_cast<int8_t>(game.state.windBytes[0]), static_cast<int8_t>(game.state.windBytes[1]));
}

const char* WindDirectionText(int direction) {
  static constexpr const char* kTexts[9] = {"BLOWING OUT",        "BLOWING OUT TO RIGHT", "BLOWING TO RIGHT FIELD",
                                            "BLOWING IN TO RIGHT", "BLOWING IN",           "BLOWING IN TO LEFT",
                                            "BLOWING TO LEFT FIELD", "BLOWING OUT TO LEFT", "CALM"};
  // Codes below 0 read as "BLOWING OUT" and those above the last as the calm text, so the index
  // stays inside the table.
  return kTexts[std::clamp(direction, 0, kCalmDirection)];
}

void ChangeWindSpeed(GameRecord& game, bool up) {
  int d = WindSpeed(game);
  const int c = WindDirection(game);
  // At either limit the stored components are left untouched instead of being rebuilt.
  if ((up && d >= kMaximumWindSpeed) || (!up && d == 0)) return;
  // Calm air has no direction to keep, so the wind starts at speed 1 blowing out. The step from 1
  // to 0 is likewise set directly, as there is no vector left to build.
  if (up && d == 0) return SetWind(game, 0, 1);
  if (!up && d == 1) return SetWind(game, 0, 0);
  d += up ? 1 : -1;
  int x = 0, y = 0;
  BuildWind(c, d, x, y);
  // Asks for exactly the new speed, so that the next call reads back the value just set and steps
  // on from it.
  CorrectWind(d, x, y, [d](int distance) { return distance == d; });
  SetWind(game, x, y);
}

void ChangeWindDirection(GameRecord& game, bool forward) {
  const int d = WindSpeed(game);
  // Turning calm air would mean nothing, and its code is not one of the eight BuildWind accepts.
  if (d == 0) return;
  // Adding 7 and taking the remainder by 8 steps back by one without going negative: 0 becomes 7,
  // and 3 becomes 10 % 8 = 2.
  const int c = (WindDirection(game) + (forward ? 1 : 7)) % 8;
  int x = 0, y = 0;
  BuildWind(c, d, x, y);
  // Unlike a speed change, this also stops at once if the built vector is already longer than d.
  CorrectWind(d, x, y, [d](int distance) { return distance >= d; });
  SetWind(game, x, y);
}

// The limit is tested before the step, because the byte would wrap from 0 to 255 on the way down.
void StepByteClimate(GameRecord& game, bool up) {
  uint8_t& v = game.state.climateA;
  if (up && v < kByteClimateMaximum) ++v;
  if (!up && v > 0) --v;
}

void StepWordClimate(GameRecord& game, bool up) {
  uint8_t& v = game.state.climateB;
  if (up && v < kWordClimateMaximum) ++v;
  if (!up && v > 0) --v;
}

void StepParkValue(GameRecord& game, bool up) {
  const int v = game.state.crowdSize.get();
  if (up && v < kParkValueMaximum) game.state.crowdSize.set(static_cast<uint16_t>(v + kParkValueStep));
  // Values up to one step go straight to 0, since the subtraction would turn negative and wrap to
  // a large unsigned number: 250 becomes 150, then 50, then 0.
  if (!up) game.state.crowdSize.set(static_cast<uint16_t>(v <= kParkValueStep ? 0 : v - kParkValueStep));
}

uint8_t ByteClimate(const GameRecord& game) { return game.state.climateA; }
uint8_t WordClimate(const GameRecord& game) { return game.state.climateB; }
uint16_t ParkValue(const GameRecord& game) { return game.state.crowdSize.get(); }

std::string GetStadiumTriviaLine(std::string_view city, int line, uint16_t random) {
  for (const CityTrivia& entry : kCities) {
    if (!EqualIgnoringCase(entry.city, city)) continue;
    int first = entry.first;
    if (entry.variants == 3) first += random % 3 * 2;
    if (entry.variants == 2 && random % 2 == 1) first += 2;
    return kTrivia[first + (line == 0 ? 0 : 1)];
  }
  return {};
}

}  // namespace vexo
