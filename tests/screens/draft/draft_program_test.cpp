// The draft in the whole program, scripted: Main > Fantasy Draft, four teams left to
// draft, Draft Day run to its end by the computer general managers, the drafted league named and saved, Exit Draft,
// and the window closed; the program ends with Exit to System and the drafted league
// stands in a new numbered universe folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "main/base/record_file.h"
#include "main/data/league.h"
#include "main/data/screen_numbers.h"
#include "main/screens/admin/name_form_screen.h"
#include "main/screens/screens.h"
#include "platform/child_process.h"
#include "screens/click_control.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kExitToSystem = 8;
constexpr int kGap = 60;          // polls between two steps: room for a screen to come up
constexpr int kWholeDraft = 8000;  // polls enough for every computer pick of the small draft
constexpr uint32_t kFirstTick = 27, kLastTick = 74;  // both lists' draft and pool ticks

class ProgramScript {
 public:
  ProgramScript& Click(int screen, uint32_t control, int gap = kGap) {
    text_ += ClickControlLines(static_cast<uint32_t>(poll_ += gap), {screen, control});
    return *this;
  }
  ProgramScript& Keys(const std::string& keys) {
    int poll = poll_ += kGap;
    for (char key : keys) text_ += Line(poll += 2, "key " + std::to_string(static_cast<unsigned char>(key)));
    poll_ = poll;
    return *this;
  }
  // Escape opens the Main pull-down with no entry marked; an arrow right marks the next
  // title's first entry, an arrow down the next entry.
  ProgramScript& Menu(int title, int entry) {
    const int poll = poll_ += kGap;
    text_ += Line(poll, "move 600 300") + Line(poll, "key 27") + Line(poll + 4, "lup");
    poll_ = poll + 4;
    for (int t = 0; t < title; ++t) text_ += Line(poll_ += 2, "key 39");
    for (int e = 0; e < (title == 0 ? entry + 1 : entry); ++e) text_ += Line(poll_ += 2, "key 40");
    text_ += Line(poll_ += 2, "key 13");
    return *this;
  }
  ProgramScript& Close() {
    text_ += Line(poll_ += kGap, "close");
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  static std::string Line(int poll, const std::string& step) { return std::to_string(poll) + " " + step + "\n"; }
  std::string text_;
  int poll_ = 0;
};

TEST(DraftProgram, ComputerDraftOfTheStockUniverseIsSavedAsANewNumberedUniverse) {
  RegisterAllScreens();
  TemporaryFolder folder;
  const fs::path work = folder.path();
  const fs::path dataRoot = fs::path(VEXO_BUILD_DIR) / "dataroot";
  {
    std::string record(142, '\0');
    record[98] = 1;  // straight to the main menu
    std::ofstream(work / "system.40", std::ios::binary) << record;
  }
  const std::string backspaces(14, '\b');
  ProgramScript script;
  // Main > Fantasy Draft, then Draft Setup > Draft Participants: the twelve teams shown
  // of each league neither draft nor give players, so four teams draft their own.
  script.Menu(0, 2).Menu(1, 1);
  for (uint32_t tick = kFirstTick; tick <= kLastTick; ++tick) script.Click(kDraftParticipantsScreen, tick, 20);
  script.Menu(2, 0)   // Draft > Draft Day
      .Click(kLeagueNamesScreen, 0, kWholeDraft)
      .Keys(backspaces + "SPRING")
      .Click(kLeagueNamesScreen, kNameFormDone)
      .Menu(0, 2)     // Main > Exit Draft
      .Close();
  std::ofstream(work / "input.script") << script.text();
  ASSERT_EQ(RunChild({BuiltProgram("main/main").string(), "-v4"},
                     {{"VEXO_INPUT_SCRIPT", (work / "input.script").string()}, {"VEXO4_DATA_ROOT", dataRoot.string()}},
                     work, 120000),
            kExitToSystem);

  auto universe = std::make_unique<UniverseRecord>();
  ASSERT_TRUE(ReadRecordFile((work / "teams40/0/0.m40").string(), *universe));
  EXPECT_EQ(FieldString(universe->universeTitle), "SPRING");
  int teamFiles = 0;
  for (const auto& entry : fs::directory_iterator(work / "teams40/0")) teamFiles += entry.path().extension() == ".t40";
  EXPECT_EQ(teamFiles, 4);
}

}  // namespace
}  // namespace vexo::testing
