// The player editor's rules without its screens: the whole-season and situation checks at
// their boundaries, the commit into the five blocks in a normal and in a general-manager
// universe, the "EMPTY" reserve rule, the recalculation question, and how entries and
// steps change the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "admin/admin_fixture.h"
#include "main/admin/player_edit.h"
#include "main/admin/universe_selection.h"
#include "main/data/league.h"
#include "main/data/ratings.h"
#include "main/data/stats.h"

namespace vexo::testing {
namespace {

// A zero-filled record with only a last name passes every check in this file, since zero counts
// satisfy each "at least" rule. A case can then set the few counts it needs, and a refusal comes
// from those counts and not from the name.
PlayerRecord NamedPlayer() {
  PlayerRecord p{};
  std::strcpy(p.lastName, "KANE");
  return p;
}

// The set function runs on a fresh NamedPlayer. An expected 1 means the record is accepted without
// a notice, and line2 is then not compared; 0 means it is refused with one notice.
struct CheckCase {
  const char* what;
  std::function<void(PlayerRecord&)> set;
  int expected;
  const char* line2;  // the notice's second line on failure
};

TEST(PlayerEditChecksTest, EachWholeSeasonCheckPassesAtEqualityAndFailsOneAbove) {
  // Words index 0 holds the counts against lefties and index 1 those against righties, as the
  // notices confirm. Cases that break one rule keep the counts of the neighbouring rule large
  // enough, so that the notice can only come from the rule under test.
  const CheckCase cases[] = {
      {"no last name", [](PlayerRecord& p) { p.lastName[0] = 0; }, 0, "Players must have last names."},
      {"last name led by a blank", [](PlayerRecord& p) { std::strcpy(p.lastName, " KANE"); }, 0,
       "Last names must not begin with a blank."},
      {"blank inside the last name", [](PlayerRecord& p) { std::strcpy(p.lastName, "DE LA ROSA"); }, 1, ""},
      {"hits L = extra-base hits",
       [](PlayerRecord& p) {
         // 4 doubles + 3 triples + 3 home runs = 10, exactly the hits, which is still possible.
         // The 20 at-bats keep the at-bats rule out of the way.
         p.atBats.words[0].set(20), p.hits.words[0].set(10), p.doubles.words[0].set(4), p.triples.words[0].set(3),
             p.homeRuns.words[0].set(3);
       },
       1, ""},
      {"hits L one short",
       [](PlayerRecord& p) {
         // One more home run makes 4 + 3 + 4 = 11 extra-base hits out of 10 hits.
         p.atBats.words[0].set(20), p.hits.words[0].set(10), p.doubles.words[0].set(4), p.triples.words[0].set(3),
             p.homeRuns.words[0].set(4);
       },
       0, "NUMBER OF HITS VERSUS LEFTIES."},
      {"hits R one short",
       [](PlayerRecord& p) { p.atBats.words[1].set(9), p.hits.words[1].set(2), p.doubles.words[1].set(3); }, 0,
       "NUMBER OF HITS VERSUS RIGHTIES."},
      {"at-bats L = hits + strikeouts",
       [](PlayerRecord& p) { p.atBats.words[0].set(10), p.hits.words[0].set(4), p.strikeouts.words[0].set(6); }, 1,
       ""},
      {"at-bats L one short",
       [](PlayerRecord& p) { p.atBats.words[0].set(10), p.hits.words[0].set(4), p.strikeouts.words[0].set(7); }, 0,
       "NUMBER OF AT BATS VERSUS LEFTIES."},
      {"at-bats R one short",
       [](PlayerRecord& p) { p.atBats.words[1].set(65535), p.hits.words[1].set(65535), p.strikeouts.words[1].set(1); },
       0, "NUMBER OF AT BATS VERSUS RIGHTIES."},
      {"hits allowed L one short",
       [](PlayerRecord& p) {
         // 2 + 2 + 2 = 6 extra-base hits against 5 hits allowed. With 30 batters faced the batters
         // rule holds, so the hits notice is the one expected.
         p.battersFaced.words[0].set(30), p.hitsAllowed.words[0].set(5), p.doublesAllowed.words[0].set(2),
             p.triplesAllowed.words[0].set(2), p.homeRunsAllowed.words[0].set(2);
       },
       0, "NUMBER OF HITS VERSUS LEFTIES."},
      {"hits allowed R one short",
       [](PlayerRecord& p) { p.battersFaced.words[1].set(30), p.homeRunsAllowed.words[1].set(1); }, 0,
       "NUMBER OF HITS VERSUS RIGHTIES."},
      {"lefties faced one short",
       [](PlayerRecord& p) {
         // 5 hits + 5 walks + 1 strikeout = 11 batters accounted for, but only 10 faced.
         p.battersFaced.words[0].set(10), p.hitsAllowed.words[0].set(5), p.walksAllowed.words[0].set(5),
             p.strikeoutsPitched.words[0].set(1);
       },
       0, "NUMBER OF LEFTY BATTERS."},
      {"righties faced 100 = 50 + 30 + 20",
       [](PlayerRecord& p) {
         p.battersFaced.words[1].set(100), p.hitsAllowed.words[1].set(50), p.walksAllowed.words[1].set(30),
             p.strikeoutsPitched.words[1].set(20);
       },
       1, ""},
      {"righties faced one short",
       [](PlayerRecord& p) {
         // 50 + 30 + 21 = 101 against 100 batters faced, one more strikeout than the accepted case
         // before it.
         p.battersFaced.words[1].set(100), p.hitsAllowed.words[1].set(50), p.walksAllowed.words[1].set(30),
             p.strikeoutsPitched.words[1].set(21);
       },
       0, "NUMBER OF RIGHTY BATTERS."},
      {"all counts at their largest sum without wrapping",
       [](PlayerRecord& p) {
         // 65535 + 65535 is 131070. Kept in 16 bits it would wrap to 65534, fall below the 65535
         // batters faced and be accepted, so the refusal shows that the sum is formed in a wider
         // type.
         p.battersFaced.words[0].set(65535), p.hitsAllowed.words[0].set(65535), p.walksAllowed.words[0].set(65535);
       },
       0, "NUMBER OF LEFTY BATTERS."},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own recorder, so the call counts below start from zero. It is declared
    // before the object that installs it and therefore outlives it.
    RecordingUiServices ui;
    ScopedUiServices installed(ui);
    PlayerRecord p = NamedPlayer();
    c.set(p);
    EXPECT_EQ(ValidateEditedPlayer(p), c.expected);
    if (c.expected == 1) {
      EXPECT_TRUE(ui.calls.empty());
    } else {
      // An assertion that stops the test is needed here, because the next lines index the first
      // call.
      ASSERT_EQ(ui.calls.size(), 1u);
      EXPECT_EQ(ui.calls[0].kind, RecordingUiServices::Kind::kNotice);
      EXPECT_EQ(ui.calls[0].lines[1], c.line2);
      EXPECT_EQ(ui.calls[0].value, 1) << "waits for a key";
    }
  }
}

// ValidateSituationLine gets the index of one situation line and compares the hits with the
// extra-base hits of that line alone. The name rules are still applied, whichever line is shown.
TEST(PlayerEditChecksTest, TheSituationCheckLooksAtTheShownLineOnly) {
  RecordingUiServices ui;
  ScopedUiServices installed(ui);
  PlayerRecord p = NamedPlayer();
  p.hits.words[0].set(0);
  p.doubles.words[0].set(5);  // a whole-season fault the situation page does not look at
  p.situationHits[3] = 6;
  p.situationDoubles[3] = 2, p.situationTriples[3] = 1, p.situationHomeRuns[3] = 3;
  p.situationDoubles[4] = 1;
  EXPECT_EQ(ValidateSituationLine(p, 3), 1);
  EXPECT_TRUE(ui.calls.empty());
  EXPECT_EQ(ValidateSituationLine(p, 4), 0);
  ASSERT_EQ(ui.calls.size(), 1u);
  EXPECT_EQ(ui.calls[0].lines[0], "THE PLAYER HAS AN IMPOSSIBLE");
  p.lastName[0] = 0;
  EXPECT_EQ(ValidateSituationLine(p, 3), 0);
  EXPECT_EQ(ui.calls.back().lines[1], "Players must have last names.");
  std::strcpy(p.lastName, " KANE");
  EXPECT_EQ(ValidateSituationLine(p, 3), 0);
  EXPECT_EQ(ui.calls.back().lines[1], "Last names must not begin with a blank.");
}

TEST(PlayerEditFieldsTest, EntriesAreStoredByTheirFieldsRules) {
  struct Case {
    const char* what;
    EditField field;
    // These are whole buffer values and not single digits: typing 1, 2, 3, 7 gives 1, 12, 123,
    // 1237.
    std::vector<int32_t> entries;  // the value of the entry buffer after each key
    uint32_t stored;
    // The result of StoreFieldEntry for the last entry of the case; results for earlier entries
    // are overwritten and not compared.
    bool restarts;
  };
  // The fifth member of a field is its upper limit: speed 15 is stored as 12. A 0 there sets no
  // limit, and the rule alone shapes the value. Innings keep the outs in the last digit, which may
  // reach 2, so 1237 becomes 1232. Situation counts stop at 255, the largest value of a byte.
  // Portrait 800 is out of range, is stored as 0 and makes the entry restart.
  const Case cases[] = {
      {"speed 1 then 15 is limited", {"speed", 0, EditPart::kWhole, 2, 12}, {1, 15}, 12, false},
      {"speed back to 1", {"speed", 0, EditPart::kWhole, 2, 12}, {1, 15, 1}, 1, false},
      {"portrait 8, 80", {"portraitNumber", 0, EditPart::kWhole, 3, 0, EditRule::kPortrait}, {8, 80}, 80, false},
      {"portrait 800 is 0", {"portraitNumber", 0, EditPart::kWhole, 3, 0, EditRule::kPortrait}, {8, 80, 800}, 0, true},
      {"innings 1237", {"inningsPitched", 0, EditPart::kWhole, 4, 0, EditRule::kInnings}, {1, 12, 123, 1237}, 1232,
       false},
      {"innings 2003", {"inningsPitched", 0, EditPart::kWhole, 4, 0, EditRule::kInnings}, {2003}, 2002, false},
      {"situation hits 300", {"situationHits", 4, EditPart::kWhole, 3, 0, EditRule::kSituationCount}, {300}, 255,
       false},
      {"quality 3 in a high nibble", {"pitchQualities", 1, EditPart::kLowNibble, 2, 12}, {14}, 12, false},
      {"velocity", {"velocity", 0, EditPart::kWhole, 2, 12}, {9}, 9, false},
      {"age in a byte", {"age", 0, EditPart::kWhole, 2}, {99}, 99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord p = NamedPlayer();
    bool restarted = false;
    // All entries go into the same record, as the keys of one edit do. Storing 15 as 12 must not
    // affect what follows: the entries 1, 15, 1 end at 1.
    for (int32_t v : c.entries) restarted = StoreFieldEntry(p, c.field, v);
    EXPECT_EQ(EditFieldValue(p, c.field), c.stored);
    EXPECT_EQ(restarted, c.restarts);
  }
}

// A typed rate is per thousand and is turned into a count at once, using the counts the record
// holds then. The order of the entries therefore matters: the ground balls must be stored before
// their pulled share.
TEST(PlayerEditFieldsTest, RatesBecomeCountsOfTheCountsStoredAtThatMoment) {
  PlayerRecord p = NamedPlayer();
  // 150 + 60 at-bats less 10 strikeouts leave 200 balls in play; the strikeouts against lefties
  // stay zero.
  p.atBats.words[0].set(150), p.atBats.words[1].set(60), p.strikeouts.words[1].set(10);  // 200 balls in play
  ASSERT_EQ(CountBallsInPlay(p), 200u);
  const EditField rate{"groundBalls", 0, EditPart::kWhole, 3, 0, EditRule::kBallsInPlayRate};
  StoreFieldEntry(p, rate, 500);
  // 500 per thousand of 200 balls in play are 100 ground balls. The text on the next line is
  // worked back from that count, 100 / 200 = .500.
  EXPECT_EQ(p.groundBalls.get(), 100);
  EXPECT_EQ(EditFieldText(p, rate), ".500");
  const EditField pulled{"groundBallsPulled", 0, EditPart::kWhole, 4, 0, EditRule::kGroundBallShare};
  StoreFieldEntry(p, pulled, 250);
  EXPECT_EQ(p.groundBallsPulled.get(), 25) << "a share of the 100 ground balls";
  const EditField flies{"flyBallsOpposite", 0, EditPart::kWhole, 4, 0, EditRule::kFlyBallShare};
  StoreFieldEntry(p, flies, 9999);
  // The fly balls are what the ground balls leave, 200 - 100 = 100. 9999 * 100 / 1000 is 999.9 and
  // is cut to 999, not rounded.
  EXPECT_EQ(p.flyBallsOpposite.get(), 999) << "9999 per thousand of the 100 fly balls";
  const EditField innings{"inningsPitched", 0, EditPart::kWhole, 4, 0, EditRule::kInnings};
  // The last digit counts outs, so 2001 stands for 200 innings and one out and is shown with a
  // point before that digit.
  StoreFieldEntry(p, innings, 2001);
  EXPECT_EQ(EditFieldText(p, innings), "200.1");
}

TEST(PlayerEditFieldsTest, StepsAndTogglesCycleAsThePagesShowThem) {
  PlayerRecord p = NamedPlayer();
  // 727 is the highest portrait number, so the step wraps to 0.
  p.portraitNumber.set(727);
  StepPortrait(p);
  EXPECT_EQ(p.portraitNumber.get(), 0);
  // Bit 0 holds the throwing hand and the batting side sits above it. A step of one must not
  // disturb the other, so bit 0 is set here and tested after the step.
  p.handedness = static_cast<uint8_t>(kBatsBoth << 1 | 1);
  StepBats(p);
  EXPECT_EQ(BatsSide(p), kBatsLeft);
  EXPECT_EQ(p.handedness & 1, 1) << "the other bits stay";
  ToggleThrows(p);
  EXPECT_EQ(ThrowsHand(p), kThrowsRight);
  // A pitcher's main position does not step. Fielders wrap from designated hitter to catcher and
  // so never become pitchers this way.
  p.position1 = kPitcher;
  StepPosition(p);
  EXPECT_EQ(p.position1, kPitcher);
  p.position1 = kDesignatedHitter;
  StepPosition(p);
  EXPECT_EQ(p.position1, kCatcher);
  // The second position wraps from 15 to 1 and not to 0; a player whose value is 0 stays at 0.
  p.position2 = 15;
  StepSecondPosition(p);
  EXPECT_EQ(p.position2, 1);
  p.position2 = 0;
  StepSecondPosition(p);
  EXPECT_EQ(p.position2, 0);
}

TEST(PlayerEditFieldsTest, PitchesFollowThePitchingPagesRules) {
  PlayerRecord p = NamedPlayer();
  p.position1 = kPitcher;
  // Each byte holds two pitches: index 0 in the low half and index 1 in the high half. Here the
  // first pitch is the knuckler and the second the changeup.
  p.pitchTypes[0] = static_cast<uint8_t>(kChangeup << 4 | kKnuckler);
  StepPitchType(p, 1);
  NormalizePitches(p);
  EXPECT_EQ(PitchTypeOf(p, 1), kSlider) << "type 3 has no name";
  StepPitchType(p, 0);
  EXPECT_EQ(PitchTypeOf(p, 0), kFastball) << "pitch 1 wraps after the knuckler";
  // Index 2 is the low half of the second byte. A later pitch steps from 10 to 0, while the first
  // pitch wraps to the fastball instead.
  p.pitchTypes[1] = 10;
  StepPitchType(p, 2);
  EXPECT_EQ(PitchTypeOf(p, 2), 0);
  p.pitchQualities[0] = 0xFE;  // quality 1 of 14 stays, quality 2 of 15 becomes 1
  NormalizePitches(p);
  EXPECT_EQ(p.pitchQualities[0], 0x1E);

  p.position1 = kShortstop;
  // The first pitch is type 2 and the others are 0. After normalizing a position player, the
  // pitches tested at index 1 and 3 both hold 11.
  p.pitchTypes[0] = 2;
  StepPitchType(p, 0);
  EXPECT_EQ(PitchTypeOf(p, 0), 2) << "a position player's first pitch does not step";
  NormalizePitches(p);
  EXPECT_EQ(PitchTypeOf(p, 1), 11);
  EXPECT_EQ(PitchTypeOf(p, 3), 11);
}

// Loads a private copy of the stock universe and prepares an edit that differs from the stored
// player both in name and ratings and in statistics. The tests can then tell, block by block,
// which of the two groups a commit has carried over.
class PlayerEditCommitTest : public AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    ASSERT_EQ(CopyDiscUniverseToNewFolder("CLASSIC"), std::optional<std::string>("0"));
    ASSERT_TRUE(Load("0"));
    ASSERT_EQ(CopyTeamFromCache(kSlot, team_), 1);
    edited_ = team_.historicalBlock().players[kPlayer];
    std::strcpy(edited_.lastName, "EDITED");
    edited_.speedPower = 0x9A;
    // One more than the stored count, so the edited hits differ from the historical ones whatever
    // the stock data holds. The sum is an int and must be cast back to 16 bits.
    edited_.hits.words[0].set(static_cast<uint16_t>(edited_.hits.words[0].get() + 1));
    edited_.games.set(123);
  }

