/*
 * Holds the tendency texts and the arithmetic between a value, its slider tiles and a pointer
 * column. TendencyBarUnits turns points into units and TendencyAtColumn goes back from a column
 * with nearly the inverse factor, so the two scales must change together.
 */
#include "main/screens/team/manager_tendencies.h"

#include <algorithm>

namespace vexo {

// The profile screen uses one index for this table and for managerSettings, so the order of the
// entries is tied to the team data.
const TendencyText kTendencyTexts[kTendencyCount] = {
    {"SPEED", "POWER", "Favor speedy baserunners or power hitters when", "selecting a starting lineup."},
    {"DEFENSE", "HITTERS", "Favor a tight defense or prolific offense when", "selecting a starting lineup."},
    {"ENDURANCE", "ERA", "Favor lots of innings or dominating performance", "when selecting starting rotation."},
    {"LEAVE 'EM IN", "YANK 'EM", "How quickly to bring in a reliever when your", "starter gets in trouble."},
    {"LEAVE 'EM IN", "PINCH HIT", "How quickly to pinch hit for your starter.", ""},
    {"PITCH AROUND", "CHALLENGE", "Risk walking a dangerous hitter, or try to get him",
     "out but risk giving up a big hit."},
    {"SACRIFICE", "HIT AWAY", "Do you bunt or try for a base hit with a man on", "1st or 2nd and less than two out?"},
    {"SQUEEZE", "HIT AWAY", "Do you bunt or try for a base hit with a man on", "3rd and less than two out?"},
    {"HIT AND RUN", "PLAY IT SAFE", "Whether to start the runner from 1st before the", "batter has made contact."},
    {"WALK 'EM", "PITCH TO 'EM", "How readily to give up an intentional walk.", ""},
    {"INFIELD IN", "NORMAL DEPTH", "Try for a play at the plate but risk giving up a",
     "hit or improve chances for the out at 1st."},
    {"PITCH OUT", "THROW STRIKES", "Improve chances of catching base stealers or", "avoid falling behind in the count."},
    {"PUSH IT", "PLAY IT SAFE", "Baserunners to take chances or be conservative", "in responding to a batted ball."},
    {"STEAL 2ND", "PLAY IT SAFE", "Baserunners to take chances or be conservative", "in regard to stealing 2nd."},
    {"STEAL 3RD", "PLAY IT SAFE", "Baserunners to take chances or be conservative", "in regard to stealing 3rd."},
};

// The limit is tested before the step, so 0 cannot wrap to 255 in the unsigned byte.
uint8_t RaiseTendency(uint8_t value) { return value < 100 ? value + 1 : value; }
uint8_t LowerTendency(uint8_t value) { return value > 0 ? value - 1 : value; }

// 0.92 units a point, cut to a whole unit: 92 units at 100.
int TendencyBarUnits(uint8_t value) { return static_cast<int>(0.92f * value); }

TendencyTile TendencyUnitTile(int unit) {
  // The remainder of a negative number is negative: units 0..3 stay plain.
  if ((unit - 4) % 10 == 0) return TendencyTile::kTenTick;
  // Comes after the test for ten, because multiples of ten pass this one too: unit 14 is a long
  // tick, unit 9 a short one.
  if ((unit - 4) % 5 == 0) return TendencyTile::kFiveTick;
  return TendencyTile::kPlain;
}

// With a cap of 6, x is held to 186..486. Column 336 is step 50 and gives 54; step 11 gives 11 and
// step 12 gives 13, so 12 is skipped. Steps from 93 up are cut to 100. The cap may be at most 156
// wide, or the clamp's bounds would cross.
uint8_t TendencyAtColumn(int x, int capWidth) {
  x = std::clamp(x, kTendencyTrackLeft + capWidth, kTendencyTrackRight - capWidth);
  const int step = (x - kTendencyTrackLeft - capWidth) / 3;
  return static_cast<uint8_t>(std::min(100, static_cast<int>(step * 1.0869f)));
}

}  // namespace vexo
