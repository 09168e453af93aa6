#include "main/screens/gm/sentence_list.h"

#include <algorithm>
#include <span>

#include "main/data/text.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

namespace {

constexpr int kRowsLeft = 46, kRowsWidth = 520, kRowHeight = 12, kFirstTop = 84, kGroupPitch = 50;
constexpr int kBarX = 575, kBarTop = 94, kBarBottom = 406;

ListScrollState& Shared() { return ListScrollStates[0]; }

uint8_t NoHighlight = kNoHighlight;  // the rows are never highlighted

ScrollList Sentences(uint32_t used) {
  return ScrollList(VerticalBar(kBarTop, kBarBottom, kBarX), 0, kSentenceGroups, used, Shared().firstShown,
                    Shared().thumbPercent, NoHighlight);
}

}  // namespace

void LayOutSentenceRows(ScreenLayout& layout, int linePitch) {
  for (uint32_t group = 0; group < kSentenceGroups; ++group)
    for (int line = 0; line < 3; ++line)
      layout.Box(kRowsLeft, kFirstTop + kGroupPitch * static_cast<int>(group) + linePitch * line, kRowsWidth,
                 kRowHeight);
}

void ClampFirstSentence(uint32_t used) {
  const uint32_t last = used > kSentenceGroups ? used - kSentenceGroups : 0;
  Shared().firstShown = std::min(Shared().firstShown, last);
}

uint32_t FirstShownSentence() { return Shared().firstShown; }

void SentenceRowText(const SentenceText& sentence, uint32_t row, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 0, 0, 0};
  CopyText(sentence[row % 3].c_str(), CellOut(text));
}

void DrawSentenceBar(uint32_t used) { Sentences(used).Draw(); }

void DrawSentenceRows() {
  for (uint32_t row = 0; row < kSentenceRows; ++row) DrawControl(row);
}

bool ScrollSentencesOnPress(uint32_t used) {
  const ScrollList list = Sentences(used);
  if (!list.HitTest()) return false;
  list.Apply(CurrentControlIndex, false);
  DrawSentenceRows();
  PresentRequestFlag = true;
  CurrentControlIndex = kNoControl;
  return true;
}

}  // namespace vexo
