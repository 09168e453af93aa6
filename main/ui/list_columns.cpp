/*
 * Builds list rows, headings and cell texts from one column table, which keeps the three aligned.
 * Laying out rows checks the table before anything is added; filling a cell sets the alignment and
 * then lets the column's own function write the text.
 */
#include "main/ui/list_columns.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vexo {

namespace {

void CheckColumns(ColumnTable columns) {
  if (columns.empty()) throw std::logic_error("a column table without columns");
  for (size_t k = 0; k < columns.size(); ++k) {
    if (columns[k].width <= 0) throw std::logic_error(std::string("column \"") + columns[k].heading + "\" has no width");
    // At least one unit must stay free between columns: x 10 with width 20 needs the next column
    // at 31 or later. The same test catches columns out of order.
    if (k + 1 < columns.size() && columns[k].x + columns[k].width >= columns[k + 1].x)
      throw std::logic_error(std::string("column \"") + columns[k].heading + "\" runs into the next one");
  }
}

void AddHeading(ScreenLayout& layout, const ListColumn& column, int y) {
  if (column.heading[0] == '\0') return;
  switch (column.alignment) {
    case CellAlignment::kRight: layout.LabelUpTo(column.x + column.width, y, column.heading); break;
    case CellAlignment::kCentre: layout.Label(column.x + column.width / 2, y, column.heading); break;
    default: layout.LabelFrom(column.x, y, column.heading); break;
  }
}

}  // namespace

void LayOutColumnRows(ScreenLayout& layout, ColumnTable columns, const ListRowsPlace& place) {
  CheckColumns(columns);
  std::vector<uint16_t> separators;
  // The first column's left edge is the row's own, so the separators begin with the second column.
  for (size_t k = 1; k < columns.size(); ++k) separators.push_back(static_cast<uint16_t>(columns[k].x));
  const int left = columns.front().x;
  const int width = columns.back().x + columns.back().width - left;
  for (int row = 0; row < place.rows; ++row) layout.Row(left, place.top + place.pitch * row, width, separators, place.height);
  LayOutColumnHeadings(layout, columns, place.headingY);
}

void LayOutColumnHeadings(ScreenLayout& layout, ColumnTable columns, int y) {
  for (const ListColumn& column : columns) AddHeading(layout, column, y);
}

void FillColumnCell(ColumnTable columns, uint32_t cell, uint32_t item, CellAttributes& attributes, char* text) {
  if (cell >= columns.size()) return;
  const ListColumn& column = columns[cell];
  attributes.alignment = static_cast<uint8_t>(column.alignment);
  attributes.printAlignment = attributes.alignment;
  // Called last, so that the column's function can override the alignments set above.
  if (column.text != nullptr) column.text(item, attributes, text);
}

}  // namespace vexo
