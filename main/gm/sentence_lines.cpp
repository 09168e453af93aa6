/*
 * Builds sentences over three lines by appending pieces and moving on after a tested piece has
 * made the line too long. The test comes after the append, so a line may run past the limit by
 * part of a piece, and no piece is broken in two.
 */
#include "main/gm/sentence_lines.h"

#include "main/base/le.h"
#include "main/data/text.h"

namespace vexo {

SentenceLines& SentenceLines::Add(std::string_view piece) {
  if (line_ < lines_.size()) lines_[line_] += piece;
  return *this;
}

SentenceLines& SentenceLines::AddTested(std::string_view piece) {
  Add(piece);
  // A line of exactly the limit stays open. Once the index has passed the last line, further
  // pieces are ignored.
  if (line_ < lines_.size() && lines_[line_].size() > limit_) ++line_;
  return *this;
}

SentenceText SentenceLines::Finish() {
  for (std::string& line : lines_) ToUpperCase(line.data());
  return lines_;
}

std::string FirstNameOf(const PlayerRecord& player) { return FieldString(player.firstName); }
std::string LastNameOf(const PlayerRecord& player) { return FieldString(player.lastName); }

void AddTradeSide(SentenceLines& lines, const PlayerRecord* const* players, int count, bool closesSentence) {
  // The last two players are joined by " and " without a comma before it.
  for (int i = 0; i + 1 < count; ++i) {
    lines.Add(FirstNameOf(*players[i])).AddTested(" ");
    // With three players the first is followed by a comma and the second by a space, ready for the
    // "and ".
    lines.Add(LastNameOf(*players[i])).AddTested(i + 2 < count ? ", " : " ");
  }
  if (count > 1) lines.AddTested("and ");
  if (count == 0) return;
  const PlayerRecord& last = *players[count - 1];
  lines.Add(FirstNameOf(last)).AddTested(" ");
  if (closesSentence) {
    lines.Add(LastNameOf(last)).Add(".");
  } else {
    lines.Add(LastNameOf(last)).AddTested(" ");
  }
}

}  // namespace vexo
