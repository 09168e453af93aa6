// The whole program: the launcher starts main, whose scripted game (an exhibition,
// or a featured game of the schedule) is handed over (exit 3); the stand-in action
// program plays it and asks for main (exit 1); main takes the game over and deletes
// "game.40", and its scripted "Exit to System" (exit 8) ends the launcher with 0.
//
// The launcher finds main and krell in the working folder: small wrappers that
// note each start, give each start of main its own input script (the platform's
// scripted backend, VEXO_INPUT_SCRIPT) and run the built programs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "main/data/league.h"
#include "main/base/record_file.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/season/schedule.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "platform/child_process.h"
#include "screens/program_controls.h"
#include "screens/screen_fixture.h"
#include "support/files.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::BuiltProgram;
using testing::ReadText;
using testing::RunChild;
using testing::TemporaryFolder;

std::string DataRoot() { return (fs::path(VEXO_BUILD_DIR) / "dataroot").string(); }

void WriteProgram(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
  fs::permissions(file, fs::perms::owner_all);
}

// Input scripts in the scripted backend's text form, clicks aimed at the controls of
// the program's screens (registered here to read their places).
std::string Click(uint32_t poll, testing::ScreenControl control) {
  RegisterAllScreens();
  return testing::ClickControlLines(poll, control);
}

// The first start shows the intro, which Escape skips; then main menu button 0, the
// first two teams of the first division, Done, PLAY BALL.
std::string ExhibitionScript() {
  return "5 key 27\n" + Click(200, testing::kExhibitionGameButton) + Click(240, testing::ChooserTeam(0)) +
         Click(260, testing::ChooserTeam(1)) + Click(300, testing::kOptionPagesDone) +
         Click(340, testing::kLineupPlayBall);
}

// The start after the action program shows no intro: Escape opens the Main pull-down
// at once; eight arrows mark its last entry, Exit to System.
std::string ExitToSystemScript(int poll) {
  const auto at = [poll](int offset) { return std::to_string(poll + offset); };
  std::string script = at(0) + " move 600 300\n" + at(0) + " key 27\n" + at(4) + " lup\n";
  for (int i = 0; i < 8; ++i) script += at(6 + 2 * i) + " key 40\n";
  return script + at(24) + " key 13\n";
}

// The launcher run of one trip: main's starts take main1.script, main2.script, ...;
// krell keeps a copy of the game it played in "played.40". Returns the launcher's
// exit code.
int RunTrip(const fs::path& work, const std::vector<std::string>& scripts) {
  for (size_t i = 0; i < scripts.size(); ++i) std::ofstream(work / ("main" + std::to_string(i + 1) + ".script")) << scripts[i];
  WriteProgram(work / "main",
               "#!/bin/sh\necho \"main $*\" >> starts.log\n"
               "n=$(grep -c '^main' starts.log)\n"
               "VEXO_INPUT_SCRIPT=main$n.script exec " + BuiltProgram("main/main").string() + " \"$@\"\n");
  WriteProgram(work / "krell",
               "#!/bin/sh\necho \"krell $*\" >> starts.log\n" + BuiltProgram("tools/krell/krell").string() +
                   " \"$@\"\ncode=$?\ncp game.40 played.40\nexit $code\n");
  return RunChild({BuiltProgram("launcher/launcher").string()},
                  {{"VEXO4_DATA_ROOT", DataRoot()}, {"DISPLAY", ""}, {"KRELL_SEED", "5"}}, work, 60000);
}

TEST(RoundTrip, ExhibitionGoesThroughTheActionProgramAndBack) {
  TemporaryFolder folder;
  const fs::path work = folder.path();
  ASSERT_EQ(RunTrip(work, {ExhibitionScript(), ExitToSystemScript(40)}), 0);

  EXPECT_EQ(ReadText(work / "starts.log"), "main -v4\nkrell -v4\nmain -v4\n");
  const std::string played = ReadText(work / "played.40");
  ASSERT_EQ(played.size(), 22854u);
  EXPECT_EQ(played[21156], 1) << "the action program completed the game";
  EXPECT_EQ(played[20858], 2) << "an exhibition game";
  EXPECT_FALSE(fs::exists(work / "game.40")) << "main took the game over";
  const std::string system = ReadText(work / "system.40");
  ASSERT_EQ(system.size(), 142u);
  EXPECT_EQ(system[98], 8);
  EXPECT_EQ(std::string(system.c_str()), "classic");
}

