// Column tables for lists whose rows are list-row controls: each column names its
// heading, where it starts, how wide it is, how its text is aligned and where that text
// comes from. A list lays its rows and headings out from the table and answers its cell
// texts through it, instead of placing and filling every column by hand.
#pragma once

#include <cstdint>
#include <span>

#include "main/ui/screen_layout.h"
#include "main/ui/screen_table.h"

namespace vexo {

enum class CellAlignment : uint8_t { kLeft = 0, kCentre = 1, kRight = 2 };

// The text of one column for list item `item`. The attributes come filled (the font and
// colour the list gave, the column's alignment) and may be changed for this cell.
using ColumnText = void (*)(uint32_t item, CellAttributes& attributes, char* text);

struct ListColumn {
  const char* heading;  // painted over the column in the background; "" for none
  int x;                // the column's left edge: the row's left for the first column
  int width;            // the cell runs to the next column's x - 1, the last to the row's end
  CellAlignment alignment;
  ColumnText text;
};
using ColumnTable = std::span<const ListColumn>;

// Where a block of rows stands: the first row's top, the step between rows, how many,
// their height, and the row the headings are centred on.
struct ListRowsPlace {
  int top = 0;
  int pitch = 14;
  int rows = 0;
  int height = 13;
  int headingY = 0;
};

// Lays out the rows, one list-row control each split at the columns, and the headings
// aligned as their columns. Columns out of order, or one that runs into the next, are a
// programming error (std::logic_error).
void LayOutColumnRows(ScreenLayout& layout, ColumnTable columns, const ListRowsPlace& place);
// The headings alone, centred on y, for rows laid out on art another screen shares.
void LayOutColumnHeadings(ScreenLayout& layout, ColumnTable columns, int y);

// Fills cell `cell` of a row that shows `item`: the column's alignment on the screen and
// on a printed page, then its text. A cell past the table gets no text.
void FillColumnCell(ColumnTable columns, uint32_t cell, uint32_t item, CellAttributes& attributes, char* text);

}  // namespace vexo
