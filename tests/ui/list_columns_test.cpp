// Column tables: the rows and headings a table lays out, and the cells it fills.
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

#include "main/ui/controls.h"
#include "main/ui/list_columns.h"
#include "main/ui/screen_layout.h"

namespace vexo::testing {
namespace {

// Items count from 0 and the shown number from 1, so item 6 reads "7".
void NumberCell(uint32_t item, CellAttributes&, char* text) { std::snprintf(text, kCellTextSize, "%u", item + 1); }
void NameCell(uint32_t item, CellAttributes&, char* text) { std::snprintf(text, kCellTextSize, "player %u", item); }
// An injured player's average in red.
void AverageCell(uint32_t item, CellAttributes& a, char* text) {
  std::snprintf(text, kCellTextSize, ".%03u", 250 + item);
  // Set for this one item only; for the others the colour stays as the caller passed it.
  if (item == 4) a.colour = kTextRed;
}

// Each column starts one pixel past the end of the one before: 40 + 30 = 70, then 71; 71 + 150 =
// 221, then 222. The third has neither heading nor cell function, which covers both optional
// parts.
constexpr ListColumn kColumns[] = {
    {"#", 40, 30, CellAlignment::kRight, NumberCell},
    {"NAME", 71, 150, CellAlignment::kLeft, NameCell},
    {"", 222, 40, CellAlignment::kCentre, nullptr},
    {"AVG", 263, 60, CellAlignment::kRight, AverageCell},
};

TEST(ListColumns, LaysOutRowsSplitAtTheColumnsWithTheirHeadings) {
  ScreenLayout layout;
  LayOutColumnRows(layout, kColumns, {.top = 100, .pitch = 14, .rows = 3, .height = 13, .headingY = 90});
  const ScreenDescriptor& d = layout.Finish(nullptr, nullptr, nullptr);
  ASSERT_EQ(layout.ControlCount(), 3u);
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const ControlEntry& c = d.controls[row];
    ASSERT_EQ(c.kind, kControlListRow);
    // The row's words sit in the shared pool. Word 7 is itself a pool index, leading to the
    // separator list whose length is word 6.
    const uint16_t* w = d.pool + c.poolIndex;
    EXPECT_EQ(w[1], 100 + 14 * row) << "top";
    EXPECT_EQ(w[2], 40) << "left: the first column's x";
    EXPECT_EQ(w[3], 263 + 60 - 40) << "width: to the last column's end";
    EXPECT_EQ(w[4], 13) << "height";
    ASSERT_EQ(w[6], 3) << "one separator per column after the first";
    const uint16_t* separators = d.pool + w[7];
    EXPECT_EQ(separators[0], 71);
    EXPECT_EQ(separators[1], 222);
    EXPECT_EQ(separators[2], 263);
  }
  // Headings as their columns align; a column without one gets no label.
  const std::vector<ScreenLabel>& labels = layout.Labels();
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0].text, "#");
  EXPECT_EQ(labels[0].anchor, LabelAnchor::kRight);
  // A right-aligned heading is anchored at its column's right end, 40 + 30 here and 263 + 60 for
  // AVG.
  EXPECT_EQ(labels[0].x, 70);
  EXPECT_EQ(labels[1].anchor, LabelAnchor::kLeft);
  EXPECT_EQ(labels[1].x, 71);
  EXPECT_EQ(labels[2].text, "AVG");
  EXPECT_EQ(labels[2].x, 323);
  for (const ScreenLabel& label : labels) EXPECT_EQ(label.y, 90);
}

TEST(ListColumns, FillsEachCellFromItsColumn) {
  struct Case {
    uint32_t cell, item;
    const char* text;
    uint8_t alignment, colour;
  };
  const Case cases[] = {
      {0, 6, "7", 2, 0},       {1, 6, "player 6", 0, 0}, {2, 6, "", 1, 0},
      {3, 6, ".256", 2, 0},    {3, 4, ".254", 2, kTextRed},
      {4, 6, "", 9, 0},  // past the table: untouched
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "cell " << c.cell << " item " << c.item);
    // Both alignment fields start at 9, a value no column gives, so a cell past the table shows
    // that nothing was written. The expected numbers are 0 for left, 1 for centre and 2 for right.
    CellAttributes a{3, 0, 0, 9, 9};
    char text[kCellTextSize] = {};
    FillColumnCell(kColumns, c.cell, c.item, a, text);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(a.alignment, c.alignment);
    EXPECT_EQ(a.printAlignment, c.alignment) << "a printed page aligns as the screen";
    EXPECT_EQ(a.colour, c.colour);
    EXPECT_EQ(a.fontSlot, 3) << "the list's font stays";
  }
}

TEST(ListColumns, RefusesColumnsThatOverlapOrHaveNoWidth) {
  // The first column ends at 40 + 40 = 80, just where the second starts. Even that shared edge is
  // refused, so a column must start beyond the end of the one before.
  const ListColumn overlapping[] = {{"A", 40, 40, CellAlignment::kLeft, nullptr},
                                    {"B", 80, 40, CellAlignment::kLeft, nullptr}};
  const ListColumn empty[] = {{"A", 40, 0, CellAlignment::kLeft, nullptr}};
  // The default-made table has no columns at all and is refused as well.
  for (ColumnTable table : {ColumnTable(overlapping), ColumnTable(empty), ColumnTable()}) {
    ScreenLayout layout;
    EXPECT_THROW(LayOutColumnRows(layout, table, {.top = 100, .rows = 2}), std::logic_error);
  }
}

}  // namespace
}  // namespace vexo::testing
