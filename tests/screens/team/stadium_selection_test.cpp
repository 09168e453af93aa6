// The stadium of the coming game: the wind turned and strengthened step by step, the
// climate and park values within their ranges, the park trivia, and screen 22 writing
// the chosen park and its adjusted values into the game.
#include <gtest/gtest.h>

#include <cstring>

#include "main/admin/stadium_assignment.h"
#include "main/data/screen_numbers.h"
#include "main/data/stadium_files.h"
#include "main/platform/pixels.h"
#include "main/screens/team/stadium_conditions.h"
#include "main/sim/game_record.h"
#include "main/ui/screen_runner.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

// Steps the wind, climate and park values of a GameRecord directly, then works the stadium screen
// with scripted clicks and reads the results from the global CurrentGame. SetWind stores signed
// components in two unsigned bytes, so -1 is kept as 255 and has to be read back as signed. The
// condition tests own their records, while the screen tests need the fixture to allocate
// CurrentGame before RunScreen and free it afterwards. Expected screen values come from the park's
// own file, read separately.
void SetWind(GameRecord& game, int x, int y) {
  game.state.windBytes[0] = static_cast<uint8_t>(static_cast<int8_t>(x));
  game.state.windBytes[1] = static_cast<uint8_t>(static_cast<int8_t>(y));
}

TEST(StadiumConditionsTest, WindSpeedStepsFromCalmToSeventyFiveAndBack) {
  auto game = std::make_unique<GameRecord>();
  ChangeWindSpeed(*game, false);
  EXPECT_EQ(WindSpeed(*game), 0) << "calm stays calm going down";
  ChangeWindSpeed(*game, true);
  EXPECT_EQ(game->state.windBytes[0], 0);
  EXPECT_EQ(game->state.windBytes[1], 1) << "a wind of 1 blowing out";
  // Starts at 2 because the wind is already 1, and runs three steps past the maximum to show that
  // further steps leave it there.
  for (int d = 2; d <= kMaximumWindSpeed + 3; ++d) {
    ChangeWindSpeed(*game, true);
    EXPECT_EQ(WindSpeed(*game), std::min(d, kMaximumWindSpeed));
    EXPECT_EQ(WindDirection(*game), 0);
  }
  SetWind(*game, 0, 1);
  ChangeWindSpeed(*game, false);
  EXPECT_EQ(WindDirection(*game), kCalmDirection);
}

TEST(StadiumConditionsTest, TurningKeepsTheSpeedOnEveryDiagonalAndCalmCannotTurn) {
  auto game = std::make_unique<GameRecord>();
  ChangeWindDirection(*game, true);
  EXPECT_EQ(WindDirection(*game), kCalmDirection);
  for (int speed : {1, 2, 5, 12, 33, 75}) {
    SetWind(*game, 0, speed);
    for (int turn = 1; turn <= 8; ++turn) {
      ChangeWindDirection(*game, true);
      EXPECT_EQ(WindDirection(*game), turn % 8) << speed;
      EXPECT_GE(WindSpeed(*game), speed) << speed << " turned " << turn;
      // Components are whole numbers, so a diagonal cannot always match the speed: for 5, (3,3) is
      // about 4.24 long and (4,4) about 5.66. One above is allowed, measured against the starting
      // speed, so the error may not build up over eight turns.
      EXPECT_LE(WindSpeed(*game), speed + 1) << speed << " turned " << turn;
    }
    ChangeWindDirection(*game, false);
    EXPECT_EQ(WindDirection(*game), 7);
  }
  SetWind(*game, 7, 7);  // a diagonal speeds up and slows down along itself
  const int speed = WindSpeed(*game);
  ChangeWindSpeed(*game, true);
  EXPECT_EQ(WindSpeed(*game), speed + 1);
  EXPECT_EQ(WindDirection(*game), 1);
  ChangeWindSpeed(*game, false);
  EXPECT_EQ(WindSpeed(*game), speed);
}

TEST(StadiumConditionsTest, ClimateAndParkValuesStopAtTheirBounds) {
  auto game = std::make_unique<GameRecord>();
  for (int i = 0; i < 120; ++i) {
    StepByteClimate(*game, true);
    StepWordClimate(*game, true);
  }
  EXPECT_EQ(ByteClimate(*game), 110);
  EXPECT_EQ(WordClimate(*game), 100);
  StepWordClimate(*game, false);
  EXPECT_EQ(WordClimate(*game), 99);
  // The limit is tested before the step of 100 is added: 49,950 still passes and becomes 50,050,
  // which the next step then leaves alone.
  game->state.crowdSize.set(49950);
  StepParkValue(*game, true);
  EXPECT_EQ(ParkValue(*game), 50050) << "rises while below 50,000";
  StepParkValue(*game, true);
  EXPECT_EQ(ParkValue(*game), 50050);
  game->state.crowdSize.set(100);
  StepParkValue(*game, false);
  EXPECT_EQ(ParkValue(*game), 0);
}

