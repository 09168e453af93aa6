// The printouts of the team screens that have column titles: every text a row shows is
// printed whole in its own cell's columns, so the columns read as the titles say.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/platform/scripted_backend.h"
#include "main/ui/print.h"
#include "main/ui/screen_runner.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

int PageColumn(int x) { return x > 9 ? x / 9 - 9 : 0; }

std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

class TeamPrintoutsTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    ASSERT_EQ(CopyTeamFromCache(0, *WorkingTeam), 1);
  }

  // The screen as it waits for input, printed.
  void OpenAndPrint(int screen) {
    Script().SetIdlePollLimit(8);
    EXPECT_THROW(RunScreen(screen), ScriptExhausted);
    ClearPrintPage();
    RenderScreenToPage(screen);
  }
};

// Cells narrower on the page than the texts they show: the pitching staff's won-lost
// cell spans 43 pixels from x 423, which the page's nine-pixel columns give only four
// columns, so a record such as 11-10 keeps its first four characters there.
struct NarrowCell {
  int screen, cell;
};
constexpr NarrowCell kNarrowCells[] = {{kPitchingStaffScreen, 5}};

bool IsNarrow(int screen, int cell) {
  return std::any_of(std::begin(kNarrowCells), std::end(kNarrowCells),
                     [&](const NarrowCell& n) { return n.screen == screen && n.cell == cell; });
}

// The texts of a row's cells, in order, each found alone in the page columns from its
// cell's start up to the next cell's.
void ExpectRowPrintedWhole(int screen, const ScreenDescriptor& d, uint32_t control) {
  const ControlGeometry g = ReadControlGeometry(d, control);
  if (g.kind != kControlListRow) return;
  const std::string row(PrintPage[g.top / 14 + 1]);
  auto columns = [&](int first, int next) {
    return first < static_cast<int>(row.size()) ? row.substr(first, next - first) : std::string();
  };
  for (int k = 0; k <= g.separatorCount; ++k) {
    CellAttributes a;
    char text[kCellTextSize] = {};
    d.cellText(control, static_cast<uint32_t>(k), a, text);
    const int first = PageColumn(k == 0 ? g.left : g.separators[k - 1]);
    const int next = PageColumn(k == g.separatorCount ? g.left + g.width : g.separators[k]);
    const std::string shown = IsNarrow(screen, k) ? std::string(text).substr(0, next - first) : text;
    EXPECT_EQ(Trimmed(columns(first, next)), shown)
        << "control " << control << " cell " << k << " in \"" << row << "\"";
  }
}

TEST_F(TeamPrintoutsTest, EveryCellTextIsPrintedWholeInItsColumn) {
  for (int screen : {kBattingOrderScreen, kStartingDefenseScreen, kPitchingRotationScreen, kPlayerRosterScreen,
                     kPitchingStaffScreen}) {
    SCOPED_TRACE(screen);
    OpenAndPrint(screen);
    const ScreenDescriptor& d = *CurrentScreenDescriptor;
    ASSERT_EQ(&d, FindScreen(screen));
    const int printed = PrintControlCount(screen);
    ASSERT_GT(printed, 0);
    for (int c = 0; c < printed; ++c) ExpectRowPrintedWhole(screen, d, static_cast<uint32_t>(c));
  }
}

}  // namespace
}  // namespace vexo::testing
