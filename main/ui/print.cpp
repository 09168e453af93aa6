#include "main/ui/print.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "main/base/append_file.h"
#include "main/base/paths.h"
#include "main/platform/images.h"
#include "main/platform/printer.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_format.h"

namespace vexo {

char PrintPage[kPrintRows][kPrintRowBytes];

namespace {

constexpr int kLastPrintColumn = 77;
constexpr int kCharacterPixels = 9;
constexpr int kRowPixels = 14;
constexpr int kHeaderRow = -1;

const char* const PrintHeaderTexts[] = {
    "NAME", "DU", "POS1", "POS2", "B", "AB", "AVG", "HR", "SB",
    "NAME", "DU", "T", "IP", "ERA", "W-L", "SV", "K", "BB", "END",
    "NAME", "DU", "POS", "B", "AVG", "HR", "SB", "AB",
    "NAME", "DU", "T", "IP", "ERA", "W-L", "SV", "K", "BB", "END",
    "NAME", "DU", "POS1", "POS2", "B", "AVG", "FA1", "FA2", "A", "R",
    "NAME", "H", "D", "T", "HR", "RBI", "K", "BB", "SB", "CS", "E", "R",
    "NAME", "IP", "ER", "K", "BB", "H", "D", "T", "HR", "R", "BK", "WP"};
constexpr int kHeaderTextCount = sizeof PrintHeaderTexts / sizeof PrintHeaderTexts[0];
static_assert(kHeaderTextCount == 71);

struct ScreenPrintEntry {
  int screen;
  int controls;
  int headerSet;  // -1: keeps the set of the previous print
};
constexpr ScreenPrintEntry kPrintEntries[] = {
    {0, 27, -1},  {19, 23, 47}, {20, 28, 59}, {35, 41, -1}, {50, 15, -1}, {51, 22, 19},
    {52, 22, 37}, {53, 23, 27}, {54, 27, 0},  {55, 19, 9},  {67, 24, -1}, {71, 38, -1}};

int headerSet = 0;

const ScreenPrintEntry* FindPrintEntry(int screen) {
  for (const ScreenPrintEntry& e : kPrintEntries)
    if (e.screen == screen) return &e;
  return nullptr;
}

// One cell of a printed control: its left pixel, width and top, and the pixel where the
// next cell (or the control's right edge) begins.
struct PrintCell {
  int x, width, top, next;
};

int PageColumn(int x) { return x > kCharacterPixels ? x / kCharacterPixels - 9 : 0; }

// A character per four pixels of the cell would overrun the page, whose columns stand
// nine pixels apart: a cell keeps to the columns before the next cell's column, so that
// a centred or right-aligned text never covers its neighbour's.
int CellCharacters(const PrintCell& cell) {
  return std::max(0, std::min((cell.width - 2) / 4, PageColumn(cell.next) - PageColumn(cell.x)));
}

// The page columns already written on each row, so that a figure moved out of its
// cell's columns is kept apart from what was printed before it and a later text from it.
bool taken[kPrintRows][kPrintColumns];

bool Taken(int row, int c) { return c >= 0 && c <= kLastPrintColumn && taken[row][c]; }

// Whether the text fits whole at columns first.. with a free column on either side.
bool FitsApart(int row, int first, int length) {
  if (first < 0 || first + length - 1 > kLastPrintColumn) return false;
  for (int c = first - 1; c <= first + length; ++c)
    if (Taken(row, c)) return false;
  return true;
}

// A figure is printed whole: at its own columns when they are free, else at the nearest
// columns of the row that are, the nearer left one first; a row with no room for it
// keeps it at its own columns.
int FigureColumn(int row, int first, int length) {
  for (int distance = 0; distance <= kLastPrintColumn; ++distance)
    for (int c : {first - distance, first + distance})
      if (FitsApart(row, c, length)) return c;
  return first;
}

void Put(int row, int c, char ch) {
  if (c < 0 || c > kLastPrintColumn) return;
  PrintPage[row][c] = ch;
  taken[row][c] = true;
}

void WriteCell(const PrintCell& cell, const char* text, uint8_t alignment) {
  int row = cell.top / kRowPixels + 1;
  if (row < 1 || row >= kPrintRows) return;  // row 0 is the margin
  const bool figure = IsFigure(text);
  int m = CellCharacters(cell);
  int length = static_cast<int>(std::strlen(text));
  if (!figure) length = std::min(length, m);
  int column = PageColumn(cell.x);
  int first = column;
  if (alignment == 1) first = column + (m - length) / 2;
  if (alignment == 2) first = column + m - length;
  if (figure) {
    first = FigureColumn(row, first, length);
  } else {  // a text is cut where it would reach what is already printed
    int end = 0;
    while (end < length && !Taken(row, first + end) && !Taken(row, first + end + 1)) ++end;
    length = end;
  }
  for (int j = 0; j < length; ++j) Put(row, first + j, text[j]);
}

const char* HeaderText(int cell) {
  int index = headerSet + cell;
  return index < kHeaderTextCount ? PrintHeaderTexts[index] : "";
}

void PrintCellOf(const ScreenDescriptor& screen, int control, int cell, const PrintCell& place) {
  if (control == kHeaderRow) {
    WriteCell(place, HeaderText(cell), 0);
    return;
  }
  CellAttributes attributes;
  char text[kCellTextSize] = {};
  if (screen.cellText != nullptr) {
    screen.cellText(static_cast<uint32_t>(control), static_cast<uint32_t>(cell), attributes, text);
  }
  text[kCellTextSize - 1] = '\0';
  WriteCell(place, text, attributes.printAlignment);
}

// The columns of a list row end one pixel before the next column's separator; the last
// ends at the row's right edge.
void PrintListRow(const ScreenDescriptor& screen, int control, const ControlGeometry& g) {
  int top = control == kHeaderRow ? g.top - kRowPixels : g.top;
  int c = g.separatorCount;
  for (int k = 0; k <= c; ++k) {
    int start = k == 0 ? g.left : g.separators[k - 1];
    int next = k == c ? g.left + g.width : g.separators[k];
    PrintCellOf(screen, control, k, {start, std::max(0, next - 1 - start), top, next});
  }
}

void PrintControl(const ScreenDescriptor& screen, int control) {
  ControlGeometry g = ReadControlGeometry(screen, control == kHeaderRow ? 0 : control);
  if (g.kind == kControlListRow) PrintListRow(screen, control, g);
  if (g.kind == kControlBox) PrintCellOf(screen, control, 0, {g.left, g.width, g.top, g.left + g.width});
}

void WritePageToFile(std::string_view name) {
  if (!IsValidFileName(name)) return;
  std::string page;
  for (const auto& row : PrintPage) page += std::string(row, strnlen(row, kPrintRowBytes)) + "\n";
  AppendText(name, page);
}

void SendPageToPrinter() {
  PrinterSink& printer = Printer();
  if (!printer.OpenJob("", "Vexo 4")) return;
  for (const auto& row : PrintPage) {
    if (!printer.Write(row, std::strlen(row)) || !printer.Write("\r\n", 2)) {
      printer.CloseJob();
      return;
    }
  }
  printer.Write("\f", 1);
  printer.CloseJob();
}

}  // namespace

int PrintControlCount(int screen) {
  const ScreenPrintEntry* entry = FindPrintEntry(screen);
  return entry != nullptr ? entry->controls : 0;
}

void PrintScreenText(int screen, std::string_view destination) {
  PrintScreenTextPage(screen, destination);
}

void ClearPrintPage() {
  std::memset(taken, 0, sizeof taken);
  for (auto& row : PrintPage) {
    std::memset(row, ' ', kPrintColumns);
    row[kPrintColumns] = '\0';
  }
}

void PrintScreenTextPage(int screen, std::string_view destination) {
  ClearPrintPage();
  RenderScreenToPage(screen);
  if (!destination.empty()) {
    WritePageToFile(destination);
  } else {
    SendPageToPrinter();
  }
  PresentScreenImage(0);
}

void RenderScreenToPage(int screen) {
  const ScreenPrintEntry* entry = FindPrintEntry(screen);
  if (entry != nullptr && entry->headerSet >= 0) headerSet = entry->headerSet;
  const ScreenDescriptor* current = CurrentScreenDescriptor;
  if (current == nullptr || current->controls == nullptr) return;
  int available = static_cast<int>(CountControls(current->controls));
  if (available == 0) return;
  // A count beyond the screen's own controls would read past its list.
  int count = std::min(PrintControlCount(screen), available);
  for (int control = kHeaderRow; control < count; ++control) PrintControl(*current, control);
}

}  // namespace vexo
