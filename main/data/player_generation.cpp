/*
 * Builds a random baseball player in a PlayerRecord and can recompute the ratings of players
 * already held in the team cache. Generation starts with position and body. Endurance, playing
 * time and handedness follow, then the pitch repertoire, the count profiles and the ratings
 * derived from them. Later steps read fields that earlier ones stored in the record, so the order
 * of calls in GeneratePlayer is part of the logic. Everything draws on the shared random source,
 * so adding, dropping or moving a draw changes what follows. Recalculation takes a separate path:
 * it copies a team out of the cache, updates its historical players and stores it back.
 */
#include "main/data/player_generation.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "main/data/generated_counts.h"
#include "main/data/league.h"
#include "main/data/name_lists.h"
#include "main/data/projection.h"
#include "main/data/random.h"
#include "main/data/ratings.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

// Items of the generation profiles, in the order of the tables below.
enum ProfileItem : int { kSingles, kDoubles, kTriples, kHomeRuns, kWalks, kStrikeouts, kProfileItems };

// League-typical counts per 100 at-bats x 100: [pitcher hand][batter hand][item].
constexpr int32_t kGenerationBaseRates[2][2][kProfileItems] = {
    {{1663, 410, 56, 199, 916, 1756}, {1646, 484, 50, 283, 939, 1622}},
    {{1710, 455, 69, 243, 1023, 1450}, {1608, 467, 43, 302, 824, 1763}},
};

// Batting profile factors in per cent, [item][position 0..9].
constexpr int32_t kBattingFactors[kProfileItems][10] = {
    {55, 100, 100, 95, 105, 100, 105, 100, 100, 110},
    {65, 105, 110, 95, 115, 95, 105, 80, 105, 120},
    {40, 40, 60, 135, 65, 100, 135, 125, 130, 130},
    {20, 110, 145, 65, 105, 45, 130, 75, 130, 130},
    {55, 80, 150, 85, 95, 105, 110, 90, 100, 100},
    {240, 105, 85, 85, 105, 95, 105, 95, 120, 85},
};

// Speed, arm and range bases by position 0..9; the designated hitter takes the
// first-base row.
constexpr int32_t kSpeedBase[10] = {50, 55, 65, 75, 60, 70, 80, 85, 75, 65};
// Ten times the wanted rating, because RandomRatingAround takes it as the peak of its draw: 85
// peaks at (85 + 4) / 10 = 8.
constexpr int32_t kArmBase[10] = {60, 85, 50, 60, 80, 75, 75, 75, 75, 50};
// Averaged with ten times the speed rating already drawn, so a fast player tends to get more range
// than his position alone gives.
constexpr int32_t kRangeBase[10] = {55, 55, 60, 75, 70, 80, 75, 80, 75, 60};

// Expected fielding average x 1000 by position code 0..15; a combined position takes
// the lowest figure of the positions it stands for.
constexpr int32_t kExpectedFieldingAverage[16] = {950, 975, 975, 965, 960, 965, 975, 975,
                                                  975, 950, 975, 960, 960, 975, 960, 975};

// Per cent of left-handed throwers by position; the 0 at index 5 rules them out there.
constexpr int32_t kThrowsLeftShare[10] = {35, 25, 70, 5, 10, 0, 25, 25, 25, 25};
// Shares out of 200, not 100, before the build correction in GeneratePlayer. An entry of 40 at
// build index 0 becomes 40 + 20 = 60 in 200, or 30 per cent.
constexpr int32_t kSwitchShare[10] = {0, 10, 25, 40, 25, 40, 15, 20, 20, 15};

// Secondary position by primary position 1..9 and column 0..4.
constexpr uint8_t kSecondaryPositions[9][5] = {
    {11, 10, 2, 4, 12}, {11, 10, 4, 1, 14}, {5, 2, 11, 4, 14}, {11, 2, 2, 5, 1}, {3, 4, 11, 12, 14},
    {7, 2, 8, 10, 4},   {10, 10, 5, 4, 12}, {7, 2, 6, 10, 4},  {11, 10, 2, 4, 12},
};

