// The start-new-season screen driven through the scripted backend on the stock universe
// (two leagues of 14 teams in divisions of 5, 4 and 5): the season types and their
// steppers, refused types, the option ticks, START NEW SEASON into a built season,
// help, and the background's labels clear of the controls.
#include "main/screens/league/start_new_season_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <fstream>
#include <string>
#include <vector>

#include "main/base/le.h"
#include "main/data/team_cache.h"
#include "main/frontend/application.h"
#include "main/platform/images.h"
#include "main/platform/scripted_backend.h"
#include "main/screens/league/league_screens.h"
#include "main/screens/league/playoff_bracket.h"
#include "main/season/new_season.h"
#include "main/season/schedule.h"
#include "main/season/season_hooks.h"
#include "main/ui/controls.h"
#include "main/ui/dialog_services.h"
#include "main/ui/fonts.h"
#include "main/ui/help.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_art.h"
#include "screens/program_controls.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

// Run returns the code of whatever left the screen, so comparing it with this value shows that a
// click neither closed the screen nor led elsewhere before the scripted menu choice.
constexpr uint32_t kStandings = 0x24;         // Season > Standings, where the tests leave to
constexpr uint32_t kPlayLeagueGamesCode = 32;  // Season > Play League Games
// This is a bit in the Season menu's enabled mask, unlike the constant above, which is the code
// returned when that entry is taken.
constexpr uint32_t kPlayLeagueGamesEntry = 1u << 0;

using Kind = RecordingUiServices::Kind;

using Point = ScreenPoint;
Point On(uint32_t control) { return ControlPoint({kStartNewSeasonScreen, control}); }
Point Start() { return On(kStartSeasonButton); }
Point PlayoffTeamsDone() { return ControlPoint({kPlayoffTeamsScreen, kPlayoffDone}); }

// The boxes of the ordinary types stand in the order of the type values, so the value is the
// offset from the first box. Interleague has a control of its own outside that row and must be
// caught before the addition.
uint32_t TypeBox(int32_t type) {
  return type == kSeason162Interleague ? kInterleagueTypeBox : kFirstSeasonTypeBox + static_cast<uint32_t>(type);
}
// The "-" (0), value (1) and "+" (2) of stepper row 0..3.
uint32_t Stepper(ChoiceStep row, int column) { return kGameCountDown + 3 * static_cast<uint32_t>(row) + column; }

// Run scripts the clicks, notes where its frames and polls begin, and runs the screen to its end.
// OpeningFrame and FramesAfterClicks then read those notes, so they describe the last Run only and
// mean nothing before one.
class StartNewSeasonTest : public ScreenAreaTest {
 protected:
  // The base set-up must come first. Both schedules are then emptied, so a first day other than
  // 0xFFFF proves later that a season was built.
  void SetUp() override {
    ScreenAreaTest::SetUp();
    ClearSchedule(*FirstLeague);
    ClearSchedule(*SecondLeague);
  }

