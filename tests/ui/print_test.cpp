#include "main/ui/print.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "main/data/screen_numbers.h"
#include "main/platform/printer.h"
#include "main/ui/screen_runner.h"
#include "main/ui/screen_table.h"
#include "ui/display_fixture.h"

namespace vexo {
namespace {

constexpr int kPrintedScreen = kPlayerRosterScreen;  // 27 printed controls, header titles from 0

// Two list rows of three columns (separators at 200 and 300), a narrow box, a box
// left of the page and a box below it.
const uint16_t kPool[] = {
    0xFFFF, 100, 90, 400, 13, 0xFFFF, 2, 8,  // 0: list row
    200, 300,                                // its separators
    0xFFFF, 114, 90, 400, 13, 0xFFFF, 2, 8,  // 10: list row
    0xFFFF, 300, 81, 42, 13, 0xFFFF,         // 18: box, 4 columns wide
    0xFFFF, 3, 44, 200, 13, 0xFFFF,          // 24: box at column -5, row 1
    0xFFFF, 480, 100, 100, 13, 0xFFFF,       // 30: box at row 35
};
const ControlEntry kControls[] = {{kControlListRow, 0}, {kControlListRow, 10}, {kControlBox, 18},
                                  {kControlBox, 24},    {kControlBox, 30},      {kControlEnd, 0}};

void CellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text) {
  static const char* const rowTexts[2][3] = {{"ALPHA", "BETA", "GAMMA"},
                                             {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "", ""}};
  attributes.printAlignment = static_cast<uint8_t>(cell);  // left, centred, right
  if (control < 2 && cell < 3) std::strcpy(text, rowTexts[control][cell]);
  if (control == 2) {
    attributes.printAlignment = 2;
    std::strcpy(text, "ABC");
  }
  if (control == 3) std::strcpy(text, "ABCDEFGH");
  if (control == 4) std::strcpy(text, "LOST");
}

const ScreenDescriptor kScreen{nullptr, kControls, kPool, nullptr, nullptr, CellText, nullptr};

std::vector<std::string> ExpectedPage() {
  std::vector<std::string> page(kPrintRows, std::string(kPrintColumns, ' '));
  auto put = [&](int row, int column, const std::string& text) { page[row].replace(column, text.size(), text); };
  put(1, 0, "FGH");
  put(7, 1, "NAME");
  put(7, 13, "DU");
  put(7, 24, "POS1");
  put(8, 1, "ALPHA");
  put(8, 16, "BETA");   // centred in the 11 columns from 13 to the next cell's
  put(8, 40, "GAMMA");  // right-aligned in the 21 columns from 24 to the row's end
  put(9, 1, "ABCDEFGHIJKL");  // cut at the next cell's column
  put(22, 1, "ABC");          // a 42-pixel box holds 4 characters, not 10
  return page;
}

class PrintTest : public testing::DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    RegisterScreen(kPrintedScreen, &kScreen);
    SetCurrentScreen(kPrintedScreen);
    sink_.emplace(&printer_);
  }
  void TearDown() override {
    sink_.reset();
    RegisterScreen(kPrintedScreen, nullptr);
    ResetScreenRunner();
    DisplayTest::TearDown();
  }
  std::vector<std::string> ReadLines(const char* name) {
    std::ifstream in(folder_.path() / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  testing::TempWorkingFolder folder_;
  RecordingPrinterSink printer_;
  std::optional<ScopedPrinterSink> sink_;
};

TEST_F(PrintTest, ScreenPrintedToAFileGivesTheExpectedPage) {
  PrintScreenText(kPrintedScreen, "SCREEN");
  EXPECT_EQ(ReadLines("screen"), ExpectedPage());
  EXPECT_FALSE(platform_->backend.Frames().empty());  // presented afterwards
  PrintScreenText(kPrintedScreen, "SCREEN");  // appends a second page
  std::vector<std::string> twice = ExpectedPage();
  std::vector<std::string> second = ExpectedPage();
  twice.insert(twice.end(), second.begin(), second.end());
  EXPECT_EQ(ReadLines("screen"), twice);
  EXPECT_TRUE(printer_.jobs.empty());
}

TEST_F(PrintTest, UnusableFileNamesWriteNothing) {
  PrintScreenText(kPrintedScreen, "A B");
  PrintScreenText(kPrintedScreen, "../X");
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(PrintTest, EmptyNameSendsTheRawPageToThePrinter) {
  PrintScreenText(kPrintedScreen, "");
  ASSERT_EQ(printer_.jobs.size(), 1u);
  const auto& job = printer_.jobs[0];
  EXPECT_EQ(job.printer, "");
  EXPECT_EQ(job.document, "Vexo 4");
  EXPECT_TRUE(job.closed);
  std::string expected;
  for (const std::string& row : ExpectedPage()) expected += row + "\r\n";
  expected += '\f';
  EXPECT_EQ(job.data, expected);
}

TEST_F(PrintTest, FailingWriteEndsTheJobAtOnce) {
  printer_.writesBeforeFailure = 3;  // row 0, its line end, row 1
  PrintScreenText(kPrintedScreen, "");
  ASSERT_EQ(printer_.jobs.size(), 1u);
  EXPECT_TRUE(printer_.jobs[0].closed);
  EXPECT_EQ(printer_.jobs[0].data.size(), 79u + 2 + 79);
  printer_.refuseJobs = true;
  PrintScreenText(kPrintedScreen, "");
  EXPECT_EQ(printer_.jobs.size(), 1u);
}

TEST_F(PrintTest, ScreenWithoutAnEntryPrintsOnlyTheHeaderRowOfTheLastSet) {
  PrintScreenText(kPrintedScreen, "FIRST");  // header set 0
  RegisterScreen(kHelpScreen, &kScreen);
  SetCurrentScreen(kHelpScreen);
  PrintScreenText(kHelpScreen, "SECOND");
  RegisterScreen(kHelpScreen, nullptr);
  std::vector<std::string> expected(kPrintRows, std::string(kPrintColumns, ' '));
  expected[7].replace(1, 4, "NAME");
  expected[7].replace(13, 2, "DU");
  expected[7].replace(24, 4, "POS1");
  EXPECT_EQ(ReadLines("second"), expected);
}

// The box score's pitchers' screen prints titles from 59 on, of which there are 12; a row
// of 15 columns gets no title past the last.
const uint16_t kWidePool[] = {0xFFFF, 100, 81,  559, 13,  0xFFFF, 14,  8,   117, 153, 189,
                              225,    261, 297, 333, 369, 405,    441, 477, 513, 549, 585};
const ControlEntry kWideControls[] = {{kControlListRow, 0}, {kControlEnd, 0}};
const ScreenDescriptor kWideScreen{nullptr, kWideControls, kWidePool, nullptr,
                                   nullptr, CellText,      nullptr};

TEST_F(PrintTest, HeaderTitlesEndWithTheirTable) {
  RegisterScreen(kBoxScorePitchersScreen, &kWideScreen);
  SetCurrentScreen(kBoxScorePitchersScreen);
  PrintScreenText(kBoxScorePitchersScreen, "WIDE");
  RegisterScreen(kBoxScorePitchersScreen, nullptr);
  std::vector<std::string> lines = ReadLines("wide");
  ASSERT_EQ(lines.size(), 34u);
  const char* titles[] = {"NAME", "IP", "ER", "K", "BB", "H", "D", "T", "HR", "R", "BK", "WP"};
  for (int k = 0; k < 12; ++k) {
    int column = (k == 0 ? 81 : kWidePool[8 + k - 1]) / 9 - 9;
    EXPECT_EQ(lines[7].substr(column, std::strlen(titles[k])), titles[k]) << k;
  }
  int afterTitles = kWidePool[8 + 11] / 9 - 9;  // columns 12..14 have no title
  EXPECT_EQ(lines[7].substr(afterTitles), std::string(kPrintColumns - afterTitles, ' '));
}

// A won-lost record wider than its cell's page columns, between an earned run average
// and a save count: every figure is printed whole with a space on either side, the
// record as near its place as the row allows and the saves at theirs.
const uint16_t kFigurePool[] = {0xFFFF, 100, 380, 129, 13, 0xFFFF, 2, 8, 423, 466};
const ControlEntry kFigureControls[] = {{kControlListRow, 0}, {kControlEnd, 0}};
void FigureCellText(uint32_t, uint32_t cell, CellAttributes& attributes, char* text) {
  static const char* const figures[] = {"5.86", "11-10", "28"};
  attributes.printAlignment = 2;
  std::strcpy(text, figures[cell]);
}
const ScreenDescriptor kFigureScreen{nullptr, kFigureControls, kFigurePool, nullptr, nullptr, FigureCellText, nullptr};

TEST_F(PrintTest, FiguresArePrintedWholeAndApart) {
  RegisterScreen(kPitchingStaffScreen, &kFigureScreen);
  SetCurrentScreen(kPitchingStaffScreen);
  PrintScreenText(kPitchingStaffScreen, "FIGURES");
  RegisterScreen(kPitchingStaffScreen, nullptr);
  std::vector<std::string> lines = ReadLines("figures");
  ASSERT_EQ(lines.size(), 34u);
  std::string expected(kPrintColumns, ' ');
  expected.replace(34, 4, "5.86");   // at its place, right-aligned in columns 33..37
  expected.replace(39, 5, "11-10");  // its columns 38..41 hold four: moved right of the 5.86
  expected.replace(45, 2, "28");     // at its place, right-aligned in columns 42..46
  EXPECT_EQ(lines[8], expected);
}

}  // namespace
}  // namespace vexo
