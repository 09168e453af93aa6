/*
 * Builds players from small name lists and fixed random seeds and checks that the records keep
 * their invariants. The path is a profile, a season drawn from it, a baseline of rates taken from
 * that season, and a projection of the season by that baseline; smoothing is tested on hand-made
 * counts. Random numbers, name lists, universe and team cache are shared state, so seeding comes
 * before drawing and the lists are opened and closed around their use. In split pairs index 0 is
 * against left-handers and index 1 against right-handers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "data/generation_fixture.h"
#include "data/player_fixture.h"
#include "support/damaged_files.h"
#include "main/data/name_lists.h"
#include "main/data/player_generation.h"
#include "main/data/projection.h"
#include "main/data/random.h"
#include "main/data/ratings.h"
#include "main/data/season_generation.h"
#include "main/data/smoothing.h"
#include "main/data/team_cache.h"

namespace vexo {
namespace {

using testing::GenerationTest;
using testing::SetPair;

// A new player as the free-agent pool makes him: profile, generated season, rating
// baseline and projected first season.
struct NewPlayer {
  // Zeroed at the start, so bytes that no step writes are equal in two players and memcmp can
  // compare whole structs.
  PlayerRecord profile{};
  PlayerRecord season{};
  PlayerRecord baseline{};
  PlayerRecord playing{};
};

// The order matters: season starts as a copy of the profile, the baseline is worked out from the
// finished season, and playing starts from that season before the baseline and the age reshape it.
// GenerateSeasonStatistics also writes to the profile, and RecalculateRatingsFromStats marks the
// season it reads, so playing is copied last.
NewPlayer MakeNewPlayer(uint8_t kind) {
  NewPlayer p;
  GeneratePlayer(p.profile, kind);
  p.season = p.profile;
  GenerateSeasonStatistics(p.profile, p.season);
  RecalculateRatingsFromStats(p.season, p.baseline);
  p.playing = p.season;
  RegenerateRatings(p.baseline, p.playing, p.profile.age);
  return p;
}

// Each byte packs two ratings of 1 to 12, one per nibble. A nibble can hold 0 to 15, so 0 and 13
// to 15 are the values caught here. Endurance has a byte of its own and ends at 10.
void ExpectValidRatings(const PlayerRecord& p, const std::string& what) {
  for (uint8_t byte : {p.speedPower, p.buntContact, p.armRange, p.controlVelocity}) {
    EXPECT_GE(LowNibble(byte), 1) << what;
    EXPECT_LE(LowNibble(byte), 12) << what;
    EXPECT_GE(HighNibble(byte), 1) << what;
    EXPECT_LE(HighNibble(byte), 12) << what;
  }
  EXPECT_GE(p.endurance, 1) << what;
  EXPECT_LE(p.endurance, 10) << what;
}

// Checked for each split, since a sum could hide one with more hits than at-bats: 5 of 3 and 1 of
// 10 add up to a plausible 6 of 13.
void ExpectHitsWithinAtBats(const PlayerRecord& p, const std::string& what) {
  for (int s = 0; s < 2; ++s) EXPECT_LE(p.hits.get(s), p.atBats.get(s)) << what << " split " << s;
}

class PlayerGenerationTest : public GenerationTest {
 protected:
  // The base constructor has already set the data root, so the lists are written there and then
  // opened. HOLLINGSWORTHS has 14 letters and fills its slot with no NUL.
  PlayerGenerationTest() {
    WriteNameLists({"ADAM", "BRUNO", "CARLOS"}, {"DORA", "EVE"}, {"FISHER", "GARCIA", "HOLLINGSWORTHS"});
    OpenNameLists();
  }
  ~PlayerGenerationTest() override { CloseNameLists(); }
};

TEST_F(PlayerGenerationTest, EveryKindKeepsItsInvariantsForSeveralSeeds) {
  for (uint32_t seed : {1u, 77u, 4242u, 987654321u}) {
    SeedRandom(seed);
    for (int kind = 0; kind <= 18; ++kind) {
      std::string what = "seed " + std::to_string(seed) + " kind " + std::to_string(kind);
      NewPlayer p = MakeNewPlayer(static_cast<uint8_t>(kind));
      EXPECT_GE(p.profile.age, 18) << what;
      EXPECT_LE(p.profile.age, 27) << what;
      EXPECT_EQ(p.profile.birthYear.get(), kYear - p.profile.age) << what;
      size_t length = FieldLength(p.profile.lastName);
      // At least one letter and the asterisk, at most eleven letters and the asterisk. ASSERT is
      // needed because the index length - 1 below would wrap for an empty name.
      ASSERT_GE(length, 2u) << what;
      EXPECT_LE(length, 12u) << what;
      EXPECT_EQ(p.profile.lastName[length - 1], '*') << what;
      EXPECT_LE(FieldLength(p.profile.firstName), 8u) << what;
      for (const PlayerRecord* r : {&p.profile, &p.season, &p.playing}) {
        ExpectValidRatings(*r, what);
        EXPECT_LE(r->inningsPitched.get() % 10, 2) << what;
      }
      ExpectHitsWithinAtBats(p.season, what + " season");
      ExpectHitsWithinAtBats(p.playing, what + " projection");
    }
  }
}

TEST_F(PlayerGenerationTest, TheSameSeedGivesTheSameRecords) {
  for (uint8_t kind = 0; kind <= 18; ++kind) {
    SeedRandom(31337 + kind);
    NewPlayer first = MakeNewPlayer(kind);
    SeedRandom(31337 + kind);
    NewPlayer second = MakeNewPlayer(kind);
    EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0) << int(kind);
  }
}

TEST_F(PlayerGenerationTest, KindDecidesThePrimaryPosition) {
  struct Case {
    // Kinds 10 and 12 both give position 7 and 11 gives 3, so a kind is not simply a position
    // number. A kind outside the usual range, 200, falls back to position 0.
    uint8_t kind, position;
  } cases[] = {{0, 0},  {1, 1},  {5, 5},  {8, 8},  {9, 9},  {10, 7}, {11, 3},
               {12, 7}, {13, 1}, {14, 1}, {15, 1}, {16, 0}, {18, 0}, {200, 0}};
  SeedRandom(5);
  for (const Case& c : cases) {
    PlayerRecord p{};
    GeneratePlayer(p, c.kind);
    EXPECT_EQ(p.position1, c.position) << int(c.kind);
    if (c.position == kPitcher) {
      EXPECT_EQ(p.position2, kPitcher);
    }
    EXPECT_EQ(p.teamCode, 255);
  }
}

TEST_F(PlayerGenerationTest, DesignatedHitterTakesSecondaryPositionFromItsOwnRow) {
  SeedRandom(11);
  for (int i = 0; i < 60; ++i) {
    PlayerRecord p{};
    GeneratePlayer(p, kGenerateDesignatedHitter);
    ASSERT_EQ(p.position1, kDesignatedHitter);
    EXPECT_TRUE(p.position2 == 9 || p.position2 == 11 || p.position2 == 10 || p.position2 == 2 ||
                p.position2 == 4 || p.position2 == 12)
        << int(p.position2);
  }
}

TEST_F(PlayerGenerationTest, LongSurnamesKeepElevenLettersAndTheAsterisk) {
  SeedRandom(3);
  bool sawLong = false, sawShort = false;
  for (int i = 0; i < 40; ++i) {
    PlayerRecord p{};
    GeneratePlayer(p, 4);
    std::string last(p.lastName, FieldLength(p.lastName));
    // HOLLINGSWOR is the first eleven letters of the 14-letter entry; with the asterisk it takes
    // bytes 0 to 11, which is why byte 12 must be zero.
    if (last == "HOLLINGSWOR*") sawLong = true;
    if (last == "FISHER*") sawShort = true;
    EXPECT_TRUE(last == "HOLLINGSWOR*" || last == "FISHER*" || last == "GARCIA*") << last;
    EXPECT_EQ(p.lastName[12], 0);
    for (size_t k = last.size(); k < sizeof p.lastName; ++k) EXPECT_EQ(p.lastName[k], 0);
  }
  EXPECT_TRUE(sawLong);
  EXPECT_TRUE(sawShort);
}

TEST_F(PlayerGenerationTest, FemaleNamesOnlyAfter2010) {
  SeedRandom(8);
  auto countFemale = [](int n) {
    int female = 0;
    for (int i = 0; i < n; ++i) {
      PlayerRecord p{};
      GeneratePlayer(p, 6);
      std::string first(p.firstName, FieldLength(p.firstName));
      female += first == "DORA" || first == "EVE";
    }
    return female;
  };
  EXPECT_EQ(countFemale(40), 0);
  CurrentUniverse->year.set(2090);  // share capped at 50 %
  int female = countFemale(100);
  EXPECT_GT(female, 25);
  EXPECT_LT(female, 75);
}

TEST_F(GenerationTest, NameListEntriesAreBoundedByTheirSlots) {
  WriteNameLists({"MAXIMILIAN"}, {}, {"ABCDEFGHIJKLMN"});  // both fill their slot with no NUL
  SeedRandom(1);
  OpenNameLists();
  EXPECT_EQ(CountNames(kMaleFirstNames), 1);
  EXPECT_EQ(CountNames(kFemaleFirstNames), 0);
  // MAXIMILIAN is cut to nine letters by the slot, then to eight by the player's field, and the
  // surname goes from 14 letters to eleven plus the asterisk. With no NUL in the slot, reading
  // must stop at the slot's width.
  EXPECT_EQ(NameAt(kMaleFirstNames, 0), "MAXIMILIA");
  EXPECT_EQ(NameAt(kLastNames, 0), "ABCDEFGHIJKLMN");
  EXPECT_EQ(NameAt(kLastNames, 1), "");
  PlayerRecord p{};
  GeneratePlayer(p, 2);
  EXPECT_STREQ(p.firstName, "MAXIMILI");
  EXPECT_STREQ(p.lastName, "ABCDEFGHIJK*");
  CloseNameLists();
  CloseNameLists();  // harmless twice
  EXPECT_EQ(CountNames(kLastNames), 0);
}

// A name list that is a FIFO, a folder or more than 32,768 names is taken as one that
// cannot be read: the open neither waits nor allocates more than a list can hold, and
// the other lists load. A list of 32,768 names is whole.
TEST_F(GenerationTest, DamagedNameListsAreLeftEmptyAtOnce) {
  // 32,768 names of 9 bytes make 294,912; one more entry gives 294,921 and is refused.
  constexpr std::uintmax_t kLongestList = 32768 * 9;
  WriteNameLists({"ADAM"}, {"DORA"}, {"FISHER"});
  // Opening a FIFO for reading normally blocks until a writer appears, so without this limit a
  // regression could hang the test run.
  testing::ScopedTimeOut timeOut(20);
  for (testing::FileDamage damage : testing::kFileDamages) {
    testing::PutDamage(root_ / "NAMES40" / "FIRSTM.TXT", damage, kLongestList + 9);
    OpenNameLists();
    EXPECT_EQ(CountNames(kMaleFirstNames), 0) << testing::FileDamageName(damage);
    EXPECT_EQ(CountNames(kFemaleFirstNames), 1) << testing::FileDamageName(damage);
    EXPECT_EQ(CountNames(kLastNames), 1) << testing::FileDamageName(damage);
    CloseNameLists();
  }
  // Works only while the over-long file is the last damage in the list, since a FIFO or folder
  // cannot be resized.
  std::filesystem::resize_file(root_ / "NAMES40" / "FIRSTM.TXT", kLongestList);
  OpenNameLists();
  EXPECT_EQ(CountNames(kMaleFirstNames), 32768);
  CloseNameLists();
}

TEST_F(GenerationTest, MissingNameListsGiveTheFallbackName) {
  SeedRandom(1);
  OpenNameLists();
  PlayerRecord p{};
  GeneratePlayer(p, 7);
  EXPECT_STREQ(p.firstName, "JOHN");
  EXPECT_STREQ(p.lastName, "SMITH*");
  CloseNameLists();
}

TEST(RandomRatingAroundTest, StaysWithinTheScale) {
  SeedRandom(2);
  // Values at or below 10 are held at 1. 115 lies near the top, where a random spread could pass
  // 12, so many draws are taken.
  for (int x : {-50, 0, 10}) EXPECT_EQ(RandomRatingAround(x), 1);
  for (int i = 0; i < 200; ++i) {
    int r = RandomRatingAround(115);
    EXPECT_GE(r, 1);
    EXPECT_LE(r, 12);
  }
}

class SeasonGenerationTest : public PlayerGenerationTest {};

TEST_F(SeasonGenerationTest, PositionPlayerGetsNoPitchingAndCopiesHisRatingsBack) {
  SeedRandom(21);
  PlayerRecord profile{};
  GeneratePlayer(profile, 6);
  PlayerRecord season = profile;
  GenerateSeasonStatistics(profile, season);
  EXPECT_EQ(season.pitchTypes[0], 0x10);
  EXPECT_EQ(season.pitchTypes[1], 0xFF);
  EXPECT_EQ(season.pitchQualities[0], 0x11);
  EXPECT_EQ(season.battersFaced.get(kBothSplits), 0u);
  EXPECT_EQ(season.hitsAllowed.get(kBothSplits), 0u);
  EXPECT_EQ(season.inningsPitched.get(), 0);
  EXPECT_EQ(season.gamesPitched.get(), 0);
  // Ratings must end up equal in both records, which is why the generator needs the profile itself
  // and not a copy.
  EXPECT_EQ(profile.speedPower, season.speedPower);
  EXPECT_EQ(profile.buntContact, season.buntContact);
  EXPECT_EQ(profile.armRange, season.armRange);
  EXPECT_EQ(profile.controlVelocity, season.controlVelocity);
  EXPECT_EQ(profile.endurance, season.endurance);
  EXPECT_EQ(profile.generatedStats, 1);
  EXPECT_EQ(season.generatedStats, 1);
  EXPECT_EQ(season.statsYear.get(), kYear - 1);
  EXPECT_EQ(season.playerIndex.get(), 0xFFFF);
  EXPECT_EQ(season.availability, 63);
  EXPECT_GT(season.atBats.get(kBothSplits), 300u);
}

TEST_F(SeasonGenerationTest, DesignatedHitterHasNoFieldingPlays) {
  SeedRandom(22);
  PlayerRecord profile{};
  GeneratePlayer(profile, kGenerateDesignatedHitter);
  PlayerRecord season = profile;
  GenerateSeasonStatistics(profile, season);
  EXPECT_EQ(season.putouts[0].get(), 0);
  EXPECT_EQ(season.assists[0].get(), 0);
  EXPECT_EQ(season.doublePlays[0].get(), 0);
}

TEST_F(SeasonGenerationTest, PitcherGetsAPitchingSeason) {
  SeedRandom(23);
  PlayerRecord profile{};
  GeneratePlayer(profile, 16);
  PlayerRecord season = profile;
  GenerateSeasonStatistics(profile, season);
  EXPECT_GT(season.battersFaced.get(kBothSplits), 100u);
  EXPECT_GT(season.gamesPitched.get(), 0);
  EXPECT_GT(season.wins.get() + season.losses.get() + season.saves.get(), 0);
  EXPECT_EQ(season.inningsPitched.get(), profile.inningsPitched.get());
}

// A left-handed batter with no games gets a split of fewer than 0 plate appearances
// before the counts are filled; the season must still come out.
TEST_F(SeasonGenerationTest, BatterWithoutGamesStillGetsASeason) {
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    SeedRandom(seed);
    PlayerRecord profile{};
    GeneratePlayer(profile, 3);
    profile.handedness &= ~0x06;  // bats left
    profile.games.set(0);
    PlayerRecord season = profile;
    GenerateSeasonStatistics(profile, season);
    ExpectHitsWithinAtBats(season, "seed " + std::to_string(seed));
    EXPECT_LT(season.atBats.get(kBothSplits), 100u);
  }
}

TEST(SmoothingTest, ManyWalksAreCutToOneInEightPlateAppearances) {
  SeedRandom(1);
  PlayerRecord p = testing::NamedPlayer("WALKER", kFirstBase);
  SetPair(p.atBats, 240, 240);
  SetPair(p.hits, 70, 70);
  SetPair(p.walks, 60, 10);  // 20 % of the left split
  SmoothGeneratedSeason(p);
  // 240 at-bats and 60 walks are 300 appearances, and 300 / 60 = 5 is too low. Walks drop until
  // the quotient is 8: 300 / 38 is still 7, 300 / 37 is 8. The 300 stays fixed; if it fell with
  // the walks, the count would end at 34. The right split, 250 / 10 = 25, is untouched.
  EXPECT_EQ(p.walks.get(0), 37u);  // 300 / 37 is the first quotient of 8
  EXPECT_EQ(p.walks.get(1), 10u);
}

TEST(SmoothingTest, SplitWithoutAtBatsIsNotRaised) {
  SeedRandom(1);
  PlayerRecord p = testing::NamedPlayer("WALKS", kLeftField);
  SetPair(p.walks, 3, 20);
  SetPair(p.atBats, 0, 200);
  SetPair(p.hits, 0, 20);  // .100 against right-handers is raised
  SmoothGeneratedSeason(p);
  EXPECT_EQ(p.hits.get(0), 0u);
  // .220 of 200 at-bats is 44 hits. The left split has no at-bats to divide by, so it keeps its 0.
  EXPECT_GE(p.hits.get(1), 44u);
  ExpectHitsWithinAtBats(p, "walks only");
}

// The projection leaves a walks-only split with 1 hit and 0 at-bats; the combined
// average stays above the ceiling, and no split has a hit it may lose.
TEST(SmoothingTest, CombinedCutEndsWhenNoSplitCanLoseAHit) {
  SeedRandom(1);
  PlayerRecord p = testing::NamedPlayer("TINY", kCatcher);
  SetPair(p.walks, 333, 1);
  SetPair(p.atBats, 0, 3);
  SetPair(p.hits, 1, 1);
  SmoothGeneratedSeason(p);
  // 2 hits in 3 at-bats are .667 combined. Both counts stay, so the cut has to stop while the
  // average is still too high; a loop waiting only for the average would not end.
  EXPECT_EQ(p.hits.get(0), 1u);
  EXPECT_EQ(p.hits.get(1), 1u);
}

// A pitcher who faced no left-handed batters draws walks there and as many batters
// faced, so that split has no at-bats against and cannot be raised to .220.
TEST(SmoothingTest, PitcherWithoutAtBatsAgainstIsNotRaised) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SeedRandom(seed);
    PlayerRecord p = testing::NamedPlayer("WILD", kPitcher);
    SetPair(p.battersFaced, 0, 300);
    SetPair(p.walksAllowed, 0, 30);
    SetPair(p.hitsAllowed, 0, 70);
    SetPair(p.homeRunsAllowed, 0, 10);
    SmoothGeneratedSeason(p);
    EXPECT_EQ(p.hitsAllowed.get(0), 0u);
    // At-bats against are batters faced less walks, here 0, so a rise to .220 would have nothing
    // to work from. Several seeds are tried because the number of walks is drawn.
    EXPECT_EQ(p.battersFaced.get(0), p.walksAllowed.get(0));
  }
}

TEST(SmoothingTest, PitcherWithoutHomeRunsAllowedGetsOneAndTwo) {
  SeedRandom(9);
  PlayerRecord p = testing::NamedPlayer("CLEAN", kPitcher);
  SetPair(p.battersFaced, 200, 400);
  SetPair(p.walksAllowed, 15, 30);
  SetPair(p.hitsAllowed, 50, 100);
  p.endurance = 4;
  SmoothGeneratedSeason(p);
  EXPECT_EQ(p.homeRunsAllowed.get(0), 1u);
  EXPECT_EQ(p.homeRunsAllowed.get(1), 2u);
  // Each added home run is also a hit, so hits grow by the same 1 and 2: 50 to 51 and 100 to 102.
  EXPECT_EQ(p.hitsAllowed.get(0), 51u);
  EXPECT_EQ(p.hitsAllowed.get(1), 102u);
  EXPECT_EQ(p.gamesStarted.get(), 0);
}

// A batter whose line against left-handers is only walks gets a baseline walk rate of
// 1,111 % and projects to 333 or more walks there about half the time.
TEST(ProjectionTest, WalksOnlyBatterProjectsWithoutHanging) {
  PlayerRecord history = testing::NamedPlayer("PATIENT", kRightField);
  SetPair(history.walks, 3, 20);
  SetPair(history.atBats, 0, 300);
  SetPair(history.hits, 0, 80);
  SetPair(history.doubles, 0, 15);
  SetPair(history.homeRuns, 0, 8);
  SetPair(history.strikeouts, 0, 50);
  history.games.set(100);
  PlayerRecord baseline{};
  SeedRandom(1);
  RecalculateRatingsFromStats(history, baseline);
  EXPECT_EQ(baseline.walks.get(0), 1111u);
  int emptySplits = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    for (uint8_t age = 24; age <= 33; age += 3) {
      SeedRandom(seed);
      PlayerRecord target = history;
      RegenerateRatings(baseline, target, age);
      emptySplits += target.atBats.get(0) == 0;
      ExpectValidRatings(target, "walks only");
      EXPECT_LE(target.hits.get(1), target.atBats.get(1));
    }
  }
  // Guards the test itself: at least one projection must have ended with no at-bats in the left
  // split, or the hard case was not exercised.
  EXPECT_GT(emptySplits, 0);
}

TEST(ProjectionTest, FewAppearancesGiveFixedBaselineFigures) {
  PlayerRecord batter = testing::NamedPlayer("ROOKIE", kShortstop);
  SetPair(batter.atBats, 30, 50);
  SetPair(batter.hits, 10, 20);
  PlayerRecord pitcher = testing::NamedPlayer("ARM", kPitcher);
  SetPair(pitcher.battersFaced, 40, 50);
  SetPair(pitcher.strikeoutsPitched, 10, 10);
  SeedRandom(1);
  PlayerRecord b{}, p{};
  RecalculateRatingsFromStats(batter, b);
  RecalculateRatingsFromStats(pitcher, p);
  // Packs both splits into one number: 90 and 90 give 90 * 1000 + 90 = 90090. The pitcher's loop
  // does the same with 110.
  for (const SplitPair* pair : {&b.hits, &b.doubles, &b.triples, &b.homeRuns, &b.walks, &b.strikeouts})
    EXPECT_EQ(pair->get(0) * 1000 + pair->get(1), 90090u);
  EXPECT_EQ(b.hitsAllowed.get(0), 300u);
  EXPECT_EQ(b.strikeoutsPitched.get(1), 30u);
  for (const SplitPair* pair : {&p.hitsAllowed, &p.walksAllowed, &p.strikeoutsPitched})
    EXPECT_EQ(pair->get(0) * 1000 + pair->get(1), 110110u);
  EXPECT_EQ(p.hits.get(0), 50u);
  EXPECT_EQ(p.strikeouts.get(1), 200u);
  // The call also marks its source with 255, so it must be given a record it may change.
  EXPECT_EQ(batter.availability, 255);
  EXPECT_EQ(b.availability, 63);
  EXPECT_EQ(b.games.get(), 100);
}

TEST_F(PlayerGenerationTest, AgesOutsideTheCurvesProjectLikeTheirEnds) {
  SeedRandom(12);
  NewPlayer p = MakeNewPlayer(5);
  struct Case {
    // The curves run from age 20 to 49; 17 and 0 read as 20, 55 and 255 as 49.
    uint8_t age, sameAs;
  } cases[] = {{17, 20}, {0, 20}, {55, 49}, {255, 49}};
  for (const Case& c : cases) {
    PlayerRecord a = p.season, b = p.season;
    PlayerRecord baseA = p.baseline, baseB = p.baseline;
    // Equal seeds and separate baselines leave the age as the only difference between the two
    // calls.
    SeedRandom(99);
    RegenerateRatings(baseA, a, c.age);
    SeedRandom(99);
    RegenerateRatings(baseB, b, c.sameAs);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << int(c.age);
  }
}

TEST_F(PlayerGenerationTest, PitcherProjectedIntoAnEmptyRecordGetsTheDefaultLine) {
  SeedRandom(13);
  NewPlayer p = MakeNewPlayer(17);
  // Unlike in MakeNewPlayer, the target is not a copy of the season, so it has no batters faced to
  // scale and 500 per split is assumed.
  PlayerRecord empty{};
  RegenerateRatings(p.baseline, empty, 28);
  EXPECT_EQ(empty.battersFaced.get(0), 500u);
  EXPECT_EQ(empty.battersFaced.get(1), 500u);
  EXPECT_LE(ControlRating(empty), 2);
  EXPECT_GE(empty.hitsAllowed.get(kBothSplits), 50u);
}

TEST_F(PlayerGenerationTest, RederiveAllPlayersRebuildsEveryCachedBaseline) {
  auto team = std::make_unique<TeamRecord>();
  // The second league's slots start at 30, so team 4 lands in 30 + 4 = 34.
  team->header.teamCode = 0x20 | 4;  // second league, cache slot 34
  SeedRandom(14);
  for (int slot : {0, 7}) {
    PlayerRecord& historical = team->historicalBlock().players[slot];
    GeneratePlayer(historical, slot == 0 ? 16 : 6);
    PlayerRecord profile = historical;
    GenerateSeasonStatistics(profile, historical);
  }
  ASSERT_TRUE(StoreTeamInCache(*team));
  RederiveAllPlayers();
  TeamRecord* cached = CachedTeam(34);
  ASSERT_NE(cached, nullptr);
  for (int slot : {0, 7}) {
    PlayerRecord expected{};
    PlayerRecord source = team->historicalBlock().players[slot];
    // The random state here differs from the one RederiveAllPlayers ran with, so the comparison
    // keeps to the name, walks and games.
    SeedRandom(1);
    RecalculateRatingsFromStats(source, expected);
    EXPECT_EQ(cached->historicalBlock().players[slot].availability, 255);
    const PlayerRecord& baseline = cached->baselineBlock().players[slot];
    EXPECT_STREQ(baseline.lastName, team->historicalBlock().players[slot].lastName);
    EXPECT_EQ(baseline.walks.get(1), expected.walks.get(1));
    EXPECT_EQ(baseline.games.get(), expected.games.get());
  }
  EXPECT_FALSE(IsSlotInUse(cached->baselineBlock().players[1]));
  FreeTeamCache();
}

}  // namespace
}  // namespace vexo