  // Presses on the menu bar, holds the button for 4 polls and lets go over the entry: 27 + 25 * 4
  // + 12 puts the release at y = 139. The polls are absolute, so callers add their own starting
  // poll.
  void LeaveThroughTheMenu(uint32_t poll) {
    Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
  }
  // Clicks 20 polls apart from poll 20 on; then, unless a click leaves, Season >
  // Standings through the menu bar.
  uint32_t Run(const std::vector<Point>& clicks, bool leaveThroughTheMenu = true) {
    // The poll count carries on from one Run to the next within a test, so clicks are placed
    // relative to it. Two clicks from poll 100 fall at 120 and 140, and the menu is opened at 180.
    uint32_t poll = Script().Polls();
    clicksFrom_ = poll + 20;
    for (Point p : clicks) Click(poll += 20, p);
    // When a click itself leaves the screen there is no menu poll, and the largest value keeps the
    // window of FramesAfterClicks open to the end.
    menuAt_ = leaveThroughTheMenu ? poll + 40 : UINT32_MAX;
    if (leaveThroughTheMenu) LeaveThroughTheMenu(menuAt_);
    // Taken before the screen runs: the number of frames so far is the index of the first one this
    // run will present.
    openedAt_ = Script().Frames().size();
    return RunScreen(kStartNewSeasonScreen);
  }
  // The frame the last Run opened with, and those it presented between its first click
  // and the menu bar.
  const CapturedFrame& OpeningFrame() const { return platform_.backend.Frames().at(openedAt_); }
  // The window includes the poll of the first click and excludes that of the menu press. The last
  // frame found is therefore the screen as the clicks left it, without an open menu over it.
  std::vector<CapturedFrame> FramesAfterClicks() const {
    std::vector<CapturedFrame> found;
    const std::vector<CapturedFrame>& all = platform_.backend.Frames();
    std::copy_if(all.begin(), all.end(), std::back_inserter(found),
                 [&](const CapturedFrame& f) { return f.poll >= clicksFrom_ && f.poll < menuAt_; });
    return found;
  }

  // Keeps the order in which the calls were made. The record runs on over several Runs, so a test
  // that counts calls per case clears ui_.calls first.
  std::vector<RecordingUiServices::Call> Calls(Kind kind) const {
    std::vector<RecordingUiServices::Call> found;
    std::copy_if(ui_.calls.begin(), ui_.calls.end(), std::back_inserter(found),
                 [&](const RecordingUiServices::Call& c) { return c.kind == kind; });
    return found;
  }

  uint32_t clicksFrom_ = 0, menuAt_ = 0;
  size_t openedAt_ = 0;
};

