// The administration in the whole program, scripted: a universe created from the stock
// one under a typed name, loaded, one team dragged out and one in, the new team placed
// in the division the other left and the alignment saved on the way out; the built
// vexosim then selects the new universe and gives it a 162-game season.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "main/base/record_file.h"
#include "main/data/league.h"
#include "main/data/screen_numbers.h"
#include "main/screens/admin/add_remove_teams_form.h"
#include "main/screens/admin/alignment_form.h"
#include "main/screens/admin/create_universe_screen.h"
#include "main/screens/admin/universe_selection_screen.h"
#include "main/screens/screens.h"
#include "platform/child_process.h"
#include "screens/click_control.h"
#include "support/files.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kExitToSystem = 8;
constexpr int kGap = 60;  // polls between two steps: room for a screen to come up

// An input script in the scripted backend's text form, one step after another.
class Script {
 public:
  Script& Click(int screen, uint32_t control) {
    text_ += ClickControlLines(Next(), {screen, control});
    return *this;
  }
  Script& Keys(std::initializer_list<int> keys) {
    int poll = Next();
    for (int key : keys) text_ += Line(poll += 2, "key " + std::to_string(key));
    poll_ = poll;
    return *this;
  }
  Script& Type(const std::string& text) {
    int poll = Next();
    for (char c : text) text_ += Line(poll += 2, "key " + std::to_string(static_cast<int>(c)));
    poll_ = poll;
    return *this;
  }
  Script& Drag(ScreenPoint from, ScreenPoint to) {
    const int poll = Next();
    text_ += Line(poll, "move " + std::to_string(from.x) + " " + std::to_string(from.y)) + Line(poll, "ldown") +
             Line(poll + 2, "move " + std::to_string(to.x) + " " + std::to_string(to.y)) + Line(poll + 4, "lup");
    poll_ = poll + 4;
    return *this;
  }
  // Escape opens the Main pull-down with no entry marked; an arrow right marks the next
  // title's first entry, an arrow down the next entry.
  Script& Menu(int title, int entry) {
    const int poll = Next();
    text_ += Line(poll, "move 600 300") + Line(poll, "key 27") + Line(poll + 4, "lup");
    poll_ = poll + 4;
    for (int t = 0; t < title; ++t) text_ += Line(poll_ += 2, "key 39");
    const int downs = title == 0 ? entry + 1 : entry;
    for (int e = 0; e < downs; ++e) text_ += Line(poll_ += 2, "key 40");
    text_ += Line(poll_ += 2, "key 13");
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  int Next() { return poll_ += kGap; }
  static std::string Line(int poll, const std::string& step) { return std::to_string(poll) + " " + step + "\n"; }
  std::string text_;
  int poll_ = 0;
};

// Where the stock universe's first listed team plays: league and alignment group.
struct FirstTeamPlace {
  int league = 0;
  uint32_t lastSlotOfGroup = 0;  // screen 40's control
};

FirstTeamPlace PlaceOfFirstTeam(const fs::path& dataRoot) {
  auto universe = std::make_unique<UniverseRecord>();
  EXPECT_TRUE(ReadRecordFile((dataRoot / "v4/teams40/classic/classic.m40").string(), *universe));
  std::string first;
  for (const auto& stem : universe->teamStems)
    if (stem[0] != 0) {
      first = FieldString(stem);
      break;
    }
  for (int league = 0; league < 2; ++league) {
    const LeagueRecord& record = league == 0 ? universe->firstLeague : universe->secondLeague;
    for (int t = 0; t < kTeamsPerLeague; ++t) {
      if (FieldString(record.teamFileStems[t]) != first) continue;
      const int group = t / 10 == 1 ? 0 : t / 10 == 2 ? 1 : 2;  // West, Central, East columns
      return {league, static_cast<uint32_t>(group * 8 + 7)};
    }
  }
  ADD_FAILURE() << "the first stem plays in no league";
  return {};
}

TEST(AdministrationProgram, CreatesLoadsChangesAndRealignsAUniverseThatThenTakesASeason) {
  RegisterAllScreens();
  TemporaryFolder folder;
  const fs::path work = folder.path();
  const fs::path dataRoot = fs::path(VEXO_BUILD_DIR) / "dataroot";
  const FirstTeamPlace place = PlaceOfFirstTeam(dataRoot);
  {
    std::string record(142, '\0');
    record[98] = 1;  // straight to the main menu
    std::ofstream(work / "system.40", std::ios::binary) << record;
  }
  Script script;
  script.Menu(1, 1)  // League > Create Baseball Universe
      .Click(kCreateUniverseScreen, 0)
      .Type("NEW WORLD")
      .Click(kCreateUniverseScreen, kSourceTickBox)
      .Click(kUniverseSelectionScreen, 0)  // the stock universe
      .Click(kUniverseSelectionScreen, kLoadButton)
      .Click(kCreateUniverseScreen, kCreateDone)
      .Click(kUniverseSelectionScreen, 0)  // "0", the new one, listed before the stock one
      .Click(kUniverseSelectionScreen, kLoadButton)
      .Menu(1, 3);  // League > Add/Remove Teams
  const ScreenPoint offEveryControl{620, 20};
  script.Drag(ControlPoint({kAddRemoveTeamsScreen, kFirstEditedRow}), offEveryControl)
      .Drag(ControlPoint({kAddRemoveTeamsScreen, kFirstSourceRow}), ControlPoint({kAddRemoveTeamsScreen, 0}))
      .Menu(1, 4);  // League > Divisional Alignment, leaving the teams screen
  if (place.league == 1) script.Click(kDivisionalAlignmentScreen, kOtherLeagueButton);
  script.Drag(ControlPoint({kDivisionalAlignmentScreen, kDivisionListRow}),
              ControlPoint({kDivisionalAlignmentScreen, place.lastSlotOfGroup}))
      .Menu(0, 7)     // Main > Exit to System ...
      .Keys({'Y'});   // ... saving the new alignment
  std::ofstream(work / "input.script") << script.text();
  ASSERT_EQ(RunChild({BuiltProgram("main/main").string(), "-v4"},
                     {{"VEXO_INPUT_SCRIPT", (work / "input.script").string()}, {"VEXO4_DATA_ROOT", dataRoot.string()}},
                     work, 120000),
            kExitToSystem);

  EXPECT_EQ(std::string(ReadText(work / "system.40").c_str()), "0") << "the new universe is loaded";
  auto universe = std::make_unique<UniverseRecord>();
  ASSERT_TRUE(ReadRecordFile((work / "teams40/0/0.m40").string(), *universe));
  EXPECT_EQ(FieldString(universe->universeTitle), "NEW WORLD");
  const LeagueRecord& league = place.league == 0 ? universe->firstLeague : universe->secondLeague;
  int teams = 0, numeric = 0;
  for (const auto& stem : league.teamFileStems) {
    teams += stem[0] != 0;
    numeric += stem[0] >= '0' && stem[0] <= '9';
  }
  EXPECT_EQ(teams, 14) << "one team out, one in";
  EXPECT_EQ(numeric, 1) << "the added team under a numeric stem";

  const auto vexosim = [&](const std::string& arguments) {
    return RunChild({"/bin/sh", "-c", BuiltProgram("tools/vexosim/vexosim").string() + " " + arguments + " >> out.txt 2>&1"},
                    {{"VEXO4_DATA_ROOT", dataRoot.string()}}, work, 240000);
  };
  ASSERT_EQ(vexosim("select 0"), 0) << ReadText(work / "out.txt");
  ASSERT_EQ(vexosim("new-season --type 3 --games 162 --seed 7"), 0) << ReadText(work / "out.txt");
  // Playing such a season to its champion is the vexosim select test's; here the
  // universe made on the screens takes a season's schedule.
}

}  // namespace
}  // namespace vexo::testing