// The records of the working folder in memory while the object lives.
class LoadedUniverse {
 public:
  explicit LoadedUniverse(const fs::path& work) : previous_(fs::current_path()) {
    fs::current_path(work);
    loaded_ = ReadSystemRecord() && LoadUniverse();
    if (loaded_) LoadTeamCache();
  }
  ~LoadedUniverse() {
    FreeTeamCache();
    FreeUniverse();
    delete CurrentSystemRecord;
    CurrentSystemRecord = nullptr;
    fs::current_path(previous_);
  }
  // Writes the universe back (and frees it, as the game does at exit).
  bool Save() { return std::exchange(loaded_, false) && SaveUniverse(); }
  bool loaded() const { return loaded_; }

 private:
  fs::path previous_;
  bool loaded_ = false;
};

uint32_t SeasonAtBats(int slot) {
  uint32_t atBats = 0;
  if (const TeamRecord* team = CachedTeam(slot)) {
    for (const PlayerRecord& p : team->seasonBlock().players) atBats += p.atBats.get(kBothSplits);
  }
  return atBats;
}

// Season > Play League Games: Escape opens the Main pull-down, two arrows right the
// Season one with its first entry marked. On the calendar: the next-featured-game
// button, then PLAY BALL; the featured game's option pages: Done; its line-ups:
// PLAY BALL.
std::string FeaturedGameScript() {
  std::string script = "5 key 27\n200 move 600 300\n200 key 27\n204 lup\n206 key 39\n208 key 39\n212 key 13\n";
  return script + Click(260, testing::kNextFeaturedGameButton) + Click(300, testing::kCalendarPlayBall) +
         Click(340, testing::kOptionPagesDone) + Click(380, testing::kLineupPlayBall);
}

TEST(RoundTrip, FeaturedLeagueGameLandsInItsEntryStandingsAndStatistics) {
  TemporaryFolder folder;
  const fs::path work = folder.path();
  const std::map<std::string, std::string> env = {{"VEXO4_DATA_ROOT", DataRoot()}};
  const std::string vexosim = BuiltProgram("tools/vexosim/vexosim").string();
  ASSERT_EQ(RunChild({vexosim, "setup", "CLASSIC"}, env, work), 0);
  ASSERT_EQ(RunChild({vexosim, "new-season", "--seed", "1"}, env, work), 0);
  ScheduleEntry featured{};
  {
    LoadedUniverse universe(work);
    ASSERT_TRUE(universe.loaded());
    FirstLeague->schedule[0].flags |= kFeaturedGame;
    featured = FirstLeague->schedule[0];
    // Under a roof the game cannot be rained out to another day.
    FirstLeague->coveredPark[featured.home] = 1;
    ASSERT_TRUE(universe.Save());
  }

  ASSERT_EQ(RunTrip(work, {FeaturedGameScript(), ExitToSystemScript(40)}), 0);

  EXPECT_EQ(ReadText(work / "starts.log"), "main -v4\nkrell -v4\nmain -v4\n");
  GameRecord played;
  ASSERT_TRUE(ReadRecordFile((work / "played.40").string(), played));
  EXPECT_EQ(played.state.gameOver, 1);
  EXPECT_EQ(played.state.gameKind, kRegularSeasonGame);
  EXPECT_EQ(played.state.visitorCode, featured.visitor);
  EXPECT_EQ(played.state.homeCode, featured.home);
  EXPECT_FALSE(fs::exists(work / "game.40"));

  LoadedUniverse universe(work);
  ASSERT_TRUE(universe.loaded());
  const ScheduleEntry& entry = FirstLeague->schedule[0];
  EXPECT_TRUE(IsPlayed(entry));
  EXPECT_EQ(entry.flags & kFeaturedGame, 0);
  EXPECT_EQ(entry.visitorRuns, played.state.runs[0]);
  EXPECT_EQ(entry.homeRuns, played.state.runs[1]);
  const int home = featured.home, visitor = featured.visitor;
  EXPECT_EQ(FirstLeague->homeWins[home] + FirstLeague->homeLosses[home], 1);
  EXPECT_EQ(FirstLeague->roadWins[visitor] + FirstLeague->roadLosses[visitor], 1);
  EXPECT_EQ(FirstLeague->homeWins[home], played.state.runs[1] > played.state.runs[0] ? 1 : 0);
  int playedEntries = 0;
  for (const LeagueRecord* league : {FirstLeague, SecondLeague}) {
    for (const ScheduleEntry& e : league->schedule) playedEntries += IsPlayed(e) ? 1 : 0;
  }
  EXPECT_EQ(playedEntries, 1) << "the hand-over stopped the day at its first game";
  EXPECT_GT(SeasonAtBats(home), 0u);
  EXPECT_GT(SeasonAtBats(visitor), 0u);
  for (int slot = 0; slot < kTeamsPerLeague; ++slot) {
    if (slot == home || slot == visitor) continue;
    EXPECT_EQ(SeasonAtBats(slot), 0u) << slot;
  }
}

}  // namespace
}  // namespace vexo
