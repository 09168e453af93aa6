// A drag-and-drop line-up list: the rows 0..rows-1 of a screen, whose players change
// places by two clicks or by a drag from one row onto another. The list keeps the
// selected row; the screen keeps the players and the rows' drag roles, and gives the
// rules its list differs in: which two rows may exchange, what an exchange does, how and
// when a highlighted row is shown, what a drag dropped off the rows leaves selected and,
// where it needs it, which rows may be selected.
#pragma once

#include <cstdint>
#include <optional>

#include "main/ui/screen_table.h"

namespace vexo {

struct LineupListRules {
  uint32_t rows;  // the list's rows are the controls 0..rows-1
  // A drag dropped off the rows leaves its source selected; otherwise the selection
  // goes back to what it was before the drag.
  bool dropOffKeepsSource;
  void (*showHighlight)();  // after a row is drawn highlighted (or, see below, plain again)
  bool (*mayExchange)(uint32_t selected, uint32_t row);
  // Exchanges the two rows' players and shows the list again; the selection is cleared.
  void (*exchange)(uint32_t selected, uint32_t row);
  // Where given, only the rows it allows are selected, a selection it no longer allows is
  // dropped before a click, and any row takes a selection's second click (the drag roles
  // then steer drags only); otherwise a row without a drag role takes no click.
  bool (*maySelect)(uint32_t row) = nullptr;
  // A row is drawn highlighted only as it becomes the selection and shown again as it stops
  // being it; otherwise every click the list takes highlights its row first.
  bool highlightsSelectionOnly = false;
};

class LineupList {
 public:
  explicit constexpr LineupList(const LineupListRules& rules) : rules_(rules) {}

  // A click on a row (roles: one drag role per control): the first selects it, a second
  // on it drops the selection, one on another row exchanges the two where the rules
  // allow it and otherwise selects that row instead.
  uint32_t ClickRow(uint32_t row, const uint8_t* roles);
  // A held press tracked as a drag between rows, which ends as the second click of an
  // exchange (or a click, released where it began); nullopt when no drag started.
  std::optional<uint32_t> Drag(const uint8_t* roles);

  uint8_t selection = kNoControl;

 private:
  bool TakesClick(uint32_t row, const uint8_t* roles) const;
  void Highlight(uint32_t row);
  void Select(uint32_t row);
  void Unselect(uint32_t row);

  const LineupListRules& rules_;
};

}  // namespace vexo
