// The box-score pages driven through the scripted backend on the stock universe: paging
// between batters and pitchers, the other team, SAVE, and the caller's game and teams put
// back whatever way the pages are left.
#include "main/screens/league/box_score_screens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/season/box_archive.h"
#include "screens/screen_fixture.h"
#include "ui/drawn_text.h"

namespace vexo::testing {
namespace {

// Bar buttons of the two pages.
constexpr ScreenControl kBattersDone{kBoxScoreBattersScreen, 19}, kSeePitchers{kBoxScoreBattersScreen, 20},
    kBattersOtherTeam{kBoxScoreBattersScreen, 21}, kBattersSave{kBoxScoreBattersScreen, 22};
constexpr ScreenControl kPitchersDone{kBoxScorePitchersScreen, 21}, kSeeBatters{kBoxScorePitchersScreen, 22},
    kPitchersSave{kBoxScorePitchersScreen, 24};
// The archive the tests append to and open from. SAVE on an exhibition writes to a different one,
// kAllTimeArchive.
constexpr uint8_t kNotesArchive = 0;
constexpr uint8_t kExhibition = 2;

// A finished game is made in memory, appended to an archive and then shown from there by
// ShowBoxScore, so a change to game_ counts only if it is made before Archive.
class BoxScoreScreensTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    BoxScoreSide = 0;
    std::memset(game_.get(), 0, sizeof(GameRecord));
    GameState& s = game_->state;
    // The record has to carry the name of the loaded universe, or ShowBoxScore declines to show
    // it.
    std::memcpy(s.universeName, CurrentUniverse->universeFolder, sizeof s.universeName);
    s.homeCode = 0;
    s.visitorCode = 1;
    std::memcpy(s.homeTeamStem, FirstLeague->teamFileStems[0], sizeof s.homeTeamStem);
    std::memcpy(s.visitorTeamStem, FirstLeague->teamFileStems[1], sizeof s.visitorTeamStem);
    // Index 0 is the visitors' side and index 1 the home side, so the home team wins 5 to 3.
    s.runs[0] = 3, s.runs[1] = 5;
    s.gameOver = 1;
    s.inning = 9;
    for (int side = 0; side < 2; ++side) {
      s.playedFlags[side][0] = 1;
      s.boxOrder[side][0] = 0x10;  // leads off, first in his spot
      s.boxPosition[side][0] = 8;
    }
    game_->noteCategory.set(1);
  }

  // A failed assertion in here ends this helper, not the test that called it.
  void Archive() { ASSERT_TRUE(AppendGameToArchive(*game_, kNotesArchive)); }

  // The clicks 20 polls apart, then the box score of the record.
  uint32_t Run(const std::vector<ScreenControl>& clicks, int index = 0) {
    uint32_t poll = Script().Polls();
    for (ScreenControl c : clicks) ClickControl(poll += 20, c);
    return ShowBoxScore(kNotesArchive, index);
  }

  std::vector<std::string> Notices() const {
    std::vector<std::string> lines;
    for (const auto& call : ui_.calls)
      if (call.kind == RecordingUiServices::Kind::kNotice) lines.push_back(call.lines[2]);
    return lines;
  }

  std::unique_ptr<GameRecord> game_ = std::make_unique<GameRecord>();
};