// Shown instead of a name when a name list is missing or empty.
constexpr std::string_view kFallbackFirstName = "JOHN";
// Gets the trailing asterisk like a listed surname, so it is stored as "SMITH*".
constexpr std::string_view kFallbackLastName = "SMITH";

// Codes 1 to 8 stand for themselves, while 0 and codes from 16 up become pitchers. A designated
// hitter borrows a random fielding position just for his height and weight; GeneratePlayer
// replaces it afterwards. The codes from 10 to 15 collapse to a single position.
uint8_t PrimaryPositionOfKind(uint8_t kind) {
  if (kind == 0 || kind >= 16) return kPitcher;
  if (kind <= 8) return kind;
  if (kind == kGenerateDesignatedHitter) return static_cast<uint8_t>(RandomBelow(8) + 1);
  if (kind == 10 || kind == 12) return kCenterField;
  if (kind == 11) return kSecondBase;
  return kCatcher;  // 13, 14, 15
}

// Four draws in this order: + RB(5) - RB(5) + RB(4) - RB(4).
int32_t RandomSpread() {
  // The result lies in -7..7 and is centred on 0. Separate statements fix the order of the draws,
  // which one combined expression would leave open.
  int32_t v = RandomBelow(5);
  v -= RandomBelow(5);
  v += RandomBelow(4);
  v -= RandomBelow(4);
  return v;
}

int32_t GenerateHeight(uint8_t position) {
  switch (position) {
    case kPitcher:
      return RandomTriangular(66, 74, 77);
    case kCatcher:
    case kThirdBase: {
      // Gives 66 to 80 with 78 left out, since that value moves up to 79.
      int32_t height = 73 + RandomSpread();
      return height == 78 ? 79 : height;
    }
    case kSecondBase:
    case kShortstop:
      return RandomTriangular(64, 71, 76);
    case kRightField:
      return RandomTriangular(64, 73, 76);
    default:  // first base, left and centre field
      return RandomTriangular(66, 73, 77);
  }
}

int32_t GenerateWeight(uint8_t position, int32_t height) {
  // Height 73 gives 190, the zero point of ComputeBuildIndex. Five per unit of height cancels the
  // height term there, so the build index reflects just the surplus added below.
  int32_t base = 5 * height - 175;
  switch (position) {
    case kPitcher:
    case kThirdBase:
    case kLeftField: {
      int32_t weight = base + 5 * RandomSpread();
      // The weight is a multiple of 5 here, so 255 stays and the next step, 260, becomes 250. Only
      // height 80 with a spread of 7 gets that far: 225 + 35 = 260.
      return weight > 255 ? 250 : weight;
    }
    case kCatcher:
      return std::min(base + RandomTriangular(30, 50, 60), 250);
    case kFirstBase:
      return std::min(base + RandomTriangular(20, 35, 60), 250);
    case kRightField:
      return std::min(base + RandomTriangular(10, 35, 60), 250);
    default:  // second base, shortstop, centre field
      return std::min(base + RandomTriangular(10, 35, 50), 250);
  }
}

// Positive for players heavy for their height, negative for light ones. Height 73 and weight 225
// give 35 / 5 - 0 = 7. The result lowers speed and the chance of switch hitting.
int32_t ComputeBuildIndex(const PlayerRecord& player) {
  return (static_cast<int32_t>(player.weight.get()) - 190) / 5 - (static_cast<int32_t>(player.height) - 73);
}

uint8_t ChooseSecondaryPosition(const PlayerRecord& player) {
  uint8_t primary = player.position1;
  // The remainder exceeds 50 in 49 of 100 cases, and the player then keeps his primary position as
  // secondary. Pitchers leave before the draw, so they use up no random number.
  if (primary == kPitcher || RandomBelow(1000) % 100 > 50) return primary;
  int32_t r = RandomBelow(100) % 20;
  int32_t s = (static_cast<int32_t>(player.weight.get()) - 190) / 5;
  // Columns 0 and 1 favour light and heavy players, and the rest share what is left. At weight
  // 220, s is 6: r from 0 to 5 takes column 1, 6 to 13 column 2, 14 to 18 column 3, and 19 column
  // 4.
  int column = -s > r ? 0 : s > r ? 1 : r < 14 ? 2 : r < 19 ? 3 : 4;
  return kSecondaryPositions[primary - 1][column];
}