// Each case opens the screen afresh, picks a type, works one stepper and leaves by the menu. The
// choices are read after the screen has closed.
TEST_F(StartNewSeasonTest, TypesSetTheirDefaultsAndTheSteppersKeepInBounds) {
  using S = ChoiceStep;
  struct Case {
    const char* what;
    int32_t type;
    // Clicked after the type box, because choosing a type sets the defaults the steps start from.
    std::vector<Point> steps;
    uint32_t games;
    uint8_t division, championship, final;
  };
  const auto times = [](int n, Point p) { return std::vector<Point>(n, p); };
  // Several rows click more often than the range allows, to show that the surplus does nothing.
  // Round robin starts at 5, so seven steps up would give 12 but stop at 10. The final series goes
  // 7, 5, 3, 1, and the fourth click changes nothing.
  const Case cases[] = {
      {"162 games: fixed count, best of 5, 7, 7", kSeason162Games, times(2, On(Stepper(S::kGameCount, 2))), 162, 5, 7, 7},
      {"interleague: the same defaults", kSeason162Interleague, {}, 162, 5, 7, 7},
      {"81 games: the count does not step", kSeason81Games, times(2, On(Stepper(S::kGameCount, 0))), 81, 5, 7, 7},
      {"generated: down to 160", kSeasonGenerated, times(2, On(Stepper(S::kGameCount, 0))), 160, 5, 7, 7},
      {"generated: not above 162", kSeasonGenerated, times(2, On(Stepper(S::kGameCount, 2))), 162, 5, 7, 7},
      {"round robin of 14 teams: 5 meetings, at most 10", kSeasonRoundRobin,
       times(7, On(Stepper(S::kGameCount, 2))), 10, 5, 7, 7},
      {"division series down to 1 and no further", kSeason162Games, times(3, On(Stepper(S::kDivisionSeries, 0))), 162,
       1, 7, 7},
      {"championship series up to 9 and no further", kSeason162Games,
       times(2, On(Stepper(S::kChampionshipSeries, 2))), 162, 5, 9, 7},
      {"final series down by twos to 1", kSeason162Games, times(4, On(Stepper(S::kFinalSeries, 0))), 162, 5, 7, 1},
      {"the value cell does nothing", kSeasonGenerated, {On(Stepper(S::kFinalSeries, 1))}, 162, 5, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Point> clicks = {On(TypeBox(c.type))};
    clicks.insert(clicks.end(), c.steps.begin(), c.steps.end());
    EXPECT_EQ(Run(clicks), kStandings);
    const NewSeasonChoices& choices = StartNewSeasonChoices;
    EXPECT_EQ(choices.seasonType, c.type);
    EXPECT_EQ(choices.gameCount, c.games);
    EXPECT_EQ(choices.divisionSeriesLength, c.division);
    EXPECT_EQ(choices.championshipSeriesLength, c.championship);
    EXPECT_EQ(choices.finalSeriesLength, c.final);
    // The cells are checked as well as the choices, since a value could change while its cell
    // still showed the old text.
    EXPECT_EQ(CellText({kStartNewSeasonScreen, kSeasonCaptionBox}), SeasonTypeCaption(c.type));
    EXPECT_EQ(CellText({kStartNewSeasonScreen, Stepper(S::kGameCount, 1)}), std::to_string(c.games));
    EXPECT_EQ(CellText({kStartNewSeasonScreen, Stepper(S::kFinalSeries, 1)}), std::to_string(c.final));
    // An accepted type brings up no notice or question. The calls are not cleared between cases,
    // so one made in an early case fails the later ones too.
    EXPECT_TRUE(ui_.calls.empty());
  }
}

TEST_F(StartNewSeasonTest, OnlyAStepThatAltersItsValueIsDrawn) {
  const uint32_t down = Stepper(ChoiceStep::kGameCount, 0);
  EXPECT_EQ(Run({On(down)}), kStandings) << "162 games are fixed";
  // The window holds no frame at all: a click on a stepper that cannot move does not even draw its
  // button pressed.
  EXPECT_TRUE(FramesAfterClicks().empty());
  EXPECT_EQ(Run({On(TypeBox(kSeasonGenerated))}), kStandings);
  // Copied, not bound by reference, because FramesAfterClicks returns a temporary vector that is
  // gone at the end of the statement.
  const CapturedFrame generated = FramesAfterClicks().back();
  EXPECT_EQ(Run({On(TypeBox(kSeasonGenerated)), On(down)}), kStandings);
  const std::vector<CapturedFrame> frames = FramesAfterClicks();
  // This stops the test before the frames are indexed from the end, where size() - 2 would wrap on
  // a shorter list.
  ASSERT_GE(frames.size(), 3u) << "the type, the pressed button, the new value";
  EXPECT_NE(frames[frames.size() - 2].pixels, generated.pixels) << "the button drawn down";
  EXPECT_NE(frames.back().pixels, frames[frames.size() - 2].pixels) << "161 in place of 162";
}

TEST_F(StartNewSeasonTest, ATypeThatDoesNotSuitTheLeaguesIsRefusedWithANotice) {
  struct Case {
    const char* what;
    uint8_t firstLeagueLastDivision;  // 5 in the stock universe; 4 gives 13 teams
    uint8_t headerSizes[3];           // both leagues' sizes in the universe header
    int32_t type;
  };
  // The first two cases make the first league 5 + 4 + 4 = 13 teams. The third keeps 14, since 7 +
  // 7 + 0 is still 14, so there the refusal comes from the division sizes and not from the team
  // count.
  const Case cases[] = {
      {"81 games with a league of 13", 4, {5, 4, 5}, kSeason81Games},
      {"a generated schedule with a league of 13", 4, {5, 4, 5}, kSeasonGenerated},
      {"interleague without divisions of 5, 4, 5", 5, {7, 7, 0}, kSeason162Interleague},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the notices of earlier cases would be counted too, and the check for exactly
    // one would fail from the second case on.
    ui_.calls.clear();
    // Every case writes both the league's last division and the header sizes, so nothing is
    // carried over from the case before.
    FirstLeague->divisionTeamCounts[2] = c.firstLeagueLastDivision;
    std::copy(std::begin(c.headerSizes), std::end(c.headerSizes), CurrentUniverse->divisionSizes1);
    std::copy(std::begin(c.headerSizes), std::end(c.headerSizes), CurrentUniverse->divisionSizes2);
    EXPECT_EQ(Run({On(TypeBox(c.type))}), kStandings);
    EXPECT_EQ(StartNewSeasonChoices.seasonType, kSeason162Games) << "the type stays as it opened";
    const auto notices = Calls(Kind::kNotice);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].lines[0], "THIS SCHEDULE IS NOT");
    EXPECT_EQ(notices[0].lines[1], "COMPATIBLE WITH THE CURRENT");
    EXPECT_EQ(notices[0].lines[2], "LEAGUE SETUP.");
  }
}