TEST_F(BoxScoreScreensTest, PagesAndSidesFollowTheButtons) {
  Archive();
  // Going to the pitchers leaves the side at 1 whatever it was before, from 0 in the second case
  // and from 1 in the last, and coming back keeps it. The other-team button switches between 0 and
  // 1.
  const struct {
    const char* name;
    std::vector<ScreenControl> clicks;
    uint8_t side;
  } cases[] = {
      {"done at once", {kBattersDone}, 0},
      {"to the pitchers and back", {kSeePitchers, kSeeBatters, kBattersDone}, 1},
      {"other team", {kBattersOtherTeam, kBattersDone}, 1},
      {"other team twice", {kBattersOtherTeam, kBattersOtherTeam, kBattersDone}, 0},
      {"the pitchers show the home team", {kBattersOtherTeam, kSeePitchers, kPitchersDone}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The side is a global that keeps the last value the pages gave it, so without this the case
    // before would decide where the next one starts.
    BoxScoreSide = 0;
    EXPECT_EQ(Run(c.clicks), kAccept);
    EXPECT_EQ(BoxScoreSide, c.side);
  }
}

TEST_F(BoxScoreScreensTest, TheCallersGameAndTeamsComeBack) {
  Archive();
  // These globals are noted before the pages run. Pointers are compared, so the caller must get
  // back the same objects and not copies with equal contents.
  GameRecord* const game = CurrentGame;
  TeamRecord* const home = GameHomeTeam;
  TeamRecord* const visitors = GameVisitingTeam;
  TeamRecord* const working = WorkingTeam;
  EXPECT_EQ(Run({kSeePitchers, kPitchersDone}), kAccept);
  EXPECT_EQ(ShowBoxScore(kNotesArchive, 5), kKeepScreen);  // no such record: nothing shown
  EXPECT_EQ(CurrentGame, game);
  EXPECT_EQ(GameHomeTeam, home);
  EXPECT_EQ(GameVisitingTeam, visitors);
  EXPECT_EQ(WorkingTeam, working);
}

TEST_F(BoxScoreScreensTest, ARecordOfAnotherUniverseIsNotShown) {
  // Ten bytes are the nine letters and the closing zero. The name is changed before Archive, since
  // the archived record is the one that is checked.
  std::memcpy(game_->state.universeName, "ELSEWHERE", 10);
  Archive();
  EXPECT_EQ(ShowBoxScore(kNotesArchive, 0), kKeepScreen);
}

TEST_F(BoxScoreScreensTest, PagesShowTheScoreLineAndTheBatters) {
  Archive();
  ScopedTextRecorder drawn;
  EXPECT_EQ(Run({kSeePitchers, kPitchersDone}), kAccept);
  const std::string home = FieldString(FirstLeague->teamAbbreviations[0]);
  const std::string visitors = FieldString(FirstLeague->teamAbbreviations[1]);
  bool scoreLine = false, position = false;
  for (const DrawnText& t : drawn.texts()) {
    scoreLine |= t.text == home + " 5, " + visitors + " 3";
    // A substitute's name begins with a space, so a first character other than a space marks a
    // starter. His position code 8 is printed as RF.
    position |= t.text.ends_with(" (RF)") && t.text[0] != ' ';
  }
  EXPECT_TRUE(scoreLine);
  EXPECT_TRUE(position);  // the starter, not indented
}

TEST_F(BoxScoreScreensTest, SaveKeepsAGameOnceAndAddsExhibitionsToTheAllTimeArchive) {
  const struct {
    const char* name;
    int16_t tag;
    uint8_t kind;
    uint8_t over;
    ScreenControl save, done;
    std::vector<std::string> notices;
    int allTime;
  } cases[] = {
      {"a kept game of note", 1, 0, 1, kBattersSave, kBattersDone, {"HAS ALREADY BEEN SAVED"}, 0},
      {"an exhibition", 0, kExhibition, 1, kPitchersSave, kPitchersDone, {}, 1},
      {"a season game", 0, 0, 1, kBattersSave, kBattersDone, {}, 0},
      {"a game not over", 0, kExhibition, 0, kBattersSave, kBattersDone, {"CAN BE SAVED"}, 0},
  };
  // Each case appends one more record to the same archive, so the first case opens record 0, the
  // second record 1, and so on.
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui_.calls.clear();
    game_->noteCategory.set(static_cast<uint16_t>(c.tag));
    game_->state.gameKind = c.kind;
    game_->state.gameOver = c.over;
    Archive();
    std::vector<ScreenControl> clicks = {c.save, c.done};
    // The pitchers' SAVE button can be clicked only once that page is up, so the page change goes
    // in front.
    if (c.save.screen == kBoxScorePitchersScreen) clicks.insert(clicks.begin(), kSeePitchers);
    // The all-time archive keeps what an earlier case added, so its growth is compared and not its
    // total.
    const int before = CountArchivedGames(kAllTimeArchive);
    EXPECT_EQ(Run(clicks, index++), kAccept);
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(CountArchivedGames(kAllTimeArchive) - before, c.allTime);
  }
  GameRecord saved;
  ASSERT_TRUE(ReadArchivedGame(saved, 0, kAllTimeArchive));
  // The exhibition is the one case that reached the all-time archive, so it is record 0. It was
  // archived with category 0 and comes back with 15, so the saved copy is marked.
  EXPECT_EQ(saved.noteCategory.get(), 15);
}

}  // namespace
}  // namespace vexo::testing