uint8_t RandomEndurance() {
  int32_t d = RandomBelow(1000);
  // Cumulative limits per thousand, so the gaps are the shares: 180 for endurance 1, 120 for 2,
  // and 10 for 9, which is returned when no limit matches. A draw of 420 passes three limits and
  // gives 4.
  constexpr int32_t kLimits[] = {180, 300, 400, 500, 600, 750, 950, 990};
  uint8_t endurance = 1;
  for (int32_t limit : kLimits) {
    if (d < limit) return endurance;
    ++endurance;
  }
  return endurance;
}

// Writes text into a fixed field, NUL after it and zero bytes to the end.
template <size_t N>
void WriteNameField(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  // Copies at most N - 1 characters, so the cleared last byte still ends the string when the text
  // is too long.
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

std::string_view DrawName(NameListSlot slot, std::string_view fallback) {
  int32_t index = RandomBelow(CountNames(slot));
  std::string_view name = NameAt(slot, index);
  return name.empty() ? fallback : name;
}

void GenerateRandomName(PlayerRecord& player) {
  int32_t year = UniverseYear();
  // Zero up to 2010, then one point per year up to 50: 2035 gives 25 per cent, and from 2060 on
  // the share stays at 50.
  int32_t femaleShare = year > 2010 ? std::min(year - 2010, 50) : 0;
  NameListSlot firstList = RandomBelow(100) < femaleShare ? kFemaleFirstNames : kMaleFirstNames;
  WriteNameField(player.firstName, DrawName(firstList, kFallbackFirstName));
  std::string surname(DrawName(kLastNames, kFallbackLastName));
  surname += '*';
  // A surname of 11 letters fits with its asterisk. One of 14 letters makes 15 characters, is cut
  // to 12, and has its last character overwritten so the asterisk survives.
  if (surname.size() > 12) {  // keep 11 letters and the asterisk
    surname.resize(12);
    surname[11] = '*';
  }
  WriteNameField(player.lastName, surname);
}

void SetPitch(PlayerRecord& player, int pitch, uint8_t code) {
  // Two pitches share a byte, the even one in the low nibble. Pitch 3 is therefore the high nibble
  // of byte 1, in the types and the qualities alike.
  uint8_t& byte = player.pitchTypes[pitch / 2];
  if (pitch % 2 == 0)
    SetLowNibble(byte, code);
  else
    SetHighNibble(byte, code);
}

void SetQuality(PlayerRecord& player, int pitch, uint8_t quality) {
  uint8_t& byte = player.pitchQualities[pitch / 2];
  if (pitch % 2 == 0)
    SetLowNibble(byte, quality);
  else
    SetHighNibble(byte, quality);
}

uint8_t Pitch(const PlayerRecord& player, int pitch) {
  uint8_t byte = player.pitchTypes[pitch / 2];
  return pitch % 2 == 0 ? LowNibble(byte) : HighNibble(byte);
}

uint8_t DrawThirdOrFourthPitch() {
  // Codes 0 and 9 appear twice, so each comes up in 2 of 11 draws and the others listed in 1 of
  // 11.
  constexpr uint8_t kCodes[11] = {0, 0, 1, 2, 4, 5, 6, 7, 8, 9, 9};
  return kCodes[RandomBelow(11)];
}

// A draw that would repeat the first pitch is swapped for another common one. The swap covers just
// the three kinds RandomPitchMix can choose first. With a changeup first, the curveball collects 5
// + 3 = 8 of the 22 chances.
uint8_t DrawSecondPitch(uint8_t first) {
  int32_t d = RandomBelow(22);
  if (d < 7) return first == kFastball ? kCurveball : kFastball;
  if (d < 12) return first == kCurveball ? kFastball : kCurveball;
  if (d < 15) return first == kChangeup ? kCurveball : kChangeup;
  if (d < 17) return kSlider;
  constexpr uint8_t kRest[5] = {kScrewball, kSinker, kSplitFinger, kForkBall, kKnuckler};
  return kRest[d - 17];
}

// One candidate repertoire; the result rejects mixes of too many strong pitches.
int32_t RandomPitchMix(PlayerRecord& player) {
  // Position players use no draws here, and the returned 0 lets GeneratePitchRepertoire accept
  // them on the first pass.
  if (player.position1 != kPitcher) {
    SetPitch(player, 0, kFastball);
    SetPitch(player, 3, 15);
    for (int q = 0; q < 4; ++q) SetQuality(player, q, 1);
    return 0;
  }
  int32_t d = RandomBelow(10);
  uint8_t first = d < 8 ? kFastball : d == 8 ? kCurveball : kChangeup;
  uint8_t second = DrawSecondPitch(first);
  uint8_t third;
  // Redrawing keeps the four codes distinct. Both loops can end because the table holds nine
  // different codes and at most three are barred.
  do third = DrawThirdOrFourthPitch();
  while (third == first || third == second);
  uint8_t fourth;
  do fourth = DrawThirdOrFourthPitch();
  while (fourth == first || fourth == second || fourth == third);
  SetPitch(player, 0, first);
  SetPitch(player, 1, second);
  SetPitch(player, 2, third);
  SetPitch(player, 3, fourth);

  // Needs endurance to be stored already; pitchers with endurance 1 get a stronger best pitch.
  int32_t q1 = player.endurance == 1 ? RandomTriangular(7, 9, 12) : RandomTriangular(5, 8, 12);
  int32_t q2 = RandomBelow(1000) < 160 ? 1 : RandomTriangular(4, 7, 12);
  int32_t q3 = RandomBelow(1000) < 350 ? 1 : RandomTriangular(4, 7, 12);
  int32_t q4 = RandomTriangular(1, 4, q3);
  SetQuality(player, 0, static_cast<uint8_t>(q1));
  SetQuality(player, 1, static_cast<uint8_t>(q2));
  SetQuality(player, 2, static_cast<uint8_t>(q3));
  SetQuality(player, 3, static_cast<uint8_t>(q4));
  // Squaring makes several strong pitches costly. Qualities 8, 7, 7, 4 give 30 - 178 / 8 = 8,
  // while 12, 12, 12, 10 give 30 - 532 / 8 = -36 and are rejected.
  return 30 - (q1 * q1 + q2 * q2 + q3 * q3 + q4 * q4) / 8;
}

void GeneratePitchRepertoire(PlayerRecord& player) {
  int32_t mix;
  // The mix cannot exceed 30, so in effect the lower bound decides. A rejected candidate has its
  // pitch types redrawn as well as its qualities.
  do mix = RandomPitchMix(player);
  while (mix < -35 || mix > 35);
}

// Returns a reference so that one loop over the items can both write and read the fields. The
// cases must follow ProfileItem, which also orders the rate tables.
SplitPair& PitchingItem(PlayerRecord& player, int item) {
  switch (item) {
    case kSingles: return player.hitsAllowed;
    case kDoubles: return player.doublesAllowed;
    case kTriples: return player.triplesAllowed;
    case kHomeRuns: return player.homeRunsAllowed;
    case kWalks: return player.walksAllowed;
    default: return player.strikeoutsPitched;
  }
}

SplitPair& BattingItem(PlayerRecord& player, int item) {
  switch (item) {
    case kSingles: return player.hits;
    case kDoubles: return player.doubles;
    case kTriples: return player.triples;
    case kHomeRuns: return player.homeRuns;
    case kWalks: return player.walks;
    default: return player.strikeouts;
  }
}

void GeneratePitchingProfile(PlayerRecord& player) {
  int hand = ThrowsHand(player);
  for (int batter = 0; batter < 2; ++batter) {
    for (int item = 0; item < kProfileItems; ++item) {
      int32_t v = (kGenerationBaseRates[hand][batter][item] + 50) / 100;
      // A rate of 1663 rounds to 17 and is drawn from 14 to 34 around 17. Strikeouts have a
      // tighter top: 18 is drawn from 9 to 20.
      int32_t value = item == kStrikeouts ? RandomTriangular(v / 2, v, v + v / 8)
                                          : RandomTriangular(7 * (v / 8), v, 2 * v);
      // A rate that rounds to 1 has a lower bound of 7 * (1 / 8) = 0, so zero is raised to 1.
      StoreCount(PitchingItem(player, item), batter, value <= 0 ? 1 : value);
    }
  }
}

// Universe average of one item x 10,000 / 20 for the pitcher's hand and a batter hand,
// taken from both leagues.
int32_t UniverseAverage(int hand, int batter, int item) {
  int32_t sum = 0;
  for (const LeagueRecord* league : {FirstLeague, SecondLeague})
    if (league) sum += league->leagueAverages.rates[hand][batter][item].get();
  // Halving the sum gives the mean, and the further tenth brings it to a per-thousand scale.
  // League rates of 1600 and 1700 give 3300 / 20 = 165.
  return sum / 20;
}

// 1000 for a league-average pitching profile; lower is better.
int32_t ComputePitcherQualityIndex(PlayerRecord& player) {
  int hand = ThrowsHand(player);
  int32_t index = 1000;
  for (int batter = 0; batter < 2; ++batter) {
    for (int item = 0; item < kProfileItems; ++item) {
      // Ten times the stored count per 100 matches the scale of the average. A count of 17 against
      // 165 gives (170 - 165) / 2 = 2.
      int32_t half = (10 * Word(PitchingItem(player, item), batter) - UniverseAverage(hand, batter, item)) / 2;
      // Strikeouts count the other way, since more of them make a better pitcher.
      index += item == kStrikeouts ? -half : half;
    }
  }
  return index;
}

// Expects games, innings, endurance, handedness and the pitching profile to be stored already.
void DerivePitcherSeasonRecord(PlayerRecord& player) {
  int32_t quality = ComputePitcherQualityIndex(player);
  // Innings are stored tenfold, hence 90 rather than 9. A stored 2000 gives 8000 / 90 = 88, and a
  // quality of 1100 raises that to 96. This must be stored before the earned run average is
  // computed from the record.
  StoreCount(player.earnedRuns, (static_cast<int32_t>(player.inningsPitched.get()) * 4 / 90) * quality / 1000);
  int32_t era = ComputeEarnedRunAverage(player);
  int32_t endurance = player.endurance;
  int32_t games = player.games.get();

  // A low average and low endurance bring saves: 350 with endurance 1 gives 150 * 3 / 15 = 30, and
  // endurance 4 gives none.
  int32_t saves = (500 - era) * (4 - endurance) / 15;
  if (5 * games < 4 * saves) saves = 4 * games / 5;
  int32_t remaining = games;
  if (saves > 0)
    remaining = games - saves;
  else
    saves = 0;
  StoreCount(player.saves, saves);

  // With an average of 400, endurance 7 and 35 remaining games, both formulas give 35 * 35 / 100 =
  // 12. An average above 800 would make wins negative, so they stop at 0.
  int32_t wins = std::max(((800 - era) * endurance / 80) * remaining / 100, 0);
  int32_t losses = std::max((std::clamp(era * endurance, 1000, 7000) / 80) * remaining / 100, 0);
  StoreCount(player.wins, wins);
  StoreCount(player.losses, losses);
  // Trims games when more than 30 would have no win, loss or save. With 60 games and 20 decisions,
  // 50 < 60 and games become 25. The copy to gamesPitched comes afterwards so both fields agree.
  if (saves + losses + wins + 30 < games) StoreCount(player.games, saves + losses + wins + 5);
  player.gamesPitched = player.games;

  int32_t c = 500 - Word(player.walksAllowed, 0) - Word(player.walksAllowed, 1);
  // The two branches meet at 100, where 100 / 35 - 1 is also 1. Staying within 1..12 lets the
  // value fit its nibble.
  int32_t control = c < 100 ? 1 : std::min(c / 35 - 1, 12);
  int32_t velocity = std::min((Word(player.strikeoutsPitched, 0) + Word(player.strikeoutsPitched, 1)) / 45 + 3, 12);
  SetLowNibble(player.controlVelocity, static_cast<uint8_t>(control));
  SetHighNibble(player.controlVelocity, static_cast<uint8_t>(velocity));
}

void GenerateFieldingAndSituationalRatings(PlayerRecord& player) {
  int pos = player.position1;
  int32_t build = ComputeBuildIndex(player);
  // Heavy build and height both slow a player down. A base of 75 with build 7 at height 73 gives
  // (75 + 70 - 35) / 2 = 55 as the peak of the draw.
  int32_t speed =
      RandomRatingAround((kSpeedBase[pos] + 70 - 5 * build - 2 * (static_cast<int32_t>(player.height) - 73)) / 2);
  SetLowNibble(player.speedPower, static_cast<uint8_t>(speed));
  SetLowNibble(player.armRange, static_cast<uint8_t>(RandomRatingAround(kArmBase[pos])));
  SetHighNibble(player.armRange, static_cast<uint8_t>(RandomRatingAround((kRangeBase[pos] + 10 * speed) / 2)));
  player.lateCloseRating = static_cast<uint8_t>(RandomRatingAround(70));
  player.scoringPositionRating = static_cast<uint8_t>(RandomRatingAround(70));
  // These halves take values from 5 to 9, a narrower band than the 1..12 of RandomRatingAround.
  SetHighNibble(player.homeAwayTurfGrass, static_cast<uint8_t>(5 + RandomBelow(5)));
  SetLowNibble(player.homeAwayTurfGrass, static_cast<uint8_t>(5 + RandomBelow(5)));
  SetHighNibble(player.pitchingSituationRatings[2], static_cast<uint8_t>(5 + RandomBelow(5)));
  SetLowNibble(player.pitchingSituationRatings[2], static_cast<uint8_t>(5 + RandomBelow(5)));
  SetLowNibble(player.pitchingSituationRatings[0], static_cast<uint8_t>(RandomRatingAround(70)));
  SetHighNibble(player.pitchingSituationRatings[0], static_cast<uint8_t>(RandomRatingAround(70)));
  SetLowNibble(player.pickoffHold, static_cast<uint8_t>(RandomRatingAround(70)));
  SetHighNibble(player.pickoffHold, static_cast<uint8_t>(RandomRatingAround(70)));
}

void GenerateBattingProfile(PlayerRecord& player) {
  int pos = player.position1;
  int side = BatsSide(player);
  for (int hand = 0; hand < 2; ++hand) {
    for (int item = 0; item < kProfileItems; ++item) {
      // Switch hitters have no column of their own, so they get the mean of both: 1663 and 1646
      // give 1654.
      int32_t base = side == kBatsBoth
                         ? (kGenerationBaseRates[hand][0][item] + kGenerationBaseRates[hand][1][item]) / 2
                         : kGenerationBaseRates[hand][side][item];
      int32_t v = (base + 50) / 100;
      // A rate of 17 with factor 105 gives (1785 + 50) / 100 = 18.
      int32_t u = (v * kBattingFactors[item][pos] + 50) / 100;
      // Pitchers can fall to 0, whereas others keep at least half the expected figure: 18 is drawn
      // from 9 to 27.
      int32_t value = pos == kPitcher ? RandomTriangular(0, u, 3 * u / 2) : RandomTriangular(u / 2, u, 3 * u / 2);
      StoreCount(BattingItem(player, item), hand, value);
    }
  }
  // With 100 at-bats against either pitching hand, the counts above read directly as rates per
  // 100.
  StoreCount(player.atBats, 0, 100);
  StoreCount(player.atBats, 1, 100);
}

// Repeats two draws until the pair leaves room: while first + second + margin > limit.
void DrawBattedBallPair(le16& first, int32_t firstBase, int32_t firstSpan, le16& second, int32_t secondBase,
                        int32_t secondSpan, int32_t margin, int32_t limit) {
  int32_t a, b;
  // The margin reserves a share for balls neither pulled nor hit the opposite way. The loop can
  // end because the smallest sums fit the tightest limits of the callers: 20 against 26 for ground
  // balls, and 30 against 44 for fly balls.
  do {
    a = firstBase + RandomBelow(firstSpan);
    b = secondBase + RandomBelow(secondSpan);
  } while (a + b + margin > limit);
  StoreCount(first, a);
  StoreCount(second, b);
}

// Relies on the speed rating, both positions and the pitch qualities, so it has to run after the
// steps that set them.
void GenerateRunningFieldingProfile(PlayerRecord& player) {
  StoreCount(player.stolenBases, StolenBaseFigure(LowNibble(player.speedPower)));
  StoreCount(player.caughtStealing, 0);
  for (int k = 0; k < 2; ++k) {
    // Putouts and assists add up to 950 chances made. With an expected average of 950 and a
    // divisor of 100, the errors below come to 50, and 950 / 1000 reproduces that average.
    StoreCount(player.putouts[k], 800);
    StoreCount(player.assists[k], 150);
  }
  int32_t d1 = RandomTriangular(60, 100, 200);
  int32_t errors1 = (1000 - kExpectedFieldingAverage[player.position1 & 15]) * 100 / d1;
  // The first divisor caps the second, so the secondary position tends to get more errors.
  int32_t d2 = RandomTriangular(30, 75, d1);
  int32_t errors2 = (1000 - kExpectedFieldingAverage[player.position2 & 15]) * 100 / d2;
  while (errors2 > 100) errors2 /= 2;
  while (errors1 > errors2) errors1 /= 2;
  // Halving has kept the secondary errors within 100 and the primary ones no higher than the
  // secondary. Averages of 950 and 975 with both divisors at 60 give 83 and 41, and 83 is halved
  // to 41.
  StoreCount(player.fieldingErrors[0], errors1);
  StoreCount(player.fieldingErrors[1], errors2);

  int32_t groundBalls = 26 + RandomBelow(31);
  StoreCount(player.groundBalls, groundBalls);
  DrawBattedBallPair(player.groundBallsPulled, 10, 16, player.groundBallsOpposite, 5, 11, 5, groundBalls);
  DrawBattedBallPair(player.flyBallsPulled, 10, 21, player.flyBallsOpposite, 10, 21, 10, 100 - groundBalls);

  int32_t induced = 30 + RandomBelow(16);
  uint8_t fourth = Pitch(player, 3);
  // Byte 1's high nibble is the quality of the fourth pitch, the one just tested, so a better
  // sinker or split-finger induces more ground balls.
  if (fourth == kSinker || fourth == kSplitFinger) induced += HighNibble(player.pitchQualities[1]);
  StoreCount(player.groundBallsInduced, induced);
  DrawBattedBallPair(player.groundBallsInducedPulled, 10, 16, player.groundBallsInducedOpposite, 5, 11, 5, induced);
  DrawBattedBallPair(player.flyBallsInducedPulled, 15, 11, player.flyBallsInducedOpposite, 15, 11, 10,
                     100 - induced);

  StoreCount(player.creationDigit, RandomBelow(1000));
  player.generationFactor = static_cast<uint8_t>(81 + RandomBelow(25));
}

}  // namespace

