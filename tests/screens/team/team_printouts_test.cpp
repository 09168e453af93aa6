// The printouts of the team screens that have column titles: every text a row shows is
// printed in its own cell's columns, so the columns read as the titles say; a figure too
// wide for them is printed whole, apart from its neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/platform/scripted_backend.h"
#include "main/ui/print.h"
#include "main/ui/text_format.h"
#include "main/ui/screen_runner.h"
#include "screens/screen_fixture.h"
#include "support/largest_figures.h"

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
    for (PlayerBlock& block : WorkingTeam->blocks)
      for (PlayerRecord& player : block.players)
        if (IsSlotInUse(player)) FillPlayerFigures(player);
  }

  // The screen as it waits for input, printed.
  void OpenAndPrint(int screen) {
    Script().SetIdlePollLimit(8);
    EXPECT_THROW(RunScreen(screen), ScriptExhausted);
    ClearPrintPage();
    RenderScreenToPage(screen);
  }
};

// Where a cell's text begins when printed at its own place: its cell's columns, up to
// the next cell's, hold a character per four pixels of the cell at most.
int PlaceOfText(int left, int next, uint8_t alignment, int length) {
  const int column = PageColumn(left);
  const int m = std::max(0, std::min((next - 1 - left - 2) / 4, PageColumn(next) - column));
  return alignment == 1 ? column + (m - length) / 2 : alignment == 2 ? column + m - length : column;
}

// The texts of a row's cells, in order: a word alone in the page columns from its cell's
// start up to the next cell's; a figure whole with a space on either side, at its own
// place where that place keeps it apart from the rest of the row.
void ExpectRowPrintedWhole(const ScreenDescriptor& d, uint32_t control) {
  const ControlGeometry g = ReadControlGeometry(d, control);
  if (g.kind != kControlListRow) return;
  const std::string row(PrintPage[g.top / 14 + 1]);
  auto columns = [&](int first, int next) {
    return first < static_cast<int>(row.size()) ? row.substr(first, next - first) : std::string();
  };
  size_t printed = 0;  // where the texts printed so far end
  for (int k = 0; k <= g.separatorCount; ++k) {
    CellAttributes a;
    char text[kCellTextSize] = {};
    d.cellText(control, static_cast<uint32_t>(k), a, text);
    const int left = k == 0 ? g.left : g.separators[k - 1];
    const int right = k == g.separatorCount ? g.left + g.width : g.separators[k];
    SCOPED_TRACE("control " + std::to_string(control) + " cell " + std::to_string(k) + " in \"" + row + "\"");
    const std::string figure = text;
    if (!IsFigure(text)) {
      EXPECT_EQ(Trimmed(columns(PageColumn(left), PageColumn(right))), figure);
      printed = std::max<size_t>(printed, PageColumn(left));
      continue;
    }
    const size_t at = row.find(figure, printed);
    ASSERT_NE(at, std::string::npos) << "\"" << figure << "\" is not printed whole";
    const size_t end = at + figure.size();
    EXPECT_TRUE(at == 0 || row[at - 1] == ' ');
    EXPECT_TRUE(end >= row.size() || row[end] == ' ');
    std::string others = row;
    others.replace(at, figure.size(), figure.size(), ' ');
    const int place = PlaceOfText(left, right, a.printAlignment, static_cast<int>(figure.size()));
    const bool placeFree = place >= 0 && place + figure.size() < row.size() &&
                           others.substr(std::max(place - 1, 0), figure.size() + 2).find_first_not_of(' ') ==
                               std::string::npos;
    if (placeFree) {
      EXPECT_EQ(static_cast<int>(at), place) << "\"" << figure << "\" left its place";
    }
    printed = end;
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
    for (int c = 0; c < printed; ++c) ExpectRowPrintedWhole(d, static_cast<uint32_t>(c));
  }
}

}  // namespace
}  // namespace vexo::testing