TEST(StadiumConditionsTest, TriviaVariantsFollowTheRandomWord) {
  // The name is found in either case, and word 3 picks the same line as word 0, as a remainder by
  // three would. For KANSAS CITY below, words 2 and 4 agree and 3 differs, which fits a choice of
  // two.
  EXPECT_EQ(GetStadiumTriviaLine("boston", 0, 0), GetStadiumTriviaLine("BOSTON", 0, 3));
  EXPECT_NE(GetStadiumTriviaLine("BOSTON", 0, 0), GetStadiumTriviaLine("BOSTON", 0, 1));
  EXPECT_NE(GetStadiumTriviaLine("BOSTON", 0, 1), GetStadiumTriviaLine("BOSTON", 0, 2));
  EXPECT_EQ(GetStadiumTriviaLine("KANSAS CITY", 1, 2), GetStadiumTriviaLine("KANSAS CITY", 1, 4));
  EXPECT_NE(GetStadiumTriviaLine("KANSAS CITY", 1, 2), GetStadiumTriviaLine("KANSAS CITY", 1, 3));
  EXPECT_NE(GetStadiumTriviaLine("COLORADO", 1, 0), "");
  EXPECT_EQ(GetStadiumTriviaLine("LAKESHORE DOME", 0, 0), "");
}

class StadiumSelectionTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    AllocateGameRecord();
    list_ = ListStadiumFiles();
    ASSERT_GT(list_.size(), 3u);
  }
  void TearDown() override {
    FreeGameRecord();
    ScreenAreaTest::TearDown();
  }
  StadiumList list_;
};

TEST_F(StadiumSelectionTest, AChosenParkAndItsAdjustedValuesGoIntoTheGame) {
  StadiumRecord park{};
  ASSERT_TRUE(ReadStadiumConfig(list_[2].stem, park));
  // The park is chosen first because the later clicks adjust the values it brings; the
  // expectations below are the park's own values moved by one step.
  ClickControl(20, {kStadiumSelectionScreen, 14});  // the third park
  ClickControl(40, {kStadiumSelectionScreen, 23});  // wind speed up
  ClickControl(60, {kStadiumSelectionScreen, 27});  // word-table value up
  ClickControl(80, {kStadiumSelectionScreen, 28});  // byte-table value down
  ClickControl(100, {kStadiumSelectionScreen, 31}); // park value up
  ClickControl(120, {kStadiumSelectionScreen, 34}); // DONE
  EXPECT_EQ(RunScreen(kStadiumSelectionScreen), kAccept);
  const GameRecord& game = *CurrentGame;
  EXPECT_EQ(FieldString(game.state.stadiumName), list_[2].stem);
  const uint8_t* raw = reinterpret_cast<const uint8_t*>(&game);
  const int speed = IntegerDistance(park.windX, park.windY);
  EXPECT_EQ(IntegerDistance(static_cast<int8_t>(raw[21133]), static_cast<int8_t>(raw[21134])),
            std::min(speed + 1, kMaximumWindSpeed));
  EXPECT_EQ(raw[21137], std::min(AverageStadiumClimateA(park) + 1, 100));
  EXPECT_EQ(raw[21136], std::max(AverageStadiumClimateB(park) - 1, 0));
  // The crowd is stored low byte first: bytes 16 and 39 make 16 + 39 * 256 = 10,000. One click
  // adds 100.
  EXPECT_EQ(raw[21138] | raw[21139] << 8, park.defaultCrowd.get() + 100);
}

TEST_F(StadiumSelectionTest, AGameNamingAParkShowsItsValuesAndKeepsItsStem) {
  StadiumRecord park{};
  ASSERT_TRUE(ReadStadiumConfig(list_[5].stem, park));
  // The park is named before the screen opens and no row is clicked, so the name alone must lead
  // the screen to the right values.
  SetGameStadium(*CurrentGame, list_[5].stem);
  ClickControl(20, {kStadiumSelectionScreen, 34});
  EXPECT_EQ(RunScreen(kStadiumSelectionScreen), kAccept);
  EXPECT_EQ(FieldString(CurrentGame->state.stadiumName), list_[5].stem);
  EXPECT_EQ(CurrentGame->state.crowdSize.get(), park.defaultCrowd.get());
  EXPECT_EQ(WordClimate(*CurrentGame), AverageStadiumClimateA(park));
}

}  // namespace
}  // namespace vexo::testing