// Draws on a tenfold scale and rounds up from a last digit of 6: 66 gives 7, 65 gives 6. The ends
// 10 and 120 map to 1 and 12.
int RandomRatingAround(int x) { return std::clamp((RandomTriangular(10, x, 120) + 4) / 10, 1, 12); }

void GeneratePlayer(PlayerRecord& player, uint8_t kind) {
  uint8_t position = PrimaryPositionOfKind(kind);
  player.position1 = position;
  int32_t height = GenerateHeight(position);
  player.height = static_cast<uint8_t>(height);
  StoreCount(player.weight, GenerateWeight(position, height));
  // Placed after the body is drawn and before the secondary position, so the choice below uses the
  // designated hitter's own table row.
  if (kind == kGenerateDesignatedHitter) player.position1 = kDesignatedHitter;
  player.position2 = ChooseSecondaryPosition(player);
  player.endurance = player.position1 == kPitcher ? RandomEndurance() : 1;
  GenerateRandomName(player);

  player.teamCode = kNoTeamCode;
  // The two draws add 0 to 4 and 0 to 5, giving ages from 18 to 27. The birth year is derived from
  // the same age so the two agree.
  int32_t age = 18 + RandomBelow(100) % 5;
  age += RandomBelow(100) % 6;
  player.age = static_cast<uint8_t>(age);
  StoreCount(player.birthYear, UniverseYear() - age);

  bool pitcher = player.position1 == kPitcher;
  int32_t g = pitcher ? 35 : player.position1 == kCatcher ? 120 : 140;
  int32_t h = pitcher ? 70 : 185;
  StoreCount(player.games, RandomTriangular(g / 2, g, h));
  if (pitcher) {
    int32_t endurance = player.endurance;
    // Thirty-five games at endurance 7 give (19600 + 50) / 100 = 196 innings, then shifted by at
    // most 6 either way.
    int32_t innings = (80 * static_cast<int32_t>(player.games.get()) * endurance + 50) / 100;
    innings += RandomBelow(endurance);
    innings -= RandomBelow(endurance);
    innings = std::max(innings, 1);
    // The last digit, 0 to 2, holds the thirds of an inning; 196 and one third is stored as 1961.
    StoreCount(player.inningsPitched, 10 * innings + RandomBelow(3));
  }

  player.experience = 0;
  StoreCount(player.portraitNumber, 0);
  SetLowNibble(player.streakDayNight, static_cast<uint8_t>(RandomBelow(12) + 1));
  SetHighNibble(player.streakDayNight, static_cast<uint8_t>(RandomBelow(12) + 1));
  SetLowNibble(player.pitchingSituationRatings[1], static_cast<uint8_t>(RandomBelow(12) + 1));
  SetHighNibble(player.pitchingSituationRatings[1], static_cast<uint8_t>(RandomBelow(12) + 1));

  uint8_t throws = RandomBelow(100) < kThrowsLeftShare[player.position1] ? kThrowsLeft : kThrowsRight;
  bool switchHitter = RandomBelow(200) < kSwitchShare[player.position1] + 20 - 5 * ComputeBuildIndex(player);
  // Anyone who is not a switch hitter bats from the side he throws with.
  uint8_t bats = switchHitter ? static_cast<uint8_t>(kBatsBoth) : throws;
  uint8_t skin = RandomBelow(1000) < 500 ? 1 : 0;
  // Bit 0 holds skin, bits 1 and 2 the batting side, and the throwing hand starts at bit 3. The
  // profile steps below depend on handedness, so it is stored first.
  player.handedness = static_cast<uint8_t>(skin | bats << 1 | throws << 3);

  GeneratePitchRepertoire(player);
  if (pitcher) {
    GeneratePitchingProfile(player);
    DerivePitcherSeasonRecord(player);
  }
  // Must come before the running profile, which turns the speed rating set here into stolen bases.
  GenerateFieldingAndSituationalRatings(player);
  GenerateBattingProfile(player);
  GenerateRunningFieldingProfile(player);
}

void RederiveAllPlayers() {
  // One heap buffer serves all slots in turn. Changes are made to this copy and reach the cache
  // only through the store at the end of each pass.
  auto working = std::make_unique<TeamRecord>();
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    if (!CopyTeamFromCache(slot, *working)) continue;
    for (int i = 0; i < kPlayersPerBlock; ++i) {
      PlayerRecord& historical = working->historicalBlock().players[i];
      // The two blocks are paired by index, so a player must hold the same position in both.
      if (IsSlotInUse(historical)) RecalculateRatingsFromStats(historical, working->baselineBlock().players[i]);
    }
    StoreTeamInCache(*working);
  }
}

}  // namespace vexo