  static constexpr int kSlot = 3;
  static constexpr uint8_t kPlayer = 2;
  TeamRecord team_{};
  PlayerRecord edited_{};
};

TEST_F(PlayerEditCommitTest, OutsideAGeneralManagerUniverseThePlayingCopyTakesTheWholeRecord) {
  // Taken before the commit, because team_ itself is handed to StoreEditedPlayer and the old
  // statistics are needed for comparison.
  const TeamRecord before = team_;
  ASSERT_TRUE(StoreEditedPlayer(team_, kPlayer, edited_, false));
  EXPECT_TRUE(TeamCache.changed);
  const TeamRecord& cached = *CachedTeam(kSlot);
  EXPECT_EQ(std::memcmp(&cached.historicalBlock().players[kPlayer], &edited_, sizeof edited_), 0);
  EXPECT_EQ(std::memcmp(&cached.playingBlock().players[kPlayer], &edited_, sizeof edited_), 0);
  // These three blocks take the name and the ratings but keep their own statistics. The 123 games
  // of the edit must not appear in them.
  for (const BlockIndex b : {kSeasonBlock, kCareerBlock, kBaselineBlock}) {
    SCOPED_TRACE(b);
    const PlayerRecord& p = cached.blocks[b].players[kPlayer];
    EXPECT_EQ(FieldString(p.lastName), "EDITED");
    EXPECT_EQ(p.speedPower, 0x9A);
    EXPECT_EQ(p.games.get(), before.blocks[b].players[kPlayer].games.get()) << "statistics stay";
  }
}

TEST_F(PlayerEditCommitTest, InAGeneralManagerUniverseThePlayingCopyKeepsItsSeasonStatistics) {
  // The mode is switched after loading and only in memory. The playing copy now behaves like the
  // season blocks, while the historical block still takes the whole record.
  CurrentUniverse->generalManagerMode = 1;
  const PlayerRecord playing = team_.playingBlock().players[kPlayer];
  ASSERT_TRUE(StoreEditedPlayer(team_, kPlayer, edited_, false));
  const PlayerRecord& p = CachedTeam(kSlot)->playingBlock().players[kPlayer];
  EXPECT_EQ(FieldString(p.lastName), "EDITED");
  EXPECT_EQ(p.speedPower, 0x9A);
  EXPECT_EQ(p.games.get(), playing.games.get());
  EXPECT_EQ(p.hits.words[0].get(), playing.hits.words[0].get());
  EXPECT_EQ(std::memcmp(&CachedTeam(kSlot)->historicalBlock().players[kPlayer], &edited_, sizeof edited_), 0);
}

TEST_F(PlayerEditCommitTest, RecalculatingTakesTheRatingsFromTheEditedStatistics) {
  edited_.position1 = kPitcher;  // a pitcher draws nothing for control and velocity
  // The expected ratings are computed on a separate copy before the commit. This works only
  // because the recalculation gives a pitcher the same result each time.
  PlayerRecord expected = edited_;
  RecomputePlayerRatings(expected);
  ASSERT_TRUE(StoreEditedPlayer(team_, kPlayer, edited_, true));
  EXPECT_EQ(CachedTeam(kSlot)->historicalBlock().players[kPlayer].speedPower, expected.speedPower);
  // The caller's record is updated too, so an editor that keeps showing it has the new ratings.
  EXPECT_EQ(edited_.armRange, expected.armRange);
}

TEST_F(PlayerEditCommitTest, OnlyReserveListedEmptyPlayersAreEmptiedInAllFiveBlocks) {
  const uint8_t reserve = team_.header.reserves[0];
  // A reserve entry can be 255 for "none", which would index past the players of a block.
  ASSERT_LT(reserve, kPlayersPerBlock);
  uint8_t other = 0;
  // Searches for a player who is neither on the reserve list nor the one being edited, to serve as
  // the counterexample.
  while (other == reserve || other == kPlayer ||
         std::find(std::begin(team_.header.reserves), std::end(team_.header.reserves), other) !=
             std::end(team_.header.reserves))
    ++other;
  // The lower-case spelling shows that the comparison ignores case. Only the historical block is
  // marked, yet the name must be cleared in all five.
  std::strcpy(team_.historicalBlock().players[reserve].lastName, "empty");
  std::strcpy(team_.historicalBlock().players[other].lastName, "EMPTY");
  ASSERT_TRUE(StoreEditedPlayer(team_, kPlayer, edited_, false));
  const TeamRecord& cached = *CachedTeam(kSlot);
  for (const PlayerBlock& block : cached.blocks) {
    EXPECT_EQ(block.players[reserve].lastName[0], 0);
  }
  EXPECT_EQ(FieldString(cached.historicalBlock().players[other].lastName), "EMPTY");
  // Emptying a player does not remove him from the reserve list; his index stays where it was.
  EXPECT_TRUE(std::equal(std::begin(cached.header.reserves), std::end(cached.header.reserves),
                         std::begin(team_.header.reserves)));
}

TEST_F(PlayerEditCommitTest, TheRecalculationQuestionIsAskedOutsideAGeneralManagerUniverseOnly) {
  ui_.yesNoAnswers = {kYesAnswer};
  EXPECT_EQ(AskRecalculateRatings(), 1);
  ASSERT_EQ(ui_.calls.size(), 1u);
  EXPECT_EQ(ui_.calls[0].lines[2], "ON HIS NEW STATISTICS?");
  CurrentUniverse->generalManagerMode = 1;
  ui_.yesNoAnswers = {kYesAnswer};
  EXPECT_EQ(AskRecalculateRatings(), 0);
  // The count is still 1, so the 0 was returned without asking and the queued yes was not used.
  EXPECT_EQ(ui_.calls.size(), 1u);
}

}  // namespace
}  // namespace vexo::testing
