// The three-line sentences of the news log and the trade offers: pieces appended to
// the current line, a line closed at a length test once it holds more than its limit,
// pieces past the third line dropped, all upper-cased at the end.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "main/data/player.h"

namespace vexo {

using SentenceText = std::array<std::string, 3>;

class SentenceLines {
 public:
  explicit SentenceLines(std::size_t limit) : limit_(limit) {}

  // Appends a piece (never split) to the current line.
  SentenceLines& Add(std::string_view piece);
  // Appends a piece, then closes the line when it is longer than the limit.
  SentenceLines& AddTested(std::string_view piece);
  // Goes on at the start of the next line whatever the current one holds.
  void NextLine() { ++line_; }

  // The lines, upper-cased.
  SentenceText Finish();

 private:
  SentenceText lines_;
  std::size_t limit_;
  std::size_t line_ = 0;
};

// A player's first and last name as the record holds them.
std::string FirstNameOf(const PlayerRecord& player);
std::string LastNameOf(const PlayerRecord& player);

// One side of a trade: "F1 L1, F2 L2 and F3 L3" with a length test after every piece;
// the last player ends with " " (tested), or with "." (untested) when the side closes
// the sentence.
void AddTradeSide(SentenceLines& lines, const PlayerRecord* const* players, int count, bool closesSentence);

}  // namespace vexo
