/*
 * Composes a scout's report on a player, one line per call. The first two lines pick an attribute
 * by a random draw and turn its rating into a stock phrase, so asking again for the same player
 * may give another text. The last line depends only on the player's computed value. Most ratings
 * are packed two to a byte and banded into six phrases, while walks and strikeouts are compared
 * with the universe's average rate.
 */
#include "main/gm/scouting_report.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "main/data/random.h"
#include "main/data/stats.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/data/valuation.h"

namespace vexo {

namespace {

using Phrases = std::array<const char*, 6>;

// The six phrases run from worst to best, here and in the tables below, because the banding
// functions use the position as the grade. A reordered table would compile and give wrong reports.
constexpr Phrases kControl{"Control?  What control?  He doens't have any.",
                           "He may find the time zone but not the strike zone.",
                           "On occasion, he'll put the ball where he wants it.",
                           "His control is decent but not spectacular.",
                           "This pitcher can really position the ball.",
                           "He can hit a dime blindfolded in a hurricane."};
constexpr Phrases kVelocity{"I've seen better speed in slow pitch softball.",
                            "His fast ball is nothing to brag about.",
                            "His fast ball is decent but not world class.",
                            "His fast ball will speed by many of 'em.",
                            "This pitcher throws serious smoke.",
                            "The radar guns can't keep up with his pitches."};
constexpr Phrases kPickoff{"You'd have to be asleep to miss his move to 1st.",
                           "His pickoff move won't fool anyone.",
                           "His pickoff move might catch a careless runner.",
                           "He'll catch a few guys leading off the bags.",
                           "They won't lead off with this guy on the mound.",
                           "His move to first is flawless."};
// These continue a sentence that BestPitchPhrase has begun, so each starts with its own comma or
// space.
constexpr Phrases kPitchQuality{", simply put, is pathetic.",
                                " won't fool anyone",
                                " is about as good as the average pitcher.",
                                " will get this hurler a few Ks.",
                                " will keep them guessing at the plate.",
                                ", simply put, is amazing."};
constexpr Phrases kSpeed{"Glaciers move faster than this guy.",
                         "If you're looking for speed, keep looking.",
                         "He's slower than most, but not horrible.",
                         "This guy has got a decent set of wheels.",
                         "His speed is almost blinding.",
                         "He'll get hit by his own line drive rounding second."};
constexpr Phrases kPower{"I'd be surprised if he pokes it out of the infield.",
                         "His power isn't great.",
                         "He'll give you an occasional dinger.",
                         "The outfield will be moved back when he's up.",
                         "This long ball hitter has power to burn.",
                         "Kabooom! He'll knock the ball into orbit."};
constexpr Phrases kRange{"If it's not hit right at his glove, forget it.",
                         "Don't expect him to make any tough plays.",
                         "If it's hit near him, he'll probably get to it.",
                         "Good instincts. He'll cover his part of the field.",
                         "This guy covers the field like a tarp.",
                         "Great range. If he can see it, he'll flag it down."};
constexpr Phrases kArm{"He's got a floppy noodle hanging from his shoulder.",
                       "Don't expect any great throws from this guy.",
                       "His arm will get the ball there but not quickly.",
                       "He's got hard and accurate throws.",
                       "Great arm - expect a lot of assists from this one.",
                       "This guy's throws appear to defy gravity."};

// Phrases by the band of v: below 50, then steps of 20 up to 150, 150..159, 160 on.
using RatePhrases = std::array<const char*, 8>;
// Ordered from the fewest walks to the most. The last two bands share a text, which keeps the
// table at the eight entries RatePhrase can index.
constexpr RatePhrases kWalks{"This guy isn't allowed to walk on pitch outs.",
                             "Don't expect him to walk the first 90 feet.",
                             "He'll draw the occasional walk, but that's it.",
                             "Look for him to draw an average number of walks.",
                             "He'll get a free ride to 1st more often than most.",
                             "Expect him to draw walks on a regular basis.",
                             "Why give him a bat?  He'll just draw the walk.",
                             "Why give him a bat?  He'll just draw the walk."};
// Ordered by how often he strikes out, so here a higher band is worse for the batter.
constexpr RatePhrases kStrikeouts{"Umps won't call strikes unless he swings and misses.",
                                  "You can count on him to put the ball in play.",
                                  "He's better than most at judging the strike zone.",
                                  "He strikes out about as much as anyone else.",
                                  "He'll whiff more often than most.",
                                  "Expect him to chalk up a lot of Ks - for the pithcer.",
                                  "Expect him to chalk up a lot of Ks - for the pithcer.",
                                  "He can strike out before he gets to the plate."};

// The text applies to values under the bound that no earlier row has taken.
struct Verdict {
  int below;
  const char* text;
};
// The bounds must rise, since the first row that fits wins. A value of 115 is not below 115, so it
// falls to the row of 130.
constexpr std::array<Verdict, 8> kVerdicts{{
    {90, "This guy just isn't cut out for the Big Leagues."},
    {100, "He may be a decent minor leaguer, but that's it."},
    {115, "He's got potential. Keep an eye on him."},
    {130, "He's rough at the edges but he deserves a chance."},
    {145, "Definitely a cut above most of the prospects."},
    {160, "If he isn't the real thing, he's close to it."},
    {170, "Without a doubt, this one belongs in The Show."},
    {INT32_MAX, "You can sit back and watch him break records."},
}};

constexpr int kWalksItem = 4;
constexpr int kStrikeoutsItem = 5;
constexpr int kBothPitcherHands = 2;

// Pitching attributes band from 4 up in steps of 2, fielding and running ones from 3.
const char* PitchingPhrase(const Phrases& phrases, int x) { return phrases[x < 4 ? 0 : std::min(5, (x - 4) / 2 + 1)]; }
// Ratings 3 and 4 give phrase 1, 5 and 6 give phrase 2, and 11 or more gives phrase 5. The
// separate test for low ratings is needed because the formula would give -2 / 2 + 1 = 0 for 1 but
// 1 for 2, as integer division rounds toward zero. PitchingPhrase works the same way one point
// higher, so its top phrase starts at 12.
const char* SkillPhrase(const Phrases& phrases, int x) { return phrases[x < 3 ? 0 : std::min(5, (x - 3) / 2 + 1)]; }

std::string RatePhrase(const PlayerRecord& player, bool walks) {
  const uint32_t count = walks ? CountWalks(player, kBothSplits) : CountStrikeouts(player, kBothSplits);
  // Rates are per thousand plate appearances and 100 stands for the universe average. A batter
  // with 80 walks in 600 appearances has 133; against an average of 90 that makes v 143.
  const int32_t rate = static_cast<int32_t>(RatioPerThousand(count, CountPlateAppearances(player, kBothSplits)));
  // The universe rate of the batter's side; GetUniverseAverageRate averages both sides
  // for a switch hitter.
  const int v = rate - GetUniverseAverageRate(*CurrentUniverse, BatsSide(player), kBothPitcherHands,
                                              walks ? kWalksItem : kStrikeoutsItem) + 100;
  // The middle bands are 20 wide, so 100 falls in band 3, the average one, and 143 in band 5. The
  // tests at the top are needed because the formula would pass the last index from 190 on, and
  // because band 7 starts at 160 instead of 170.
  const int band = v < 50 ? 0 : v >= 160 ? 7 : v >= 150 ? 6 : (v - 50) / 20 + 1;
  return (walks ? kWalks : kStrikeouts)[band];
}

std::string BestPitchPhrase(const PlayerRecord& player) {
  char name[16];
  // The pitch described is a fixed one, the high half of the second byte, with its quality taken
  // from the same place; the other pitches are not compared with it.
  CopyPitchTypeName(HighNibble(player.pitchTypes[1]), name);
  CapitalizeAfterSpaceOrPeriod(name);
  return std::string("His ") + name + PitchingPhrase(kPitchQuality, HighNibble(player.pitchQualities[1]));
}

std::string SkillLine(const PlayerRecord& player) {
  if (IsPitcher(player)) {
    // Ten equally likely draws split five and five, so each attribute is reported half the time.
    // Velocity and control share one byte, as do power and speed for batters.
    return RandomBelow(10) >= 5 ? PitchingPhrase(kVelocity, HighNibble(player.controlVelocity))
                                : PitchingPhrase(kControl, LowNibble(player.controlVelocity));
  }
  return RandomBelow(10) >= 5 ? SkillPhrase(kPower, HighNibble(player.speedPower))
                              : SkillPhrase(kSpeed, LowNibble(player.speedPower));
}

std::string SecondSkillLine(const PlayerRecord& player) {
  if (IsPitcher(player))
    return RandomBelow(10) >= 5 ? BestPitchPhrase(player) : PitchingPhrase(kPickoff, LowNibble(player.pickoffHold));
  // Each of the four batter topics is equally likely, and the default takes the draw of 3. The two
  // rates come from his statistics, range and arm from the ratings.
  switch (RandomBelow(4)) {
    case 0: return RatePhrase(player, true);
    case 1: return RatePhrase(player, false);
    case 2: return SkillPhrase(kRange, HighNibble(player.armRange));
    default: return SkillPhrase(kArm, LowNibble(player.armRange));
  }
}

}  // namespace

// Any line number other than 0 and 1 gives the verdict. A caller that wants the first two lines to
// stay the same must keep the returned strings, because a new call draws again.
std::string ComposeScoutingLine(const TeamHeader& team, const PlayerRecord& player, int line) {
  if (line == 0) return SkillLine(player);
  if (line == 1) return SecondSkillLine(player);
  const int value = ComputePlayerValueVersusAverages(*CurrentUniverse, team, player);
  for (const Verdict& verdict : kVerdicts)
    if (value < verdict.below) return verdict.text;
  // Reached only by a value equal to INT32_MAX, which is not below the last bound; it gets the
  // last verdict too.
  return kVerdicts.back().text;
}

}  // namespace vexo