TEST_F(StartNewSeasonTest, TickBoxesToggleTheirOptionAndDrawOnlyTheirTick) {
  struct Case {
    const char* what;
    uint32_t control;
    // Points into the live record the screen changes, so the same pointer reads the value after
    // the toggle and again after it is put back.
    uint8_t* option;
    uint8_t before, after;
  };
  UniverseRecord& u = *CurrentUniverse;
  // These starting values must agree with the "before" column below, which is checked only at the
  // end of each case.
  FirstLeague->designatedHitter = 1;
  SecondLeague->designatedHitter = 0;
  CurrentSystemRecord->injuriesOn = 1;
  u.headToHeadOn = 0;
  u.situationalMode = 1;
  const Case cases[] = {
      {"first league's designated hitter", kFirstLeagueDhTick, &FirstLeague->designatedHitter, 1, 0},
      {"second league's designated hitter", kSecondLeagueDhTick, &SecondLeague->designatedHitter, 0, 1},
      {"injuries", kInjuriesTick, &CurrentSystemRecord->injuriesOn, 1, 0},
      {"head-to-head statistics", kHeadToHeadTick, &u.headToHeadOn, 0, 1},
      {"situational mode 0", kFirstSituationalTick, &u.situationalMode, 1, 0},
      {"situational mode 2", kFirstSituationalTick + 2, &u.situationalMode, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Point p = On(c.control);
    EXPECT_EQ(Run({p}), kStandings);
    EXPECT_EQ(*c.option, c.after);
    const std::vector<CapturedFrame> after = FramesAfterClicks();
    ASSERT_FALSE(after.empty());
    // Both references are used only until the next Run, which adds frames and can move the stored
    // ones.
    const CapturedFrame& opened = OpeningFrame();
    const CapturedFrame& toggled = after.back();
    for (int y = 30; y < 440; ++y)
      for (int x = 0; x < kImageWidth; ++x) {
        // The click point is the centre of an allowed patch of 49 by 41 pixels. A changed pixel
        // outside it means that more than the tick was redrawn.
        const bool nearTick = std::abs(x - p.x) <= 24 && std::abs(y - p.y) <= 20;
        // The situational modes exclude one another: choosing mode 2 also takes the tick off mode
        // 1. The whole group is therefore left out of the comparison, not just the clicked box.
        const bool nearSituational = c.control >= kFirstSituationalTick && x > 520 && y > 260 && y < 350;
        if (nearTick || nearSituational) continue;
        ASSERT_EQ(opened.pixels[y * kImageWidth + x], toggled.pixels[y * kImageWidth + x]) << x << "," << y;
      }
    // The loop alone would also pass if nothing had been drawn, so some pixel must differ.
    EXPECT_NE(opened.pixels, toggled.pixels);
    // Back to the option's first value for the next case.
    if (c.control < kFirstSituationalTick) EXPECT_EQ(Run({p}), kStandings);
    else EXPECT_EQ(Run({On(kFirstSituationalTick + 1)}), kStandings);
    // A plain tick returns on a second click, but a situational mode returns only by choosing the
    // old one, so mode 1's box was clicked there.
    EXPECT_EQ(*c.option, c.before);
  }
  EXPECT_TRUE(ui_.calls.empty());
}

TEST_F(StartNewSeasonTest, StartNewSeasonBuildsTheSeasonOrLeavesEverythingOnNo) {
  struct Case {
    const char* what;
    int32_t type;
    uint8_t headToHead;
    std::vector<int> answers;  // erase, all-star game
    uint32_t result;
    // The field is set to 9 before each run, a value neither answer produces. A 9 afterwards shows
    // it was left alone, while the round robin's 0 shows it was written although no question was
    // asked.
    uint8_t allStar;
    std::vector<std::string> questions;  // their first lines, in order
    const char* firstCall;               // first line of the first notice or question
  };
  const Case cases[] = {
      {"no: nothing is erased", kSeason162Games, 0, {kNoAnswer}, kStandings, 9, {"THIS WILL ERASE THE"},
       "THIS WILL ERASE THE"},
      {"yes, with an all-star game", kSeason162Games, 0, {kYesAnswer, kYesAnswer}, kPlayLeagueGamesCode, 1,
       {"THIS WILL ERASE THE", "WOULD YOU LIKE TO SCHEDULE AN"}, "THIS WILL ERASE THE"},
      {"head-to-head on: warned first; no all-star game", kSeason162Games, 1, {kYesAnswer, kNoAnswer},
       kPlayLeagueGamesCode, 0, {"THIS WILL ERASE THE", "WOULD YOU LIKE TO SCHEDULE AN"}, "USING HEAD-TO-HEAD STATS"},
      {"round robin: no all-star question", kSeasonRoundRobin, 0, {kYesAnswer}, kPlayLeagueGamesCode, 0,
       {"THIS WILL ERASE THE"}, "THIS WILL ERASE THE"},
      {"playoffs without chosen teams: refused, the screen goes on", kSeasonPlayoffsOnly, 1, {}, kStandings, 9, {},
       "THE CURRENT SCHEDULE CAN NOT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An earlier case may have built a season, which would make a refused one look built.
    ClearSchedule(*FirstLeague);
    ClearSchedule(*SecondLeague);
    CurrentUniverse->allStarScheduled = 9;
    CurrentUniverse->headToHeadOn = c.headToHead;
    ui_.calls.clear();
    // Replaces the whole list, so answers left over from the case before cannot be given to this
    // one.
    ui_.yesNoAnswers.assign(c.answers.begin(), c.answers.end());
    const bool built = c.result == kPlayLeagueGamesCode;
    // A postseason-only season opens the playoff teams' screen when chosen and again
    // after the refusal; that screen is left with its DONE.
    std::vector<Point> clicks = {On(TypeBox(c.type)), Start()};
    if (c.type == kSeasonPlayoffsOnly) clicks = {On(TypeBox(c.type)), PlayoffTeamsDone(), Start(), PlayoffTeamsDone()};
    // A built season leaves the screen by itself, so the menu is scripted only for the cases that
    // stay.
    EXPECT_EQ(Run(clicks, !built), c.result);
    std::vector<std::string> questions;
    for (const auto& call : Calls(Kind::kYesNo)) questions.push_back(call.lines[0]);
    EXPECT_EQ(questions, c.questions);
    ASSERT_FALSE(ui_.calls.empty());
    // Notices and questions share this record. Its first entry shows that the head-to-head warning
    // comes before the erase question, which the list of questions alone could not tell.
    EXPECT_EQ(ui_.calls[0].lines[0], c.firstCall);
    EXPECT_EQ(FirstLeague->schedule[0].day.get() != 0xFFFF, built);
    EXPECT_EQ(SecondLeague->schedule[0].day.get() != 0xFFFF, built);
    EXPECT_EQ(CurrentUniverse->allStarScheduled, c.allStar);
    if (built) {
      EXPECT_EQ(CurrentUniverse->seasonType, c.type);
    }
  }
}

// The refusal is a waiting notice: the release of the START click that brought it up
// does not dismiss it, so it stays for its 2,500 polls when nothing else comes.
TEST_F(StartNewSeasonTest, TheRefusalNoticeOutlastsTheStartClick) {
  // ScreenUiServices takes the place of the recorder here, because the test is about how long the
  // notice stays on the screen.
  ScreenUiServices screens;
  ScopedUiServices installed(screens);
  const uint32_t poll = Script().Polls();
  Click(poll + 20, On(TypeBox(kSeasonPlayoffsOnly)));
  Click(poll + 40, PlayoffTeamsDone());
  Click(poll + 60, Start());
  // The notice begins soon after poll 60 and lasts 2,500, so it is over near 2,560. A click at
  // 3,000 comes well after that and cannot cut it short.
  Click(poll + 3000, PlayoffTeamsDone());  // the bracket screen opens again after the notice
  LeaveThroughTheMenu(poll + 3040);
  EXPECT_EQ(RunScreen(kStartNewSeasonScreen), kStandings);
  const std::vector<CapturedFrame>& frames = Script().Frames();
  bool waited = false;
  for (size_t i = 0; i + 1 < frames.size(); ++i) {
    if (frames[i].poll >= poll + 62 && frames[i + 1].poll - frames[i].poll >= 2500) waited = true;
  }
  EXPECT_TRUE(waited) << "the notice was shown for its whole wait";
}

TEST_F(StartNewSeasonTest, SeasonMenuStartsASeasonAndOpensPlayLeagueGames) {
  SetNormalMenuMasks();
  // Checked beforehand so that the same bit, found set at the end, proves that starting the season
  // enabled the entry.
  ASSERT_EQ(Menus[kSeasonMenu].enabledMask & kPlayLeagueGamesEntry, 0u) << "nothing to play yet";
  // Yes to erasing the old season, no to the all-star game. No type box is clicked, so the season
  // built has the type the screen opens with.
  ui_.yesNoAnswers = {kYesAnswer, kNoAnswer};
  Click(20, Start());
  EXPECT_EQ(RunNewSeasonSetup(), static_cast<int>(kPlayLeagueGamesCode));
  EXPECT_NE(FirstLeague->schedule[0].day.get(), 0xFFFF);
  EXPECT_EQ(CurrentUniverse->seasonType, kSeason162Games);
  EXPECT_TRUE(TeamCache.changed);
  EXPECT_NE(Menus[kSeasonMenu].enabledMask & kPlayLeagueGamesEntry, 0u);
}

TEST_F(StartNewSeasonTest, ALaterChallengeSeasonLeavesAtTheFirstInputAndRebuildsTheSeason) {
  UniverseRecord& u = *CurrentUniverse;
  u.generalManagerMode = 1;
  u.gamesPerTeam = 162;
  u.seasonType = kSeason162Games;
  // One year past the first manager year makes this a later season of the challenge. With a first
  // year of 2026 the current year is 2027, and the rebuild must bring it to 2028.
  u.year.set(static_cast<uint16_t>(u.firstManagerYear.get() + 1));
  // Aimed at a tick box on purpose: if the screen treated the click as more than a signal to
  // leave, the designated hitter option would change.
  Click(40, On(kFirstLeagueDhTick));
  const uint8_t designatedHitter = FirstLeague->designatedHitter;
  EXPECT_EQ(RunNewSeasonSetup(), static_cast<int>(kPlayLeagueGamesCode));
  EXPECT_GE(Script().Polls(), 40u) << "the screen waited for the input";
  EXPECT_EQ(FirstLeague->designatedHitter, designatedHitter) << "the click only left the screen";
  EXPECT_EQ(u.year.get(), u.firstManagerYear.get() + 2);
  EXPECT_NE(FirstLeague->schedule[0].day.get(), 0xFFFF);
}

TEST_F(StartNewSeasonTest, EscapeOpensTheMenuBar) {
  Script().At(20).MoveTo(600, 300).Key(VK_ESCAPE).At(26).LeftUp();
  // The bar is worked by keys alone: one step to the right, one down, then Return. The pointer was
  // moved to (600, 300) beforehand, away from the bar.
  Script().At(28).Key(VK_RIGHT).At(30).Key(VK_DOWN).At(32).Key(VK_RETURN);
  EXPECT_EQ(RunScreen(kStartNewSeasonScreen), 0x11u) << "League > Create Baseball Universe";
}

TEST_F(StartNewSeasonTest, HelpComesBackToTheSameScreen) {
  {
    // The inner block ends the stream's life, which writes out and closes the file before the
    // screen runs and help is asked for.
    std::ofstream help("extras40/help.txt");
    for (int line = 0; line < 2318; ++line) help << "LINE " << line << "\n";
  }
  Click(20, On(TypeBox(kSeasonGenerated)));
  Script().At(40).Key(VK_F10);
  ClickControl(60, kHelpDone);
  LeaveThroughTheMenu(100);
  EXPECT_EQ(RunScreen(kStartNewSeasonScreen), kStandings);
  const std::vector<CapturedFrame>& frames = Script().Frames();
  // The first frame from the type click on is the reference picture. The check after it must stop
  // the test if there is none, because the iterator is dereferenced below.
  const auto afterType = std::find_if(frames.begin(), frames.end(), [](const CapturedFrame& f) { return f.poll >= 20; });
  ASSERT_NE(afterType, frames.end());
  EXPECT_TRUE(std::any_of(afterType, frames.end(), [&](const CapturedFrame& f) { return f.pixels != afterType->pixels; }))
      << "the help was shown";
  EXPECT_TRUE(std::equal(afterType->pixels.begin(), afterType->pixels.end(), ScreenImage))
      << "the screen came back as it was, on the generated schedule";
  EXPECT_EQ(StartNewSeasonChoices.seasonType, kSeasonGenerated);
}

TEST_F(StartNewSeasonTest, BackgroundLabelsStayClearOfTheControls) {
  const ScreenDescriptor& screen = *FindScreen(kStartNewSeasonScreen);
  // The loop over the controls relies on this count, so a mismatch ends the test here.
  ASSERT_EQ(CountControls(screen.controls), kStartNewSeasonControlCount);
  EXPECT_EQ(screen.pool[screen.pictures[0].poolIndex], 13) << "startnew.cmp";
  ASSERT_NE(FindScreenArt(kStartNewSeasonScreen), nullptr);
  const std::vector<ScreenLabel>& labels = FindScreenArt(kStartNewSeasonScreen)->labels;
  ASSERT_FALSE(labels.empty());
  // A label's y is taken as its middle line, with 7 pixels reaching up and 7 down.
  constexpr int kHalfHeight = 7;
  constexpr int kTickOverhang = 9;  // a tick mark reaches this far left of its box
  for (const ScreenLabel& l : labels) {
    SCOPED_TRACE(l.text);
    const int width = MeasureText(l.text.c_str(), kScreenTextSlot);
    ASSERT_GT(width, 0);
    // A left-anchored label starts at x, and the others are centred on it: a width of 60 at x =
    // 100 runs from 70 to 130.
    const int left = l.anchor == LabelAnchor::kLeft ? l.x : l.x - width / 2;
    for (uint32_t c = 0; c < kStartNewSeasonControlCount; ++c) {
      const ControlGeometry g = ReadControlGeometry(screen, c);
      const int height = g.height == 0 ? 27 : g.height;  // the bar button
      // Being clear on one side is enough. The overhang counts only to the left: beside a control
      // whose left edge is 200, a label must end before 191.
      const bool apart = left + width < g.left - kTickOverhang || left > g.left + g.width || l.y + kHalfHeight < g.top ||
                         l.y - kHalfHeight > g.top + height;
      EXPECT_TRUE(apart) << "control " << c;
    }
  }
}

}  // namespace
}  // namespace vexo::testing
