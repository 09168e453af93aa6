// What the text drawers were asked to draw while a recorder lives: the position, the
// font slot and the text, in drawing order. Tests assert on it what a list row or a box
// shows, without reading pixels and without knowing how a font renders.
#pragma once

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "main/ui/fonts.h"

namespace vexo::testing {

struct DrawnText {
  int x = 0, y = 0, slot = 0;
  std::string text;
  bool operator==(const DrawnText&) const = default;
};

inline void PrintTo(const DrawnText& t, std::ostream* os) {
  *os << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ") in slot " << t.slot;
}

// Recorders nest: the innermost one records, and each puts back what it found.
class ScopedTextRecorder {
 public:
  ScopedTextRecorder() : outer_(active_), observer_(Record) { active_ = this; }
  ~ScopedTextRecorder() { active_ = outer_; }
  ScopedTextRecorder(const ScopedTextRecorder&) = delete;
  ScopedTextRecorder& operator=(const ScopedTextRecorder&) = delete;

  const std::vector<DrawnText>& texts() const { return texts_; }
  void Clear() { texts_.clear(); }

  // The non-empty texts that begin inside the rectangle, as lines from top to bottom:
  // the texts of one y from left to right, joined by a space.
  std::vector<std::string> LinesIn(int left, int top, int width, int height) const {
    std::map<int, std::vector<std::pair<int, std::string>>> rows;
    for (const DrawnText& t : texts_) {
      if (t.text.empty() || t.x < left || t.x >= left + width || t.y < top || t.y >= top + height) continue;
      rows[t.y].emplace_back(t.x, t.text);
    }
    std::vector<std::string> lines;
    for (auto& [y, row] : rows) {
      std::stable_sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      std::string line;
      for (const auto& [x, text] : row) line += (line.empty() ? "" : " ") + text;
      lines.push_back(line);
    }
    return lines;
  }

 private:
  static void Record(const char* text, int x, int y, int slot) { active_->texts_.push_back({x, y, slot, text}); }

  inline static ScopedTextRecorder* active_ = nullptr;
  ScopedTextRecorder* outer_;
  ScopedDrawnTextObserver observer_;
  std::vector<DrawnText> texts_;
};

}  // namespace vexo::testing
