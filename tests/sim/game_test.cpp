// Whole computer-played games: determinism, the scenarios that end a game, and
// the bookkeeping invariants over many seeds.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "main/base/record_file.h"
#include "main/sim/game_driver.h"
#include "main/data/random.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/outcome_model.h"
#include "main/sim/play_log.h"
#include "main/sim/play_state.h"
#include "sim/sim_fixture.h"

namespace vexo::testing {
namespace {

// What the season-view hook sees after every plate appearance.
struct Observation {
  uint8_t halfInning, battingSide, outs, orderPlace, visitorRuns, homeRuns;
  int logEntries;  // play-log entries of the half-inning so far
};
std::vector<Observation>* observations = nullptr;

int Observe(void*) {
  const GameState& s = CurrentGame->state;
  observations->push_back(
      {s.halfInningCount, s.battingSide, s.outs, s.orderPlace[s.battingSide], s.runs[0], s.runs[1], HalfInningLogCount});
  return kGoOn;
}

int Sum(const uint8_t (&counts)[40]) {
  int total = 0;
  for (uint8_t c : counts) total += c;
  return total;
}

int Sum(const uint8_t (&counts)[40][2]) {
  int total = 0;
  for (const auto& pair : counts) total += pair[0] + pair[1];
  return total;
}

bool IsHomeRun(int event) { return event >= 30 && event <= 36; }
// Plays in which the batter is neither put out nor put on base: the runner
// events before the pitch and the runner thrown out on a failed squeeze.
bool LeavesBatterAtPlate(int event) { return event <= 2 || (event >= 4 && event <= 7) || event == 10; }

// Runs of one scoring half-inning read from the log alone: runners who left
// the bases, plus home-run batters, less the outs made on the bases. Needs the
// entry after the last play (prepared while fewer than 18 were written).
int RunsInLoggedHalf(const GameRecord& game, int half, int entries) {
  int runs = 0;
  int outsBefore = 0;
  for (int e = 0; e < entries; ++e) {
    const PlayLogEntry& entry = game.playLog[half][e];
    const PlayLogEntry& next = game.playLog[half][e + 1];
    const int batter = entry.outsAndBatter >> 2;
    const int outs = entry.outsAndBatter & 3;
    int left = 0;
    for (int base = 0; base < 3; ++base) {
      if (entry.runners[base] != kNoPlayer && base + (entry.runners[base] >> 6) >= 3) ++left;
    }
    bool batterOn = IsHomeRun(entry.event);
    for (uint8_t r : next.runners) batterOn |= r != kNoPlayer && (r & 0x3F) == batter;
    const int runnerOuts = outs - outsBefore - (batterOn || LeavesBatterAtPlate(entry.event) ? 0 : 1);
    runs += left + (IsHomeRun(entry.event) ? 1 : 0) - runnerOuts;
    outsBefore = outs;
  }
  return runs;
}

class GameTest : public SimTest {};

// Counts what the outcome model reports: draws, thresholds, and what the
// fielders and errors made of each draw.
class CountingObserver final : public OutcomeObserver {
 public:
  void OutcomeDrawn(const uint32_t thresholds[8], PlateAppearanceOutcome outcome) override {
    ++drawn[outcome];
    for (int i = 1; i < 7; ++i) monotonic &= thresholds[i] >= thresholds[i - 1];
    consistent &= BandHoldsADraw(thresholds, outcome);
  }
  // Some draw 0..999 gives the outcome: one past the earlier outcomes' thresholds
  // and up to its own.
  static bool BandHoldsADraw(const uint32_t thresholds[8], int outcome) {
    const uint32_t first = outcome == 0 ? 0 : thresholds[outcome - 1] + 1;
    const uint32_t last = outcome == kBallInPlayOut ? 999 : std::min<uint32_t>(thresholds[outcome], 999);
    return first <= last;
  }
  void OutcomePlayed(int fieldedOutcome, int resolved, bool reachedOnError) override {
    ++fielded[fieldedOutcome];
    ++carried[resolved];
    if (reachedOnError) ++onError[resolved];
  }
  int drawn[8] = {}, fielded[8] = {}, carried[8] = {}, onError[8] = {};
  bool monotonic = true, consistent = true;
};

// Watching the outcome model changes no byte and no draw of a game, and what
// it reports adds up to the game's own counters.
TEST_F(GameTest, OutcomeObserverSeesEveryDrawAndChangesNothing) {
  int reachedOnErrors = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    PlayGame(seed);
    const std::vector<uint8_t> unwatched(reinterpret_cast<const uint8_t*>(CurrentGame),
                                         reinterpret_cast<const uint8_t*>(CurrentGame) + kGameRecordSize);
    const uint32_t generator = RandomState();
    CountingObserver observer;
    {
      ScopedOutcomeObserver counting(observer);
      PlayGame(seed);
    }
    EXPECT_EQ(0, std::memcmp(unwatched.data(), CurrentGame, kGameRecordSize));
    EXPECT_EQ(generator, RandomState());

    const GameRecord& game = *CurrentGame;
    int hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0, intentional = 0;
    for (const SideBlock& side : game.sides) {
      hits += Sum(side.hits);
      doubles += Sum(side.doubles);
      triples += Sum(side.triples);
      homeRuns += Sum(side.homeRuns);
      walks += Sum(side.walks);
      strikeouts += Sum(side.strikeouts);
      intentional += Sum(side.intentionalWalks);
    }
    auto scoredHits = [&](int outcome) { return observer.carried[outcome] - observer.onError[outcome]; };
    EXPECT_EQ(doubles, scoredHits(kDouble));
    EXPECT_EQ(triples, scoredHits(kTriple));
    EXPECT_EQ(homeRuns, scoredHits(kHomeRun));
    EXPECT_EQ(hits, scoredHits(kSingle) + doubles + triples + homeRuns);
    EXPECT_EQ(walks, observer.carried[kWalk] + intentional);
    EXPECT_EQ(strikeouts, observer.carried[kStrikeout]);
    // An error turns an out into a hit and never leaves it an out.
    EXPECT_EQ(observer.onError[kLongFlyOut], 0);
    EXPECT_EQ(observer.onError[kBallInPlayOut], 0);
    // The fielders and errors never touch home runs, walks and strikeouts.
    for (int outcome : {kHomeRun, kWalk, kStrikeout}) {
      EXPECT_EQ(observer.drawn[outcome], observer.fielded[outcome]);
      EXPECT_EQ(observer.drawn[outcome], observer.carried[outcome]);
      EXPECT_EQ(observer.onError[outcome], 0);
    }
    int draws = 0, played = 0;
    for (int i = 0; i < 8; ++i) {
      draws += observer.drawn[i];
      played += observer.carried[i];
      reachedOnErrors += observer.onError[i];
    }
    EXPECT_EQ(draws, played);
    EXPECT_GT(draws, 50);
    EXPECT_TRUE(observer.monotonic);
    EXPECT_TRUE(observer.consistent);
  }
  EXPECT_GT(reachedOnErrors, 0);  // the hits' accounting met errors
}

TEST_F(GameTest, SameSeedGivesByteIdenticalGameFile) {
  const auto folder = std::filesystem::temp_directory_path() / ("vexo_sim_game_test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::vector<uint8_t> files[2];
  for (int run = 0; run < 2; ++run) {
    PlayGame(4242);
    const std::string path = (folder / ("game" + std::to_string(run) + ".40")).string();
    ASSERT_TRUE(WriteGameRecordFile(*CurrentGame, path));
    auto bytes = ReadFileOfSize(path, {kGameRecordSize});
    ASSERT_TRUE(bytes.has_value());
    files[run] = *bytes;
  }
  EXPECT_EQ(files[0], files[1]);
  PlayGame(4243);
  EXPECT_NE(0, std::memcmp(files[0].data(), CurrentGame, kGameRecordSize));
  std::filesystem::remove_all(folder);
}

enum class Ending { kWalkOff, kExtraInnings, kHomeSkipsNinth };

struct EndingCase {
  const char* name;
  Ending ending;
};

class EndingTest : public GameTest, public ::testing::WithParamInterface<EndingCase> {};

bool Matches(Ending ending) {
  const GameState& s = CurrentGame->state;
  const LineScore& line = CurrentGame->lineScore;
  switch (ending) {
    case Ending::kWalkOff: return s.battingSide == 1 && s.outs < 3 && s.runs[1] > s.runs[0];
    case Ending::kExtraInnings: return s.inning > 9 && line.runs[0][9] == line.runs[1][9];
    case Ending::kHomeSkipsNinth: return s.halfInningCount == 17;
  }
  return false;
}

// Each ending occurs among the first seeds; its game keeps the rules of that
// ending.
TEST_P(EndingTest, EndsAsTheRulesSay) {
  const Ending ending = GetParam().ending;
  std::vector<Observation> seen;
  observations = &seen;
  uint32_t seed = 1;
  for (; seed < 400; ++seed) {
    seen.clear();
    PlayGame(seed, kExhibitionGame, {Observe});
    if (Matches(ending)) break;
  }
  observations = nullptr;
  ASSERT_LT(seed, 400u) << "no game ended this way";
  const GameState& s = CurrentGame->state;
  const LineScore& line = CurrentGame->lineScore;
  EXPECT_EQ(s.gameOver, 1);
  EXPECT_NE(s.runs[0], s.runs[1]);
  switch (ending) {
    case Ending::kWalkOff:
      EXPECT_GE(s.inning, 9);
      EXPECT_EQ(s.halfInningCount % 2, 0);
      // The play that put the home side ahead ended the game: before it the home
      // side was not ahead.
      ASSERT_GE(seen.size(), 2u);
      EXPECT_LE(seen[seen.size() - 2].homeRuns, seen[seen.size() - 2].visitorRuns);
      EXPECT_EQ(seen.back().halfInning, s.halfInningCount);
      EXPECT_EQ(line.runs[1][0], s.runs[1]);
      break;
    case Ending::kExtraInnings:
      EXPECT_EQ(s.halfInningCount, 2 * s.inning);
      for (int inning = 10; inning < s.inning; ++inning) {
        EXPECT_EQ(line.runs[0][inning], line.runs[1][inning]) << "tied after inning " << inning;
      }
      break;
    case Ending::kHomeSkipsNinth:
      EXPECT_EQ(s.inning, 9);
      EXPECT_GT(s.runs[1], s.runs[0]);
      EXPECT_EQ(line.runs[1][9], line.runs[1][8]);  // no home runs in the ninth
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingTest,
                         ::testing::Values(EndingCase{"WalkOff", Ending::kWalkOff},
                                           EndingCase{"ExtraInnings", Ending::kExtraInnings},
                                           EndingCase{"HomeSkipsNinth", Ending::kHomeSkipsNinth}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, InvariantsHoldOverManySeeds) {
  std::vector<Observation> seen;
  observations = &seen;
  int gamesReadFromLog = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    seen.clear();
    PlayGame(seed, kExhibitionGame, {Observe});
    const GameRecord& game = *CurrentGame;
    const GameState& s = game.state;
    SCOPED_TRACE(seed);
    ASSERT_EQ(s.gameOver, 1);
    for (int side = 0; side < 2; ++side) {
      EXPECT_EQ(game.lineScore.runs[side][0], Sum(game.sides[side].runs));
      EXPECT_EQ(game.lineScore.runs[side][0], s.runs[side]);
      EXPECT_EQ(game.lineScore.hits[side][0], Sum(game.sides[side].hits));
      EXPECT_EQ(game.lineScore.errors[side][0], Sum(game.sides[side].fieldingErrors));
    }

    // Outs: three in every half-inning but a game-ending bottom half.
    for (size_t i = 0; i < seen.size(); ++i) {
      const bool lastOfHalf = i + 1 == seen.size() || seen[i + 1].halfInning != seen[i].halfInning;
      if (!lastOfHalf) continue;
      if (i + 1 == seen.size() && seen[i].battingSide == 1 && s.runs[1] > s.runs[0]) {
        EXPECT_LT(seen[i].outs, 3);
      } else {
        EXPECT_EQ(seen[i].outs, 3) << "half-inning " << int(seen[i].halfInning);
      }
    }
    // Each side's batting order is followed from its first place, one place per
    // plate appearance.
    int expected[2] = {0, 0};
    for (const Observation& o : seen) {
      EXPECT_EQ(o.orderPlace, expected[o.battingSide]);
      expected[o.battingSide] = (expected[o.battingSide] + 1) % 9;
    }

    // Runs read back from the play log.
    bool logComplete = game.scoringHalfCount < kLogHalfInnings || s.halfInningCount <= kLogHalfInnings;
    int logged[2] = {0, 0};
    for (int half = 0; half < game.scoringHalfCount && logComplete; ++half) {
      int entries = 0;
      while (entries < kLogEntriesPerHalf && (entries == 0 || (game.playLog[half][entries - 1].outsAndBatter & 3) < 3)) {
        ++entries;
      }
      // The half-inning's plays: the entries it had written at its last appearance.
      const int side = game.playLog[half][0].sideAndPitcher & 1;
      int plays = 0;
      for (const Observation& o : seen) {
        if (o.battingSide == side && ((o.halfInning + 1) / 2) == game.scoringHalfInning[half]) plays = o.logEntries;
      }
      if (plays >= kLogEntriesPerHalf) {
        logComplete = false;
        break;
      }
      logged[side] += RunsInLoggedHalf(game, half, plays);
    }
    if (logComplete) {
      ++gamesReadFromLog;
      EXPECT_EQ(logged[0], s.runs[0]);
      EXPECT_EQ(logged[1], s.runs[1]);
    }
  }
  observations = nullptr;
  EXPECT_GT(gamesReadFromLog, 250);
}

}  // namespace
}  // namespace vexo::testing
